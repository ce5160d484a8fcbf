// The GTE's precision hooks: the geometry-correction cache, the precise
// screen FIFO hand-off and the timeline with its speculative sections.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"

#include <cstdlib>
#include <cstring>

namespace Vantrelix::GTE {

// x and y are 16.16. An entry counts only while its generation equals the current one, which is
// never 0, so zeroed memory reads as unrecorded.
struct GeomEntry {
  s32 x, y, generation, ambiguous;
};

constexpr u32 kGeomSide = 2048;
// At 16 bytes an entry the table takes 64 MiB, which is why it is allocated only when correction
// is first switched on.
constexpr size_t kGeomEntries = (size_t)kGeomSide * kGeomSide;

static int s_geom_enabled = 0;
static GeomEntry *s_geom_cache = nullptr;
static s32 s_geom_generation = 1;
static u32 s_geom_lookups = 0, s_geom_hits = 0, s_geom_miss_unrec = 0, s_geom_miss_ambig = 0;
static int s_speculative_depth = 0;
static int s_speculative_timeline_invalidated = 0;

// Advancing the number makes every entry stale without touching the table. The addition is
// unsigned because signed overflow is undefined. When it wraps to 0, the stamp of zeroed entries,
// the table is cleared and counting restarts at 1; otherwise old stamps would in time match again.
static void new_generation() {
  s_geom_generation = (s32)((u32)s_geom_generation + 1u);
  if (s_geom_generation != 0) return;
  if (s_geom_cache) std::memset(s_geom_cache, 0, kGeomEntries * sizeof(GeomEntry));
  s_geom_generation = 1;
}

// Inside a speculative section the cache neither stores nor answers.
static bool cache_usable() { return s_geom_cache && s_geom_enabled && s_speculative_depth == 0; }

// The entry of an integer position, or null outside lo..hi on either axis.
static GeomEntry *entry_for(u32 sxy_word, s32 lo, s32 hi) {
  // X is the low half and Y the high half, both signed. Callers must keep lo..hi within
  // -1024..1023: adding 1024 maps that range to 0..2047, so position (0, 0) is entry 1024 * 2048 +
  // 1024 = 2098176.
  const s32 sx = (s16)sxy_word, sy = (s16)(sxy_word >> 16);
  if (sx < lo || sx > hi || sy < lo || sy > hi) return nullptr;
  return &s_geom_cache[(size_t)(sy + 1024) * kGeomSide + (size_t)(sx + 1024)];
}

// Saturated coordinates (-1024, 1023) are never stored.
static void geometry_store(u32 sxy_word, s32 x, s32 y) {
  if (!cache_usable()) return;
  GeomEntry *e = entry_for(sxy_word, -1023, 1022);
  if (!e) return;
  // The first position of a generation stays in the entry. A different one for the same pixel
  // marks it ambiguous until the generation ends, since the integer position no longer tells which
  // is meant; an identical one changes nothing.
  if (e->generation != s_geom_generation) {
    *e = {x, y, s_geom_generation, 0};
  } else if (e->x != x || e->y != y) {
    e->ambiguous = 1;
  }
}

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

extern "C" void gte_geometry_correction_set(int on) {
  s_geom_enabled = on != 0;
  s_geom_lookups = s_geom_hits = s_geom_miss_unrec = s_geom_miss_ambig = 0;
  // The table is kept when correction is switched off and reused later. If the allocation fails,
  // correction stays off.
  if (s_geom_enabled && !s_geom_cache) {
    s_geom_cache = static_cast<GeomEntry *>(std::calloc(kGeomEntries, sizeof(GeomEntry)));
    if (!s_geom_cache) s_geom_enabled = 0;
  }
  // Every call drops the stored positions, even one that repeats the current setting.
  new_generation();
}

extern "C" int gte_geometry_correction_enabled(void) { return s_geom_enabled; }

extern "C" u32 gte_geometry_correction_hits(void) { return s_geom_hits; }

extern "C" void gte_geometry_correction_stats(u32 *lookups, u32 *hits, u32 *miss_unrec, u32 *miss_ambig) {
  if (lookups) *lookups = s_geom_lookups;
  if (hits) *hits = s_geom_hits;
  if (miss_unrec) *miss_unrec = s_geom_miss_unrec;
  if (miss_ambig) *miss_ambig = s_geom_miss_ambig;
}

extern "C" int gte_geometry_correction_lookup(u32 sxy_word, s32 *x, s32 *y) {
  if (!cache_usable()) return 0;
  const GeomEntry *e = entry_for(sxy_word, -1024, 1023);
  if (!e) return 0;
  // Counted only for positions in range with the cache usable, so lookups equal hits plus both
  // kinds of miss. The saturated edges are accepted here but never stored, so they count as
  // unrecorded.
  ++s_geom_lookups;
  if (e->generation != s_geom_generation) {
    ++s_geom_miss_unrec;
    return 0;
  }
  if (e->ambiguous) {
    ++s_geom_miss_ambig;
    return 0;
  }
  if (x) *x = e->x;
  if (y) *y = e->y;
  ++s_geom_hits;
  return 1;
}

extern "C" void gte_precision_projected(s64 xf, s64 yf, u32 sz3, u32 sxy2) {
  pgxp_gte_push_sxy((s32)xf, (s32)yf, sz3, sxy2);
  geometry_store(sxy2, (s32)xf, (s32)yf);
}

extern "C" int gte_precision_keeps_projections(void) { return g_pgxp_active || cache_usable(); }

extern "C" int gte_precision_nclip_xy(s32 x[3], s32 y[3]) {
  if (!g_gte_ws_link->precise_nclip_enabled()) return 0;
  // Gathered in locals first, so x and y stay untouched unless all three positions are available.
  s32 px[3], py[3];
  for (int i = 0; i < 3; ++i)
    if (!pgxp_get_gte_sxy(i, &px[i], &py[i])) return 0;
  for (int i = 0; i < 3; ++i) {
    // The shift rounds down, not towards zero: -0.5 is -0x8000 and gives -1.
    x[i] = px[i] >> 16;
    y[i] = py[i] >> 16;
  }
  return 1;
}

extern "C" void gte_precision_sxy_written(u32 n, u32 value) {
  if (n == 15) pgxp_gte_sxyp_written(value);
  else if (n == 14) {
    pgxp_gte_reg_written(14, value);
    pgxp_gte_reg_written(15, value);
  } else {
    pgxp_gte_reg_written(n, value);
  }
}

extern "C" void gte_precision_store_word(u32 address, u32 reg) {
  if (reg < 12 || reg > 15 || gte_replay_side_effects_active()) return;
  pgxp_store_gte_reg(address, reg);
}

extern "C" int gte_precision_tracking_set(int on) { return pgxp_set_enabled(on); }

extern "C" int gte_precision_load_word(u32 address, u32 word, s32 *x, s32 *y, s32 *z) {
  if (s_speculative_depth) return 0;
  return pgxp_load_precise_word(address, word, x, y, z);
}

extern "C" void gte_precision_invalidate_word(void) {}

extern "C" void gte_precision_timeline_invalidate(void) {
  pgxp_invalidate_all();
  // The tracked values go at once, but the cache's new generation waits for the outermost section
  // to end.
  if (s_speculative_depth) s_speculative_timeline_invalidated = 1;
  else new_generation();
}

extern "C" int gte_precision_speculative_begin(void) {
  // Only the outermost begin clears the request; a nested one must keep an invalidation already
  // noted.
  if (s_speculative_depth++ == 0) s_speculative_timeline_invalidated = 0;
  return pgxp_suppress_begin();
}

extern "C" void gte_precision_speculative_end(void) {
  // An end without a begin returns before pgxp_suppress_end, which keeps the two nestings paired.
  if (!s_speculative_depth) return;
  pgxp_suppress_end();
  // However many invalidations the section saw, one new generation covers them.
  if (--s_speculative_depth == 0 && s_speculative_timeline_invalidated) {
    new_generation();
    s_speculative_timeline_invalidated = 0;
  }
}
