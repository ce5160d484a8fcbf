// The players' common reaction: the reset, the side of the source, the
// variants' thresholds and levels with their sounds, loaded-code calls,
// controller outputs and pool entries, and the push.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kReaction = 0x800ED62Cu;
constexpr u32 kPlayerReset = 0x800F3F98u;
constexpr u32 kReduceFirst = 0x800F2C84u;
constexpr u32 kReduceSecond = 0x800F2DF4u;
constexpr u32 kTranspose = 0x8010C1ECu;
constexpr u32 kMatrixTimesVector = 0x8010B75Cu;
constexpr u32 kArctangent = 0x8011007Cu;
constexpr u32 kPushVector = 0x80010000u;
constexpr u32 kSource = 0x80010010u;
constexpr u32 kIndexList = 0x801EF000u;

// Integer division drops the fraction toward zero where a shift would round down: -1 / 4096 is 0,
// but -1 >> 12 is -1. The matrix stub and the expected values both use this helper, so they round
// alike.
s32 div4096(s64 v) { return (s32)(v / 4096); }

class PlayerReactionTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("player_reaction.s"), kReaction);
    fill_records();
    // These defaults keep the optional paths closed: the total of 10 is under both thresholds, 50
    // and 60, and the speed of 100 is under its limit of 900. A test that wants such a path
    // changes the field that opens it.
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(pr(i, PR_SPEED), 100);
      put_shalf(pr(i, PR_SPEED_LIMIT), 900);
      put_shalf(pr(i, PR_REDUCED_TOTAL), 10);
      put_shalf(pr(i, PR_THRESHOLD_A), 50);
      put_shalf(pr(i, PR_THRESHOLD_B), 60);
      put_shalf(pr(i, PR_GROUND), 0);
      put_shalf(pr(i, PR_BLOCK_A_SOURCE), 0x1234);
      put_shalf(pr(i, PR_LIFT_VALUE), 300);
      put_shalf(guest_player_status(i), 500);
      put_word(guest_countdown_run(i), 0xABCD0000u + i);
    }
    // Three different values, so the one found later in PR_REACT_LEVEL tells which branch stored
    // it: 11 for level 1, 22 for level 0, 33 for level 2.
    put_shalf(guest_tilt_start_level1, 11);
    put_shalf(guest_tilt_start_lowest, 22);
    put_shalf(guest_tilt_start_level2, 33);
    put_shalf(guest_game_state, 3);
    put_word(guest_reaction_level, 0x5555u);
    put_word(guest_loaded_pool_free, 0);
    push(0, 0, 0);
    for (u32 k = 0; k < 3; ++k) put_word(kSource + 4 * k, 0);
    stub(kPlayerReset, 0);
    stub(kTranspose, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r)
        for (u32 k = 0; k < 3; ++k) c.write_half(s.gpr[5] + FIXMAT_M(k, r), c.read_half(s.gpr[4] + FIXMAT_M(r, k)));
    });
    // Each row of the matrix at a0 is multiplied with the three words at a1, and the sum divided
    // by 4096 goes to a2. The cast to s16 restores an element's sign, and the 64-bit sum holds
    // 16-bit by 32-bit products. A row of 4096, 0, 0 hands the first word through unchanged.
    stub(kMatrixTimesVector, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        s64 sum = 0;
        for (u32 k = 0; k < 3; ++k)
          sum += (s64)(s16)(c.read_half(s.gpr[4] + FIXMAT_M(r, k)) & 0xFFFFu) * (s32)c.read_word(s.gpr[5] + 4 * k);
        c.write_word(s.gpr[6] + 4 * r, (u32)div4096(sum));
      }
    });
    arctangent(0);
    // With -1 both reductions leave the status at the 500 stored above, so the reaction goes on to
    // its push. A remaining value of 0 would end it early.
    reduction(kReduceFirst, -1);
    reduction(kReduceSecond, -1);
    stub(kPlayRandomSound, 0);
    stub(kPadOutput, 0);
    stub(guest_loaded_player_effect, 0);
  }
  void push(s32 x, s32 y, s32 z) {
    put_shalf(kPushVector, x);
    put_shalf(kPushVector + 2, y);
    put_shalf(kPushVector + 4, z);
  }
  void arctangent(s32 angle) { stub(kArctangent, (u32)angle); }
  // A value reduction that leaves `remaining` (unchanged when negative).
  void reduction(u32 address, s32 remaining) {
    // The lambda copies `remaining`, because the stub runs after this function has returned. It
    // takes the player's index from a0 and can write zero or above; a test that needs a negative
    // status has to store it itself.
    stub(address, 0, psx_test::kCallerSaved, [remaining](CPUState &c, const psx_test::StubCall &s) {
      if (remaining >= 0) c.write_half(guest_player_status(s.gpr[4]), (u16)remaining);
    });
  }
  // The first four arguments travel in registers; the push vector's address and the variant follow
  // on the stack. A level of -1 is passed as 0xFFFFFFFF.
  u32 react(u32 i, u32 amount, s32 level, u32 variant) {
    return call(kReaction, {i, amount, (u32)level, kSource}, {kPushVector, variant});
  }
};

// Level -1 clears the stored level, one field and the player's own countdown word, calls the reset
// and returns 0 where the other levels return 1. It leaves before the push is stored, so the
// markers in guest_reaction_push survive, and the amount of 77 reaches no reduction.
TEST_F(PlayerReactionTest, LevelMinusOneOnlyResets) {
  put_word(guest_reaction_push, 0x11112222u);
  put_shalf(guest_reaction_push + 4, 0x3333);
  for (u32 i : {0u, 1u}) {
    SCOPED_TRACE(i);
    const u32 side = half(pr(i, PR_TILT_SIDE));
    // The pass with i 0 expects player 0's word to be cleared, so it is put back here before the
    // pass with i 1 checks it as the other player's.
    put_word(guest_countdown_run(i ^ 1), 0xABCD0000u + (i ^ 1));
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(react(i, 77, -1, 0), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_reaction_level), 0u);
      EXPECT_EQ(half(pr(i, PR_RESET_CLEARED)), 0u);
      EXPECT_EQ(word(guest_countdown_run(i)), 0u);
      EXPECT_EQ(word(guest_countdown_run(i ^ 1)), 0xABCD0000u + (i ^ 1));
      EXPECT_EQ(arg(stub_calls(kPlayerReset).at(0), 0), i);
      EXPECT_EQ(word(guest_reaction_push), 0x11112222u);
      EXPECT_EQ(half(guest_reaction_push + 4), 0x3333u);
      EXPECT_EQ(half(pr(i, PR_TILT_SIDE)), side);
      EXPECT_TRUE(stub_calls(kArctangent).empty());
      EXPECT_TRUE(stub_calls(kReduceFirst).empty());
      EXPECT_TRUE(stub_calls(kPadOutput).empty());
    });
  }
}

TEST_F(PlayerReactionTest, SideOfTheSourceInThePlayersAxes) {
  // A turned matrix and a push, so a wrong row, column or sign shows in the
  // arctangent's arguments.
  const s16 m[9] = {4000, -300, 200, 310, 3900, -500, -210, 480, 3950};
  for (u32 k = 0; k < 9; ++k) put_shalf(pr(1, PR_BODY_M(k / 3, k % 3)), m[k]);
  const s32 t[3] = {10000, -2000, 30000}, src[3] = {9000, -2500, 31000};
  for (u32 k = 0; k < 3; ++k) {
    put_word(pr(1, PR_BODY_T(k)), (u32)t[k]);
    put_word(kSource + 4 * k, (u32)src[k]);
  }
  push(-130, -641, 65); // -3, -11, 1 after the shift toward minus infinity
  const s32 p[3] = {-3, -11, 1};
  s32 w[3];
  // The expected vector is the transposed matrix times t - src + p, and the index 3 * k + r walks
  // down column r. The difference is 997, 489, -999, so w[0] is 4349380 / 4096 = 1061 and w[2] is
  // -3991150 / 4096 = -974. Swapped arctangent arguments would therefore show.
  for (u32 r = 0; r < 3; ++r) {
    s64 sum = 0;
    for (u32 k = 0; k < 3; ++k) sum += (s64)m[3 * k + r] * (t[k] - (src[k] - p[k]));
    w[r] = div4096(sum);
  }
  // The side is the angle plus 1024 or, where that sum is negative, 4096 minus the sum: 1100 gives
  // 2124 and -1024 gives 0, but -1025 gives 4096 + 1 = 4097 and -1500 gives 4096 + 476 = 4572.
  struct Case {
    s32 angle;
    u32 side;
  } cases[] = {{-1500, 4572}, {1100, 2124}, {0, 1024}, {-1024, 0}, {-1025, 4097}, {2048, 3072}, {-2048, 5120}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.angle);
    arctangent(c.angle);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(react(1, 5, 0, 0), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(pr(1, PR_TILT_SIDE)), c.side);
      const auto &at = stub_calls(kArctangent).at(0);
      EXPECT_EQ((s32)arg(at, 0), w[2]);
      EXPECT_EQ((s32)arg(at, 1), w[0]);
      EXPECT_EQ(shalf(guest_reaction_push), -3);
      EXPECT_EQ(shalf(guest_reaction_push + 2), -11);
      EXPECT_EQ(shalf(guest_reaction_push + 4), 1);
      EXPECT_EQ(arg(stub_calls(kTranspose).at(0), 0), pr(1, PR_BODY_MATRIX));
    });
  }
}

// The cap lowers a speed and does not raise one: with the limit at -100, -5 becomes -100 and -200
// stays. Read as unsigned, -32768 would be 32768 and be cut to 900.
TEST_F(PlayerReactionTest, TheSpeedIsCappedAtTheLimitComparedSigned) {
  for (const s32 limit : {900, -100}) {
    put_shalf(pr(0, PR_SPEED_LIMIT), limit);
    for (const s32 speed : {950, 900, 899, -5, -32768, -200}) {
      put_shalf(pr(0, PR_SPEED), speed);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(react(0, 5, 0, 0), 1u) << psx_test::run_mode_name(mode);
        EXPECT_EQ(shalf(pr(0, PR_SPEED)), std::min(speed, limit)) << speed << " " << limit;
      });
    }
  }
}

TEST_F(PlayerReactionTest, NegativeThresholdsCompareSigned) {
  // Thresholds -5 and -7: a total of -3 passes the first, -8 does not pass
  // the second.
  struct Case {
    u32 variant;
    s32 total, want_level, want_total;
  } cases[] = {{0, -3, 2, 0}, {1, -8, 0, -8}};
  // The two cases catch opposite mistakes. With just the total read as unsigned, -8 would be 65528
  // and pass a threshold of -7. With just the threshold read as unsigned, -5 would be 65531 and a
  // total of -3 would no longer pass.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.variant);
    put_shalf(pr(0, PR_THRESHOLD_A), -5);
    put_shalf(pr(0, PR_THRESHOLD_B), -7);
    put_shalf(pr(0, PR_REDUCED_TOTAL), c.total);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(react(0, 0x2345, 0, c.variant), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(guest_reaction_level), c.want_level);
      EXPECT_EQ(shalf(pr(0, PR_REDUCED_TOTAL)), c.want_total);
    });
  }
}

TEST_F(PlayerReactionTest, LevelTwoNegatesALiftValueOfEitherSign) {
  put_shalf(pr(0, PR_LIFT_VALUE), -250);
  in_all_modes([&](RunMode mode) {
    react(0, 0x2345, 2, 0);
    EXPECT_EQ(sword(guest_reaction_level), 2) << psx_test::run_mode_name(mode);
    EXPECT_EQ(sword(pr(0, PR_MOTION + 4)), 250);
  });
}

TEST_F(PlayerReactionTest, LevelsAndThresholdsChooseTheReaction) {
  struct Case {
    const char *what;
    u32 player;
    s32 game_state, level;
    u32 variant;
    s32 total, want_level;
    u32 loaded_a1, loaded_a2, pad, factor;
    s32 want_total, want_block;
  };
  // A threshold is passed when the total is above it: 51 against 50 lifts level 0 to 2 and clears
  // the total, 50 does not. Variant 0 uses the first threshold, variant 1 the second. Player 1 in
  // state 12 is held below level 2: a requested 2 becomes 1, a total over the first threshold
  // stays at 51, and one over the second is still cleared and sets the block to 200. The call
  // arguments and the factor follow the final level.
  const Case cases[] = {
      {"lowest level", 0, 3, 0, 0, 10, 0, 4, 0, 3, 0, 10, -1},
      {"level 1", 1, 3, 1, 1, 10, 1, 6, 1, 3, 5, 10, -1},
      {"level 2", 0, 3, 2, 0, 10, 2, 10, 1, 5, 1, 10, 0x1234},
      {"level 2, player 1 in state 12", 1, 12, 2, 0, 10, 1, 6, 1, 3, 5, 10, -1},
      {"level 2, player 0 in state 12", 0, 12, 2, 1, 10, 2, 10, 1, 5, 1, 10, 0x1234},
      {"first threshold passed", 0, 3, 0, 0, 51, 2, 10, 1, 5, 1, 0, 0x1234},
      {"first threshold reached", 1, 3, 1, 0, 50, 1, 6, 1, 3, 5, 50, -1},
      {"first threshold, state 12", 1, 12, 0, 0, 51, 0, 4, 0, 3, 0, 51, -1},
      {"second threshold passed", 1, 3, 0, 1, 61, 2, 10, 1, 5, 1, 0, 0x1234},
      {"second threshold reached", 0, 3, 0, 1, 60, 0, 4, 0, 3, 0, 60, -1},
      {"second threshold, state 12", 1, 12, 2, 1, 61, 1, 6, 1, 3, 5, 0, 200},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_shalf(guest_game_state, c.game_state);
    put_shalf(pr(c.player, PR_REDUCED_TOTAL), c.total);
    put_shalf(pr(c.player, PR_THRESHOLD_COUNT), 7);
    put_shalf(pr(c.player, PR_BLOCK_A), 0x4321);
    put_shalf(pr(c.player, PR_SPEED), 950); // above the limit
    put_shalf(pr(c.player, PR_GROUND), 0);
    push(64 * 7, 64 * 2, -64 * 9);
    const s32 mx = (s32)word(pr(c.player, PR_MOTION)), my = (s32)word(pr(c.player, PR_MOTION + 4)),
              mz = (s32)word(pr(c.player, PR_MOTION + 8));
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(react(c.player, 0x2345, c.level, c.variant), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(guest_reaction_level), c.want_level);
      EXPECT_EQ(arg(stub_calls(c.variant ? kReduceSecond : kReduceFirst).at(0), 1), 0x2345u);
      EXPECT_TRUE(stub_calls(c.variant ? kReduceFirst : kReduceSecond).empty());
      EXPECT_EQ(half(pr(c.player, PR_FLASH)), 10u);
      EXPECT_EQ(shalf(pr(c.player, PR_SPEED)), 900);
      EXPECT_EQ(shalf(pr(c.player, PR_REDUCED_TOTAL)), c.want_total);
      // The count is cleared together with the total. Comparing the wanted total with the starting
      // one can tell the two outcomes apart because no case starts at 0.
      EXPECT_EQ(half(pr(c.player, PR_THRESHOLD_COUNT)), c.want_total == c.total ? 7u : 0u);
      EXPECT_EQ(shalf(pr(c.player, PR_BLOCK_A)), c.want_block < 0 ? 0x4321 : c.want_block);
      const auto &loaded = stub_calls(guest_loaded_player_effect);
      ASSERT_EQ(loaded.size(), 1u);
      EXPECT_EQ(arg(loaded[0], 0), guest_player(c.player));
      EXPECT_EQ(arg(loaded[0], 1), c.loaded_a1);
      EXPECT_EQ(arg(loaded[0], 2), c.loaded_a2);
      EXPECT_EQ(arg(loaded[0], 3), 0u);
      const auto &pad = stub_calls(kPadOutput);
      ASSERT_EQ(pad.size(), 1u);
      EXPECT_EQ(arg(pad[0], 0), c.player);
      EXPECT_EQ(arg(pad[0], 1), c.pad);
      EXPECT_EQ(shalf(pr(c.player, PR_PUSH_FACTOR)), (s32)c.factor);
      const u32 tilt = c.want_level == 2 ? 33 : c.want_level == 1 ? 11 : 22;
      EXPECT_EQ(half(pr(c.player, PR_REACT_LEVEL)), tilt);
      // Level 2 has taken the player off the ground, where the push is divided by 10. An x push of
      // 7 adds 7 * 25 = 175 at level 1 but 35 / 10 = 3 at level 2, and a z push of -9 adds -45 /
      // 10 = -4 there.
      const s32 f = 5 * (s32)c.factor, div = c.want_level == 2 ? 10 : 1;
      EXPECT_EQ(sword(pr(c.player, PR_MOTION)), mx + 7 * f / div);
      EXPECT_EQ(sword(pr(c.player, PR_MOTION + 8)), mz + -9 * f / div);
      if (c.want_level == 2) {
        const auto &snd = stub_calls(kPlayRandomSound).at(0);
        EXPECT_EQ((std::vector<u32>{arg(snd, 0), arg(snd, 1), arg(snd, 2), arg(snd, 3), fifth(snd)}),
                  (std::vector<u32>{c.player, 119, 60, 127, 127}));
        EXPECT_EQ(shalf(pr(c.player, PR_GROUND)), 2);
        EXPECT_EQ(shalf(pr(c.player, PR_GRIP)), 0);
        EXPECT_EQ(sword(pr(c.player, PR_MOTION + 4)), -300);
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(pr(c.player, PR_IMPULSE + 4 * k)), 0u);
        for (u32 f2 : {PR_SCALING, PR_CLEARED_1380, PR_REC5_PERCENT}) EXPECT_EQ(half(pr(c.player, f2)), 0u);
      } else {
        EXPECT_TRUE(stub_calls(kPlayRandomSound).empty());
        EXPECT_EQ(shalf(pr(c.player, PR_GROUND)), 0);
        EXPECT_EQ(sword(pr(c.player, PR_MOTION + 4)), my);
      }
    });
  }
}

TEST_F(PlayerReactionTest, LevelTwoTakesAPoolEntryWhileOneIsFree) {
  // Default matrix words that differ per word; index list 5, 9.
  for (u32 k = 0; k < 8; ++k) put_word(identity_matrix + 4 * k, 0xD0000000u + k);
  put_word(guest_pool_entry_word, 0xFEEDF00Du);
  put_half(kIndexList, 5);
  put_half(kIndexList + 2, 9);
  for (u32 k = 0; k < 3; ++k) put_word(pr(1, PR_POOL_POINT + 4 * k), 0x7000u + k);
  const u32 entry = guest_loaded_pool + 5 * LOADED_POOL_ENTRY_BYTES;
  // With a count of 0 the entry, the list pointer and the count stay as they were, yet the sound
  // and the loaded call still happen. With 2 the routine takes index 5 from the list, moves the
  // pointer on by one half-word and leaves a count of 1.
  for (u32 free : {0u, 2u}) {
    SCOPED_TRACE(free);
    put_word(guest_loaded_pool_free, free);
    put_word(guest_loaded_pool_next, kIndexList);
    for (u32 k = 0; k < LOADED_POOL_ENTRY_BYTES; k += 4) put_word(entry + k, 0xEEEEEEEEu);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(react(1, 1, 2, 0), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kPlayRandomSound).size(), 1u);
      EXPECT_EQ(arg(stub_calls(guest_loaded_player_effect).at(0), 1), 10u);
      if (free == 0) {
        EXPECT_EQ(word(guest_loaded_pool_next), kIndexList);
        EXPECT_EQ(word(guest_loaded_pool_free), 0u);
        for (u32 k = 0; k < LOADED_POOL_ENTRY_BYTES; k += 4) EXPECT_EQ(word(entry + k), 0xEEEEEEEEu);
        return;
      }
      EXPECT_EQ(word(guest_loaded_pool_next), kIndexList + 2);
      EXPECT_EQ(word(guest_loaded_pool_free), 1u);
      EXPECT_EQ(half(entry + POOL_LEVEL), 2u);
      EXPECT_EQ(half(entry + POOL_CLEARED), 0u);
      EXPECT_EQ(word(entry + POOL_WORD_A), 0xFEEDF00Du);
      EXPECT_EQ(word(entry + POOL_WORD_B), 0xFEEDF00Du);
      EXPECT_EQ(word(entry + POOL_WORD_B + 4), 0xEEEEEEEEu);
      EXPECT_EQ(word(entry + POOL_CLEARED_WORD), 0u);
      // The first five words come from the default matrix. The position behind them must hold the
      // player's point, not the default's remaining words.
      for (u32 k = 0; k < 5; ++k) EXPECT_EQ(word(entry + POOL_MATRIX + 4 * k), 0xD0000000u + k) << k;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(entry + POOL_MATRIX + MATREC_T(k)), 0x7000u + k);
      EXPECT_EQ(word(entry + POOL_TAIL), 0x60000040u);
      EXPECT_EQ(word(entry + POOL_TAIL + 4), 0xEEEEEEEEu);
    });
  }
}

TEST_F(PlayerReactionTest, PushRoundsTowardZeroOffTheGround) {
  // The amount added is px * 5 * factor, divided by 10 toward zero off the ground. At level 1 a
  // push of -3 gives -75 on the ground and -7 off it, where rounding down would give -8. At level
  // 2 a push of -1 gives -5 / 10 = 0.
  struct Case {
    s32 level, ground, px, want_dx;
  } cases[] = {
      {2, 0, -1, 0},  {2, 0, -3, -1}, {2, 0, 3, 1},    {2, 0, -200, -100}, // level 2 leaves the player off the ground
      {1, 0, -3, -75}, {1, 4, -3, -7}, {0, 0, -3, 0},  {1, 2, 1, 2},
      {1, -1, -3, -7}, // any ground state but 0 is off the ground
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.px);
    SCOPED_TRACE(c.level);
    put_shalf(pr(0, PR_GROUND), c.ground);
    // Both half-words shift down to px. For -3 the x value is -129, which the shift by 6 turns
    // into -3, while a division by 64 would give -2.
    push(c.px * 64 + 63, 0, c.px * 64); // the shift rounds toward minus infinity
    const s32 mx = sword(pr(0, PR_MOTION)), mz = sword(pr(0, PR_MOTION + 8));
    in_all_modes([&](RunMode mode) {
      react(0, 1, c.level, 0);
      EXPECT_EQ(sword(pr(0, PR_MOTION)), mx + c.want_dx) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(pr(0, PR_MOTION + 8)), mz + c.want_dx);
    });
  }
}

// The push factor is stored by each level's branch just before the push
// reads it (1, 5 or 0): that reading is never negative.
TEST_F(PlayerReactionTest, NoRemainingValueEndsWithTheLevelOnly) {
  // The reduction leaves 0, or the value stays at -5.
  for (const std::pair<s32, s32> &lr : {std::pair<s32, s32>{0, 0}, {1, 0}, {2, 0}, {1, -5}}) {
    const s32 level = lr.first;
    SCOPED_TRACE(level);
    SCOPED_TRACE(lr.second);
    // The stub cannot write a negative value, so for -5 it is told to leave the status alone and
    // the next line stores -5 directly.
    reduction(kReduceFirst, lr.second < 0 ? -1 : lr.second);
    if (lr.second < 0) put_shalf(guest_player_status(1), lr.second);
    push(640, 640, 640);
    const u32 mx = word(pr(1, PR_MOTION)), mz = word(pr(1, PR_MOTION + 8)), factor = half(pr(1, PR_PUSH_FACTOR));
    in_all_modes([&](RunMode mode) {
      // The level is still stored and the result is still 1; what drops out is the sound, the pad
      // output, the loaded call and the push.
      EXPECT_EQ(react(1, 9, level, 0), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(guest_reaction_level), level);
      EXPECT_TRUE(stub_calls(kPlayRandomSound).empty());
      EXPECT_TRUE(stub_calls(kPadOutput).empty());
      EXPECT_TRUE(stub_calls(guest_loaded_player_effect).empty());
      EXPECT_EQ(word(pr(1, PR_MOTION)), mx);
      EXPECT_EQ(word(pr(1, PR_MOTION + 8)), mz);
      EXPECT_EQ(half(pr(1, PR_PUSH_FACTOR)), factor);
    });
  }
}

} // namespace
