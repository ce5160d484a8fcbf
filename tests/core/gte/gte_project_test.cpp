// Perspective projection, NCLIP and the average depths.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "tests/core/gte/gte_fixture.h"

#include <gtest/gtest.h>

namespace gte_test {
namespace {

using namespace Vantrelix::GTE;

constexpr u32 xy(s32 x, s32 y) { return ((u32)(u16)y << 16) | (u16)x; }

class GteProject : public ::testing::Test {
 protected:
  GTEState s = zero_state();
  void SetUp() override {
    set_diag(s.rt, 0x1000, 0x1000, 0x1000);
    s.h = 0x100;
  }
};

TEST_F(GteProject, RtpsUnitDepth) {
  s.v[0] = {0x10, -0x20, 0};
  s.tr[2] = 0x100;
  s.ofx = 0x20000, s.ofy = -0x10000;
  s.dqa = 0x100;
  s.sz[0] = 1, s.sz[1] = 2, s.sz[2] = 3, s.sz[3] = 4;
  s.sxy[0] = 0xA, s.sxy[1] = 0xB, s.sxy[2] = s.sxy[3] = 0xC;
  EXPECT_EQ(gte_rtps(&s, SF), 0u);
  // z = 0x100 x 4096 >> 12 = 0x100; q = H / SZ3 = 0x10000; SX = (0x10 x 0x10000 + 0x20000) >> 16 = 0x12,
  // SY = (-0x20 x 0x10000 - 0x10000) >> 16 = -0x21.
  EXPECT_EQ(s.mac[1], 0x10);
  EXPECT_EQ(s.mac[2], -0x20);
  EXPECT_EQ(s.mac[3], 0x100);
  EXPECT_EQ(s.ir[3], 0x100);
  EXPECT_EQ(s.sz[0], 2);
  EXPECT_EQ(s.sz[2], 4);
  EXPECT_EQ(s.sz[3], 0x100);
  EXPECT_EQ(s.sxy[0], 0xBu);
  EXPECT_EQ(s.sxy[1], 0xCu);
  EXPECT_EQ(s.sxy[2], xy(0x12, -0x21));
  EXPECT_EQ(s.sxy[3], s.sxy[2]);
  // MAC0 = 0x10000 x 0x100 = 0x1000000, IR0 = 0x1000 (the upper limit, no bit).
  EXPECT_EQ(s.mac[0], 0x1000000);
  EXPECT_EQ(s.ir[0], 0x1000);
}

TEST_F(GteProject, RtpsFlagCases) {
  struct Case {
    const char *name;
    u32 instruction;
    GTEVector v;
    s32 trz;
    u16 h;
    s16 dqa;
    s32 dqb;
    s32 mac3;
    s16 ir[4];
    u16 sz3;
    u32 sxy2;
    s32 mac0;
    u32 flag;
  };
  const Case cases[] = {
      // z = -5: SZ3 0 (18, not 22); H >= 2 x 0: q 0x1FFFF (17); SX = 0x1FFFF >> 16 = 1. lm makes IR3 0
      // without a bit of its own.
      {"negative depth", SF | LM, {1, 0, -5}, 0, 0x100, 0, 0, -5, {0, 1, 0, 0}, 0, xy(1, 0), 0, 0x80060000},
      // z = 0x12345: SZ3 0xFFFF (18) and 22; q = 0x100 (hand-worked in the division test);
      // MAC0 = 0x100 x -0x100 = -0x10000, IR0 = -0x10 -> 0 (12).
      {"far depth", SF, {0, 0, 0}, 0x12345, 0x100, -0x100, 0, 0x12345, {0, 0, 0, 0x7FFF}, 0xFFFF, 0, -0x10000,
       0x80441000},
      // sf 0: MAC3 = 0x9000 saturates IR3 but z = 9 fits: no bit 22. H 0: q = 0.
      // MAC0 = DQB = 0x2000000, IR0 = 0x2000 -> 0x1000 (12, not counted).
      {"IR3 without its bit", 0, {0, 0, 9}, 0, 0, 0, 0x2000000, 0x9000, {0x1000, 0, 0, 0x7FFF}, 9, 0, 0x2000000,
       0x00001000},
      // sf 0: MAC1 = 0x10000 -> 0x7FFF (24), MAC2 = -0x10000 -> -0x8000 (23); z = 0xF0 + 0x10 = 0x100,
      // q 0x10000; SX = 0x7FFF -> 0x3FF (14), SY = -0x8000 -> -0x400 (13);
      // MAC0 = 0x10000 x 0x7FFF + 0x7FFFFFFF = 0xFFFEFFFF (16), IR0 = 0xFFFEF -> 0x1000 (12).
      {"screen limits", 0, {0x10, -0x10, 0x10}, 0xF0, 0x100, 0x7FFF, 0x7FFFFFFF, 0x100000,
       {0x1000, 0x7FFF, -0x8000, 0x7FFF}, 0x100, xy(0x3FF, -0x400), (s32)0xFFFEFFFF, 0x81817000},
  };
  for (const Case &c : cases) {
    s = zero_state();
    SetUp();
    s.v[0] = c.v;
    s.tr[2] = c.trz;
    s.h = c.h;
    s.dqa = c.dqa;
    s.dqb = c.dqb;
    EXPECT_EQ(gte_rtps(&s, c.instruction), c.flag) << c.name;
    EXPECT_EQ(s.mac[3], c.mac3) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.ir[i], c.ir[i]) << c.name << " IR" << i;
    EXPECT_EQ(s.sz[3], c.sz3) << c.name;
    EXPECT_EQ(s.sxy[2], c.sxy2) << c.name;
    EXPECT_EQ(s.mac[0], c.mac0) << c.name;
  }
}

TEST_F(GteProject, RtptProjectsThreeAndCuesFromTheLast) {
  s.v[0] = {1, 2, 0x100};
  s.v[1] = {3, 4, 0x200};
  s.v[2] = {5, 6, 0x81};
  s.dqa = 1;
  s.sz[3] = 0x7777;
  EXPECT_EQ(gte_rtpt(&s, SF), 0u);
  // V0: q = 0x10000: (1, 2). V1: q = 0x100 / 0x200 = 0x8000: (3 x 0x8000 >> 16, 4 x 0x8000 >> 16) = (1, 2).
  // V2: q = 130056 (see the division test): (5 x 130056 >> 16, 6 x 130056 >> 16) = (9, 11).
  EXPECT_EQ(s.sxy[0], xy(1, 2));
  EXPECT_EQ(s.sxy[1], xy(1, 2));
  EXPECT_EQ(s.sxy[2], xy(9, 11));
  EXPECT_EQ(s.sz[0], 0x7777);
  EXPECT_EQ(s.sz[1], 0x100);
  EXPECT_EQ(s.sz[2], 0x200);
  EXPECT_EQ(s.sz[3], 0x81);
  // From V2 alone: MAC0 = 130056 x 1, IR0 = 130056 >> 12 = 31 (V0 would give 0x10).
  EXPECT_EQ(s.mac[0], 130056);
  EXPECT_EQ(s.ir[0], 31);
  EXPECT_EQ(s.mac[1], 5);
  EXPECT_EQ(s.ir[3], 0x81);
}

TEST_F(GteProject, RtptFlagsAccumulateOverTheVertices) {
  s.v[0] = {0, 0, 0}; // z 0: division overflow (17)
  s.v[1] = {0, 0, 0x100};
  s.v[2] = {0, 0, 0x100};
  EXPECT_EQ(gte_rtpt(&s, SF), 0x80020000u);
}

// The X and Y sums are MAC0-type: each vertex checks them (bits 16/15) but
// MAC0 keeps only the depth cue of the last vertex (DQA = DQB = 0 here).
TEST_F(GteProject, ScreenSumsRaiseMac0Bits) {
  struct Case {
    const char *name;
    GTEVector v;
    s32 ofx, ofy;
    u32 sxy2;
    u32 flag;
  };
  const Case cases[] = {
      // q = 0x10000: X = 0x4000 x 0x10000 + 0x40000000 = 2^31 (16), SX 0x8000 -> 0x3FF (14).
      {"X above", {0x4000, 0, 0}, 0x40000000, 0, xy(0x3FF, 0), 0x80014000},
      // Y = -0x8000 x 0x10000 - 1 = -2^31 - 1 (15), SY -> -0x400 (13).
      {"Y below", {0, -0x8000, 0}, 0, -1, xy(0, -0x400), 0x8000A000},
      // X = 0x3FFF0000 + 0x4000FFFF = 2^31 - 1 fits; SX 0x7FFF still saturates (14).
      {"X at the limit", {0x3FFF, 0, 0}, 0x4000FFFF, 0, xy(0x3FF, 0), 0x80004000},
  };
  for (const Case &c : cases) {
    s = zero_state();
    SetUp();
    s.v[0] = c.v;
    s.tr[2] = 0x100;
    s.ofx = c.ofx, s.ofy = c.ofy;
    s.mac[0] = 77;
    EXPECT_EQ(gte_rtps(&s, SF), c.flag) << c.name;
    EXPECT_EQ(s.sxy[2], c.sxy2) << c.name;
    EXPECT_EQ(s.mac[0], 0) << c.name;
  }

  // RTPT: the first vertex's X sum counts although only the last one cues.
  s = zero_state();
  SetUp();
  s.v[0] = {0x4000, 0, 0x100};
  s.v[1] = s.v[2] = {0, 0, 0x100};
  s.ofx = 0x40000000;
  s.dqb = 5;
  EXPECT_EQ(gte_rtpt(&s, SF), 0x80014000u);
  EXPECT_EQ(s.sxy[0], xy(0x3FF, 0));
  EXPECT_EQ(s.sxy[2], xy(0x3FF, 0)) << "X = 0 x q + 2^30, SX 0x4000 -> 0x3FF";
  EXPECT_EQ(s.mac[0], 5);
}

// TRZ x 4096 + 0x7FFF x 0x7FFF = 2^43 - 0x1000 + 0x3FFF0001 passes 2^43 - 1 (28) and wraps to
// -2^43 + 0x3FFEF001: the depth is negative, SZ3 0 (18) where the true sum would give 0xFFFF;
// z = -2^31 + 0x3FFEF raises 22; H >= 2 x 0 (17).
TEST_F(GteProject, DepthComesFromTheWrappedSum) {
  struct Case {
    u32 instruction;
    s32 mac3;
    s16 ir3;
  };
  for (const Case &c : {Case{SF, -0x7FFC0011, -0x8000}, Case{0, 0x3FFEF001, 0x7FFF}}) {
    s = zero_state();
    SetUp();
    s.rt[2][2] = 0x7FFF;
    s.v[0] = {0, 0, 0x7FFF};
    s.tr[2] = 0x7FFFFFFF;
    EXPECT_EQ(gte_rtps(&s, c.instruction), 0x90460000u) << c.instruction;
    EXPECT_EQ(s.sz[3], 0);
    EXPECT_EQ(s.mac[3], c.mac3) << "MAC3 follows sf, IR3 saturates without a bit";
    EXPECT_EQ(s.ir[3], c.ir3);
  }
}

// With DQA 1 and DQB 0, MAC0 is the quotient. H is unsigned: 0xFFFF over 0x8000 divides.
TEST_F(GteProject, DivisionOverflowsFromTwiceTheDepth) {
  struct Case {
    u16 h;
    s32 trz;
    s32 q;
    u32 flag;
  };
  const Case cases[] = {
      {0x200, 0x100, 0x1FFFF, 0x80020000}, // H = 2 x SZ3: overflow (17)
      {0x1FF, 0x100, 0x1FF00, 0},          // one below divides
      {0x100, 0, 0x1FFFF, 0x80020000},     // SZ3 0
      {0xFFFF, 0x8000, 0x1FFFE, 0x00400000}, // z 0x8000 raises 22 alone
      {0xFFFF, 0x7FFF, 0x1FFFF, 0x80020000}, // 2 x 0x7FFF = 0xFFFE <= H
  };
  for (const Case &c : cases) {
    s = zero_state();
    SetUp();
    s.h = c.h;
    s.tr[2] = c.trz;
    s.dqa = 1;
    EXPECT_EQ(gte_rtps(&s, SF), c.flag) << std::hex << c.h << " " << c.trz;
    EXPECT_EQ(s.mac[0], c.q) << std::hex << c.h << " " << c.trz;
    EXPECT_EQ(s.ir[0], c.q >> 12);
  }
}

TEST(GteNclip, WindingAndOverflow) {
  struct Case {
    s32 x0, y0, x1, y1, x2, y2;
    s32 mac0;
    u32 flag;
  };
  const Case cases[] = {
      // 0 x (0 - 10) + 10 x (10 - 0) + 0 = 100.
      {0, 0, 10, 0, 0, 10, 100, 0},
      {0, 0, 0, 10, 10, 0, -100, 0},
      // -0x8000 x (0x7FFF + 0x8000) + 0x7FFF x (-0x8000 - 0) = -0xBFFF0000 (15), low word 0x40010000.
      {-0x8000, 0, 0x7FFF, 0x7FFF, 0, -0x8000, 0x40010000, 0x80008000},
      // The same triangle the other way round: +0xBFFF0000 (16).
      {-0x8000, 0, 0, -0x8000, 0x7FFF, 0x7FFF, (s32)0xBFFF0000, 0x80010000},
  };
  for (const Case &c : cases) {
    GTEState s = zero_state();
    s.sxy[0] = xy(c.x0, c.y0);
    s.sxy[1] = xy(c.x1, c.y1);
    s.sxy[2] = s.sxy[3] = xy(c.x2, c.y2);
    s.mac[1] = 77;
    EXPECT_EQ(gte_nclip(&s, 0), c.flag);
    EXPECT_EQ(s.mac[0], c.mac0);
    EXPECT_EQ(s.mac[1], 77) << "only MAC0 changes";
  }
}

TEST(GteAverageDepth, ScaledSumsAndLimits) {
  using Command = u32 (*)(GTEState *, u32);
  struct Case {
    Command fn;
    s16 zsf;
    u16 sz[4];
    s32 mac0;
    u16 otz;
    u32 flag;
  };
  const Case cases[] = {
      // 0x155 x 0x300 = 0x3FF00, >> 12 = 0x3F. SZ0 is not part of AVSZ3.
      {gte_avsz3, 0x155, {0x9999, 0x100, 0x100, 0x100}, 0x3FF00, 0x3F, 0},
      // Negative: OTZ 0 (18).
      {gte_avsz3, -1, {0, 0x100, 0x100, 0x100}, -0x300, 0, 0x80040000},
      // 0x100 x (0x10 + 0x20 + 0x30 + 0x40) = 0xA000, OTZ 0xA.
      {gte_avsz4, 0x100, {0x10, 0x20, 0x30, 0x40}, 0xA000, 0xA, 0},
      // 0x7FFF x 0x3FFFC = 0x1FFFA0004: MAC0 too large (16), OTZ 0x1FFFA -> 0xFFFF (18).
      {gte_avsz4, 0x7FFF, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, (s32)0xFFFA0004, 0xFFFF, 0x80050000},
  };
  for (const Case &c : cases) {
    GTEState s = zero_state();
    s.zsf3 = s.zsf4 = c.zsf;
    for (int i = 0; i < 4; ++i) s.sz[i] = c.sz[i];
    EXPECT_EQ(c.fn(&s, 0), c.flag);
    EXPECT_EQ(s.mac[0], c.mac0);
    EXPECT_EQ(s.otz, c.otz);
  }
}

} // namespace
} // namespace gte_test
