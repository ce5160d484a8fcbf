// The triangle transform helpers: what each writes for a front face, an
// edge-on one and a back face, the flag word of the RTPT, the registers they
// keep and the depths in corner order.
#include "tests/translated/game/subdivision/subdivision_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using psx_test::kSubOut;
using psx_test::kSubVerts;
using psx_test::kSubWork;
using psx_test::kUntouched;
using psx_test::RunMode;

constexpr u32 kTransform = 0x8010CD1Cu, kDepths = 0x8010CCFCu;
// The transform's output words: screen words at the corners, the rest in RAM.
constexpr u32 kScreen[3] = {kSubWork + 40, kSubWork + 64, kSubWork + 88};
constexpr u32 kIr0 = kSubOut, kOtz = kSubOut + 4, kFlag = kSubOut + 8;

class TriangleTransform : public psx_test::SubdivisionHarness {
 protected:
  // Fresh output words and the corners at screen x, y and depth.
  std::array<u32, 3> corners(const std::array<std::array<s32, 3>, 3> &c) {
    std::memset(memory_get_scratchpad_ptr(), 0xEE, PSX_SCRATCHPAD_SIZE);
    for (u32 a : {kIr0, kOtz, kFlag}) put_word(a, kUntouched);
    std::array<u32, 3> at{};
    for (u32 k = 0; k < 3; ++k) {
      at[k] = kSubVerts + 16 * k;
      put_screen_corner(at[k], k, c[k][0], c[k][1], (s16)c[k][2]);
    }
    return at;
  }
  u32 transform(const std::array<u32, 3> &v) {
    return call(kTransform, {v[0], v[1], v[2], kScreen[0]}, {kScreen[1], kScreen[2], kIr0, kOtz, kFlag});
  }
};

TEST_F(TriangleTransform, WritesTheFlagAlwaysAndTheRestOnlyForAFrontFace) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 3>, 3> corner; // screen x, y and depth
    int sign;                                 // of the NCLIP value
  };
  const Case cases[] = {
      {"front face", {{{0, 0, 1000}, {100, 0, 1200}, {0, 100, 1400}}}, 1},
      {"edge-on", {{{0, 0, 1000}, {50, 50, 1000}, {100, 100, 1000}}}, 0},
      {"back face", {{{0, 0, 1000}, {0, 100, 1200}, {100, 0, 1400}}}, -1},
  };
  record_stores();
  for (const Case &c : cases) {
    const auto v = corners(c.corner);
    const psx_test::Projection p = project(v);
    ASSERT_EQ((p.nclip > 0) - (p.nclip < 0), c.sign) << c.what;
    in_all_modes([&](RunMode mode) {
      // Marks in every register the helper must keep.
      for (u32 r : {3u, 11u, 12u, 13u, 14u, 15u, 24u, 25u}) cpu.gpr[r] = 0x0DD00000u | r;
      EXPECT_EQ((s32)transform(v), p.nclip) << c.what;
      EXPECT_EQ(word(kFlag), p.flag) << c.what;
      std::set<u32> stored;
      for (const auto &s : stores())
        if (s.pc != 0) stored.insert(s.address); // the harness writes the stacked arguments
      const bool front = c.sign > 0;
      EXPECT_EQ(stored.size(), front ? 6u : 1u) << c.what << " " << psx_test::run_mode_name(mode);
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kScreen[k]), front ? p.sxy[k] : kUntouched) << c.what << " " << k;
      EXPECT_EQ(word(kIr0), front ? p.ir0 : kUntouched) << c.what;
      EXPECT_EQ(word(kOtz), front ? p.otz : kUntouched) << c.what;
      for (u32 r : {3u, 11u, 12u, 13u, 14u, 15u, 24u, 25u}) EXPECT_EQ(cpu.gpr[r], 0x0DD00000u | r) << r;
    });
  }
}

// A corner far off to the side saturates the screen x: the RTPT raises flag
// bits that the NCLIP after it clears, and the word keeps the RTPT's.
TEST_F(TriangleTransform, TheFlagWordIsTheRtptsNotTheNclips) {
  const auto v = corners({{{0, 0, 1000}, {3000, 0, 1000}, {0, 100, 1000}}});
  const psx_test::Projection p = project(v);
  ASSERT_GT(p.nclip, 0);
  ASSERT_NE(p.flag, p.flag_after_nclip);
  in_all_modes([&](RunMode) {
    transform(v);
    EXPECT_EQ(word(kFlag), p.flag);
    EXPECT_EQ(word(kScreen[1]) & 0xFFFFu, 1023u) << "screen x saturated";
  });
}

TEST_F(TriangleTransform, TheDepthsGoToCornerKAsSzKPlusOne) {
  const auto v = corners({{{0, 0, 1000}, {100, 0, 1500}, {0, 100, 2200}}});
  const psx_test::Projection p = project(v);
  const u32 depth[3] = {kSubWork + 44, kSubWork + 68, kSubWork + 92};
  in_all_modes([&](RunMode) {
    ASSERT_GT((s32)transform(v), 0);
    for (u32 r : {2u, 3u, 8u, 9u, 10u}) cpu.gpr[r] = 0x0DD00000u | r;
    call(kDepths, {depth[0], depth[1], depth[2]});
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(depth[k]), p.sz[k]) << "corner " << k;
    EXPECT_NE(p.sz[0], p.sz[2]);
    for (u32 r : {2u, 3u, 8u, 9u, 10u}) EXPECT_EQ(cpu.gpr[r], 0x0DD00000u | r) << r;
  });
}

} // namespace
