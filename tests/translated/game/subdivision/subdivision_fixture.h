// The subdivision tests' machine: the model GTE state, the rebuilt listing,
// the work area at the scratchpad base filled with a pattern, vertices at
// any byte alignment and the transform's results from the core GTE.
#pragma once

#include "core/bus/bus.h"
#include "core/gte/gte.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <cstring>

namespace psx_test {

constexpr u32 kSubWork = 0x1F800000u;
constexpr u32 kSubVerts = 0x80010000u, kSubOut = 0x80020000u, kSubPrims = 0x80190000u, kSubOt = 0x80100040u;
constexpr u32 kUntouched = 0xEEEEEEEEu;

// What RTPT, NCLIP and AVSZ3 leave for one triangle.
struct Projection {
  std::array<u32, 3> sxy{}, sz{};
  u32 flag = 0, ir0 = 0, otz = 0, flag_after_nclip = 0;
  s32 nclip = 0;
};

class SubdivisionHarness : public GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("triangle_subdivision.s"), 0x8010CBACu);
    load_model_gte(&cpu);
    std::memset(memory_get_scratchpad_ptr(), 0xEE, PSX_SCRATCHPAD_SIZE);
  }

  // A vertex's two words (x | y << 16, z | pad << 16) at any address.
  void put_vertex(u32 at, s16 x, s16 y, s16 z, u16 pad) {
    const u32 w[2] = {(u32)(u16)x | (u32)(u16)y << 16, (u32)(u16)z | (u32)pad << 16};
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(at + i, (u8)(w[i / 4] >> (8 * (i % 4))));
  }
  u32 unaligned_word(u32 at) {
    u32 v = 0;
    for (u32 i = 0; i < 4; ++i) v |= (u32)(cpu.read_byte(at + i) & 0xFFu) << (8 * i);
    return v;
  }
  // Corner k at `at` projecting to screen (sx, sy) at depth z under the model GTE.
  void put_screen_corner(u32 at, u32 k, s32 sx, s32 sy, s16 z) {
    const s32 h = (s32)(gte_read_ctrl(&cpu, 26) & 0xFFFFu);
    put_vertex(at, (s16)(sx * z / h), (s16)(sy * z / h), z, (u16)(0x5A50u + k));
  }

  Projection project(const std::array<u32, 3> &vertex) {
    CPUState g = cpu;
    for (u32 k = 0; k < 3; ++k) {
      gte_write_data(&g, 2 * k, unaligned_word(vertex[k]));
      gte_write_data(&g, 2 * k + 1, unaligned_word(vertex[k] + 4));
    }
    Projection p;
    gte_execute(&g, 0x0280030u);
    p.flag = gte_read_ctrl(&g, 31);
    for (u32 k = 0; k < 3; ++k) p.sxy[k] = gte_read_data(&g, 12 + k), p.sz[k] = gte_read_data(&g, 17 + k);
    p.ir0 = gte_read_data(&g, 8);
    gte_execute(&g, 0x1400006u);
    p.nclip = (s32)gte_read_data(&g, 24);
    p.flag_after_nclip = gte_read_ctrl(&g, 31);
    gte_execute(&g, 0x158002Du);
    p.otz = gte_read_data(&g, 7);
    return p;
  }
};

} // namespace psx_test
