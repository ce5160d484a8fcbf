// The players' motion update: the drive velocity (through the real double
// routines and through host doubles), the side push, the grip's hold and
// slide, the slope drift, gravity, the half-rate gate and the tilts.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <cmath>
#include <functional>

namespace {

using namespace player_test;

constexpr u32 kMotion = 0x800EB05Cu;
constexpr u32 kDivide = 0x800FCDACu;
constexpr u32 kTranspose = 0x8010C1ECu, kMatrixTimesLong = 0x8010B75Cu, kSqrt = 0x8010B10Cu;
constexpr u32 kRotateY = 0x8010C65Cu, kCompose = 0x8010B5FCu, kMatrixTimesShort = 0x8010B9FCu;
constexpr u32 kFloatReport = 0x80128C4Cu, kFloatFirst = 0x800FC8BCu;

class PlayerMotionTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("player_motion.s"), kMotion);
    fill_records();
    put_shalf(guest_player_count, 2);
    put_shalf(guest_game_state, 3);
    for (u32 i = 0; i < 2; ++i) {
      put_word(guest_half_rate_counter(i), 0x40 + i);
      put_word(pr(i, PR_OUT), 0);
      put_shalf(pr(i, PR_GROUND), 1);
      put_word(pr(i, PR_TYPE), 1);
      orientation(i, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096});
      for (u32 f : {PR_TILT_Z, PR_LIFT, PR_TILT_X}) put_word(pr(i, f), 0);
      put_shalf(pr(i, PR_SWAY2), 0);
      put_shalf(pr(i, PR_SIDE_PUSH), 0);
      put_shalf(pr(i, PR_SPEED), 0);
      put_word(pr(i, PR_SIDE_DIVISOR), 100);
      put_word(pr(i, PR_LONG_DIVISOR), 200);
      put_word(pr(i, PR_GRIP_HELD), 64);
      put_word(pr(i, PR_GRIP_SLID), 32);
      put_shalf(pr(i, PR_GRIP), 0);
      cpu.write_byte(pr(i, PR_GRIP_INDEX), 3);
      const u32 entry = guest_grip_table + GRIP_ROW_BYTES * i + GRIP_ENTRY_BYTES * 3;
      put_shalf(entry + GRIP_ENTRY_GRIP, 8);
      put_shalf(entry + GRIP_ENTRY_DIVISOR, 40);
    }
    stub_host_doubles(kDivide, std::divides<double>());
    stub(kTranspose, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r)
        for (u32 k = 0; k < 3; ++k) c.write_half(s.gpr[5] + FIXMAT_M(k, r), c.read_half(s.gpr[4] + FIXMAT_M(r, k)));
    });
    stub(kMatrixTimesLong, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        mismatch_[r] = (s32)c.read_word(s.gpr[5] + 4 * r);
        s64 sum = 0;
        for (u32 k = 0; k < 3; ++k)
          sum += (s64)(s16)(c.read_half(s.gpr[4] + FIXMAT_M(r, k)) & 0xFFFFu) * (s32)c.read_word(s.gpr[5] + 4 * k);
        c.write_word(s.gpr[6] + 4 * r, (u32)(s32)(sum / 4096));
      }
    });
    stub(kSqrt, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      c.gpr[2] = (u32)std::sqrt((double)s.gpr[4]);
    });
  }
  void orientation(u32 i, std::array<s16, 9> m) {
    for (u32 k = 0; k < 9; ++k) put_shalf(pr(i, PR_BODY_M(k / 3, k % 3)), m[k]);
  }
  void motion(u32 i, s32 x, s32 y, s32 z) {
    put_word(pr(i, PR_MOTION), (u32)x);
    put_word(pr(i, PR_MOTION + 4), (u32)y);
    put_word(pr(i, PR_MOTION + 8), (u32)z);
  }
  void on_ground(u32 i, s32 speed) {
    put_shalf(pr(i, PR_GROUND), 0);
    put_shalf(pr(i, PR_SPEED), speed);
  }
  std::array<s32, 3> motion_of(u32 i) { return {sword(pr(i, PR_MOTION)), sword(pr(i, PR_MOTION + 4)), sword(pr(i, PR_MOTION + 8))}; }
  s32 mismatch_[3] = {};
  std::array<u32, 3> vector_ = {};
};

TEST_F(PlayerMotionTest, DriveVelocityThroughTheDoubleRoutines) {
  // The real double routines, so the quotient is the library's.
  unstub(kIntToDouble);
  unstub(kDivide);
  unstub(kToInt);
  load_listing(PSX_LISTING("../softfloat/softfloat.s"), kFloatFirst);
  stub(kFloatReport, 0);
  put_shalf(guest_player_count, 1);
  struct Case {
    s32 speed;
    std::array<s16, 9> m;
    std::array<s32, 3> v;
  } cases[] = {
      {3000, {4096, 0, 0, 0, 4096, 4096, 0, 0, 0}, {0, 1666, 0}},
      {1999, {4096, 0, 0, 0, 4096, 4096, 0, 0, 0}, {0, 1665, 0}},
      {2000, {4096, 0, 0, 0, 4096, -4096, 0, 0, 0}, {0, -1666, 0}},
      {-100, {4096, 0, 0, 0, 4096, 0, 0, 0, 4095}, {0, 0, -99}},
      {-5000, {4096, 0, 3000, 0, 4096, 1000, 0, 0, -2000}, {-3662, -1017, 2441}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    on_ground(0, c.speed);
    orientation(0, c.m);
    motion(0, 0, 0, 0);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      // D = the old motion vector (0) - V.
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(-mismatch_[k], c.v[k]) << k << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(PlayerMotionTest, DivideTakesTheSpeedScale) {
  put_shalf(guest_player_count, 1);
  on_ground(0, 700);
  orientation(0, {4096, 0, 0, 0, 4096, 123, 0, 0, 4096});
  in_all_modes([&](RunMode mode) {
    call(kMotion);
    EXPECT_EQ(arg(stub_calls(kIntToDouble).at(0), 0), 123u * 700u) << psx_test::run_mode_name(mode);
    const auto &d = stub_calls(kDivide).at(0);
    EXPECT_EQ(arg(d, 2), 0x33333333u);
    EXPECT_EQ(arg(d, 3), 0x40B33333u);
    EXPECT_EQ(as_double(arg(d, 2), arg(d, 3)), 4915.2);
  });
}

TEST_F(PlayerMotionTest, HalfRateGateAndGravity) {
  struct Case {
    const char *what;
    s32 ground, out, game_state;
    u32 counter, want_counter;
    s32 gravity; // -1: the record stays as it was
  };
  const Case cases[] = {
      {"half rate, counter 5", 2, 1, 3, 5, 6, 96},   {"half rate, counter 6", 2, 1, 3, 6, 7, -1},
      {"half rate in state 0", 2, 7, 0, 9, 10, 96},  {"ground 2, not out", 2, 0, 0, 5, 5, 67},
      {"ground 3, state 0", 3, 1, 0, 5, 5, 201},     {"ground 3", 3, 0, 5, 5, 5, 288},
      {"in the air, state 0", 1, 0, 0, 5, 5, 67},    {"in the air, out", 1, -1, 0, 5, 5, 96},
      {"in the air", 1, 0, 4, 5, 5, 96},             {"ground 4, state 0", 4, 0, 0, 5, 5, 67},
      {"ground -1, gate on", -1, 1, 0, 5, 5, 96},    {"ground 3, state -3", 3, 0, -3, 5, 5, 288},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_shalf(guest_game_state, c.game_state);
    put_shalf(guest_player_count, 2);
    put_shalf(pr(1, PR_GROUND), c.ground);
    put_word(pr(1, PR_OUT), (u32)c.out);
    put_word(guest_half_rate_counter(1), c.counter);
    put_shalf(pr(1, PR_SWAY2), 7); // targets 0 but for -56 in z
    put_shalf(pr(1, PR_SWAY2_DIR), 0);
    put_word(pr(1, PR_TILT_X), 0);
    motion(1, 11, 22, 33);
    const std::vector<u8> before = record_bytes(1);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_EQ(word(guest_half_rate_counter(1)), c.want_counter) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_half_rate_counter(0)), 0x40u);
      if (c.gravity < 0) {
        EXPECT_EQ(record_bytes(1), before);
        return;
      }
      EXPECT_EQ(motion_of(1), (std::array<s32, 3>{11, 22 + c.gravity, 33}));
      EXPECT_EQ(sword(pr(1, PR_TILT_X)), -9); // (-56 - 0) / 6
      EXPECT_EQ(sword(pr(1, PR_TILT_Z)), 0);
      EXPECT_TRUE(stub_calls(kIntToDouble).empty());
    });
  }
}

TEST_F(PlayerMotionTest, NoPlayersOrOneLeaveTheRestAlone) {
  put_shalf(pr(1, PR_GROUND), 2);
  put_word(pr(1, PR_OUT), 1);
  for (s32 count : {0, -1, 1}) {
    SCOPED_TRACE(count);
    put_shalf(guest_player_count, count);
    const std::vector<u8> zero = record_bytes(0), one = record_bytes(1);
    const s32 y = sword(pr(0, PR_MOTION + 4));
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_EQ(record_bytes(1), one) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_half_rate_counter(1)), 0x41u);
      EXPECT_EQ(word(guest_half_rate_counter(0)), 0x40u);
      if (count <= 0) EXPECT_EQ(record_bytes(0), zero);
      else EXPECT_EQ(sword(pr(0, PR_MOTION + 4)), y + 96); // player 0 in the air falls
    });
  }
}

// No input divides by an r of -1 (a square root is never one) or a 16 x sx
// or 16 x sz of -2^31 (each is at most 2^31 / 100 x 16); a k2 of 0 is never
// doubled, and the drift's k x m10 and k x m12 are never negative.
TEST_F(PlayerMotionTest, GripHoldsOrSlides) {
  // Body axes along the world's: L = D, no drift. Grip entry: e6 8, e8 40
  // (q 10): k1 110, k2 210; held grip 64, slid grip 32.
  struct Case {
    const char *what;
    s32 speed, grip, side_div, long_div;
    std::array<s32, 3> old;
    s32 want_speed, want_grip;
    std::array<s32, 3> want_v; // before gravity
    std::array<s16, 9> m = {4096, 0, 0, 0, 4096, 0, 0, 0, 4096};
    s16 e6 = 8, e8 = 40;
    s16 drift_y = 0;
  };
  const Case cases[] = {
      {"holds", 1000, 1, 100, 200, {0, 2000, 1100}, 1097, 1, {0, 0, 1000}},
      {"sy <= 0 slides", 1000, 1, 100, 200, {300, -50, 1000}, 1000, 0, {291, 0, 1000}},
      {"r = 0 holds", 1000, 0, 100, 200, {1, -50, 1005}, 1004, 1, {0, 0, 1000}},
      {"k1 0 acts as 1", 1000, 0, -10, 200, {100, 200, 1000}, 1000, 0, {69, 0, 1000}},
      {"k1 0 doubled below 500", 400, 0, -10, 200, {100, 200, 400}, 400, 0, {42, 0, 400}},
      {"k1 fine: holds", 1000, 0, 100, 200, {100, 200, 1000}, 1000, 1, {0, 0, 1000}},
      {"k2 0 acts as 1", 1000, 0, 100, -10, {0, 200, 1100}, 1027, 0, {0, 0, 1069}},
      // sx -290 slides whole: V.x = -290 x 4095 /4096 = -289.93, toward zero.
      {"a negative slide divides toward zero", 1000, 1, 100, 200, {-300, -50, 1000}, 1000, 0, {-289, 0, 1000},
       {4095, 0, 0, 0, 4096, 0, 0, 0, 4096}},
      // k1 1: a 1552, lim 436, px 1116 x 97 / 1552 = 69; doubled: a 776, px 42.
      {"speed 500 is not doubled", 500, 0, -10, 200, {100, 200, 500}, 500, 0, {69, 0, 500}},
      {"speed 499 is doubled", 499, 0, -10, 200, {100, 200, 499}, 499, 0, {42, 0, 499}},
      // e8 -7 / 4 = -1 (k1 2, a 776), e6 -7 / 2 = -3 (lim 29 x 194 / 16 = 351):
      // px = 425 x 97 / 776 = 53.
      {"negative entry fields divide toward zero", 1000, 0, 3, 200, {100, 200, 1000}, 1000, 0, {53, 0, 1000},
       {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}, -7, -7},
      // Grip 32 - 50 gives lim -218 against r 0: every quotient by r is the
      // console's -1 for a dividend of 0, so px = pz = g = -1.
      {"a negative limit slides with r 0", 1000, 0, 100, 200, {0, 200, 1000}, 999, 0, {-1, 0, 999},
       {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}, -100, 40},
      {"k1 -1 divides", 1000, 0, -11, 200, {100, 200, 1000}, 1000, 0, {69, 0, 1000}},
      {"k2 -1 divides", 1000, 0, 100, -11, {0, 200, 1100}, 1027, 0, {0, 0, 1069}},
      // k1 2^31 doubled below 500 is 0: a = 1552 / 0 is the console's -1, so
      // r = 1 against lim 0 (sy -48) and the whole sx slides.
      {"k1 doubled to 0", 400, 0, 0x7FFFFFF6, 200, {100, -50, 400}, 400, 0, {97, 0, 400}},
      {"a negative flag holds as 1", 1000, -1, 100, 200, {0, 2000, 1100}, 1097, 1, {0, 0, 1000}},
      // V (-73, -142, -976), D (-100, 200, -100): s (84, 194, 67), a 12, b 5,
      // r 13 against lim -68 x 194 / 16 = -824: px 5408, pz 4313, g -4246.
      // Then the drift of m10 (k -16) and m12 (k -23).
      {"a slide along negative axes", 1000, 0, 100, 200, {-173, 58, -1076}, -3246, 0, {-5653, -1535, -5955},
       {-4000, 0, -300, -500, 4096, -700, -600, 0, -4000}, -200, 40, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_shalf(guest_player_count, 1);
    on_ground(0, c.speed);
    orientation(0, c.m);
    put_shalf(pr(0, PR_GRIP), c.grip);
    put_word(pr(0, PR_SIDE_DIVISOR), (u32)c.side_div);
    put_word(pr(0, PR_LONG_DIVISOR), (u32)c.long_div);
    const u32 entry = guest_grip_table + GRIP_ENTRY_BYTES * 3;
    put_shalf(entry + GRIP_ENTRY_GRIP, c.e6);
    put_shalf(entry + GRIP_ENTRY_DIVISOR, c.e8);
    motion(0, c.old[0], c.old[1], c.old[2]);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_EQ(shalf(pr(0, PR_SPEED)), c.want_speed) << psx_test::run_mode_name(mode);
      EXPECT_EQ(shalf(pr(0, PR_GRIP)), c.want_grip);
      EXPECT_EQ(motion_of(0), (std::array<s32, 3>{c.want_v[0], c.want_v[1] + 96, c.want_v[2]}));
      EXPECT_EQ(shalf(pr(0, PR_DRIFT_Y)), c.drift_y);
    });
  }
}

TEST_F(PlayerMotionTest, MatchingMotionStillDriftsAndFalls) {
  struct Case {
    std::array<s16, 9> m;
    std::array<s32, 3> old, want;
    s32 drift_y;
  } cases[] = {
      {{4096, 0, 0, 600, 4096, 0, 0, 0, 4096}, {0, 0, 1000}, {20, 2 + 96, 1000}, 2},
      {{4096, 0, 0, 600, 4096, -900, 0, 0, 4096}, {0, -183, 1000}, {20, -175 + 96, 970}, 6},
      // k = -610 / 30 = -20, then -80000 / 4096 and 12200 / 4096, all toward zero.
      {{4000, 0, 0, -610, 4096, 0, 0, 0, 4096}, {0, 0, 1000}, {-19, 2 + 96, 1000}, 2},
      // V (-73, 183, 976); k 20 adds (-19, 2, -1), then k 30 adds (-2, 6, 29).
      {{-4000, 0, -300, 600, 4096, 900, -300, 0, 4000}, {-73, 183, 976}, {-94, 191 + 96, 1004}, 6},
  };
  for (const Case &c : cases) {
    put_shalf(guest_player_count, 1);
    on_ground(0, 1000);
    put_shalf(pr(0, PR_GRIP), 7);
    orientation(0, c.m);
    motion(0, c.old[0], c.old[1], c.old[2]);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_TRUE(stub_calls(kSqrt).empty()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(motion_of(0), c.want);
      EXPECT_EQ(shalf(pr(0, PR_SPEED)), 1000);
      EXPECT_EQ(shalf(pr(0, PR_GRIP)), 7);
      EXPECT_EQ(shalf(pr(0, PR_DRIFT_Y)), c.drift_y);
      EXPECT_EQ(sword(pr(0, PR_TILT_Z)), 0);
    });
  }
}

TEST_F(PlayerMotionTest, SidePushTurnsTheDefaultMatrix) {
  for (u32 k = 0; k < 8; ++k) put_word(identity_matrix + 4 * k, 0x01000100u * (k + 1));
  put_shalf(guest_player_count, 1);
  std::vector<u32> copied;
  stub(kRotateY, 0, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &s) {
    for (u32 k = 0; k < 8; ++k) copied.push_back(c.read_word(s.gpr[5] + 4 * k));
  });
  stub(kCompose, 0);
  stub(kMatrixTimesShort, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
    vector_ = {c.read_half(s.gpr[5]), c.read_half(s.gpr[5] + 2), c.read_half(s.gpr[5] + 4)};
    for (u32 k = 0; k < 3; ++k) c.write_word(s.gpr[6] + 4 * k, 11u * (k + 1));
  });
  for (s32 sign : {0, 5, -1}) {
    SCOPED_TRACE(sign);
    on_ground(0, 1000);
    put_shalf(pr(0, PR_SIDE_PUSH), sign == 5 ? -3 : 3); // any push but 0
    put_shalf(pr(0, PR_SIDE_PUSH_SIGN), sign);
    motion(0, 0, 0, 1000); // with the push: D = (11, 0, 33)
    in_all_modes([&](RunMode mode) {
      copied.clear();
      call(kMotion);
      const auto &rot = stub_calls(kRotateY).at(0);
      EXPECT_EQ(arg(rot, 0), sign < 0 ? 3072u : 1024u) << psx_test::run_mode_name(mode);
      ASSERT_EQ(copied.size(), 8u);
      for (u32 k = 0; k < 8; ++k) EXPECT_EQ(copied[k], 0x01000100u * (k + 1));
      const auto &comp = stub_calls(kCompose).at(0);
      EXPECT_EQ(arg(comp, 0), pr(0, PR_BODY_MATRIX));
      EXPECT_EQ(arg(comp, 1), arg(rot, 1));
      EXPECT_EQ(arg(comp, 2), arg(rot, 1));
      EXPECT_EQ(arg(stub_calls(kMatrixTimesShort).at(0), 0), arg(rot, 1));
      EXPECT_EQ(vector_, (std::array<u32, 3>{0, 0, 150}));
      EXPECT_EQ(mismatch_[0], 11);
      EXPECT_EQ(mismatch_[1], 0);
      EXPECT_EQ(mismatch_[2], 33);
    });
  }
}

TEST_F(PlayerMotionTest, TiltsMoveTowardTheirTargetsWithinBounds) {
  struct Case {
    s32 tilt_z, lift, tilt_x, sway, dir;
    s32 want_z, want_lift, want_x;
  } cases[] = {
      {600, -1000, 0, 100, 0, 227, -960, -113},     // steps limited, then the bounds
      {-300, 900, 100, 100, -1, -200, 600, 113},    // the lift falls by any amount
      {-1000, 30, -500, 0, 0, -227, 20, -113},      // out of bounds from before
      {5, -119, 7, 1, 0, 4, -80, 5},                // small steps toward the targets
      {0, 0, 0, -100, 0, 0, 0, 113},                // a negative term pushes the other way
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tilt_z);
    put_shalf(guest_player_count, 1);
    put_word(pr(0, PR_TILT_Z), (u32)c.tilt_z);
    put_word(pr(0, PR_LIFT), (u32)c.lift);
    put_word(pr(0, PR_TILT_X), (u32)c.tilt_x);
    put_shalf(pr(0, PR_SWAY2), c.sway);
    put_shalf(pr(0, PR_SWAY2_DIR), c.dir);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_EQ(sword(pr(0, PR_TILT_Z)), c.want_z) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(pr(0, PR_LIFT)), c.want_lift);
      EXPECT_EQ(sword(pr(0, PR_TILT_X)), c.want_x);
    });
  }
}

TEST_F(PlayerMotionTest, TargetsFollowTheKeptMismatch) {
  // A held grip keeps the mismatch (97, 1940, 97) as the targets; a speed
  // below 0 scales x by the speed / 1500 and halves z; type 6 drops z, type
  // 7 divides both by 5. An old x of -101 keeps -9797 / 100 = -97, and
  // -194 / 3 moves the tilt by -64, both toward zero. A speed of 50 held
  // against sz -194 ends at -144, and that speed scales the targets.
  struct Case {
    s32 speed, type;
    s32 want_speed, want_z, want_lift, want_x;
    s32 old_x = 100, z_over = 100; // the old motion's x, and its z over the speed
  } cases[] = {
      {1000, 1, 1097, 64, 40, 32}, {-1000, 1, -903, -38, 40, 16}, {1000, 6, 1097, 64, 40, 0},
      {1000, 7, 1097, 12, 40, 6},  {-1000, 7, -903, -7, 40, 3},   {1000, 1, 1097, -64, 40, 32, -101},
      {50, 1, -144, -6, 40, -32, 100, -200},
      {1000, 7, 806, 12, 40, -12, 100, -200}, // -388 / 5 toward zero
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    SCOPED_TRACE(c.type);
    put_shalf(guest_player_count, 1);
    on_ground(0, c.speed);
    put_shalf(pr(0, PR_GRIP), 1);
    put_word(pr(0, PR_TYPE), (u32)c.type);
    motion(0, c.old_x, 2000, c.speed + c.z_over);
    for (u32 f : {PR_TILT_Z, PR_LIFT, PR_TILT_X}) put_word(pr(0, f), 0);
    in_all_modes([&](RunMode mode) {
      call(kMotion);
      EXPECT_EQ(shalf(pr(0, PR_SPEED)), c.want_speed) << psx_test::run_mode_name(mode);
      EXPECT_EQ(shalf(pr(0, PR_GRIP)), 1);
      EXPECT_EQ(sword(pr(0, PR_TILT_Z)), c.want_z);
      EXPECT_EQ(sword(pr(0, PR_LIFT)), c.want_lift);
      EXPECT_EQ(sword(pr(0, PR_TILT_X)), c.want_x);
    });
  }
}

} // namespace
