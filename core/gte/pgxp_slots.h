// Private to core/gte.
// Shadow arrays and slot operations shared by the tracker's files.
#pragma once

#include "core/gte/pgxp.h"

namespace Vantrelix::PGXP {

constexpr u32 kRamSlots = 524288;
constexpr u32 kScratchSlots = 256;
constexpr u32 kHi = 32, kLo = 33;

extern PGXPValue *s_ram;
extern PGXPValue s_scratch[kScratchSlots];
extern PGXPValue s_gpr[34];
extern PGXPValue s_gte[32];
extern s32 s_gen;
extern int s_cpu_mode;
extern PGXPStats s_stats;

// The shadow of a guest word, or null for an address without one.
PGXPValue *pgxp_slot_for(u32 address);

inline bool current(const PGXPValue &v) { return v.gen == s_gen; }

inline void reset(PGXPValue &v, u32 w) { v = {0, 0, 0, 0, w, s_gen}; }

// The halves that no longer match w lose their precise value.
inline void revalidate(PGXPValue &v, u32 w) {
  if (!current(v)) return;
  if (((w ^ v.raw) & 0xFFFFu) && (v.flags & PGXP_X)) v.flags &= (u16)~(PGXP_X | PGXP_Z);
  if (((w ^ v.raw) >> 16) && (v.flags & PGXP_Y)) v.flags &= (u16)~(PGXP_Y | PGXP_Z);
  v.raw = w;
}

// Revalidate src with w when current, then copy it; else Reset dst with w.
inline void carry(PGXPValue &dst, PGXPValue &src, u32 w) {
  if (current(src)) {
    revalidate(src, w);
    dst = src;
  } else {
    reset(dst, w);
  }
}

} // namespace Vantrelix::PGXP
