// The lazy loader: guest code entering a run-time region loads the best
// module the cache holds for it, once.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include "core/netplay/netplay.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"

static int s_load_freeze;
static u32 s_checked_regions[256];
static int s_checked_count;

int overlay_loader_set_load_freeze(int on) { return s_load_freeze = on ? 1 : 0; }
int overlay_loader_load_frozen(void) { return s_load_freeze; }

void overlay_loader_clear_lazy_miss(void) {
  lazy_generation_advance();
  s_checked_count = 0;
}

void overlay_loader_check_cache(void) {}

static int page_dirty(u32 page) { return (dirty_ram_get_bitmap_word(page >> 5) >> (page & 31u)) & 1u; }

// The lowest page of the run of dirty pages below the address, never below
// the floor.
u32 lazy_region_base(u32 address) {
  u32 floor_page = 0;
  if (address >= 0x10000u) floor_page = address >= g_overlay_region_floor ? g_overlay_region_floor >> 12 : 16u;
  u32 page = address >> 12;
  while (page > floor_page && page - 1 < 512 && page_dirty(page - 1)) --page;
  return page << 12;
}

int lazy_checked_regions(u32 *out, int capacity) {
  for (int i = 0; out && i < s_checked_count && i < capacity; ++i) out[i] = s_checked_regions[i];
  return s_checked_count;
}

static void note_checked(u32 base) {
  for (int i = 0; i < s_checked_count; ++i)
    if (s_checked_regions[i] == base) return;
  if (s_checked_count < 256) s_checked_regions[s_checked_count++] = base;
}

int overlay_modules_try_load_region(u32 address) {
  if (s_load_freeze || psx_netplay_is_resimulating()) return 0;
  address &= 0x1FFFFFFFu;
  const u32 base = lazy_region_base(address);
  note_checked(base);
  for (int attempt = 0; attempt < cache_entry_count(); ++attempt) {
    const int m = lazy_choose_module(address, base);
    OverlayCacheEntry *e = cache_entry_at(m);
    if (!e) return 0;
    if (e->load_failed || e->suppressed || loaded_path_known(e->path) || e->manifest_records == 0) continue;
    const int n = load_one_dll(e->path, nullptr, nullptr);
    warmup_cancel(m); // the real load holds its own reference
    if (n > 0) return 1;
    if (n == 0 && !e->suppressed) e->load_failed = 1;
  }
  return 0;
}
