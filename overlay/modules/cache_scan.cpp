// The cache index: every module file of this build's two configuration
// folders, their ABI preflight and the warning about other builds' folders.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "platform/file_kind/file_kind.h"

#include "build/codegen_hash.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char s_root[512];
static char s_game[64];
static char s_tag[64];
static char s_folder[2][OVERLAY_PATH_MAX]; // gcc, tcc
static OverlayCacheEntry s_entries[OVERLAY_CACHE_IDX_CAP];
static int s_count;
static int s_ready;

static const char *const kCompiler[2] = {"gcc", "tcc"};
static const u8 kKind[2] = {OVERLAY_KIND_GCC, OVERLAY_KIND_TCC};

int cache_entry_count(void) { return s_count; }
OverlayCacheEntry *cache_entry_at(int index) { return index >= 0 && index < s_count ? &s_entries[index] : nullptr; }
const char *cache_root_path(void) { return s_root; }
int cache_loader_ready(void) { return s_ready; }

int cache_entry_find(const char *path) {
  for (int i = 0; i < s_count; ++i)
    if (strcmp(s_entries[i].path, path) == 0) return i;
  return -1;
}

void overlay_modules_setup(const char *cache_root, const char *game_id, u32 config_hash) {
  snprintf(s_root, sizeof s_root, "%s", cache_root ? cache_root : "");
  snprintf(s_game, sizeof s_game, "%s", game_id ? game_id : "");
  snprintf(s_tag, sizeof s_tag, "cg%d_%08x_gc%08x_f%u", (int)PSX_CODEGEN_VERSION, (unsigned)PSX_CODEGEN_HASH,
           (unsigned)config_hash, 0u);
  for (int k = 0; k < 2; ++k)
    snprintf(s_folder[k], sizeof s_folder[k], "%s/%s/%s/%s/%s", s_root, s_game, kCompiler[k],
             overlay_loader_arch_abi(), s_tag);
  s_count = 0;
  candidates_reset();
  loaded_reset();
  lazy_indexes_clear();
  overlay_loader_set_load_freeze(0);
  s_ready = 1;
}

namespace {

struct FolderScan {
  const char *folder;
  u8 kind;
};

int add_entry(void *ctx, const char *name, u64 write_time) {
  auto *scan = static_cast<FolderScan *>(ctx);
  u32 region, crc;
  if (!psx_overlay_cache_name_parse(name, &region, &crc)) return 1;
  if (s_count >= OVERLAY_CACHE_IDX_CAP) {
    loader_log("*** CACHE INDEX FULL (%d): further DLLs in %s are being IGNORED — their regions will run "
               "interpreted. Raise CACHE_IDX_CAP.",
               OVERLAY_CACHE_IDX_CAP, scan->folder);
    return 0;
  }
  char path[OVERLAY_PATH_MAX];
  if (snprintf(path, sizeof path, "%s/%s", scan->folder, name) >= (int)sizeof path) return 1;
  if (cache_entry_find(path) >= 0) return 1;
  OverlayCacheEntry &e = s_entries[s_count++];
  memset(&e, 0, sizeof e);
  e.region = region;
  e.crc = crc;
  e.write_time = write_time;
  e.kind = scan->kind;
  memcpy(e.path, path, sizeof path);
  return 1;
}

// Loading a module runs its initialisers: a folder others may write into
// is not ours to trust.
bool folder_trusted(const char *folder) {
  struct stat st;
  if (stat(folder, &st) != 0) return false;
  if (st.st_mode & (S_IWGRP | S_IWOTH)) {
    loader_log("overlay cache folder %s is writable by other users -- its modules are not loaded", folder);
    return false;
  }
  return true;
}

void scan_one_cache_dir(const char *folder, u8 kind) {
  FolderScan scan{folder, kind};
  psx_overlay_posix_scan_cache_dir(folder, add_entry, &scan);
}

struct Preflight {
  const char *folder;
  int kept, rejected;
};

void remove_entry(const char *path) {
  const int i = cache_entry_find(path);
  if (i < 0) return;
  s_entries[i] = s_entries[s_count - 1];
  --s_count;
}

int preflight_one(void *ctx, const char *name, u64) {
  auto *pf = static_cast<Preflight *>(ctx);
  const size_t len = strlen(name);
  const bool shape = (len == 20 && name[8] == '_') || (len == 29 && name[8] == '_' && name[17] == '_');
  if (!shape) return 1;
  char path[OVERLAY_PATH_MAX];
  if (snprintf(path, sizeof path, "%s/%s", pf->folder, name) >= (int)sizeof path) return 1;
  void *lib = psx_overlay_posix_library_open(path);
  auto abi = reinterpret_cast<u32 (*)(void)>(psx_overlay_posix_library_symbol(lib, "overlay_abi"));
  if (abi && abi() == OVERLAY_ABI) {
    ++pf->kept;
  } else {
    ++pf->rejected;
    remove_entry(path);
  }
  psx_overlay_posix_library_close(lib);
  return 1;
}

void abi_preflight_sweep(const char *folder) {
  char marker[OVERLAY_PATH_MAX + 32];
  if (snprintf(marker, sizeof marker, "%s/.abi_%08x.ok", folder, OVERLAY_ABI) >= (int)sizeof marker) return;
  if (access(marker, F_OK) == 0) return;
  Preflight pf{folder, 0, 0};
  if (psx_overlay_posix_scan_cache_dir(folder, preflight_one, &pf) < 0) return;
  if (pf.rejected) {
    loader_log("abi preflight: rejected %d stale DLL(s), kept %d in %s", pf.rejected, pf.kept, folder);
    return;
  }
  const int fd = plat_open_for_write(marker, 1, nullptr, 0); // made, never emptied
  if (fd >= 0) close(fd);
}

bool path_is_bios_resident(const char *path) {
  const size_t len = strlen(path);
  if (len < 3 || strcmp(path + len - 3, ".so") != 0) return false;
  char side[OVERLAY_PATH_MAX + 16];
  snprintf(side, sizeof side, "%.*s.resident", (int)(len - 3), path);
  PlatFileKind kind = PLAT_FILE_MISSING;
  FILE *f = plat_fopen_regular_file(side, &kind);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) loader_log("%s is %s", side, plat_file_kind_text(kind));
  if (!f) return false;
  char head[256];
  const size_t n = fread(head, 1, 255, f);
  fclose(f);
  head[n] = '\0';
  static const char kMark[] = "vantrelix bios resident shard v1";
  return memmem(head, n, kMark, sizeof kMark - 1) != nullptr;
}

void warn_on_cgtag_mismatch(int k) {
  char compiler_folder[OVERLAY_PATH_MAX];
  snprintf(compiler_folder, sizeof compiler_folder, "%s/%s/%s/%s", s_root, s_game, kCompiler[k],
           overlay_loader_arch_abi());
  char found[256];
  if (!psx_overlay_posix_find_other_cache_tag(compiler_folder, s_tag, found, sizeof found)) return;
  loader_log("*** OVERLAY CACHE HASH MISMATCH: this build reads %s/%s but shards exist under %s/%s. The "
             "autocompile is writing to a DIFFERENT codegen/config hash than this runtime reads -> ALL overlays "
             "run INTERPRETED (slow). Fix overlay_autocompile_cmd's --didediiler/--runtime-include to match THIS "
             "build's framework.",
             kCompiler[k], s_tag, kCompiler[k], found);
}

void print_inventory(void) {
  const char *v = psx_env_value("PSX_OVERLAY_CACHE_INVENTORY");
  if (!v || v[0] == '0') return;
  fprintf(stderr, "overlay cache scan: %d shared library file(s) indexed [arch=%s]\n", s_count,
          overlay_loader_arch_abi());
  for (int i = 0; i < s_count; ++i) {
    const OverlayCacheEntry &e = s_entries[i];
    const char *slash = strrchr(e.path, '/');
    fprintf(stderr, "  [%d] %s (region=0x%08X, functions=%d%s)\n", i, slash ? slash + 1 : e.path, e.region,
            e.indexed_records, e.bios_resident ? ", BIOS-resident" : "");
  }
  fflush(stderr);
}

} // namespace

void overlay_modules_scan(void) {
  if (!s_ready || overlay_loader_load_frozen()) return;
  for (int k = 0; k < 2; ++k) {
    if (!folder_trusted(s_folder[k])) continue;
    scan_one_cache_dir(s_folder[k], kKind[k]);
    abi_preflight_sweep(s_folder[k]);
  }
  for (int i = 0; i < s_count; ++i) s_entries[i].bios_resident = path_is_bios_resident(s_entries[i].path);
  entry_bits_clear();
  lazy_indexes_clear();
  for (int i = 0; i < s_count; ++i) {
    OverlayCacheEntry &e = s_entries[i];
    e.manifest_records = e.indexed_records = 0;
    e.manifest_indexed = 0;
    char ranges[OVERLAY_PATH_MAX + 8];
    const size_t len = strlen(e.path);
    snprintf(ranges, sizeof ranges, "%.*s.ranges", (int)(len - 3), e.path);
    int count = 0;
    OverlayManifestRecord *recs = parse_manifest(ranges, &count, nullptr, nullptr, nullptr);
    if (!recs) continue;
    e.manifest_indexed = 1;
    e.manifest_records = count;
    lazy_index_entry(i, recs, count);
    free(recs);
  }
  entry_bits_mark_candidates();
  if (s_count == 0)
    for (int k = 0; k < 2; ++k) warn_on_cgtag_mismatch(k);
  print_inventory();
  lazy_generation_advance();
}
