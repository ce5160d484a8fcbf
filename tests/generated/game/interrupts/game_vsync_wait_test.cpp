// The frame wait: its modes, the synchronisation point it records, the
// interlace field wait, and the poll budget with its time-out.
#include "generated/game/guest_game.h"
#include "tests/support/guest_harness.h"
#include "tests/generated/game/interrupts/kernel_stub_words.h"

namespace {

using psx_test::RunMode;

constexpr u32 kWait = 0x801060ECu, kPoll = 0x80106264u, kPuts = 0x80128234u;
// RAM words stand in for the two device registers, which the routine reaches through pointer
// words, so a test can set the status and the ticks freely.
constexpr u32 kGpuStat = 0x80108000u, kTimer1 = 0x80108010u;

class VsyncWaitTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_vsync_wait.s"), kWait);
    put_word(guest_gpu_status_pointer, kGpuStat);
    put_word(guest_timer1_count_pointer, kTimer1);
    stub(kPuts, 0);
    for (const psx_test::KernelStub &s : {psx_test::KernelStub{0x80128D9Cu, 0xB0, 0x5B}, {0x80128DBCu, 0xC0, 0x0A}})
      load_listing(s.address, psx_test::kernel_stub_words(s));
    kernel_call(0xB0, 0x5B, 1);
    // A distinctive answer: the time-out path returns with it in v0, which the budget test checks.
    kernel_call(0xC0, 0x0A, 0x0C0Au);
  }
  // The poll stood in for: the blank count reaches the target at once.
  void counting_poll(std::function<void()> second = {}) {
    // The log already holds the current call here, so the callback runs inside the second poll,
    // before it returns. It is captured by value because the stub is used after this function has
    // ended.
    stub(kPoll, 0, psx_test::kCallerSaved, [this, second](CPUState &, const psx_test::StubCall &c) {
      if ((s32)word(guest_vblank_counter) < (s32)c.gpr[4]) put_word(guest_vblank_counter, c.gpr[4]);
      if (second && stub_calls(kPoll).size() == 2) second();
    });
  }
};

TEST_F(VsyncWaitTest, TheModesAnswerWithTheCountOrTheTicksOnEntry) {
  struct Case {
    s32 mode;
    u32 v0, polls, last_vblank;
  };
  put_word(kTimer1, 0xABCD0010u);
  counting_poll();
  // Ticks are a 16-bit difference: 0x0010 - 0xFFF0 wraps to 0x20, and the timer word's upper half
  // does not count. The negative mode gives the blank count instead. Neither it nor mode 1 polls
  // or moves the sync point; modes 0 and 3 first wait for a target that 40 has already passed,
  // then for 41.
  for (const Case c : {Case{-5, 40, 0, 30}, Case{1, 0x20, 0, 30}, Case{0, 0x20, 2, 41}, Case{3, 0x20, 2, 41}}) {
    SCOPED_TRACE(c.mode);
    in_all_modes([&](RunMode) {
      // Each case starts from the same point: a synchronising mode moves it.
      put_word(guest_last_sync_ticks, 0xFFF0u);
      put_word(guest_vblank_counter, 40);
      put_word(guest_last_sync_vblank, 30);
      EXPECT_EQ(call(kWait, {(u32)c.mode}), c.v0);
      EXPECT_EQ(stub_calls(kPoll).size(), c.polls);
      EXPECT_EQ(word(guest_last_sync_vblank), c.last_vblank);
      EXPECT_EQ(word(guest_last_sync_ticks), c.polls ? 0xABCD0010u : 0xFFF0u);
    });
  }
}

TEST_F(VsyncWaitTest, ModeTwoWaitsForTheBlankAfterItsTargetAndRecordsIt) {
  struct Case {
    u32 counter, first_target, after;
  };
  counting_poll();
  // The first target is the last sync plus the mode less one: 100 + 2 - 1 = 101. From 100 the poll
  // brings the count to 101, so the second target is 102; from 105 the first target has passed, so
  // the second is 106.
  for (const Case c : {Case{100, 101, 102}, Case{105, 101, 106}}) {
    SCOPED_TRACE(c.counter);
    in_all_modes([&](RunMode) {
      put_word(guest_last_sync_vblank, 100);
      put_word(guest_vblank_counter, c.counter);
      call(kWait, {2});
      const auto &p = stub_calls(kPoll);
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[0].gpr[4], c.first_target);
      EXPECT_EQ(p[0].gpr[5], 1u) << "one blank's budget per blank waited for";
      EXPECT_EQ(p[1].gpr[4], c.after);
      EXPECT_EQ(p[1].gpr[5], 1u);
      EXPECT_EQ(word(guest_vblank_counter), c.after);
      EXPECT_EQ(word(guest_last_sync_vblank), c.after);
    });
  }
}

TEST_F(VsyncWaitTest, AnInterlacedDisplayWaitsForTheFieldBitToChange) {
  // The field bit flips while the second wait runs; without the flip the
  // routine would never return.
  counting_poll([this] { put_word(kGpuStat, word(kGpuStat) ^ 0x80000000u); });
  // Both values have bit 22 set and differ only in bit 31, so the change is tested in either
  // direction.
  for (const u32 status : {0x00400000u, 0x80400000u}) {
    in_all_modes([&](RunMode mode) {
      // Written anew for each mode, because the flip made in the previous run stays in the word.
      put_word(kGpuStat, status);
      record_loads_and_gte();
      call(kWait, {0});
      // The interpreter reports no loads; its return after the flip is checked.
      if (mode == RunMode::interpreted) return;
      u32 reads = 0;
      for (const auto &l : loads()) reads += l.address == kGpuStat;
      EXPECT_EQ(reads, 3u) << "entry, after the first wait, one field read";
    });
  }
}

TEST_F(VsyncWaitTest, APollBudgetCountsComparesAndItsTimeOutResetsTheAcknowledges) {
  struct Case {
    u32 budget, compares;
  };
  // Nothing advances the count from 7 to 8, so each call runs out. The compares are budget * 32768
  // + 1: a budget of 0 still compares once.
  for (const Case c : {Case{0, 1}, Case{1, 32769}}) {
    SCOPED_TRACE(c.budget);
    in_all_modes([&](RunMode mode) {
      put_word(guest_vblank_counter, 7);
      record_loads_and_gte();
      EXPECT_EQ(call(kPoll, {8, c.budget}), 0x0C0Au);
      u32 compares = 0;
      for (const auto &l : loads()) compares += l.address == guest_vblank_counter;
      if (mode != RunMode::interpreted) { // the interpreter reports no loads
        EXPECT_EQ(compares, c.compares);
      }
      ASSERT_EQ(stub_calls(kPuts).size(), 1u);
      EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_vsync_timeout_text);
      EXPECT_EQ(kernel_calls(0xB0, 0x5B).at(0).gpr[4], 0u);
      EXPECT_EQ(kernel_calls(0xC0, 0x0A).at(0).gpr[4], 3u);
      EXPECT_EQ(kernel_calls(0xC0, 0x0A).at(0).gpr[5], 0u);
    });
  }
  in_all_modes([&](RunMode) {
    // A count equal to the target is enough, and the compare comes before the budget runs out, so
    // even a budget of 0 returns 0 without the time-out.
    put_word(guest_vblank_counter, 8);
    EXPECT_EQ(call(kPoll, {8, 0}), 0u) << "already reached";
    EXPECT_TRUE(stub_calls(kPuts).empty());
  });
}

} // namespace
