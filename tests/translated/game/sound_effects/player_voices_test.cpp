// The player voices in every run mode: the start on the player's voice
// with halved volumes, the pitch bend's program by player and game state,
// the record half-word written whatever the sequencer answered, the stop
// and the reset of the unreserved voices.
#include "tests/translated/game/sound_effects/sound_effects_fixture.h"

namespace {

using psx_test::RunMode;

// Checks the routines that start, bend and stop a sound on a player's own voice, with the calls
// below them replaced by stubs that log their arguments. The player number is passed on as the
// voice number. A start and a bend also write the same half-word of that player's record: the
// start leaves the tone there, the bend its own low half. The stop hands back the answer it gets,
// and the reset passes 0 on whatever its own argument is.
class PlayerVoicesTest : public psx_test::SoundEffectsHarness {};

// The player number is 0 or 1: the start's and the bend's sign extensions
// of it never see a negative value.
TEST_F(PlayerVoicesTest, StartOnThePlayersVoiceKeepsTheTone) {
  // Effects from 100 up use the bank of the given player, lower ones the common bank. Volumes are
  // cut to 16 bits and halved without sign: 0x10080 becomes 0x80, then 0x40. The answers 0, 1 and
  // -1 must make no difference to what the record receives.
  const struct {
    u32 player;
    s32 effect;
    u32 left, right, entry, bank, sent_left, sent_right, answer;
  } cases[] = {
      {0, 100, 127, 127, guest_effect_table_high, (u32)(s32)kBank0, 63, 63, 0},
      {1, 100, 127, 127, guest_effect_table_high, (u32)(s32)kBank1, 63, 63, 1},
      {1, 7, 0x10080, 0xFFFF, guest_effect_table_low + 28, (u32)kCommonBank, 0x40, 0x7FFF, 0xFFFFFFFFu},
      {0, 135, 3, 0x12345, guest_effect_table_high + 140, (u32)(s32)kBank0, 1, 0x11A2, 0xFFFFFFFFu},
  };
  for (const auto &c : cases) {
    start_answer = c.answer;
    // The marker in both records shows which one the start writes: the other player's must still
    // hold 0xEEEE afterwards.
    put_half(guest_player(0) + PR_VOICE, 0xEEEE);
    put_half(guest_player(1) + PR_VOICE, 0xEEEE);
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(kVoiceStart, {c.player, (u32)c.effect, 60, c.left}, {c.right});
      SCOPED_TRACE(run_mode_name(mode));
      ASSERT_EQ(voice_starts.size(), 1u);
      EXPECT_EQ(voice_starts[0], (SoundCall{c.player, c.bank, program_at(c.entry), tone_at(c.entry),
                                            {60, 0, c.sent_left, c.sent_right}}));
      EXPECT_EQ(half(guest_player(c.player) + PR_VOICE), tone_at(c.entry));
      EXPECT_EQ(half(guest_player(1 - c.player) + PR_VOICE), 0xEEEEu);
    });
  }
}

// Table pairs and banks read as signed half-words.
TEST_F(PlayerVoicesTest, NegativePairsAndBanksPassSignExtended) {
  put_half(guest_common_sound_bank, 0xFFFD);
  put_half(guest_player0_sound_bank, 0xFFFC);
  const u32 low = guest_effect_table_low + 4 * 7, high = guest_effect_table_high + 4 * 9;
  put_half(low, 0xFFFF);
  put_half(low + 2, 0xFFFE);
  put_half(high, 0xFFFB);
  put_half(high + 2, 0xFFFA);
  const struct {
    s32 effect;
    u32 bank, program, tone;
  } cases[] = {{7, 0xFFFFFFFDu, 0xFFFFFFFFu, 0xFFFFFFFEu}, {109, 0xFFFFFFFCu, 0xFFFFFFFBu, 0xFFFFFFFAu}};
  for (const auto &c : cases) {
    put_half(guest_player(0) + PR_VOICE, 0xEEEE);
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(kVoiceStart, {0, (u32)c.effect, 60, 90}, {30});
      SCOPED_TRACE(run_mode_name(mode));
      ASSERT_EQ(voice_starts.size(), 1u) << c.effect;
      EXPECT_EQ(voice_starts[0], (SoundCall{0, c.bank, c.program, c.tone, {60, 0, 45, 15}})) << c.effect;
      // The tone is sent widened to 32 bits, but the record keeps only its low half: -2 goes out
      // as 0xFFFFFFFE and is stored as 0xFFFE.
      EXPECT_EQ(half(guest_player(0) + PR_VOICE), c.tone & 0xFFFF) << c.effect;
    });
  }
}

TEST_F(PlayerVoicesTest, BendTakesTheProgramByPlayerAndGameState) {
  // Player 0 gets program 0 without the predicate being asked. For player 1 the answer decides: 0
  // gives program 1, and 1 gives program 0. Bend 0x18000 loses its upper half, is sent as
  // 0xFFFF8000 and kept as 0x8000.
  const struct {
    u32 player, bend, predicate;  // predicate's answer, 2 = not asked
    u32 program, bank, sent, kept;
  } cases[] = {
      {0, 200, 2, 0, (u32)(s32)kBank0, 200, 200},
      {0, 0x18000, 2, 0, (u32)(s32)kBank0, 0xFFFF8000u, 0x8000},
      {1, 64, 0, 1, (u32)(s32)kBank1, 64, 64},
      {1, 70, 1, 0, (u32)(s32)kBank1, 70, 70},
  };
  for (const auto &c : cases) {
    stub(kPredicate, c.predicate);
    start_answer = 0xFFFFFFFFu; // the bend refused: the record is written all the same
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(kVoiceBend, {c.player, c.bend});
      SCOPED_TRACE(run_mode_name(mode));
      const auto &asked = stub_calls(kPredicate);
      ASSERT_EQ(asked.size(), c.predicate == 2 ? 0u : 1u);
      if (!asked.empty()) { EXPECT_EQ(asked[0].gpr[4], c.player); }
      ASSERT_EQ(bends.size(), 1u);
      EXPECT_EQ(bends[0], (SoundCall{c.player, c.bank, c.program, 0, {c.sent}}));
      EXPECT_EQ(half(guest_player(c.player) + PR_VOICE), c.kept);
    });
  }
}

TEST_F(PlayerVoicesTest, PlayerZerosNegativeBankBendsSignExtended) {
  put_half(guest_player0_sound_bank, 0xFFFC);
  in_all_modes([&](RunMode mode) {
    clear_logs();
    call(kVoiceBend, {0, 90});
    SCOPED_TRACE(run_mode_name(mode));
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_EQ(bends[0], (SoundCall{0, 0xFFFFFFFCu, 0, 0, {90}}));
    EXPECT_EQ(half(guest_player(0) + PR_VOICE), 90u);
  });
}

TEST_F(PlayerVoicesTest, StopAndReset) {
  // The stub answers -1 for voices from 24 up, so the results show that the answer is passed back.
  // Voice 30 still reaches it, so the stop does not filter by range; 0x10001 is cut to 1 and
  // 0xFFFF arrives as -1.
  stub(kStop, 0, psx_test::kCallerSaved,
       [](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = (at.gpr[4] & 0xFFFF) >= 24 ? 0xFFFFFFFFu : 0; });
  const struct {
    u32 a0, voice, result;
  } cases[] = {{0x10001, 1, 0}, {30, 30, 0xFFFFFFFFu}, {0xFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kVoiceStop, {c.a0}), c.result) << run_mode_name(mode);
      EXPECT_EQ(stub_calls(kStop).back().gpr[4], c.voice);
    });
  }
  in_all_modes([&](RunMode mode) {
    call(kVoicesReset, {0x1234});
    ASSERT_EQ(stub_calls(kReset).size(), 1u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kReset)[0].gpr[4], 0u);
  });
}

} // namespace
