// The GTE as the 3D library's start-up leaves it, with an identity rotation
// at the origin, one light along +z into every colour channel, a background
// and a far colour: the state every model renderer test starts from.
#pragma once

#include "core/gte/gte.h"

#include <array>

namespace psx_test {

inline void load_model_gte(CPUState *cpu) {
  const u32 ctrl[31] = {
      4096, 0, 4096, 0, 4096, 0, 0, 0,                       // RT, TR
      0, 4096, 0, 0, 0, 0x300, 0x200, 0x100,                 // L (row 1 along z), BK
      4096, 4096u << 16, 0, 4096, 0, 0x0F00, 0x0800, 0x0400, // LCM, FC
      0, 0, 1000, (u32)(u16)-4194, 0x1400000u, 341, 256};    // OFX, OFY, H, DQA, DQB, ZSF3, ZSF4
  for (u32 n = 0; n < 31; ++n) gte_write_ctrl(cpu, n, ctrl[n]);
}

// Entry i of a vertex or normal list; the high half of the second word is
// padding that must never reach z.
inline void put_model_entry(CPUState *cpu, u32 base, u16 i, s16 x, s16 y, s16 z) {
  cpu->write_word(base + 8u * i, (u32)(u16)x | (u32)(u16)y << 16);
  cpu->write_word(base + 8u * i + 4, (u32)(u16)z | 0x5A5A0000u);
}
// A vertex that projects to (sx, sy) at depth z under the identity rotation
// and the projection distance H the GTE holds now.
inline void put_screen_vertex(CPUState *cpu, u32 base, u16 i, s32 sx, s32 sy, s16 z) {
  const s32 h = (s32)(gte_read_ctrl(cpu, 26) & 0xFFFFu);
  put_model_entry(cpu, base, i, (s16)(sx * z / h), (s16)(sy * z / h), z);
}

// Entry i into the GTE data registers reg and reg + 1, as LWC2 puts it.
inline void gte_load_model_entry(CPUState *gte, u32 reg, u32 base, u16 i) {
  gte_write_data(gte, reg, gte->read_word(base + 8u * i));
  gte_write_data(gte, reg + 1, gte->read_word(base + 8u * i + 4));
}

// The first triangle's screen corners and corner-0 depth for the drop
// tests of every triangle renderer: whether it passes the FLAG and area
// tests.
struct TriangleDrop {
  const char *what;
  std::array<std::array<s32, 2>, 3> corner;
  s16 z0;
  bool drawn;
};
inline constexpr TriangleDrop kTriangleDrops[] = {
    {"clockwise", {{{0, 0}, {100, 0}, {0, 100}}}, 1000, true},
    {"area 1", {{{0, 0}, {1, 0}, {0, 1}}}, 1000, true},
    {"collinear", {{{0, 0}, {50, 50}, {100, 100}}}, 1000, false},
    {"reversed", {{{0, 0}, {0, 100}, {100, 0}}}, 1000, false},
    {"corner too near", {{{0, 0}, {100, 0}, {0, 100}}}, 1, false},
};

} // namespace psx_test
