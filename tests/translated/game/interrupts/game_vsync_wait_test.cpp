// The frame wait: its modes, the synchronisation point it records, the
// interlace field wait, the poll budget with its time-out, and the skip of
// the poll's passes.
#include "translated/game/interrupts/guest_game_interrupts.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"
#include "tests/translated/game/interrupts/kernel_stub_words.h"
#include "tests/support/wait_skip_runs.h"
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kWait = 0x801060ECu, kPoll = 0x80106264u, kPuts = 0x80128234u;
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
    kernel_call(0xC0, 0x0A, 0x0C0Au);
  }
  // The poll stood in for: the blank count reaches the target at once.
  void counting_poll(std::function<void()> second = {}) {
    stub(kPoll, 0, psx_test::kCallerSaved, [this, second](CPUState &, const psx_test::StubCall &c) {
      if ((s32)word(guest_vblank_counter) < (s32)c.gpr[4]) put_word(guest_vblank_counter, c.gpr[4]);
      if (second && stub_calls(kPoll).size() == 2) second();
    });
  }
};

// No case parts the two reads of the count: they are a few cycles apart in one block.
TEST_F(VsyncWaitTest, TheModesAnswerWithTheCountOrTheTicksOnEntry) {
  struct Case {
    s32 mode;
    u32 v0, polls, last_vblank;
  };
  put_word(kTimer1, 0xABCD0010u);
  counting_poll();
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
  for (const u32 status : {0x00400000u, 0x80400000u}) {
    in_all_modes([&](RunMode mode) {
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
    put_word(guest_vblank_counter, 8);
    EXPECT_EQ(call(kPoll, {8, 0}), 0u) << "already reached";
    EXPECT_TRUE(stub_calls(kPuts).empty());
  });
}

class VsyncPollSkipTest : public VsyncWaitTest {
 protected:
  static constexpr u32 kHandler = 0x80100400u, kWaitingHandler = 0x80100600u;
  void SetUp() override {
    VsyncWaitTest::SetUp();
    // The first handler stores the target into the blank count and
    // acknowledges; the second waits for a blank itself.
    put_code(PSX_LISTING("../../bios/events/event_delivery.s"), kHandler);
    put_code(PSX_LISTING("vsync_wait_in_handler.s"), kWaitingHandler);
    put_word(0x800FFF00u, guest_vblank_counter);
    put_word(0x800FFF04u, 8);
  }
  void TearDown() override {
    psx_wait_skip_enable(1);
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    VsyncWaitTest::TearDown();
  }
  struct Case {
    const char *name;
    u32 target, budget;
    u32 event_at;        // cycles into the poll, 0 for none
    int line = 0;        // the event's line: 0 the blank, 3 one the handlers leave pending
    bool own = true;     // the event at a deadline of its own
    bool in_handler = false; // the poll runs inside the handler of a blank pending on entry
  };
  void arm(const Case &c) {
    put_word(guest_vblank_counter, 7);
    psx_test::pend_interrupt(cpu, c.in_handler ? kWaitingHandler : kHandler, 1);
    if (!c.in_handler) psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(c.event_at ? c.event_at : 0xFFFFFFFFu, c.line, c.own); // the only device
    psx_devices_service_to_now(); // every run meets the devices' deadlines at the same distance
  }
  // A run of the case, and the budget word the poll left.
  psx_test::WaitLeave run(bool skip, const Case &c, u32 *budget_left) {
    return psx_test::wait_leave(cpu, skip, [&] {
      arm(c);
      const u32 v0 = call(kPoll, {c.target, c.budget});
      // The poll's frame lay below the caller's sp; inside the handler, below
      // the handler's 24 bytes (the blank is taken on the way into the poll).
      *budget_left = word(cpu.gpr[29] - (c.in_handler ? 24u : 0u) - 0x20u + 0x10u);
      psx_test::line_event_detach();
      return v0;
    });
  }
};

// Interlaced, the field wait reads the status until its field bit changes,
// here when a handler's store lands some passes in.
TEST_F(VsyncPollSkipTest, TheFieldWaitSpinsUntilTheFieldBitChanges) {
  counting_poll();
  put_word(0x800FFF00u, kGpuStat);
  put_word(0x800FFF04u, 0x00400000u);
  put_word(kGpuStat, 0x80400000u);
  in_all_modes([&](RunMode mode) {
    psx_test::pend_interrupt(cpu, kHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(3000, 0);
    psx_devices_service_to_now();
    call(kWait, {0});
    EXPECT_TRUE(psx_test::line_event_done()) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kPoll).size(), 2u);
    EXPECT_EQ(word(kGpuStat), 0x00400000u);
    psx_test::line_event_detach();
  });
}

// The poll's pass changes nothing but its budget (v1 and its stack word),
// so the skip charges passes up to the next device event at once. A run
// with it and one pass by pass leave at the same pass and cycle, with the
// same registers, memory (the budget word) and I_STAT: through a time-out,
// with the blank's interrupt landing where the skip would have run on, and
// inside a handler, where no check delivers and a line raised meanwhile
// only shows in I_STAT.
TEST_F(VsyncPollSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  const Case cases[] = {{"the budget runs out", 8, 1, 0},
                        {"a blank at its own deadline", 8, 4, 100003},
                        {"a blank at the next catch-up", 8, 4, 70001, 0, false},
                        {"a blank in the first pass", 8, 4, 3},
                        {"inside a handler", 7, 0, 0, 0, true, true},
                        {"inside a handler, a line raised meanwhile", 7, 0, 300001, 3, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A first run leaves the instruction cache as each of the two finds it.
    u32 left_stepped = 0, left_skipped = 0;
    run(false, c, &left_stepped);
    const psx_test::WaitLeave stepped = run(false, c, &left_stepped), skipped = run(true, c, &left_skipped);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_EQ(left_skipped, left_stepped) << "the pass it left at";
    if (c.event_at == 0 || c.event_at > 100) { EXPECT_GT(skipped.skipped, 1000u) << "the skip ran"; }
    if (c.in_handler) {
      EXPECT_EQ(left_stepped, 0xFFFFFFFFu) << "the handler's poll ran out";
      EXPECT_EQ(stepped.i_stat, c.line == 3 ? 8u : 0u);
    } else {
      EXPECT_EQ(stepped.v0, c.event_at ? 0u : 0x0C0Au);
    }
    // And against the interpreter, one instruction at a time.
    in_all_modes([&](RunMode) {
      arm(c);
      EXPECT_EQ(call(kPoll, {c.target, c.budget}), stepped.v0);
      EXPECT_EQ(g_i_stat, stepped.i_stat);
    });
  }
}

} // namespace
