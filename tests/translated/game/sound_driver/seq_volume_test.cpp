// The volume ramp step in every run mode, with the sequencer's volume
// reader and setter as stubs that keep offsets 88 and 90.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

constexpr u32 kSlot = 3, kIndex = 2, kOwner = 515;

class SeqVolumeTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_volume.s"), kVolumeRamp);
    logged(kReadVolume, "read", [this](CPUState &c, const psx_test::StubCall &k) {
      put_half(k.gpr[5], (u16)half(r() + 88));
      put_half(k.gpr[6], (u16)half(r() + 90));
      c.gpr[2] = k.gpr[4];
    });
    logged(kSetVolume, "set", [this](CPUState &, const psx_test::StubCall &k) {
      put_half(r() + 88, (u16)k.gpr[5]);
      if (half(r() + 88) >= 127) put_half(r() + 88, 127);
      put_half(r() + 90, (u16)k.gpr[6]);
      if (half(r() + 90) >= 127) put_half(r() + 90, 127);
    });
  }
  u32 r() { return rec(kSlot, index_); }
  void ramp(u32 total, u32 length, u32 left, u32 right) {
    put_half(r() + SEQREC_RAMP_TOTAL, (u16)total);
    put_half(r() + SEQREC_RAMP_DONE, 0);
    put_word(r() + SEQREC_RAMP_LENGTH, length);
    put_word(r() + SEQREC_RAMP_STEPS, 0);
    put_half(r() + 88, (u16)left);
    put_half(r() + 90, (u16)right);
    put_half(r() + SEQREC_SAVED_LEFT, 0x5555);
    put_half(r() + SEQREC_SAVED_RIGHT, 0x5555);
    put_flags(kSlot, index_, SEQ_PLAYING | 0x10 | 0x100);
  }
  u32 index_ = kIndex;
};

// Slots and indices come from the tick's walk, counted up from 0: none is
// negative, but an index of 128 or more makes the owner id negative.
TEST_F(SeqVolumeTest, ARampSpreadsItsTotalOverItsLength) {
  const struct {
    u32 total, length, left, right;
    std::vector<std::pair<u32, u32>> steps; // the volume after each call; 0xFFFF: no setter call
    u32 ends_at;                            // the call that clears the bits
  } cases[] = {
      {30, 3, 60, 60, {{70, 70}, {80, 80}, {90, 90}, {0xFFFF, 0}}, 4},
      {(u32)-10, 4, 50, 20, {{48, 18}, {45, 15}, {43, 13}, {40, 10}, {0xFFFF, 0}}, 5},
      {1, 4, 9, 9, {{0xFFFF, 0}, {0xFFFF, 0}, {0xFFFF, 0}, {10, 10}, {0xFFFF, 0}}, 5}, // nothing due yet
      {100, 10, 120, 120, {{127, 127}}, 1},             // both at the top: it ends early
      {100, 10, 120, 50, {{127, 60}, {127, 70}}, 0},    // one side only goes on
      {(u32)-100, 10, 5, 9, {{0, 0}}, 1},               // both at the floor
      {(u32)-100, 10, 5, 90, {{0, 80}}, 0},
      {50, 0, 10, 10, {{0xFFFF, 0}}, 1},                // no length: over at once
  };
  for (const auto &c : cases) {
    ramp(c.total, c.length, c.left, c.right);
    in_all_modes([&](RunMode mode) {
      u32 left = c.left, right = c.right;
      for (u32 k = 0; k < c.steps.size(); ++k) {
        log_.clear();
        call(kVolumeRamp, {kSlot, kIndex});
        const bool set = c.steps[k].first != 0xFFFF;
        if (set) left = c.steps[k].first, right = c.steps[k].second;
        EXPECT_EQ(names(log_), set ? "read set read" : "read")
            << c.total << "/" << c.length << " call " << k + 1 << " " << run_mode_name(mode);
        for (const Call &l : log_) EXPECT_EQ(l.a0, kOwner) << l.what;
        if (set) {
          EXPECT_EQ(log_[1].a1, left);
          EXPECT_EQ(log_[1].a2, right);
          EXPECT_EQ(log_[1].a3, 1u);
        }
        EXPECT_EQ(log_.back().a1, r() + SEQREC_SAVED_LEFT);
        EXPECT_EQ(half(r() + SEQREC_SAVED_LEFT), left) << "call " << k + 1;
        EXPECT_EQ(half(r() + SEQREC_SAVED_RIGHT), right);
        EXPECT_EQ(word(r() + SEQREC_RAMP_STEPS), k + 1);
        const bool ended = c.ends_at != 0 && k + 1 >= c.ends_at;
        EXPECT_EQ(flags(kSlot, kIndex), ended ? 0x101u : 0x111u) << "call " << k + 1;
      }
    });
  }
}

TEST_F(SeqVolumeTest, TheAmountDueIsSetAsHalfWords) {
  // 0x7FFF x 3 / 3 wraps nothing; offset 74 keeps the due amount's low half.
  ramp((u32)-30, 3, 127, 127);
  put_half(r() + SEQREC_RAMP_DONE, (u16)-10);
  put_word(r() + SEQREC_RAMP_STEPS, 1);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kVolumeRamp, {0x70000u | kSlot, 0xFFFF0000u | kIndex});
    EXPECT_EQ(names(log_), "read set read") << run_mode_name(mode);
    EXPECT_EQ(half(r() + SEQREC_RAMP_DONE), 0xFFECu); // -20
    EXPECT_EQ(log_[1].a1, 117u);
  });
}

TEST_F(SeqVolumeTest, ALengthNotPastTheFirstStepDividesAsTheConsoleDoes) {
  // A steps counter of -2 makes n = -1, not past a length of 0 or -1: the
  // guest divides -30 by 0, which the console answers with 1, and -30 by -1
  // signed, the whole total at once. A total of -32768 at n = -65536 makes
  // the product 0x80000000, which divided by -1 stays 0x80000000: the due
  // amount -2^31 takes both sides to 0.
  const struct {
    u32 length, done, volume, total, steps;
  } cases[] = {{0, 1, 61, 30, (u32)-2}, {(u32)-1, 30, 90, 30, (u32)-2}, {(u32)-1, 0, 0, 0x8000, (u32)-65537}};
  for (const auto &c : cases) {
    ramp(c.total, c.length, 60, 60);
    put_word(r() + SEQREC_RAMP_STEPS, c.steps);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kVolumeRamp, {kSlot, kIndex});
      EXPECT_EQ(names(log_), "read set read") << run_mode_name(mode) << " length " << (s32)c.length;
      EXPECT_EQ(half(r() + SEQREC_RAMP_DONE), c.done);
      EXPECT_EQ(half(r() + 88), c.volume);
      EXPECT_EQ(half(r() + 90), c.volume);
    });
  }
}

TEST_F(SeqVolumeTest, AnIndexFrom128OnNamesANegativeOwner) {
  index_ = 0x80;
  ramp(30, 3, 60, 60);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kVolumeRamp, {kSlot, index_});
    ASSERT_EQ(names(log_), "read set read") << run_mode_name(mode);
    for (const Call &l : log_) EXPECT_EQ(l.a0, 0xFFFF8003u) << l.what;
    EXPECT_EQ(log_[1].a1, 70u);
    EXPECT_EQ(half(r() + SEQREC_SAVED_LEFT), 70u);
    EXPECT_EQ(word(r() + SEQREC_RAMP_STEPS), 1u);
  });
}

} // namespace
