// The player effect player in every run mode: the bank of each player, the
// random swaps of state 4, the remap table's three actions under the
// variant modes, the effects they drop, and the volumes passed unchanged.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "tests/translated/game/sound_effects/sound_effects_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kPlayEffect33 = 0x800E432Cu, kPlayOrdinary = 0x800E4348u, kDrop = 0x800E445Cu;

class PlayerEffectsTest : public psx_test::SoundEffectsHarness {
 protected:
  void SetUp() override {
    SoundEffectsHarness::SetUp();
    // Effects 116-142 by k = effect - 116: play, effect 33, drop in turn.
    for (u32 k = 0; k < 27; ++k)
      put_word(guest_effect_remap_table + 4 * k, k % 3 == 0 ? kPlayOrdinary : k % 3 == 1 ? kPlayEffect33 : kDrop);
    put_half(guest_player(0) + PR_EFFECT_LOCK, 0);
    put_half(guest_player(1) + PR_EFFECT_LOCK, 0);
  }
  static u32 high(u32 effect) { return guest_effect_table_high + 4 * (effect - 100); }
};

TEST_F(PlayerEffectsTest, EffectsByModeStateAndRandomBit) {
  const u32 kNone = 0;
  const struct {
    u32 mode, player, state;
    s32 effect;
    u32 random;  // bit 0 of the random number, or 2 when none is drawn
    u32 entry;   // 0: nothing played
    u32 bank;
  } cases[] = {
      {0, 1, 4, 99, 2, guest_effect_table_low + 4 * 99, (u32)kCommonBank},
      {0, 0, 0, 130, 2, high(130), (u32)(s32)kBank0},
      {1, 1, 0, 150, 2, 0x8012D6D0u, (u32)(s32)kBank1},
      {2, 1, 4, 110, 2, high(110), (u32)(s32)kBank1},
      {2, 0, 0, 143, 2, kNone, 0},
      {0xFFFFFFFFu, 0, 0, 300, 2, kNone, 0},
      {0, 1, 4, 118, 0, high(132), (u32)(s32)kBank1},
      {0, 1, 4, 118, 1, high(118), (u32)(s32)kBank1},
      {0, 1, 3, 118, 2, high(118), (u32)(s32)kBank1},
      {0, 0, 4, 121, 2, high(121), (u32)(s32)kBank0},
      {0, 0, 4, 116, 0, high(130), (u32)(s32)kBank0},
      // Under mode 2 effect 116 (k = 0) plays, and still swaps.
      {2, 0, 4, 116, 0, high(130), (u32)(s32)kBank0},
      {0xFFFFFFFFu, 1, 4, 118, 2, kNone, 0}, // k = 2: dropped, no random number
      {2, 1, 0, 142, 2, kNone, 0},            // k = 26: dropped
  };
  // Every other case swaps the signs of the volumes, so each path's both
  // volumes are sign-extended from their low halves.
  bool swap = false;
  for (const auto &c : cases) {
    swap = !swap;
    const u32 left = swap ? 0x2FFF0u : 0x10005u, right = swap ? 0x10007u : 0x1FFFFu;
    const u32 want_left = swap ? 0xFFFFFFF0u : 5u, want_right = swap ? 7u : 0xFFFFFFFFu;
    put_word(guest_variant_mode, c.mode);
    put_word(guest_player(c.player) + PR_TYPE, c.state);
    stub(kRandom, 0x7FFE | (c.random & 1));
    in_all_modes([&](RunMode mode) {
      clear_logs();
      const u32 v0 = call(kPlayerEffect, {c.player, (u32)c.effect, 60, left}, {right});
      SCOPED_TRACE(::testing::Message() << run_mode_name(mode) << " effect " << c.effect);
      EXPECT_EQ(stub_calls(kRandom).size(), c.random == 2 ? 0u : 1u);
      if (c.entry == kNone) {
        EXPECT_TRUE(starts.empty());
        return;
      }
      ASSERT_EQ(starts.size(), 1u);
      // Volumes unchanged, only their low halves, sign-extended.
      EXPECT_EQ(starts[0],
                (SoundCall{c.bank, program_at(c.entry), tone_at(c.entry), 60, {0, want_left, want_right}}));
      EXPECT_EQ(v0, start_answer);
    });
  }
}

// Table pairs and banks are signed half-words, and both volumes' low halves
// pass sign-extended on every path.
TEST_F(PlayerEffectsTest, NegativePairsBanksAndVolumesPassSignExtended) {
  put_half(guest_common_sound_bank, 0xFFFD);
  put_half(guest_player0_sound_bank, 0xFFFC);
  const u32 low = guest_effect_table_low + 4 * 7;
  put_half(low, 0xFFFF);
  put_half(low + 2, 0xFFFE);
  put_half(high(109), 0xFFFB);
  put_half(high(109) + 2, 0xFFFA);
  put_word(guest_variant_mode, 0);
  put_word(guest_player(0) + PR_TYPE, 0);
  put_word(guest_player(1) + PR_TYPE, 0);
  const struct {
    u32 player;
    s32 effect;
    u32 bank, program, tone;
  } cases[] = {
      {0, 7, 0xFFFFFFFDu, 0xFFFFFFFFu, 0xFFFFFFFEu},
      {0, 109, 0xFFFFFFFCu, 0xFFFFFFFBu, 0xFFFFFFFAu},
      {1, 109, (u32)(s32)kBank1, 0xFFFFFFFBu, 0xFFFFFFFAu},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(kPlayerEffect, {c.player, (u32)c.effect, 60, 0x1FFF0u}, {0x2FFFEu});
      SCOPED_TRACE(::testing::Message() << run_mode_name(mode) << " effect " << c.effect << " player " << c.player);
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_EQ(starts[0], (SoundCall{c.bank, c.program, c.tone, 60, {0, 0xFFFFFFF0u, 0xFFFFFFFEu}}));
    });
  }
}

TEST_F(PlayerEffectsTest, RemapToEffectThirtyThreeGoesThroughTheEffectPlayer) {
  put_word(guest_variant_mode, 2);
  for (const s16 marker : {0, 999}) {
    put_half(guest_player(1) + PR_EFFECT_LOCK, (u16)marker);
    in_all_modes([&](RunMode mode) {
      clear_logs();
      call(kPlayerEffect, {0, 117, 60, 3}, {4});
      SCOPED_TRACE(run_mode_name(mode));
      if (marker == 999) {
        EXPECT_TRUE(starts.empty()); // the effect player's lock drops 33
        return;
      }
      ASSERT_EQ(starts.size(), 1u);
      const u32 e = guest_effect_table_low + 4 * 33;
      EXPECT_EQ(starts[0], (SoundCall{(u32)kCommonBank, program_at(e), tone_at(e), 60, {0, 63, 63}}));
    });
  }
}

TEST_F(PlayerEffectsTest, EntriesStartWhereTheTableSends) {
  // Each entry on its own, as a stored address reaches it: effect 33 at 63,
  // the ordinary play of s0 for player s1, the bare epilogue.
  put_word(guest_variant_mode, 2);
  put_word(guest_player(1) + PR_TYPE, 0);
  stop_at(psx_test::kSentinelRa);
  for (const u32 entry : {kPlayEffect33, kPlayOrdinary, kDrop}) {
    in_all_modes([&](RunMode mode) {
      clear_logs();
      // The frame the main body would have made: saved s0-s3, ra.
      const u32 sp = cpu.gpr[29] - 56;
      cpu.gpr[29] = sp;
      for (u32 i = 0; i < 4; ++i) put_word(sp + 32 + 4 * i, cpu.gpr[16 + i]);
      put_word(sp + 48, psx_test::kSentinelRa);
      cpu.gpr[16] = 125, cpu.gpr[17] = 1, cpu.gpr[18] = 7, cpu.gpr[19] = 8;
      enter(entry);
      cpu.gpr[29] = sp + 56;
      SCOPED_TRACE(run_mode_name(mode));
      if (entry == kDrop) {
        EXPECT_TRUE(starts.empty());
        return;
      }
      ASSERT_EQ(starts.size(), 1u);
      if (entry == kPlayEffect33)
        EXPECT_EQ(starts[0].stack, (std::vector<u32>{0, 63, 63}));
      else
        EXPECT_EQ(starts[0], (SoundCall{(u32)(s32)kBank1, program_at(high(125)), tone_at(high(125)), 60, {0, 7, 8}}));
    });
  }
}

} // namespace
