// The stage's sound routines: the music choice by play mode, kind and
// random number, the ambient effect's timer, and the fade-in's volumes.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"

namespace {

using namespace stage_test;

constexpr u32 kMusic = 0x800E6724u, kAmbient = 0x800E69C8u, kFade = 0x800E6A54u;
constexpr u32 kRandom = 0x801282BCu, kEffect = 0x800E40F8u, kPlayerSound = 0x800E4478u;

class StageAudioTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("stage_sound.s"), kMusic);
    // The table reaches from kind -2 to 11 so that a negative kind reads a known value before its
    // base. Kind 9 holds a negative half, which must arrive in the track word sign-extended.
    for (s32 k = -2; k < 12; ++k) put_shalf(guest_music_by_kind + 2 * (u32)k, k == 9 ? -0x309 : 0x300 + k);
    logged(kEffect);
    logged(kPlayerSound, 0, [this](CPUState &c, const StubCall &s) {
      // Four arguments come in a0 to a3. The fifth, the right volume, is on the caller's stack at
      // sp + 16 and has to be read during the call.
      sounds_.push_back({s.gpr[4], s.gpr[5], s.gpr[6], s.gpr[7], c.read_word(s.gpr[29] + 16)});
    });
  }
  struct Sound {
    u32 player, effect, unused, left, right;
    bool operator==(const Sound &) const = default;
  };
  std::vector<Sound> sounds_;
};

TEST_F(StageAudioTest, MusicFollowsThePlayModeTheKindOrChance) {
  struct Case {
    s32 mode;
    s16 state;
    s32 kind;
    u32 random;
    s32 want;
    bool draws;
  };
  // In mode 1 state 12 gives track 8 and other states take record 1's kind through the table, with
  // no random draw. Other modes draw once and keep the signed remainder by 8: 0x1234 gives 4, and
  // 0xFFFFFFF3, which is -13, gives -5.
  const Case cases[] = {
      {1, 12, 5, 0, 8, false},          {1, 3, 2, 0, 0x302, false},         {1, 11, -2, 0, 0x2FE, false},
      {0, 3, 5, 0x1234, 4, true},       {2, 12, 5, 0x7FFF, 7, true},        {-1, 3, 5, 0xFFFFFFF3u, -5, true},
      {0, 12, 0, 0x80000000u, 0, true},        {1, -12, 9, 0, -0x309, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << k.mode << " state " << k.state << " kind " << k.kind);
    put_word(guest_variant_mode, (u32)k.mode);
    put_shalf(guest_game_state, k.state);
    put_word(pr(1, PR_TYPE), (u32)k.kind);
    logged(kRandom, k.random);
    in_all_modes([&](RunMode mode) {
      run(kMusic);
      EXPECT_EQ(sword(guest_music_track), k.want) << mode_name(mode);
      EXPECT_EQ(calls_.size(), k.draws ? 1u : 0u);
    });
  }
}

TEST_F(StageAudioTest, AmbientEffectSoundsWhenItsTimerRunsOut) {
  struct Case {
    s16 state;
    s32 timer, after;
    u32 effect; // 0: none
  };
  // The timer goes up by one per run. In state 2 a result above 45 resets it to 0 and plays effect
  // 59, so 44 becomes 45 silently and 45 sounds. State 11 does the same above 30 with effect 61.
  // The other states listed go on counting without a sound.
  const Case cases[] = {
      {2, 44, 45, 0}, {2, 45, 0, 59}, {2, 300, 0, 59}, {11, 29, 30, 0}, {11, 30, 0, 61},
      {3, 100, 101, 0}, {12, -1, 0, 0}, {11, -5, -4, 0}, {-2, 44, 45, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << k.state << " timer " << k.timer);
    put_shalf(guest_game_state, k.state);
    put_word(guest_ambient_sound_timer, (u32)k.timer);
    in_all_modes([&](RunMode mode) {
      run(kAmbient);
      EXPECT_EQ(sword(guest_ambient_sound_timer), k.after) << mode_name(mode);
      ASSERT_EQ(calls_.size(), k.effect ? 1u : 0u);
      // This leaves the lambda only, so the remaining modes and cases still run.
      if (!k.effect) return;
      EXPECT_EQ(calls_[0].a, (std::array<u32, 4>{k.effect, 60, 127, 127}));
    });
  }
}

TEST_F(StageAudioTest, FadeRaisesTheVolumeToItsTop) {
  struct Case {
    s32 volume;
    s16 state;
    s32 after;
    std::vector<Sound> want;
  };
  // A volume below 95 rises by 2, capped at 95, so 94 gives 95 and not 96. From 95 up nothing
  // changes or sounds. In state 12 player 1 gets effect 135 at full 127 instead of the fading
  // volume.
  const Case cases[] = {
      {0, 3, 2, {{0, 100, 60, 2, 2}, {1, 100, 60, 2, 2}}},
      {93, 3, 95, {{0, 100, 60, 95, 95}, {1, 100, 60, 95, 95}}},
      {94, 11, 95, {{0, 100, 60, 95, 95}, {1, 100, 60, 95, 95}}},
      {95, 3, 95, {}},
      {400, 12, 400, {}},
      {10, 12, 12, {{0, 100, 60, 12, 12}, {1, 135, 60, 127, 127}}},
      {-4, 3, -2, {{0, 100, 60, (u32)-2, (u32)-2}, {1, 100, 60, (u32)-2, (u32)-2}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "volume " << k.volume << " state " << k.state);
    put_word(guest_sound_fade_volume, (u32)k.volume);
    put_shalf(guest_game_state, k.state);
    in_all_modes([&](RunMode mode) {
      // The list is host memory that the stub appends to, so it is emptied before each run.
      sounds_.clear();
      run(kFade);
      EXPECT_EQ(sword(guest_sound_fade_volume), k.after) << mode_name(mode);
      EXPECT_EQ(sounds_, k.want);
    });
  }
}

} // namespace
