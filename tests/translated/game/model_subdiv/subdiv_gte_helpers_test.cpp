// The four GTE helpers of the subdivision-capable renderers: what each
// stores for front, edge-on and back faces, the flag word (overflow
// included), the per-vertex depth cue against the shared one, and the
// transform-only helper that stores for every face.
#include "core/gte/gte.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

using psx_test::RunMode;

constexpr u32 kLit = 0x8011A14Cu, kCued = 0x8011A45Cu, kTransformOnly = 0x8011AC3Cu, kPerVertex = 0x8011B9ACu;
constexpr u32 kVerts = 0x80110000u, kNormals = 0x80120000u, kColour = 0x80130000u, kOut = 0x80140000u;
constexpr u32 kUntouched = 0xEEEEEEEEu, kColourWord = 0x20806040u;
// Output words: three screen words, three colours, OTZ, flag (IR0 for the
// transform-only helper in the colour 0 word).
constexpr u32 out(u32 i) { return kOut + 4 * i; }
constexpr u32 kOtzWord = 6, kFlagWord = 7;

struct Expected {
  std::array<u32, 3> sxy{}, rgb{};
  u32 otz = 0, flag = 0, ir0 = 0, v0_word = 0;
  s32 area = 0;
};

class SubdivGteHelpers : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("subdiv_gte_helpers.s"), kLit);
    psx_test::load_model_gte(&cpu);
    put_word(kColour, kColourWord);
    // Normals that light differently, all facing the light along +z.
    psx_test::put_model_entry(&cpu, kNormals, 0, 0, 0, 4096);
    psx_test::put_model_entry(&cpu, kNormals, 1, 0, 2048, 3000);
    psx_test::put_model_entry(&cpu, kNormals, 2, 1500, -1000, 2000);
  }

  void put_triangle(const std::array<std::array<s32, 3>, 3> &c) {
    for (u16 k = 0; k < 3; ++k) psx_test::put_screen_vertex(&cpu, kVerts, k, c[k][0], c[k][1], (s16)c[k][2]);
    for (u32 i = 0; i < 8; ++i) put_word(out(i), kUntouched);
  }
  static u32 vertex(u32 k) { return kVerts + 8 * k; }

  // The console's results of one RTPT (or three RTPS) and the lighting.
  Expected expect(u32 fn, const std::array<u16, 3> &normal) {
    CPUState g = cpu;
    Expected e;
    std::array<u32, 3> ir0{};
    if (fn == kPerVertex) {
      for (u32 k = 0; k < 3; ++k) {
        psx_test::gte_load_model_entry(&g, 0, kVerts, (u16)k);
        gte_execute(&g, 0x0180001u);
        ir0[k] = gte_read_data(&g, 8);
      }
    } else {
      for (u32 k = 0; k < 3; ++k) psx_test::gte_load_model_entry(&g, 2 * k, kVerts, (u16)k);
      gte_execute(&g, 0x0280030u);
    }
    e.flag = gte_read_ctrl(&g, 31);
    e.ir0 = gte_read_data(&g, 8);
    for (u32 k = 0; k < 3; ++k) e.sxy[k] = gte_read_data(&g, 12 + k);
    gte_execute(&g, 0x1400006u);
    e.area = (s32)gte_read_data(&g, 24);
    e.v0_word = word(kNormals + 8u * normal[0]);
    gte_write_data(&g, 6, kColourWord);
    if (fn == kPerVertex) {
      for (u32 k = 0; k < 3; ++k) {
        psx_test::gte_load_model_entry(&g, 0, kNormals, normal[k]);
        gte_write_data(&g, 8, ir0[k]);
        gte_execute(&g, 0x0E80413u);
        e.rgb[k] = gte_read_data(&g, 22);
      }
    } else {
      for (u32 k = 0; k < 3; ++k) psx_test::gte_load_model_entry(&g, 2 * k, kNormals, normal[k]);
      gte_execute(&g, fn == kLit ? 0x118043Fu : 0x0F80416u);
      for (u32 k = 0; k < 3; ++k) e.rgb[k] = gte_read_data(&g, 20 + k);
    }
    gte_execute(&g, 0x158002Du);
    e.otz = gte_read_data(&g, 7);
    return e;
  }

  u32 run_lit(u32 fn, const std::array<u16, 3> &n) {
    const auto na = [&](u32 k) { return kNormals + 8u * n[k]; };
    return call(fn, {vertex(0), vertex(1), vertex(2), na(0)},
                {na(1), na(2), kColour, out(0), out(1), out(2), out(3), out(4), out(5), out(kOtzWord), out(kFlagWord)});
  }

  std::set<u32> guest_stores() const {
    std::set<u32> s;
    for (const auto &a : stores())
      if (a.pc != 0) s.insert(a.address); // the harness writes the stacked arguments
    return s;
  }
};

struct Face {
  const char *what;
  std::array<std::array<s32, 3>, 3> corner; // screen x, y and depth
  bool front;
};
const Face kFaces[] = {
    {"front", {{{0, 0, 1000}, {100, 0, 1500}, {0, 100, 2500}}}, true},
    {"area 1", {{{0, 0, 1000}, {1, 0, 1000}, {0, 1, 1000}}}, true},
    {"edge-on", {{{0, 0, 1000}, {50, 50, 1000}, {100, 100, 1000}}}, false},
    {"back", {{{0, 0, 1000}, {0, 100, 1200}, {100, 0, 1400}}}, false},
    // Corner 1 far off to the side: the RTPT flags an overflow (bit 31).
    {"front, overflowed", {{{0, 0, 1000}, {3000, 0, 1000}, {0, 100, 1000}}}, true},
    {"back, overflowed", {{{0, 0, 1000}, {0, 100, 1000}, {3000, 0, 1000}}}, false},
};

TEST_F(SubdivGteHelpers, LitHelpersStoreOnlyTheFlagForAFaceOfZeroOrLess) {
  record_stores();
  for (u32 fn : {kLit, kCued, kPerVertex}) {
    for (const Face &f : kFaces) {
      put_triangle(f.corner);
      const std::array<u16, 3> n = {0, 1, 2};
      const Expected e = expect(fn, n);
      ASSERT_EQ(e.area > 0, f.front) << f.what;
      if (std::string(f.what).find("overflowed") != std::string::npos && fn != kPerVertex) {
        ASSERT_NE(e.flag & 0x80000000u, 0u) << f.what;
      }
      in_all_modes([&](RunMode mode) {
        const std::string m = std::string(f.what) + " " + psx_test::run_mode_name(mode);
        for (u32 r : {14u, 16u, 23u, 30u}) cpu.gpr[r] = 0x0DD00000u | r;
        EXPECT_EQ((s32)run_lit(fn, n), e.area) << std::hex << fn << " " << m;
        EXPECT_EQ(word(out(kFlagWord)), e.flag) << std::hex << fn << " " << m;
        EXPECT_EQ(guest_stores().size(), f.front ? 8u : 1u) << std::hex << fn << " " << m;
        for (u32 k = 0; k < 3; ++k) {
          EXPECT_EQ(word(out(k)), f.front ? e.sxy[k] : kUntouched) << std::hex << fn << " " << m << " sxy " << k;
          EXPECT_EQ(word(out(3 + k)), f.front ? e.rgb[k] : kUntouched) << std::hex << fn << " " << m << " rgb " << k;
        }
        EXPECT_EQ(word(out(kOtzWord)), f.front ? e.otz : kUntouched) << std::hex << fn << " " << m;
        if (!f.front && fn != kPerVertex) {
          EXPECT_EQ(gte_read_data(&cpu, 0), e.v0_word) << std::hex << fn << " " << m;
        }
        for (u32 r : {14u, 16u, 23u, 30u}) EXPECT_EQ(cpu.gpr[r], 0x0DD00000u | r) << std::hex << fn << " " << m;
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(cpu.gpr[4 + k], vertex(k)) << m << ": a0-a2 kept";
        EXPECT_EQ(cpu.gpr[7], kNormals) << m << ": a3 kept";
      });
    }
  }
}

// The lit colours keep the colour word's fourth byte, and one normal for
// all three corners lights them alike unless each vertex has its own cue.
TEST_F(SubdivGteHelpers, PerVertexHelperCuesEachVertexWithItsOwnDepth) {
  // Deep enough for the depth cue to vary (it saturates nearer).
  put_triangle({{{0, 0, 27000}, {100, 0, 30000}, {0, 100, 32000}}});
  for (u32 fn : {kLit, kCued, kPerVertex}) {
    const std::array<u16, 3> n = {1, 1, 1};
    const Expected e = expect(fn, n);
    ASSERT_GT(e.area, 0);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      run_lit(fn, n);
      std::array<u32, 3> c{};
      for (u32 k = 0; k < 3; ++k) {
        c[k] = word(out(3 + k));
        EXPECT_EQ(c[k], e.rgb[k]) << std::hex << fn << " " << m;
      }
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(c[k] >> 24, kColourWord >> 24) << std::hex << fn << " " << m;
      if (fn == kPerVertex) {
        EXPECT_TRUE(c[0] != c[1] && c[1] != c[2] && c[0] != c[2]) << std::hex << c[0] << " " << c[1] << " " << c[2];
      } else {
        EXPECT_TRUE(c[0] == c[1] && c[1] == c[2]) << std::hex << fn << " " << m;
      }
    });
  }
}

// Only the third RTPS's flags reach the word: an overflow in vertex 0 or 1
// does not show, one in vertex 2 does.
TEST_F(SubdivGteHelpers, PerVertexFlagWordIsTheThirdTransformsOnly) {
  const struct {
    u32 wide;
    bool shows;
  } cases[] = {{0, false}, {1, false}, {2, true}};
  for (const auto &c : cases) {
    std::array<std::array<s32, 3>, 3> corner = {{{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}};
    corner[c.wide][0] = c.wide == 2 ? -3000 : 3000;
    put_triangle(corner);
    const Expected e = expect(kPerVertex, {0, 1, 2});
    in_all_modes([&](RunMode mode) {
      run_lit(kPerVertex, {0, 1, 2});
      EXPECT_EQ(word(out(kFlagWord)), e.flag) << c.wide << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ((word(out(kFlagWord)) & 0x80000000u) != 0, c.shows) << c.wide << " " << psx_test::run_mode_name(mode);
    });
  }
}

// No facing test: a back face gets its screen words, IR0 and flag word,
// and the result is its OTZ.
TEST_F(SubdivGteHelpers, TransformOnlyStoresForEveryFaceAndReturnsTheDepth) {
  record_stores();
  for (const Face &f : kFaces) {
    put_triangle(f.corner);
    const Expected e = expect(kTransformOnly, {0, 1, 2});
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(f.what) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kTransformOnly, {vertex(0), vertex(1), vertex(2), out(0)}, {out(1), out(2), out(3), out(kFlagWord)}),
                e.otz)
          << m;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(out(k)), e.sxy[k]) << m << " sxy " << k;
      EXPECT_EQ(word(out(3)), e.ir0) << m;
      EXPECT_EQ(word(out(kFlagWord)), e.flag) << m;
      EXPECT_EQ(guest_stores().size(), 5u) << m;
    });
  }
}

} // namespace
