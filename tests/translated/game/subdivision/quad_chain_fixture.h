// What the quad chain tests share: the work area at the scratchpad base with
// its root frame, the model GTE with H 512 and the screen centre at
// (160, 120), and the host model of the rules every quad kind follows (the
// drops, the new vertices' projection, the sub-quads' order). A test's
// vertex type has at least x, y, z, sx, sy and sz.
#pragma once

#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/translated/game/subdivision/chain_limits.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <string>
#include <vector>

namespace psx_test::quad_chain {

constexpr u32 kWork = 0x1F800000u, kPrims = 0x80040000u, kOt = 0x80030010u, kCaller = 0x80150000u;
// The entry's old word carries a top byte, which the tags keep: ORed, not cleared.
constexpr u32 kOldEntry = 0x10012340u;
constexpr u32 kRoot = kWork + SUBDIV_QUAD_ROOT_NODE;

inline u32 xy(s16 x, s16 y) { return (u32)(u16)x | (u32)(u16)y << 16; }
template <class V> u32 sxy(const V &v) { return xy(v.sx, v.sy); }
// The guest halves and quarters sums with arithmetic shifts.
inline s16 mean(s16 a, s16 b) { return (s16)(((s32)a + b) >> 1); }
inline s16 quarter(s16 a, s16 b, s16 c, s16 d) { return (s16)(((s32)c + d + ((s32)b + a)) >> 2); }

// A plain on-screen quad in front of the camera, corners in the GPU's order.
inline constexpr std::array<std::array<s16, 3>, 4> kInside = {
    {{-300, -200, 1000}, {300, -220, 1100}, {-280, 250, 900}, {310, 240, 1000}}};

// The four sub-quads in the order the chains visit them, each from a corner
// through its edge midpoints to the centre.
template <class V>
std::array<std::array<V, 4>, 4> sub_quads(const std::array<V, 4> &c, const V &m01, const V &m02, const V &m13,
                                          const V &m23, const V &ce) {
  return {{{c[0], m01, m02, ce}, {c[1], m13, m01, ce}, {c[2], m02, m23, ce}, {c[3], m23, m13, ce}}};
}

class Harness : public GuestHarness {
 protected:
  // The chain's listing at `base` (none when `listing` is empty), the GTE, one
  // level over 320 x 240, the ordering-table entry with its old word and
  // the root frame's corner pointers.
  void start(const std::string &listing, u32 base) {
    GuestHarness::SetUp();
    if (!listing.empty()) load_listing(listing, base);
    load_model_gte(&cpu);
    gte_write_ctrl(&cpu, 26, 512);        // H
    gte_write_ctrl(&cpu, 24, 160u << 16); // OFX
    gte_write_ctrl(&cpu, 25, 120u << 16); // OFY
    gte_write_ctrl(&cpu, 6, 0);           // TRZ
    header(1, 320, 240);
    put_word(kWork + SUBDIV_OT_ENTRY, kOt);
    put_word(kOt, kOldEntry);
    for (u32 k = 0; k < 4; ++k) put_word(kRoot + SUBDIV_QUAD_CORNER_PTR(k), kWork + SUBDIV_CORNER(k));
  }

  void header(s32 levels, u32 width, u32 height) {
    put_word(kWork + SUBDIV_LEVEL_COUNT, (u32)levels);
    put_word(kWork + SUBDIV_SCREEN_WIDTH, width);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, height);
  }

  // A record's position and screen words; the pad beside z holds a value of
  // its own.
  template <class V> void put_geometry(u32 r, const V &v) {
    put_word(r, xy(v.x, v.y));
    put_word(r + 4, (u32)(u16)v.z | 0x5A5A0000u);
    put_word(r + SUBDIV_VERTEX_SCREEN_XY, sxy(v));
    put_word(r + SUBDIV_VERTEX_SCREEN_Z, v.sz);
  }
  template <class V> void read_geometry(u32 r, V &v) {
    const u32 s = word(r + SUBDIV_VERTEX_SCREEN_XY);
    v.x = (s16)half(r), v.y = (s16)half(r + 2), v.z = (s16)half(r + 4);
    v.sx = (s16)(s & 0xFFFF), v.sy = (s16)(s >> 16), v.sz = word(r + SUBDIV_VERTEX_SCREEN_Z);
  }

  // Up to three vertices through one RTPT of the GTE copy g; a slot left
  // out keeps what g held.
  template <class V> static void project(CPUState &g, const std::vector<V *> &vs) {
    for (u32 k = 0; k < vs.size(); ++k) {
      gte_write_data(&g, 2 * k, xy(vs[k]->x, vs[k]->y));
      gte_write_data(&g, 2 * k + 1, (u32)(u16)vs[k]->z);
    }
    gte_execute(&g, 0x0280030u);
    for (u32 k = 0; k < vs.size(); ++k) {
      const u32 s = gte_read_data(&g, 12 + k);
      vs[k]->sx = (s16)(s & 0xFFFF), vs[k]->sy = (s16)(s >> 16), vs[k]->sz = gte_read_data(&g, 17 + k);
    }
  }

  // Whether the chain drops c: every corner nearer than H / 2, or every one
  // beyond the same edge of the clip rectangle around the screen centre.
  template <class V> bool dropped(const std::array<V, 4> &c, const CPUState &g) {
    const u32 near = (u32)((s32)gte_read_ctrl(&g, 26) >> 1);
    const s32 ox = (s32)gte_read_ctrl(&g, 24) >> 16, oy = (s32)gte_read_ctrl(&g, 25) >> 16;
    const s32 hw = (s32)(word(kWork + SUBDIV_SCREEN_WIDTH) >> 1), hh = (s32)(word(kWork + SUBDIV_SCREEN_HEIGHT) >> 1);
    const auto all = [&](auto beyond) { return beyond(c[0]) && beyond(c[1]) && beyond(c[2]) && beyond(c[3]); };
    return all([&](const V &v) { return v.sz < near; }) || all([&](const V &v) { return v.sx > ox + hw; }) ||
           all([&](const V &v) { return v.sx < ox - hw; }) || all([&](const V &v) { return v.sy > oy + hh; }) ||
           all([&](const V &v) { return v.sy < oy - hh; });
  }
};

} // namespace psx_test::quad_chain
