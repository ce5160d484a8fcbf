// Precise-vertex tracker: control, the GTE side and the renderers' questions.
#include "core/gte/gte.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp_slots.h"

#include <cstdlib>
#include <cstring>

// Keeps precise 16.16 screen positions beside the GTE registers and memory words, and hands them
// out while they still match the integer word. A projection pushes its position into s_gte entries
// 12 to 15, a register store copies it to the slot of the target address, and
// pgxp_get_precise_vertex looks it up there. Slots are stamped with s_gen, so raising it retires
// them without a sweep. Suspensions nest, and g_pgxp_active stays 0 until the last one ends.
int g_pgxp_active = 0;

namespace Vantrelix::PGXP {

PGXPValue *s_ram = nullptr;
PGXPValue s_scratch[kScratchSlots];
PGXPValue s_gpr[34];
PGXPValue s_gte[32];
// Starts at 1 because zero-filled slots carry generation 0 and must not count as current.
s32 s_gen = 1;
int s_cpu_mode = 0;
PGXPStats s_stats;

static int s_enabled = 0;
static float s_tolerance = 0.5f;
static int s_suppress = 0;
static int s_deferred_invalidate = 0;

// The top three address bits are ignored, so 0x00001000, 0x80001000 and 0xA0001000 share one slot.
// Null means the address has no slot, or that the RAM table is not allocated yet.
PGXPValue *pgxp_slot_for(u32 address) {
  if ((address & 0x1F800000u) == 0) return s_ram ? &s_ram[(address >> 2) & (kRamSlots - 1)] : nullptr;
  if ((address & 0x1FFFFC00u) == 0x1F800000u) return &s_scratch[(address >> 2) & (kScratchSlots - 1)];
  return nullptr;
}

static void clear_all() {
  if (s_ram) std::memset(s_ram, 0, kRamSlots * sizeof(PGXPValue));
  std::memset(s_scratch, 0, sizeof s_scratch);
  std::memset(s_gpr, 0, sizeof s_gpr);
  std::memset(s_gte, 0, sizeof s_gte);
}

static void set_integer(s32 xi, s32 yi, s32 *x, s32 *y, s32 *z) {
  if (x) *x = (s32)((u32)xi << 16);
  if (y) *y = (s32)((u32)yi << 16);
  if (z) *z = 0;
}

} // namespace Vantrelix::PGXP

using namespace Vantrelix::PGXP;

static_assert(sizeof(PGXPValue) == 20, "one shadow slot is 20 bytes");

extern "C" int pgxp_set_enabled(int on) {
  if (on && !s_ram) {
    s_ram = static_cast<PGXPValue *>(std::calloc(kRamSlots, sizeof(PGXPValue)));
    if (!s_ram) on = 0;
  }
  s_enabled = on != 0;
  pgxp_invalidate_all();
  g_pgxp_active = s_enabled && !s_suppress;
  return g_pgxp_active;
}

extern "C" int pgxp_enabled(void) { return s_enabled; }
extern "C" int pgxp_set_cpu_mode(int on) { return s_cpu_mode = on ? 1 : 0; }
extern "C" int pgxp_cpu_mode(void) { return s_cpu_mode; }
extern "C" void pgxp_set_tolerance(float tolerance) { s_tolerance = tolerance; }
extern "C" float pgxp_tolerance(void) { return s_tolerance; }

extern "C" void pgxp_invalidate_all(void) {
  if (s_suppress) {
    s_deferred_invalidate = 1;
    return;
  }
  // The sum is unsigned because signed overflow is undefined. Once the count wraps to 0, old
  // stamps could match again, so the slots are wiped before it restarts at 1.
  s_gen = (s32)((u32)s_gen + 1u);
  if (s_gen != 0) return;
  clear_all();
  s_gen = 1;
}

extern "C" int pgxp_suppress_begin(void) {
  g_pgxp_active = 0;
  return ++s_suppress;
}

extern "C" int pgxp_suppress_end(void) {
  if (!s_suppress) return 0;
  if (--s_suppress) return s_suppress;
  // The depth is already 0 here, so the postponed invalidation runs instead of being deferred
  // again.
  if (s_deferred_invalidate) {
    s_deferred_invalidate = 0;
    pgxp_invalidate_all();
  }
  return g_pgxp_active = s_enabled;
}

extern "C" void pgxp_get_stats(PGXPStats *out) {
  if (out) *out = s_stats;
}

extern "C" void pgxp_gte_push_sxy(s32 x, s32 y, u32 z, u32 word) {
  if (!g_pgxp_active) return;
  ++s_stats.produced;
  s_gte[12] = s_gte[13];
  s_gte[13] = s_gte[14];
  const u16 flags = (u16)(PGXP_X | PGXP_Y | (z ? PGXP_Z : 0));
  s_gte[14] = {x, y, (u16)z, flags, word, s_gen};
  s_gte[15] = s_gte[14];
}

extern "C" int pgxp_get_gte_sxy(int i, s32 *x, s32 *y) {
  if (i < 0 || i > 3) return 0;
  const PGXPValue &v = s_gte[12 + i];
  if (!current(v) || (v.flags & (PGXP_X | PGXP_Y)) != (PGXP_X | PGXP_Y)) return 0;
  if (x) *x = v.x;
  if (y) *y = v.y;
  return 1;
}

// Tests the suspension depth and not g_pgxp_active, so writes reach the register shadows even
// while tracking is disabled.
extern "C" void pgxp_gte_reg_written(u32 n, u32 value) {
  if (n > 31 || s_suppress) return;
  reset(s_gte[n], value);
}

extern "C" void pgxp_gte_sxyp_written(u32 value) {
  if (s_suppress) return;
  s_gte[12] = s_gte[13];
  s_gte[13] = s_gte[14];
  reset(s_gte[14], value);
  reset(s_gte[15], value);
}

extern "C" void pgxp_store_gte_reg(u32 address, u32 reg) {
  if (!g_pgxp_active || reg > 31) return;
  PGXPValue *slot = pgxp_slot_for(address);
  if (!slot || !current(s_gte[reg])) return;
  ++s_stats.swc2_stores;
  *slot = s_gte[reg];
}

extern "C" int pgxp_get_precise_vertex(u32 address, u32 word, s32 xi, s32 yi, s32 *x, s32 *y, s32 *z) {
  ++s_stats.lookups;
  s32 cx = 0, cy = 0, cz = 0;
  int result = 0;
  const PGXPValue *slot = address != 0xFFFFFFFFu && s_enabled ? pgxp_slot_for(address) : nullptr;
  // A slot with just one coordinate also enters here, so that it counts as a mismatch before the
  // cache is tried.
  if (slot && current(*slot) && (slot->flags & (PGXP_X | PGXP_Y))) {
    if ((slot->flags & (PGXP_X | PGXP_Y)) == (PGXP_X | PGXP_Y) && slot->raw == word) {
      cx = slot->x, cy = slot->y, cz = (slot->flags & PGXP_Z) ? slot->z : 0;
      result = 2;
    } else {
      ++s_stats.value_mismatch;
    }
  }
  if (!result && gte_geometry_correction_lookup(word, &cx, &cy)) result = 1;
  if (!result) {
    ++s_stats.native;
    set_integer(xi, yi, x, y, z);
    return 0;
  }
  // The shift rounds down, so -0.25 (0xFFFFC000) belongs to integer -1, not 0.
  if ((cx >> 16) != xi || (cy >> 16) != yi) {
    ++s_stats.trunc_reject;
    ++s_stats.native;
    set_integer(xi, yi, x, y, z);
    return 0;
  }
  // After the check above both fractions lie in 0 to 1, so an upper bound is enough: 10.75 against
  // 10 fails the default 0.5. A negative tolerance turns the test off.
  if (s_tolerance >= 0.0f) {
    const float fx = (float)((s64)cx - (s64)xi * 65536) / 65536.0f;
    const float fy = (float)((s64)cy - (s64)yi * 65536) / 65536.0f;
    if (fx > s_tolerance || fy > s_tolerance) {
      ++s_stats.tolerance_reject;
      ++s_stats.native;
      set_integer(xi, yi, x, y, z);
      return 0;
    }
  }
  ++(result == 2 ? s_stats.dataflow_hit : s_stats.fallback_hit);
  if (cz) ++s_stats.w_valid;
  if (x) *x = cx;
  if (y) *y = cy;
  if (z) *z = cz;
  return result;
}

// Returns 1 only with a nonzero depth; a match without one still fills x and y and sets z to 0.
extern "C" int pgxp_load_precise_word(u32 address, u32 word, s32 *x, s32 *y, s32 *z) {
  if (!s_enabled) return 0;
  const PGXPValue *slot = pgxp_slot_for(address);
  if (!slot || !current(*slot) || slot->raw != word) return 0;
  if ((slot->flags & (PGXP_X | PGXP_Y)) != (PGXP_X | PGXP_Y)) return 0;
  const bool zv = (slot->flags & PGXP_Z) != 0;
  if (x) *x = slot->x;
  if (y) *y = slot->y;
  if (z) *z = zv ? slot->z : 0;
  return zv && slot->z != 0;
}

extern "C" void pgxp_test_seed_gte_sxy(int i, u32 raw, s32 x, s32 y, u32 z, int current_gen) {
  if (i < 0 || i > 3) return;
  const u16 flags = (u16)(PGXP_X | PGXP_Y | (z ? PGXP_Z : 0));
  s_gte[12 + i] = {x, y, (u16)z, flags, raw, current_gen ? s_gen : 0};
}

extern "C" void pgxp_test_get_gte_sxy(int i, u32 *raw, s32 *x, s32 *y, u32 *z, int *valid) {
  if (i < 0 || i > 3) return;
  const PGXPValue &v = s_gte[12 + i];
  if (raw) *raw = v.raw;
  if (x) *x = v.x;
  if (y) *y = v.y;
  if (z) *z = v.z;
  if (valid) *valid = current(v) && (v.flags & (PGXP_X | PGXP_Y));
}

extern "C" int pgxp_test_generation(void) { return s_gen; }
// Setting -1 makes the next unsuspended invalidation wrap and take the clearing path.
extern "C" void pgxp_test_set_generation(int g) { s_gen = g; }
extern "C" int pgxp_test_suppress_depth(void) { return s_suppress; }
extern "C" int pgxp_test_active(void) { return g_pgxp_active; }
