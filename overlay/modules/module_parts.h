// Public header of overlay/modules.
// What the files of the overlay module loader share among themselves.
#pragma once

#include "overlay/modules/modules.h"

#include <stddef.h>

PSX_EXTERN_C_BEGIN

// --- contract ---
int parse_hex8(const char *text, u32 *value);
// A new array (free it) of the manifest's records, or null with count 0.
OverlayManifestRecord *parse_manifest(const char *path, int *count, u64 *pair_id, int *has_pair_id,
                                      int *provenance);
// Rules 1 to 5 of a usable record (flags, bounds, no overlaps, entry inside).
int ranges_record_valid(const OverlayManifestRecord *rec);
int ranges_delay_slots_hashed(const u32 *starts, const u32 *sizes, int count);
// CRC-32 of the ranges in RAM, chained in order (starts reduced to 29 bits).
u32 ranges_crc(const u32 *starts, const u32 *sizes, int count);
void loader_log(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// --- POSIX hooks ---
// Calls `visit` per "*_*.so" entry of the folder with its last-write time
// in 100 ns units; returns the names listed, -1 when it cannot be listed.
typedef int (*PsxOverlayDirVisit)(void *ctx, const char *name, u64 write_time);
int psx_overlay_posix_scan_cache_dir(const char *folder, PsxOverlayDirVisit visit, void *ctx);
// 1 with the name of a "cg*" folder other than `own_tag` that holds modules.
int psx_overlay_posix_find_other_cache_tag(const char *compiler_folder, const char *own_tag, char *found,
                                           size_t found_size);
void *psx_overlay_posix_library_open(const char *path);
void *psx_overlay_posix_library_symbol(void *library, const char *name);
// Calls `visit` per defined function export of the ELF file, in symbol table
// order; returns the count, or -1 (message in `error`) for a malformed file.
typedef void (*PsxOverlayExportVisit)(void *ctx, const char *name);
int psx_overlay_posix_library_entry(const char *path, PsxOverlayExportVisit visit, void *ctx, char *error,
                                    size_t error_size);
void psx_overlay_posix_library_close(void *library);
// The system's last loader error text.
const char *psx_overlay_posix_library_error(void);

// --- cache index ---
#define OVERLAY_CACHE_IDX_CAP 4096
#define OVERLAY_PATH_MAX 768

typedef struct OverlayCacheEntry {
  u32 region;
  u32 crc;
  u64 write_time;
  s32 manifest_records;
  s32 indexed_records;
  u8 kind;
  u8 manifest_indexed;
  u8 load_failed;
  s32 bios_resident;
  s32 suppressed;
  char path[OVERLAY_PATH_MAX];
} OverlayCacheEntry;

int cache_entry_count(void);
OverlayCacheEntry *cache_entry_at(int index);
int cache_entry_find(const char *path);
const char *cache_root_path(void);
int cache_loader_ready(void);
// The lazy record checks against RAM now (CRC and delay slots).
int lazy_bundle_matches(int entry_index);
void lazy_generation_advance(void);
void lazy_indexes_clear(void);
void lazy_index_entry(int entry_index, const OverlayManifestRecord *recs, int count);
// Best module for the address and region base, -1 when none.
int lazy_choose_module(u32 address, u32 region_base);
// Whether the entry bucket of the address holds a lazy record with that entry.
int lazy_entry_recorded(u32 address);
int lazy_record_count(void);
// Calls `visit` per lazy record of the address's entry bucket whose entry
// is the address, with its lazy and cache indexes.
typedef void (*LazyRecordVisit)(void *ctx, int lazy_index, int cache_index, const OverlayManifestRecord *rec);
void lazy_entry_visit(u32 address, LazyRecordVisit visit, void *ctx);
// The region base the lazy loader works out for an address.
u32 lazy_region_base(u32 address);
// Copies up to `capacity` region bases the lazy loader checked; returns the count.
int lazy_checked_regions(u32 *out, int capacity);
int lazy_record_overflow(void);

// --- candidates ---
#define OVERLAY_CAND_CAP 32768
void candidates_reset(void);
int cand_register(u32 entry, OverlayNativeFn fn, const OverlayManifestRecord *rec, s32 owner, u8 rank);
int candidates_free(void);
u64 candidates_dropped(void);
void candidates_add_dropped(u64 n);
void entry_bits_clear(void);
void entry_bit_set(u32 address);
void entry_bits_mark_candidates(void);
// The per-page range index: links from a RAM page (4 KB, below 2 MB) to the
// candidates with a range on it; walk with head/next, -1 ends.
s32 range_link_head(u32 page);
s32 range_link_next(s32 link);
s32 range_link_candidate(s32 link);
s32 range_link_count(void);
int range_index_overflow(void);
// Advanced by every registration; range-cache slots of older ones are stale.
u32 range_candidate_generation(void);
// Candidates in state 0; `delta` never takes it below 0.
u32 candidates_valid(void);
void candidates_valid_add(int delta);

// --- loading ---
void loaded_reset(void);
int loaded_path_known(const char *path);
// Candidates registered, -1 for a reused duplicate pair, 0 when refused.
// A given library handle is the caller's until this call, which takes it.
// `image` is the file the library was loaded from (null: `path`).
int load_one_dll(const char *path, void *library, const char *image);
u64 loaded_pair_aliases(void);
// The cycle flush of a module that registered candidates, null otherwise.
typedef void (*OverlayFlushFn)(void);
OverlayFlushFn loaded_owner_flush(s32 owner);
s32 loaded_owner_count(void);
u32 loaded_no_manifest(void);
void loaded_timing(u64 *total_us, u64 *max_us, u64 *last_us);
int published_path_valid(const char *path, char *canonical);

// --- image warm-up ---
// Cancels a queued warm-up, or releases a warm handle.
void warmup_cancel(int index);
// Releases every warm handle (the first time the candidate table is full).
void warmup_release_all(void);
int warmup_cleanup_done(void);

PSX_EXTERN_C_END
