// The SIO0 interrupt handler of a card operation, with its step dispatcher
// a stub giving the verdict: acknowledge and settle, the next step, then
// wait, complete or fail, reporting once and in the order each end needs.
#include "tests/translated/bios/cards/cards_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cards_test {
namespace {

using pads_test::control;
using pads_test::kCurrentPort;
using pads_test::kFlagCheckOff;
using pads_test::kPortState;
using pads_test::kSelectBits;
using pads_test::kSioRecord;
using pads_test::kStep;
using pads_test::kTransferActive;

// Each port has its own dispatcher word, and arm() points the chosen one at this address, so the
// handler's call lands in a stub instead of a real step.
constexpr u32 kStepStub = 0x80125000u; // the port's step dispatcher
constexpr u32 kControl = 0x1F80104Au;

// The stub's return value picks the path through the handler: 0 goes on, 1 completes, and both 2
// and 0xFFFFFFFF take the failure end. arm() lays down the memory state, and run() then sets the
// registers and calls the handler once.
class CardInterruptTest : public CardsTest {
 protected:
  // An operation on port p at step 5, its record on list 1, SIO0 pending.
  void arm(u32 p, u32 verdict, u32 delivered) {
    put_word(kCurrentPort, p);
    put_word(kDispatchers + 4 * p, kStepStub);
    stub(kStepStub, verdict);
    put_word(kStep, 5);
    put_word(kDelivered, delivered);
    put_word(kTransferActive, 1);
    put_word(kFlagCheckOff, 1);
    // 7 is neither port, so a word still holding 7 afterwards shows that nothing was reported,
    // while a report for port 1 leaves 1.
    put_word(kEventPort, 7);
    cpu.write_byte(kPortState + p, p ? 4 : 2);
    set_list(1, {kSioRecord});
  }
  void run() {
    fresh();
    reports_.clear();
    // Bit 13 selects port 1 and has to agree with the current port. This store is also the first
    // entry in the port's log, so the handler's own writes start at index 1.
    put_half(kControl, 0x1003u | (cpu.read_word(kCurrentPort) ? 0x2000u : 0u));
    // The vertical blank (bit 0) is pending beside SIO0 (bit 7), so a handler that cleared or
    // masked more than its own bit would show.
    g_i_stat = 0x81u;
    g_i_mask = 0x81u;
    call(kHandler);
  }
};

TEST_F(CardInterruptTest, GoingOnAcknowledgesOnlySio0AndKeepsItUnmasked) {
  for (u32 p : {0u, 1u}) {
    SCOPED_TRACE(p);
    arm(p, 0, 0);
    in_all_modes([&](RunMode) {
      run();
      const u32 sel = p ? 0x2000u : 0u;
      EXPECT_EQ(word(kSelectBits), sel);
      ASSERT_FALSE(port_.log().empty());
      EXPECT_EQ(port_.log()[0], control(0x1003u | sel)) << "the test's own write";
      EXPECT_EQ(port_.log()[1], control(0x1013u | sel | 0x2u)) << "acknowledged, still selected";
      EXPECT_EQ(stub_calls(kStepStub).size(), 1u);
      EXPECT_EQ(word(kStep), 6u) << "the step number keeps its new value";
      EXPECT_EQ(g_i_stat, 0x01u);
      EXPECT_EQ(g_i_mask, 0x81u);
      EXPECT_TRUE(on_list1());
      EXPECT_EQ(word(kTransferActive), 1u);
      EXPECT_TRUE(reports().empty());
      EXPECT_TRUE(a0_calls(0xA7u).empty() && a0_calls(0xA8u).empty());
    });
  }
}

TEST_F(CardInterruptTest, EndsReportInTheirOrderAndOnlyWhenNoStepDid) {
  struct Case {
    const char *what;
    u32 verdict, delivered;
    u8 state;                       // the port's state byte after
    std::vector<Report> reports;
    u32 a7, a8;                     // A0 calls
  };
  // The two flags of a Report say whether the record was still on list 1 and I_MASK bit 7 still
  // set when the event was delivered. Completion takes both down first, failure reports first.
  // Where a step has already reported, the state byte keeps the 4 that arm() gave port 1.
  const Case cases[] = {
      {"completed", 1, 0, 1, {{kCardClass, 4, false, false}}, 1, 0},
      {"completed, reported by a step", 1, 1, 4, {}, 0, 0},
      {"failed", 0xFFFFFFFFu, 0, 0x21, {{kCardClass, 0x8000, true, true}}, 0, 1},
      {"failed on any other verdict", 2, 0, 0x21, {{kCardClass, 0x8000, true, true}}, 0, 1},
      {"failed, reported by a step", 0xFFFFFFFFu, 1, 4, {}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    arm(1, c.verdict, c.delivered);
    in_all_modes([&](RunMode) {
      run();
      EXPECT_EQ(reports(), c.reports);
      EXPECT_EQ(a0_calls(0xA7u).size(), c.a7);
      // With a8 at 0 the expected vector is empty, so one comparison covers both the number of
      // calls and their argument.
      EXPECT_EQ(a0_calls(0xA8u), std::vector<u32>(c.a8, 0x21u)) << "a0 = 0x21 at the failure call";
      EXPECT_EQ(cpu.read_byte(kPortState + 1), c.state);
      EXPECT_EQ(word(kEventPort), c.reports.empty() ? 7u : 1u);
      EXPECT_EQ(word(kFlagCheckOff), c.reports.empty() ? 1u : 0u);
      EXPECT_EQ(word(kDelivered), c.verdict == 1 ? c.delivered : 0u) << "only the failure clears it";
      EXPECT_EQ(word(kTransferActive), 0u);
      EXPECT_EQ(word(kStep), 0u);
      EXPECT_EQ(port_.log().back(), control(0));
      EXPECT_FALSE(on_list1());
      EXPECT_EQ(g_i_stat, 0x01u);
      EXPECT_EQ(g_i_mask, 0x01u);
    });
  }
}

TEST_F(CardInterruptTest, TheSettleLoopTurnsTheFixUpsCount) {
  std::map<u32, u64> cycles;
  for (u32 n : {0u, 1u, 2u, 40u}) {
    arm(0, 0, 0);
    put_word(kSettle, n);
    in_all_modes([&](RunMode) {
      const u64 from = psx_get_cycle_count();
      run();
      cycles[n] = psx_get_cycle_count() - from;
      EXPECT_EQ(stub_calls(kStepStub).size(), 1u);
    });
  }
  // Every turn after the first costs the same; the first one leaves the
  // straight road.
  const u64 turn = cycles[2] - cycles[1];
  EXPECT_GT(cycles[1], cycles[0]);
  EXPECT_GT(turn, 0u);
  // What run() costs apart from the loop is the same for each count and drops out of the
  // differences. A count of 40 has 39 turns beyond the first, hence 39 times the gap between
  // counts 1 and 2.
  EXPECT_EQ(cycles[40] - cycles[1], 39 * turn);
}

} // namespace
} // namespace cards_test
