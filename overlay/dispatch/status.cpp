// Getters of the loader's counters and status.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"
#include "platform/text/text.h"
#include "overlay/modules/module_parts.h"

namespace {

template <typename T> void put(T *out, T value) {
  if (out) *out = value;
}

} // namespace

void overlay_loader_get_status(int *initialised, u32 *valid, int *checked_regions, char *root, int root_size,
                               char *game, int game_size, u32 *regions, int region_capacity, int *region_count,
                               u32 *last_crc, int *module_found) {
  const int checked = lazy_checked_regions(regions, region_capacity);
  put(initialised, g_ovl_initialised);
  put(valid, candidates_valid());
  put(checked_regions, checked);
  if (root_size > 0) psx_copy_text(root, (size_t)root_size, loader_root());
  if (game_size > 0) psx_copy_text(game, (size_t)game_size, loader_game_id());
  put(region_count, checked < region_capacity ? checked : (region_capacity > 0 ? region_capacity : 0));
  put(last_crc, g_ovl_count.last_crc);
  put(module_found, cache_entry_count() > 0 ? 1 : 0);
}

void overlay_loader_get_counters(u32 *loaded, u64 *invalidations, u32 *no_manifest, u64 *native, u64 *interp,
                                 u64 *stale_blocked, u32 *write_pc, u32 *write_addr, u32 *write_size, u32 *loaded2,
                                 u64 *revalidations) {
  put(loaded, (u32)loaded_owner_count());
  put(invalidations, g_ovl_count.invalidations);
  put(no_manifest, loaded_no_manifest());
  put(native, g_ovl_count.native_dispatches);
  put(interp, g_ovl_count.interp_dispatches);
  put(stale_blocked, g_ovl_count.stale_blocked);
  put(write_pc, g_ovl_count.last_write_pc);
  put(write_addr, g_ovl_count.last_write_addr);
  put(write_size, g_ovl_count.last_write_size);
  put(loaded2, (u32)loaded_owner_count());
  put(revalidations, g_ovl_count.revalidations);
}

void overlay_loader_get_load_timing(u64 *total_us, u64 *max_us, u64 *last_us) {
  loaded_timing(total_us, max_us, last_us);
}

void overlay_loader_get_reload_debug(u32 *valid, u64 *selfmod, s32 *candidates, u32 *loaded, u32 *last_crc,
                                     u64 *rehash, u64 *rehash_miss, u32 *last_crc2) {
  put(valid, candidates_valid());
  put(selfmod, g_ovl_count.selfmod);
  put(candidates, overlay_candidate_count());
  put(loaded, (u32)loaded_owner_count());
  put(last_crc, g_ovl_count.last_crc);
  put(rehash, g_ovl_count.rehash);
  put(rehash_miss, g_ovl_count.rehash_miss);
  put(last_crc2, g_ovl_count.last_crc);
}

u32 overlay_loader_registered_count(void) { return candidates_valid(); }
u64 overlay_loader_gen_fastpath(void) { return g_ovl_count.fastpath; }
s32 overlay_loader_range_link_count(void) { return range_link_count(); }
int overlay_loader_range_index_overflow(void) { return range_index_overflow(); }
int overlay_loader_lazy_manifest_count(void) { return lazy_record_count(); }
int overlay_loader_lazy_manifest_overflow(void) { return lazy_record_overflow(); }
u64 overlay_loader_candidate_overflow(void) { return candidates_dropped(); }
u64 overlay_loader_pair_aliases(void) { return loaded_pair_aliases(); }

void overlay_loader_get_dispatch_figures(u64 *native, u64 *interp, u64 *stale, u64 *shadow, u64 *divergences,
                                         u32 *first_div_addr, u64 *revalidations, u64 *invalidations) {
  put(native, g_ovl_count.native_dispatches);
  put(interp, g_ovl_count.interp_dispatches);
  put(stale, g_ovl_count.stale_blocked);
  put(shadow, g_ovl_count.shadow_calls);
  put(divergences, g_ovl_count.divergences);
  put(first_div_addr, shadow_detail()->captured ? shadow_detail()->addr : 0u);
  put(revalidations, g_ovl_count.revalidations);
  put(invalidations, g_ovl_count.invalidations);
}
