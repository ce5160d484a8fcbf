// The shortcut and the general effect player in every run mode: which pair
// and bank an effect plays, the effect lock of the two player records and
// the volumes the sound start receives.
#include "tests/translated/game/sound_effects/sound_effects_fixture.h"

namespace {

using psx_test::RunMode;

// Checks the two effect players, which turn an effect number into a program and tone pair and a
// bank and hand them to a stubbed sound start. Numbers below 100 use the common bank, those from
// 100 up player 0's bank. The general player tests the lock fields of both player records first
// and halves the volumes, except for effect 5. The shortcut skips the lock, leaves the volumes
// unhalved and takes pairs from its own table below 100. The tests compare the start that the stub
// logged.
class EffectPlayersTest : public psx_test::SoundEffectsHarness {
 protected:
  void lock(s16 record0, s16 record1) {
    put_half(guest_player(0) + PR_EFFECT_LOCK, (u16)record0);
    put_half(guest_player(1) + PR_EFFECT_LOCK, (u16)record1);
  }
};

TEST_F(EffectPlayersTest, LockPlaysOnlySixtyThreeToSixtyFive) {
  // Only exactly 999 in either record locks: 998, 1000 and -999 leave the effects free. Under the
  // lock 62 and 66 are dropped while 63 to 65 play, so both ends of the range are covered.
  const struct {
    s16 record0, record1;
    s32 effect;
    bool plays;
  } cases[] = {
      {0, 999, 63, true},  {0, 999, 64, true},   {0, 999, 65, true},    {0, 999, 62, false},
      {0, 999, 66, false}, {0, 999, 5, false},   {0, 999, 100, false},  {999, 0, 65, true},
      {999, 0, 62, false}, {999, 999, 120, false}, {998, 1000, 62, true}, {-999, 0, 100, true},
      {0, 0, 5, true},
  };
  for (const auto &c : cases) {
    lock(c.record0, c.record1);
    in_all_modes([&](RunMode mode) {
      clear_logs();
      record_loads_and_gte();
      call(kEffect, {(u32)c.effect, 60, 127, 127});
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_EQ(starts.size(), c.plays ? 1u : 0u) << c.effect << " " << c.record0 << " " << c.record1;
      // Record 1's marker is not read once record 0's locks.
      bool read_second = false;
      for (const auto &l : loads()) read_second |= l.address == guest_player(1) + PR_EFFECT_LOCK;
      if (mode != RunMode::interpreted) { EXPECT_EQ(read_second, c.record0 != 999); }
    });
  }
}

TEST_F(EffectPlayersTest, PairBankAndHalvedVolumes) {
  lock(0, 0);
  // Entries are 4 bytes, so effect 142 reads at 4 * 42 in the upper table. Volumes are cut to 16
  // bits and halved without sign: 0x12345 becomes 0x2345, then 0x11A2. Effect 5 is not halved but
  // loses bit 15 and above, so 0x8000 gives 0. The effect number is signed: -1 counts as below 100
  // and reads the pair just before the lower table.
  const struct {
    s32 effect;
    u32 left, right, entry, bank, sent_left, sent_right;
  } cases[] = {
      {10, 127, 127, guest_effect_table_low + 40, (u32)kCommonBank, 63, 63},
      {5, 127, 127, guest_effect_table_low + 20, (u32)kCommonBank, 127, 127},
      {5, 0x8000, 0x18001, guest_effect_table_low + 20, (u32)kCommonBank, 0, 1},
      {10, 0x12345, 0xFFFF, guest_effect_table_low + 40, (u32)kCommonBank, 0x11A2, 0x7FFF},
      {99, 2, 3, 0x8012D684u, (u32)kCommonBank, 1, 1},
      {100, 127, 0, 0x8012D608u, (u32)(s32)kBank0, 63, 0},
      {142, 127, 127, 0x8012D6B0u, (u32)(s32)kBank0, 63, 63},
      {-1, 127, 127, guest_effect_table_low - 4, (u32)kCommonBank, 63, 63},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      clear_logs();
      // The start's answer, -1 here, must come back in v0 unchanged.
      start_answer = 0xFFFFFFFFu;
      const u32 v0 = call(kEffect, {(u32)c.effect, 60, c.left, c.right});
      SCOPED_TRACE(run_mode_name(mode));
      ASSERT_EQ(starts.size(), 1u) << c.effect;
      EXPECT_EQ(starts[0], (SoundCall{c.bank, program_at(c.entry), tone_at(c.entry), 60, {0, c.sent_left, c.sent_right}}))
          << c.effect;
      EXPECT_EQ(v0, 0xFFFFFFFFu);
    });
  }
}

TEST_F(EffectPlayersTest, ShortcutPlaysItsOwnTableOrProgramZero) {
  // The shortcut ignores the lock.
  lock(999, 999);
  // The volumes are sign-extended from their low halves: 0xFFFF arrives as -1 and 0x8000 as
  // 0xFFFF8000. From 100 up, program and tone are both 0 instead of a table pair.
  const struct {
    s32 effect;
    u32 left, right, program, tone, bank, sent_left, sent_right;
  } cases[] = {
      {5, 0x12345, 0xFFFF, program_at(0x8012D490u), tone_at(0x8012D490u), (u32)kCommonBank, 0x2345, 0xFFFFFFFFu},
      {99, 127, 127, program_at(guest_shortcut_effect_table + 396), tone_at(guest_shortcut_effect_table + 396),
       (u32)kCommonBank, 127, 127},
      {100, 1, 2, 0, 0, (u32)(s32)kBank0, 1, 2},
      {250, 0x8000, 0x7FFF, 0, 0, (u32)(s32)kBank0, 0xFFFF8000u, 0x7FFF},
      {-2, 3, 4, program_at(guest_shortcut_effect_table - 8), tone_at(guest_shortcut_effect_table - 8),
       (u32)kCommonBank, 3, 4},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      clear_logs();
      start_answer = 9;
      // 0xBAD stands where the general player is given 60; the shortcut ignores it and sends 60
      // itself.
      const u32 v0 = call(kShortcut, {(u32)c.effect, 0xBAD, c.left, c.right});
      SCOPED_TRACE(run_mode_name(mode));
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_EQ(starts[0], (SoundCall{c.bank, c.program, c.tone, 60, {0, c.sent_left, c.sent_right}})) << c.effect;
      EXPECT_EQ(v0, 9u);
    });
  }
}

// Table pairs, banks and player 1's lock read as signed half-words.
TEST_F(EffectPlayersTest, NegativePairsAndBanksPassSignExtended) {
  lock(0, -5);
  put_half(guest_common_sound_bank, 0xFFFD);
  put_half(guest_player0_sound_bank, 0xFFFC);
  const u32 low = guest_effect_table_low + 4 * 20, high = guest_effect_table_high + 4 * 7,
            own = guest_shortcut_effect_table + 4 * 30;
  for (u32 entry : {low, high, own}) {
    // Program -1 and tone -2 differ, so a mix-up of the two half-words would show.
    put_half(entry, 0xFFFF);
    put_half(entry + 2, 0xFFFE);
  }
  const struct {
    bool shortcut;
    s32 effect;
    u32 bank, program, tone, sent_left, sent_right;
  } cases[] = {
      {false, 20, 0xFFFFFFFDu, 0xFFFFFFFFu, 0xFFFFFFFEu, 50, 25},
      {false, 107, 0xFFFFFFFCu, 0xFFFFFFFFu, 0xFFFFFFFEu, 50, 25},
      {true, 30, 0xFFFFFFFDu, 0xFFFFFFFFu, 0xFFFFFFFEu, 100, 50},
      {true, 150, 0xFFFFFFFCu, 0, 0, 100, 50},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(c.shortcut ? kShortcut : kEffect, {(u32)c.effect, 60, 100, 50});
      SCOPED_TRACE(run_mode_name(mode));
      ASSERT_EQ(starts.size(), 1u) << c.effect;
      EXPECT_EQ(starts[0], (SoundCall{c.bank, c.program, c.tone, 60, {0, c.sent_left, c.sent_right}})) << c.effect;
    });
  }
}

} // namespace
