// The tempo ramp step in every run mode: the countdown, both kinds of step,
// the clamp at the target and the conversion into ticks per frame.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

constexpr u32 kSlot = 6, kIndex = 5;

class SeqTempoTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_tempo.s"), kTempoRamp);
    put_word(guest_sound_tick_rate, 60);
  }
  u32 r() { return rec(kSlot, kIndex); }
  void ramp(u32 step, u32 countdown, u32 tempo, u32 target, u32 base = 480) {
    put_half(r() + SEQREC_TEMPO_STEP, (u16)step);
    put_word(r() + SEQREC_TEMPO_COUNTDOWN, countdown);
    put_word(r() + SEQREC_TEMPO, tempo);
    put_word(r() + SEQREC_TEMPO_TARGET, target);
    put_half(r() + SEQREC_TIME_BASE, (u16)base);
    put_half(r() + SEQREC_TICKS_PER_FRAME, 0x4444);
    put_flags(kSlot, kIndex, SEQ_PLAYING | SEQ_TEMPO_RAMP | 0x30);
  }
};

// Slots and indices come from the tick's walk, counted up from 0, so none is
// negative; the step divides only when it is above 0.
TEST_F(SeqTempoTest, TheTempoMovesTowardsItsTargetTickByTick) {
  const struct {
    u32 step, countdown, tempo, target;
    std::vector<u32> tempos; // after each call
    u32 ends_at;             // the call that clears both bits
  } cases[] = {
      // one unit when the countdown left is a multiple of 3: at 9, 6, 3 and 0
      {3, 10, 100, 110, {101, 101, 101, 102, 102, 102, 103, 103, 103, 104}, 10},
      {(u32)-5, 1000, 100, 112, {105, 110, 112}, 3},  // the last step clamped to the target
      {(u32)-5, 1000, 100, 98, {98}, 1},              // below the target: clamped, ended
      {(u32)-5, 1000, 200, 180, {195, 190, 185, 180}, 4},
      {0, 3, 100, 120, {100, 100, 100}, 3},           // step 0: the countdown alone ends it
      {0, 50, 90, 90, {90}, 1},                       // already at the target
      {3, 4, 90, 90, {90}, 1},                        // a due step at the target: no store, ended
      {2, 5, 0xFFFFFFFFu, 0, {0xFFFFFFFEu, 0xFFFFFFFEu, 0xFFFFFFFDu}, 0}, // tempos compare unsigned
  };
  for (const auto &c : cases) {
    ramp(c.step, c.countdown, c.tempo, c.target);
    in_all_modes([&](RunMode mode) {
      for (u32 k = 0; k < c.tempos.size(); ++k) {
        put_half(r() + SEQREC_TICKS_PER_FRAME, 0x4444);
        call(kTempoRamp, {kSlot, kIndex});
        // the ticks per frame are computed again only when the step was due
        const s32 step = (s32)(s16)c.step, left = (s32)(c.countdown - k - 1);
        const bool converted = step <= 0 || left % step == 0;
        EXPECT_EQ(half(r() + SEQREC_TICKS_PER_FRAME) != 0x4444u, converted) << "call " << k + 1;
        EXPECT_EQ(word(r() + SEQREC_TEMPO), c.tempos[k]) << (s32)c.step << " call " << k + 1 << " "
                                                         << run_mode_name(mode);
        EXPECT_EQ(word(r() + SEQREC_TEMPO_COUNTDOWN), c.countdown - k - 1);
        const bool ended = c.ends_at != 0 && k + 1 >= c.ends_at;
        EXPECT_EQ(flags(kSlot, kIndex), ended ? 0x31u : 0xF1u) << (s32)c.step << " call " << k + 1;
      }
    });
  }
}

TEST_F(SeqTempoTest, ACountdownAtZeroEndsTheRampAndChangesNothingElse) {
  ramp(3, 0, 100, 110);
  in_all_modes([&](RunMode mode) {
    call(kTempoRamp, {0x30000u | kSlot, 0xFFFF0000u | kIndex});
    EXPECT_EQ(word(r() + SEQREC_TEMPO_COUNTDOWN), 0xFFFFFFFFu) << run_mode_name(mode);
    EXPECT_EQ(flags(kSlot, kIndex), 0x31u);
    EXPECT_EQ(word(r() + SEQREC_TEMPO), 100u);
    EXPECT_EQ(half(r() + SEQREC_TICKS_PER_FRAME), 0x4444u);
  });
}

TEST_F(SeqTempoTest, TheTicksPerFrameComeFromTheTempoAndTheTickRate) {
  const struct {
    u32 base, tempo, rate, ticks;
  } cases[] = {
      {480, 120, 60, 160},  {480, 120, 240, 40},
      {1, 1, 60, 1},                     // quotient 0 stores 1
      {6, 0x10005, 1, 5},                // quotient 0x10005: its low half
      {6, 0x8000, 1, 1},                 // 0x8000 reads negative
      {6, 0x10000, 1, 1},                // low half 0
      {480, 120, 0x40000000, 1},         // 60 x rate wraps to 0: the console's quotient
      {480, 120, 0, 1},
      {0xFFFF, 0xFFFFFF00u, 1, 42},      // -1 x -256 x 10 / 60
  };
  for (const auto &c : cases) {
    ramp(0, 10, c.tempo, c.tempo + 1, c.base);
    put_word(guest_sound_tick_rate, c.rate);
    in_all_modes([&](RunMode mode) {
      call(kTempoRamp, {kSlot, kIndex});
      EXPECT_EQ(half(r() + SEQREC_TICKS_PER_FRAME), c.ticks)
          << c.base << " " << c.tempo << " " << c.rate << " " << run_mode_name(mode);
      EXPECT_EQ(word(r() + SEQREC_TEMPO), c.tempo);
    });
  }
}

} // namespace
