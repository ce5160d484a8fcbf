// The card layer's completion reset and waits, and the transfer starters,
// in every run mode: the B0 calls that take the card events back are fakes.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"
#include "tests/support/wait_skip_runs.h"
#include "core/irq/irq_regs.h"
#include "core/irq/irq_state.h"

#include <gtest/gtest-spi.h>

#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kReset = 0xBFC07578u, kSyncWait = 0xBFC07604u, kIndexedWait = 0xBFC0767Cu;
constexpr u32 kRead = 0xBFC07760u, kWrite = 0xBFC07808u, kCheck = 0xBFC078B0u, kPortCode = 0xBFC07944u;
constexpr u32 kStackTop = 0x801FFF00u;
constexpr u32 kWords[] = {bios_card_done, bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3};

class CardIoTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("card_io.s"), kReset);
    cpu.gpr[29] = kStackTop;
    // B0 20h takes a delivered event back; each answers its own value.
    kernel_call(0xB0, 0x20, 0, psx_test::kCallerSaved,
                [](CPUState &m, const StubCall &c) { m.gpr[2] = 0x2000u + c.gpr[5]; });
  }
  void set_words(std::initializer_list<u32> set) {
    for (u32 w : kWords) put_word(w, 0);
    for (u32 w : set) put_word(w, 1);
  }
  void expect_reset() {
    for (u32 w : kWords) EXPECT_EQ(word(w), 0u) << std::hex << w;
    const std::vector<StubCall> &c = kernel_calls(0xB0, 0x20);
    ASSERT_EQ(c.size(), 4u);
    const u32 specs[] = {4, 0x8000, 0x2000, 0x100};
    for (u32 i = 0; i < 4; ++i) {
      EXPECT_EQ(c[i].gpr[4], bios_card_event_class);
      EXPECT_EQ(c[i].gpr[5], specs[i]);
    }
  }
};

TEST_F(CardIoTest, TheResetClearsEveryWordBeforeTakingTheEventsBack) {
  // Each event call sees the words already clear.
  kernel_call(0xB0, 0x20, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
    for (u32 w : kWords) EXPECT_EQ(m.read_word(w), 0u);
    m.gpr[2] = 0x2000u + c.gpr[5];
  });
  set_words({bios_card_done, bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3});
  for (u32 r : {16u, 17u}) cpu.gpr[r] = 0x5000u + r;
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kReset), 0x2100u) << "the fourth call's answer";
    expect_reset();
    EXPECT_EQ(kernel_calls(0xB0, 0x20)[3].gpr[31], psx_test::kSentinelRa) << "a jump keeping the caller's ra";
  });
}

TEST_F(CardIoTest, EachWaitReportsTheWordItFoundAndResets) {
  struct Case {
    std::vector<u32> set;
    u32 sync, indexed;
  };
  const Case cases[] = {{{bios_card_done, bios_card_flag2}, 1, 0},
                        {{bios_card_flag3}, 0, 4},
                        {{bios_card_flags}, 0, 1},
                        {{bios_card_flag1, bios_card_flag2}, 0, 2},
                        {{bios_card_flag2}, 0, 3}};
  for (const Case &c : cases) {
    for (u32 wait : {kSyncWait, kIndexedWait}) {
      SCOPED_TRACE(wait);
      for (u32 w : kWords) put_word(w, 0);
      for (u32 w : c.set) put_word(w, 1);
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(wait), wait == kSyncWait ? c.sync : c.indexed);
        expect_reset();
      });
    }
  }
}

// With no word ever set a wait polls on until the budget ends the run.
class CardWaitPollTest : public CardIoTest, public ::testing::WithParamInterface<u32> {};

TEST_P(CardWaitPollTest, WithNothingSetAWaitPollsOnAndNeverResets) {
  set_words({});
  set_step_budget(300);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) {
    enter(GetParam()); // s0 holds the indexed wait's counter meanwhile
    EXPECT_TRUE(kernel_calls(0xB0, 0x20).empty());
  }),
                          "step budget of 300 turns");
  EXPECT_TRUE(budget_spent());
}
INSTANTIATE_TEST_SUITE_P(BothWaits, CardWaitPollTest, ::testing::Values(kSyncWait, kIndexedWait));

// The sync wait's pass reads the done word and the flags and changes
// nothing, so the skip charges its passes up to the next device event at
// once. The card's interrupt comes some cycles in, at a deadline of its own
// or at the next catch-up after it, and its handler sets one word: a run
// with the skip and one pass by pass leave at the same cycle, with the same
// result, registers, memory and I_STAT.
class CardWaitSkipTest : public CardIoTest {
 protected:
  static constexpr u32 kHandler = 0x80100400u;
  void SetUp() override {
    CardIoTest::SetUp();
    put_code(PSX_LISTING("../events/event_delivery.s"), kHandler);
    allow_ram_code(0x80000080u, 0x80000090u);
    put_word(0x800FFF04u, 1);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    CardIoTest::TearDown();
  }
  // Every word clear, the card's interrupt `at` cycles in, its handler
  // setting the word `sets`.
  void arm(u32 sets, u32 at, bool own) {
    set_words({});
    put_word(0x800FFF00u, sets);
    psx_test::pend_interrupt(cpu, kHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(at, 0, own);
    psx_devices_service_to_now(); // every run meets the devices' deadlines at the same distance
  }
};

TEST_F(CardWaitSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  const struct {
    const char *name;
    u32 sets, at;
    bool own;
    u32 v0;
  } cases[] = {{"the done word at its own deadline", bios_card_done, 60001, true, 1},
               {"a flag at the next catch-up", bios_card_flag2, 40001, false, 0},
               {"the done word in the first pass", bios_card_done, 3, true, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto arm = [&] { CardWaitSkipTest::arm(c.sets, c.at, c.own); };
    const auto run = [&](bool skip) {
      return psx_test::wait_leave(cpu, skip, [&] {
        arm();
        const u32 v0 = call(kSyncWait);
        EXPECT_TRUE(psx_test::line_event_done());
        psx_test::line_event_detach();
        return v0;
      });
    };
    run(false); // leaves the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false), skipped = run(true);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_EQ(stepped.v0, c.v0);
    if (c.at > 100) { EXPECT_GT(skipped.skipped, 100u) << "the skip ran"; }
    in_all_modes([&](RunMode) {
      arm();
      EXPECT_EQ(call(kSyncWait), c.v0);
      expect_reset();
    });
  }
}

// Right after a delivery that acknowledged nothing, the line stays pending
// and enabled while the cool-down holds the next delivery back: each check
// of a pass only counts itself and notes where it ran, so the skip charges
// the passes that end before the cool-down does, and before the check that
// polls. The delivery at the cool-down's end sets the word; another line
// may rise mid-wait. Both runs leave the same, the checks' counts and the
// last check's place included.
TEST_F(CardWaitSkipTest, PassesTheCoolDownHoldsBackLeaveWhereTheStepsLeave) {
  const struct {
    const char *name;
    u32 sets, cool;
    u32 rise_at;       // another line's rise, 0 none
    u64 checks_to_poll; // from the check total to the next check that polls
    u32 v0;
  } cases[] = {{"the done word at the cool-down's end", bios_card_done, 60001, 0, 0x4000, 1},
               {"a flag, another line rising mid-wait", bios_card_flag1, 50001, 20011, 0x4000, 0},
               {"a poll mid-wait", bios_card_done, 40001, 0, 90, 1},
               {"a cool-down ending in the first pass", bios_card_flag3, 5, 0, 0x4000, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto arm = [&] {
      set_words({});
      put_word(0x800FFF00u, c.sets);
      psx_test::pend_interrupt(cpu, kHandler, 1); // line 0 pending and enabled
      if (c.rise_at) psx_test::raise_line_after(c.rise_at, 1, true);
      psx_devices_service_to_now();
      g_irq.total_checks = 0x10000u - c.checks_to_poll;
      g_irq.post_exception_cooldown_until = psx_get_cycle_count() + c.cool;
    };
    // The checks the run made (the check paths' entry count is left out: it
    // differs between two runs pass by pass in one process).
    struct Checks {
      u64 total, eval, delivered, last_at;
      u32 last_pc;
    };
    const auto checks_now = [] {
      Checks k{};
      u64 entry = 0, fast_sr = 0, fast_none = 0;
      psx_interrupt_check_path_diag(&entry, &fast_sr, &fast_none, &k.total, &k.eval, &k.delivered);
      k.last_at = g_irq_last_check.cycle - psx_get_cycle_count();
      k.last_pc = g_irq_last_check.pc;
      return k;
    };
    Checks made[2];
    const auto run = [&](bool skip) {
      return psx_test::wait_leave(cpu, skip, [&] {
        arm();
        const Checks before = checks_now();
        const u32 v0 = call(kSyncWait);
        Checks &k = made[skip];
        k = checks_now();
        k.total -= before.total, k.eval -= before.eval, k.delivered -= before.delivered;
        if (c.rise_at) {
          EXPECT_TRUE(psx_test::line_event_done());
        }
        psx_test::line_event_detach();
        return v0;
      });
    };
    run(false); // leaves the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false), skipped = run(true);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_EQ(stepped.v0, c.v0);
    EXPECT_GE(stepped.cycles, c.cool) << "delivered at the cool-down's end";
    EXPECT_EQ(made[0].delivered, 1u);
    EXPECT_EQ(made[1].total, made[0].total);
    EXPECT_EQ(made[1].eval, made[0].eval);
    EXPECT_EQ(made[1].delivered, made[0].delivered);
    EXPECT_EQ(made[1].last_at, made[0].last_at);
    EXPECT_EQ(made[1].last_pc, made[0].last_pc);
    if (c.cool > 1000) {
      EXPECT_GT(made[0].total, 100u) << "passes checked through the cool-down";
      EXPECT_GT(skipped.skipped, 50u) << "the skip ran";
    }
    in_all_modes([&](RunMode mode) {
      arm();
      const u64 start = psx_get_cycle_count();
      EXPECT_EQ(call(kSyncWait), c.v0);
      EXPECT_EQ(psx_get_cycle_count() - start, stepped.cycles) << psx_test::run_mode_name(mode);
      expect_reset();
      psx_test::line_event_detach();
    });
    if (::testing::Test::HasFailure()) return;
  }
}

// The indexed wait polls on through passes that find nothing until the
// card's interrupt sets a word.
TEST_F(CardWaitSkipTest, TheIndexedWaitPollsUntilTheInterruptSetsAWord) {
  const struct {
    const char *name;
    u32 sets, v0;
  } cases[] = {{"flag 3", bios_card_flag2, 3}, {"the done word", bios_card_done, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    in_all_modes([&](RunMode) {
      arm(c.sets, 2001, true);
      EXPECT_EQ(call(kIndexedWait), c.v0);
      EXPECT_TRUE(psx_test::line_event_done());
      psx_test::line_event_detach();
      expect_reset();
    });
  }
}

// ---- the starters ----------------------------------------------------------

struct Request {
  u32 starter, code, sector, buffer;
};

class CardStarterTest : public CardIoTest {
 protected:
  void SetUp() override {
    CardIoTest::SetUp();
    record_stores();
  }
  // Both ports idle, every word of their entries its own value.
  void idle_ports(u16 states = 0x0101) {
    put_half(bios_card_port_state, states);
    put_word(bios_card_step, 9);
    for (u32 p = 0; p < 2; ++p)
      for (u32 w : {bios_card_sector, bios_card_port_code, bios_card_step_routine, bios_card_buffer})
        put_word(w + 4 * p, 0xEE00u + w + p);
  }
};

TEST_F(CardStarterTest, AnAcceptedRequestFillsThePortsEntryStateByteLast) {
  struct Case {
    Request r;
    u32 port, routine, state, sector, buffer;
  };
  const Case cases[] = {
      {{kRead, 0x13, 0x400, 0x80010000u}, 1, 0x2B5C, 2, 0x400, 0x80010000u},
      {{kRead, 0x0F, 7, 0x80020000u}, 0, 0x2B5C, 2, 7, 0x80020000u},
      {{kWrite, 0x00, 0x3FF, 0x80030000u}, 0, 0x2F44, 4, 0x3FF, 0x80030000u},
      {{kWrite, 0x1F, 0, 0x80040000u}, 1, 0x2F44, 4, 0, 0x80040000u},
      {{kCheck, 0x11, 0xFFFFFFFFu, 0x80050000u}, 1, 0x330C, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.r.code);
    idle_ports();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.r.starter, {c.r.code, c.r.sector, c.r.buffer}), 1u);
      const u32 p = c.port;
      EXPECT_EQ(word(bios_card_step), 0u);
      EXPECT_EQ(word(bios_card_port_code + 4 * p), c.r.code);
      EXPECT_EQ(word(bios_card_sector + 4 * p), c.sector);
      EXPECT_EQ(word(bios_card_buffer + 4 * p), c.buffer);
      EXPECT_EQ(word(bios_card_step_routine + 4 * p), c.routine);
      EXPECT_EQ(cpu.read_byte(bios_card_port_state + p), c.state);
      EXPECT_EQ(cpu.read_byte(bios_card_port_state + (1 - p)), 1u) << "the other port untouched";
      EXPECT_EQ(word(bios_card_port_code + 4 * (1 - p)), 0xEE00u + bios_card_port_code + (1 - p));
      ASSERT_EQ(stores().size(), 6u);
      EXPECT_EQ(stores().back().address & 0x1FFFFFFFu, bios_card_port_state + p);
      EXPECT_EQ(stores().back().width, 1u);
    });
  }
}

// The port index rounds only a negative code's quotient: code 0 takes the
// check's road of any other code of port 0, in as many cycles.
TEST_F(CardStarterTest, ACheckOfCodeZeroTakesAsLongAsAnyOtherCodeOfItsPort) {
  in_all_modes([&](RunMode) {
    const u32 sp = cpu.gpr[29];
    u64 cycles[3];
    const u32 codes[] = {0x01, 0x00, 0x0F};
    for (u32 i = 0; i < 3; ++i) {
      idle_ports();
      const u64 mark = psx_get_cycle_count();
      EXPECT_EQ(call(kCheck, {codes[i], 0, 0}), 1u);
      cycles[i] = psx_get_cycle_count() - mark;
      cpu.gpr[29] = sp;
    }
    EXPECT_EQ(cycles[1], cycles[0]);
    EXPECT_EQ(cycles[1], cycles[2]);
  });
}

TEST_F(CardStarterTest, RefusedRequestsWriteNothing) {
  idle_ports(0x0102); // port 0 has an operation pending
  const Request cases[] = {
      {kRead, 0x01, 3, 0x80010000u},      {kWrite, 0x05, 3, 0x80010000u}, {kCheck, 0x02, 0, 0},
      {kRead, 0x12, 0x401, 0x80010000u},  {kWrite, 0x12, 0xFFFFFFFFu, 0}, {kRead, 0x20, 0, 0},
      {kCheck, 0x20, 0, 0},               {kWrite, 0xFFFFFFFFu, 0, 0},    {kCheck, 0x80000010u, 0, 0},
      // Codes below -15: the port index is taken from a negative quotient.
      {kRead, 0xFFFFFFE0u, 0, 0},         {kWrite, 0xFFFFFFE0u, 0, 0},
  };
  for (const Request &r : cases) {
    SCOPED_TRACE(r.code);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(r.starter, {r.code, r.sector, r.buffer}), 0u);
      EXPECT_TRUE(stores().empty());
    });
  }
}

TEST_F(CardStarterTest, TheQueryReturnsTheCodeOfThePortFinishedLast) {
  put_word(bios_card_port_code, 0x0Eu);
  put_word(bios_card_port_code + 4, 0x1Du);
  for (u32 p : {0u, 1u}) {
    put_word(bios_card_finished_port, p);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kPortCode), p ? 0x1Du : 0x0Eu); });
  }
}

} // namespace
