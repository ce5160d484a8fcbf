// The time step in every run mode, with the event reader a stub that leaves
// the next time to offset 144 from a script.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

constexpr u32 kSlot = 4, kIndex = 3;

class SeqTimeTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_time.s"), kTimeEntry);
    logged(kReader, "read", [this](CPUState &, const psx_test::StubCall &) {
      const u32 k = reads_++;
      put_word(r() + SEQREC_NEXT_EVENT_TIME, k < script_.size() ? script_[k] : 1000u);
    });
  }
  u32 r() { return rec(kSlot, kIndex); }
  void timing(u32 ticks, u32 next, u32 countdown) {
    put_half(r() + SEQREC_TICKS_PER_FRAME, (u16)ticks);
    put_word(r() + SEQREC_NEXT_EVENT_TIME, next);
    put_half(r() + SEQREC_SLOW_COUNTDOWN, (u16)countdown);
  }
  std::vector<u32> script_;
  u32 reads_ = 0;
};

// Slots and indices come from the tick's walk, counted up from 0: none is negative.
TEST_F(SeqTimeTest, OneFrameTakesItsTimeAndReadsTheEventsDueInIt) {
  const struct {
    u32 ticks, next, countdown;
    std::vector<u32> script; // what each read leaves at offset 144
    u32 reads, next_after, countdown_after;
  } cases[] = {
      {10, 25, 0xFFFF, {}, 0, 15, 0xFFFF},           // beyond the frame
      {10, 10, 0xFFFF, {10}, 1, 10, 0xFFFF},         // due at the frame's end: read at once
      {10, 4, 0xFFFF, {3, 5}, 2, 2, 0xFFFF},         // 4 + 3 < 10, 7 + 5 leaves 2
      {10, 10, 0xFFFF, {0, 0, 7}, 3, 7, 0xFFFF},     // events at one moment are read together
      {10, 0xFFFFFFF6u, 0xFFFF, {30}, 1, 10, 0xFFFF}, // long overdue
      {2, 100, 5, {}, 0, 100, 4},                   // slow mode counts frames
      {2, 100, 0, {}, 0, 99, 2},                    // and takes one unit at 0
      {2, 1, 0, {0, 4}, 2, 3, 0},                   // due: read as in normal mode
      {0xFFE0, 0x7FFFFFF0u, 0xFFFF, {}, 0, 0x7FFFFFF0u, 0xFFFF}, // D - R wraps: nothing
  };
  for (const auto &c : cases) {
    timing(c.ticks, c.next, c.countdown);
    script_ = c.script;
    in_all_modes([&](RunMode mode) {
      log_.clear();
      reads_ = 0;
      call(kTimeEntry, {0xABCD0000u | kSlot, 0x10000u | kIndex});
      EXPECT_EQ(log_.size(), c.reads) << c.ticks << " " << c.next << " " << run_mode_name(mode);
      for (const Call &k : log_) EXPECT_TRUE(k.a0 == kSlot && k.a1 == kIndex);
      EXPECT_EQ(word(r() + SEQREC_NEXT_EVENT_TIME), c.next_after) << c.ticks << " " << c.next;
      EXPECT_EQ(half(r() + SEQREC_SLOW_COUNTDOWN), c.countdown_after) << c.ticks << " " << c.next;
      EXPECT_EQ(half(r() + SEQREC_TICKS_PER_FRAME), c.ticks & 0xFFFFu);
    });
  }
}

TEST_F(SeqTimeTest, SlowModeTakesOneUnitEveryThirdFrameAtTwoTicks) {
  timing(2, 100, 0);
  in_all_modes([&](RunMode mode) {
    const u32 want[][2] = {{99, 2}, {99, 1}, {99, 0}, {98, 2}, {98, 1}};
    for (const auto &w : want) {
      call(kTimeStep, {kSlot, kIndex});
      EXPECT_EQ(word(r() + SEQREC_NEXT_EVENT_TIME), w[0]) << run_mode_name(mode);
      EXPECT_EQ(half(r() + SEQREC_SLOW_COUNTDOWN), w[1]) << run_mode_name(mode);
    }
  });
}

TEST_F(SeqTimeTest, ATickRateChangedByAnEventDoesNotChangeTheFrame) {
  // R is read once: an event that rewrites the ticks per frame counts from
  // the next frame on.
  timing(10, 6, 0xFFFF);
  logged(kReader, "read", [this](CPUState &, const psx_test::StubCall &) {
    put_half(r() + SEQREC_TICKS_PER_FRAME, 100);
    put_word(r() + SEQREC_NEXT_EVENT_TIME, 8);
  });
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kTimeStep, {kSlot, kIndex});
    EXPECT_EQ(log_.size(), 1u) << run_mode_name(mode);
    EXPECT_EQ(word(r() + SEQREC_NEXT_EVENT_TIME), 4u); // 6 + 8 - 10
  });
}

} // namespace
