// The load zone and the miss cache: addresses of run-time code with no
// native function are answered without a table walk until a generation moves.
#include "overlay/dispatch/dispatch_parts.h"

#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"

#include <string.h>

namespace {

struct MissSlot {
  u32 address, dirty_gen, watched_gen, loader_gen;
};

MissSlot s_lazy_miss_cache[16384];
u32 s_lazy_watched_code_gen = 1;
u32 s_seen_loader_gen = 1;

MissSlot &slot_of(u32 a) { return s_lazy_miss_cache[(a >> 2) & 0x3FFFu]; }

// The loader generation wraps inside the module loader; a wrap empties the
// cache here, so no zero-era slot can match again.
u32 loader_gen(void) {
  const u32 g = overlay_modules_lazy_generation();
  if (g < s_seen_loader_gen) memset(s_lazy_miss_cache, 0, sizeof s_lazy_miss_cache);
  s_seen_loader_gen = g;
  return g;
}

} // namespace

int dispatch_in_load_zone(u32 a) { return a < 0x10000u || a >= g_overlay_region_floor || dirty_ram_is_dirty(a); }

int miss_cache_hit(u32 a) {
  const u32 lg = loader_gen();
  const MissSlot &s = slot_of(a);
  return s.address == a && s.dirty_gen == g_dirty_ram_code_gen && s.watched_gen == s_lazy_watched_code_gen &&
         s.loader_gen == lg;
}

void miss_cache_store(u32 a) { slot_of(a) = {a, g_dirty_ram_code_gen, s_lazy_watched_code_gen, loader_gen()}; }

void miss_cache_clear(void) {
  memset(s_lazy_miss_cache, 0, sizeof s_lazy_miss_cache);
  s_lazy_watched_code_gen = 1;
  s_seen_loader_gen = overlay_modules_lazy_generation();
}

void overlay_loader_watched_gen_set(u32 gen) { s_lazy_watched_code_gen = gen; }
u32 overlay_loader_watched_gen(void) { return s_lazy_watched_code_gen; }

// Every guest write into a watched page.
void loader_note_code_write(void) {
  if (++s_lazy_watched_code_gen == 0) {
    memset(s_lazy_miss_cache, 0, sizeof s_lazy_miss_cache);
    s_lazy_watched_code_gen = 1;
  }
}
