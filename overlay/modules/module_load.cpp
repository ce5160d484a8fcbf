// Loading one module: every check of its manifest and exports comes before
// any of its functions is registered.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "platform/file_kind/file_kind.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

namespace {

constexpr int kLoadedCap = 4096;
constexpr int kOwnerCap = 4096;
constexpr int kPairCap = 4096;

struct LoadedPair {
  u64 pair_id;
  std::vector<OverlayManifestRecord> recs;
  u8 kind;
  int provenance;
};

OverlayRuntimeCallbacks s_callbacks;
std::vector<std::string> s_loaded;
void (*s_dll_flush[kOwnerCap])(void);
int s_owner_count;
std::vector<LoadedPair> s_pairs;
u64 s_pair_aliases;
u32 s_no_manifest;
u64 s_load_us_total, s_load_us_last, s_load_us_max;

u64 now_us() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (u64)ts.tv_sec * 1000000u + (u64)ts.tv_nsec / 1000u;
}

u8 kind_of(const char *path) {
  const int i = cache_entry_find(path);
  if (i >= 0) return cache_entry_at(i)->kind;
  u8 kind = OVERLAY_KIND_UNKNOWN;
  for (const char *p = path; *p;) {
    const char *end = strchr(p, '/');
    const size_t len = end ? (size_t)(end - p) : strlen(p);
    if (len == 3 && memcmp(p, "gcc", 3) == 0) return OVERLAY_KIND_GCC;
    if (len == 3 && memcmp(p, "tcc", 3) == 0) kind = OVERLAY_KIND_TCC;
    p += len + (end ? 1 : 0);
  }
  return kind;
}

bool same_records(const LoadedPair &p, const OverlayManifestRecord *recs, int count) {
  if ((int)p.recs.size() != count) return false;
  for (int k = 0; k < count; ++k) {
    const OverlayManifestRecord &a = p.recs[k], &b = recs[k];
    if (a.entry != b.entry || a.crc != b.crc || a.from_f != b.from_f || a.range_count != b.range_count) return false;
    for (int i = 0; i < a.range_count; ++i)
      if ((a.range_start[i] & 0x1FFFFFFFu) != (b.range_start[i] & 0x1FFFFFFFu) || a.range_size[i] != b.range_size[i])
        return false;
  }
  return true;
}

const LoadedPair *identical_pair(u64 id, u8 kind, int provenance, const OverlayManifestRecord *recs, int count) {
  if (provenance < 0) return nullptr;
  for (const LoadedPair &p : s_pairs)
    if (p.pair_id == id && p.kind == kind && p.provenance == provenance && same_records(p, recs, count)) return &p;
  return nullptr;
}

// 1 when the entry is (now) refused for want of candidate slots.
bool suppress_for_shortfall(int index, int needed) {
  OverlayCacheEntry *e = cache_entry_at(index);
  if (needed <= 0 || !e) return false;
  if (e->suppressed) return true;
  if (candidates_free() >= needed) return false;
  if (candidates_free() > 0 || warmup_cleanup_done()) warmup_cancel(index);
  else warmup_release_all();
  e->suppressed = 1;
  candidates_add_dropped((u64)needed);
  loader_log("*** CANDIDATE TABLE SHORTFALL (%d): suppressing %s (%d manifest candidates, %d slots remain); "
             "native coverage is falling back to the interpreter",
             OVERLAY_CAND_CAP, e->path, needed, candidates_free());
  return true;
}

struct ExportWalk {
  const OverlayManifestRecord *recs;
  int count;
  void *lib;
  s32 owner;
  u8 kind;
  int registered;
};

void register_export(void *ctx, const char *name) {
  auto *w = static_cast<ExportWalk *>(ctx);
  u32 entry;
  if (strncmp(name, "func_", 5) != 0 || strlen(name) != 13 || !parse_hex8(name + 5, &entry) || entry == 0) return;
  for (int k = 0; k < w->count; ++k) {
    if (w->recs[k].entry != entry) continue;
    if (w->recs[k].range_count < 1) break;
    auto fn = reinterpret_cast<OverlayNativeFn>(psx_overlay_posix_library_symbol(w->lib, name));
    if (fn) w->registered += cand_register(entry, fn, &w->recs[k], w->owner, w->kind);
    return;
  }
  ++s_no_manifest;
}

template <typename F> F symbol(void *lib, const char *name) {
  return reinterpret_cast<F>(psx_overlay_posix_library_symbol(lib, name));
}

// Every check before registration; 0 to go on, else the refusal's result.
int check_module(const char *path, void *lib, const OverlayManifestRecord *recs, int count, int has_pair,
                 u64 pair_id) {
  auto abi = symbol<u32 (*)(void)>(lib, "overlay_abi");
  const u32 got = abi ? abi() : 0;
  if (got != OVERLAY_ABI) {
    loader_log("ABI/flavor mismatch in %s: dll=0x%X runtime=0x%X — rejecting without pathname deletion", path, got,
               OVERLAY_ABI);
    return 1;
  }
  auto pair = symbol<u64 (*)(void)>(lib, "overlay_pair_id");
  if ((pair != nullptr) != (has_pair != 0) || (pair && pair() != pair_id)) {
    loader_log("DLL/manifest pair mismatch in %s -- rejecting without deleting (publication may be in progress)", path);
    return 1;
  }
  if (!symbol<void *>(lib, "overlay_init")) {
    loader_log("no overlay_init in %s", path);
    return 1;
  }
  for (int k = 0; k < count; ++k) {
    char name[16];
    snprintf(name, sizeof name, "func_%08X", recs[k].entry);
    if (!symbol<void *>(lib, name)) {
      loader_log("manifest/export mismatch in %s: missing %s -- rejecting whole DLL", path, name);
      return 1;
    }
  }
  if (!symbol<void *>(lib, "overlay_flush_cycles")) {
    loader_log("no ABI-v11 cycle flush export in %s", path);
    return 1;
  }
  return 0;
}

int load_checked(const char *path, void *&lib, const char *image, const OverlayManifestRecord *recs, int count,
                 int has_pair, u64 pair_id, int provenance, u8 kind) {
  const int index = cache_entry_find(path);
  const LoadedPair *twin = has_pair ? identical_pair(pair_id, kind, provenance, recs, count) : nullptr;
  if (index >= 0 && !twin) {
    const OverlayCacheEntry *e = cache_entry_at(index);
    int needed = count;
    if (candidates_free() == 0) needed = e->indexed_records ? e->indexed_records : (e->manifest_records ? e->manifest_records : 1);
    if (suppress_for_shortfall(index, needed)) return 0;
  }
  if (!lib && !(lib = psx_overlay_posix_library_open(path))) {
    loader_log("dlopen(%s) failed: %s", path, psx_overlay_posix_library_error());
    return 0;
  }
  if (check_module(path, lib, recs, count, has_pair, pair_id)) return 0;
  if (twin) {
    ++s_pair_aliases;
    loader_log("validated duplicate overlay pair in %s -- reusing canonical candidate bundle", path);
    return -1;
  }
  if (s_owner_count >= kOwnerCap) {
    loader_log("overlay DLL owner table full for %s", path);
    return 0;
  }
  if (candidates_free() < count) {
    candidates_add_dropped((u64)count);
    loader_log("*** CANDIDATE TABLE SHORTFALL (%d): rejecting complete %s pair (%d manifest candidates); native "
               "coverage is falling back to the interpreter",
               OVERLAY_CAND_CAP, path, count);
    return 0;
  }
  char why[128];
  if (psx_overlay_posix_library_entry(image, nullptr, nullptr, why, sizeof why) < 0) {
    loader_log("no export dir in %s (%s)", path, why);
    return 0;
  }
  symbol<void (*)(OverlayRuntimeCallbacks *)>(lib, "overlay_init")(&s_callbacks);
  const s32 owner = s_owner_count;
  s_dll_flush[owner] = symbol<void (*)(void)>(lib, "overlay_flush_cycles");
  const u64 dropped_before = candidates_dropped();
  ExportWalk walk{recs, count, lib, owner, kind, 0};
  psx_overlay_posix_library_entry(image, register_export, &walk, nullptr, 0);
  if (has_pair && walk.registered == count && (int)s_pairs.size() < kPairCap)
    s_pairs.push_back({pair_id, std::vector<OverlayManifestRecord>(recs, recs + count), kind, provenance});
  const u64 dropped = candidates_dropped() - dropped_before;
  if (dropped)
    loader_log("*** CANDIDATE TABLE FULL (%d): loaded %s -> %d registered, %llu dropped; native coverage is falling "
               "back to the interpreter. Raise CAND_CAP.",
               OVERLAY_CAND_CAP, path, walk.registered, (unsigned long long)dropped);
  else loader_log("loaded %s -> %d candidates (%u no-manifest)", path, walk.registered, s_no_manifest);
  if (walk.registered == 0) s_dll_flush[owner] = nullptr;
  return walk.registered;
}

} // namespace

static_assert(sizeof(OverlayRuntimeCallbacks) == 43 * sizeof(void *), "modules index the table by slot");

OverlayRuntimeCallbacks *overlay_modules_callbacks(void) { return &s_callbacks; }

void loaded_reset(void) {
  s_loaded.clear();
  s_pairs.clear();
  s_owner_count = 0;
  s_pair_aliases = 0;
  s_no_manifest = 0;
}

int loaded_path_known(const char *path) {
  for (const std::string &p : s_loaded)
    if (p == path) return 1;
  return 0;
}

u64 loaded_pair_aliases(void) { return s_pair_aliases; }

OverlayFlushFn loaded_owner_flush(s32 owner) {
  return owner >= 0 && owner < s_owner_count && owner < kOwnerCap ? s_dll_flush[owner] : nullptr;
}
s32 loaded_owner_count(void) { return s_owner_count; }
u32 loaded_no_manifest(void) { return s_no_manifest; }
void loaded_timing(u64 *total_us, u64 *max_us, u64 *last_us) {
  if (total_us) *total_us = s_load_us_total;
  if (max_us) *max_us = s_load_us_max;
  if (last_us) *last_us = s_load_us_last;
}

int load_one_dll(const char *path, void *library, const char *image) {
  if ((int)s_loaded.size() >= kLoadedCap) {
    loader_log("*** LOADED-DLL TABLE FULL (%d): refusing %s -- its region stays interpreted. Raise MAX_LOADED_DLLS.",
               kLoadedCap, path);
    psx_overlay_posix_library_close(library);
    return 0;
  }
  const u8 kind = kind_of(path);
  const u64 start = now_us();
  std::string ranges(path);
  if (ranges.size() > 3 && ranges.compare(ranges.size() - 3, 3, ".so") == 0) ranges.resize(ranges.size() - 3);
  ranges += ".ranges";
  int count = 0, has_pair = 0, provenance = 0;
  u64 pair_id = 0;
  OverlayManifestRecord *recs = parse_manifest(ranges.c_str(), &count, &pair_id, &has_pair, &provenance);
  int result = 0;
  const PlatFileKind found = recs ? PLAT_FILE_REGULAR : plat_file_kind(ranges.c_str());
  if (found == PLAT_FILE_FOLDER || found == PLAT_FILE_SPECIAL)
    loader_log("%s is %s — DLL left to interpreter", ranges.c_str(), plat_file_kind_text(found));
  else if (!recs) loader_log("no/empty manifest %s — DLL left to interpreter", ranges.c_str());
  else result = load_checked(path, library, image ? image : path, recs, count, has_pair, pair_id, provenance, kind);
  if (result <= 0) psx_overlay_posix_library_close(library);
  free(recs);
  s_load_us_last = now_us() - start;
  s_load_us_total += s_load_us_last;
  if (s_load_us_last > s_load_us_max) s_load_us_max = s_load_us_last;
  if (result != 0) {
    lazy_generation_advance();
    s_loaded.emplace_back(path);
    if (result > 0) ++s_owner_count;
  }
  return result;
}

int overlay_modules_load_resident(void) {
  int modules = 0, candidates = 0;
  for (int i = 0; i < cache_entry_count(); ++i) {
    const OverlayCacheEntry *e = cache_entry_at(i);
    if (!e->bios_resident || e->manifest_records < 1 || e->indexed_records != e->manifest_records) continue;
    if (e->suppressed || loaded_path_known(e->path)) continue;
    const int n = load_one_dll(e->path, nullptr, nullptr);
    if (n > 0) {
      ++modules;
      candidates += n;
    }
  }
  if (modules) loader_log("preloaded %d exact-guarded BIOS resident shard(s), %d candidates", modules, candidates);
  return modules;
}
