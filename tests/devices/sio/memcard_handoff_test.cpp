// The card hand-off heuristics. Their state lives for the whole process
// (tracing never disarms, the switch is read once), so each case runs in a
// fresh child process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "tests/devices/sio/memcard_fixture.h"

namespace sio_test {
namespace {

class CardHandoff : public CardTest {
protected:
  // Runs `body` in a fresh process; its failures come back through the
  // exit status, and their text through the death test's message.
  template <typename F> void run_in_child(F body) {
    body();
    // A failed EXPECT in the child marks only the child's own test result, so the failed parts are
    // printed here. The parent learns of them through the exit status and this text alone.
    const ::testing::TestResult *r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < r->total_part_count(); ++i) {
      const ::testing::TestPartResult &part = r->GetTestPartResult(i);
      if (part.failed()) fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.message());
    }
    int code = ::testing::Test::HasFailure() ? 1 : 0;
    // The child leaves without its tear-down: take the folder away here.
    unbind_cards();
    // The error_code overload keeps a failed removal from throwing, so the exit code chosen above
    // still reaches the parent.
    std::error_code ec;
    std::filesystem::remove_all(dir_.path(), ec);
    std::exit(code);
  }
};

// The threadsafe style runs the test binary anew for this one case, so the child inherits no state
// from cases run before it. The body is passed by the name of a lambda because the preprocessor
// would split an inline one at commas outside parentheses, as in "u32 idx = 0, count = 0".
#define IN_FRESH_PROCESS(body)                                                                               \
  do {                                                                                                       \
    GTEST_FLAG_SET(death_test_style, "threadsafe");                                                          \
    EXPECT_EXIT(run_in_child(body), ::testing::ExitedWithCode(0), "");                                       \
  } while (0)

// The entry count goes on rising after the ring has wrapped, so the loop is bounded by the
// capacity as well. After a wrap the result covers only the entries still in the ring.
int count_kind(u8 kind) {
  u32 idx = 0, count = 0;
  const CardHandoffEntry *ring = sio_get_card_handoff(&idx, &count);
  int n = 0;
  for (u32 i = 0; i < count && i < SIO_CARD_HANDOFF_CAPACITY; ++i) n += ring[i].kind == kind;
  return n;
}

TEST_F(CardHandoff, TornReadPulsesAtOnceThenEvery17640CyclesUpTo128) {
  auto body = [&] {
    bind();
    set_guest_word(kWordB, 1);
    // With the mask at zero, bit 7 seen set below must have been put there by the hand-off code.
    g_i_mask = 0;
    exchange({0x81, 0x52, 0x00}); // a read torn after its third byte
    EXPECT_EQ(sio_card_handoff_armed(), 1);
    EXPECT_EQ(g_i_mask & 0x80u, 0x80u);
    // exchange() clears bit 7 after each acknowledged byte, so the bit found here was raised by
    // the deselect that ends the exchange.
    EXPECT_EQ(g_i_stat & 0x80u, 0x80u);
    EXPECT_EQ(count_kind(1), 1);
    EXPECT_EQ(count_kind(9), 1) << "the torn-read pulse";
    EXPECT_EQ(count_kind(6), 1) << "and the first unstick pulse, at once";
    EXPECT_EQ(sio_should_defer_thread_switch(), 1);

    psx_cycle_count += 17639;
    g_i_stat = 0;
    sio_tick(0);
    EXPECT_EQ(count_kind(6), 1) << "not before 17,640 cycles";
    EXPECT_EQ(g_i_stat & 0x80u, 0u);
    int pulses = 1;
    for (int i = 0; i < 200; ++i) {
      // The first step adds the one cycle missing from 17,639 + 1 = 17,640, and each later step is
      // a full period. Of the 200 ticks 127 pulse, which with the pulse at the tear makes 128.
      psx_cycle_count += i == 0 ? 1 : 17640;
      g_i_stat = 0;
      sio_tick(0);
      if (g_i_stat & 0x80u) ++pulses;
    }
    EXPECT_EQ(pulses, 128);
    for (int i = 0; i < 200; ++i) sio_card_handoff_on_imask(0, 0x80u);
    u32 idx = 0, count = 0;
    const CardHandoffEntry *ring = sio_get_card_handoff(&idx, &count);
    EXPECT_GT(count, SIO_CARD_HANDOFF_CAPACITY) << "the count keeps rising";
    EXPECT_EQ(idx, count % SIO_CARD_HANDOFF_CAPACITY) << "the ring wraps";
    // The newest entry lies just before idx. Adding the capacity first keeps the unsigned
    // subtraction from wrapping below zero: idx 0 gives the last slot.
    EXPECT_EQ(ring[(idx + SIO_CARD_HANDOFF_CAPACITY - 1) % SIO_CARD_HANDOFF_CAPACITY].kind, 2);
    // 1,128,960 cycles are two vertical blanks of 564,480. After that long without card traffic
    // the thread switch is no longer held back.
    psx_cycle_count += 1128960;
    EXPECT_EQ(sio_should_defer_thread_switch(), 0);
  };
  IN_FRESH_PROCESS(body);
}

TEST_F(CardHandoff, GuestWordsStopThePulses) {
  auto body = [&] {
    bind();
    set_guest_word(kWordB, 1);
    set_guest_word(kWordC, 1);
    exchange({0x81, 0x52, 0x00}); // a read torn after its third byte
    EXPECT_EQ(g_i_stat & 0x80u, 0u) << "C non-zero: nothing raised";
    EXPECT_EQ(count_kind(1), 1);
    EXPECT_EQ(count_kind(9) + count_kind(6), 0);
    set_guest_word(kWordC, 0);
    // Well past the 17,640 cycles between pulses, so a pulse still pending would be due at this
    // tick.
    psx_cycle_count += 100000;
    sio_tick(0);
    EXPECT_EQ(g_i_stat & 0x80u, 0u) << "the pending flag cleared at the check";

    set_guest_word(kWordB, 0);
    exchange(read_command(0)); // arms the check again; B = 0 ends it
    EXPECT_EQ(count_kind(6), 0);
  };
  IN_FRESH_PROCESS(body);
}

TEST_F(CardHandoff, ThirtyTwoMaskClearsAreRefusedTheThirtyThirdPasses) {
  auto body = [&] {
    bind();
    exchange({0x81}); // arms tracing: A = 0, C = 0
    EXPECT_EQ(sio_card_handoff_armed(), 1);
    interrupt_write_mask_masked(0x80u, 0x7FFu, 32);
    for (int i = 0; i < 32; ++i) {
      // Cleared in each round, so that bit 7 below shows this refusal raising the interrupt and
      // not an earlier one.
      g_i_stat = 0;
      interrupt_write_mask_masked(0, 0x7FFu, 32);
      EXPECT_EQ(g_i_mask & 0x80u, 0x80u) << "clear " << i + 1 << " refused";
      EXPECT_EQ(g_i_stat & 0x80u, 0x80u);
    }
    interrupt_write_mask_masked(0, 0x7FFu, 32);
    EXPECT_EQ(g_i_mask & 0x80u, 0u) << "the 33rd goes through";
    EXPECT_EQ(count_kind(10), 32);
    // Kind 10 counts the refused clears and kind 3 the one that took effect, so a refused clear is
    // not logged as both.
    EXPECT_EQ(count_kind(3), 1);
    interrupt_write_mask_masked(0x80u, 0x7FFu, 32);
    interrupt_write_mask_masked(0, 0x7FFu, 32);
    EXPECT_EQ(g_i_mask & 0x80u, 0u) << "the budget stays spent";

    // The set and clear that follow are made while A is non-zero, so the hand-off code meets the
    // unmet condition before A goes back to 0. Setting the bit again was not enough to restart the
    // budget, as the step before shows.
    set_guest_word(kWordA, 0xFFFFFFFFu); // conditions unmet: the budget restarts
    interrupt_write_mask_masked(0x80u, 0x7FFu, 32);
    interrupt_write_mask_masked(0, 0x7FFu, 32);
    set_guest_word(kWordA, 0);
    interrupt_write_mask_masked(0x80u, 0x7FFu, 32);
    interrupt_write_mask_masked(0, 0x7FFu, 32);
    EXPECT_EQ(g_i_mask & 0x80u, 0x80u) << "refused again";
  };
  IN_FRESH_PROCESS(body);
}

TEST_F(CardHandoff, SwitchedOffNothingIsRefusedOrRaised) {
  // Set outside the body, so the variable is in place before the child starts and before the
  // switch is read for its only time.
  psx_test::ScopedEnv env("PSX_VYL_CARD_UNSTICK", "0");
  auto body = [&] {
    bind();
    set_guest_word(kWordB, 1);
    exchange({0x81, 0x52, 0x00}); // a read torn after its third byte
    EXPECT_EQ(g_i_stat & 0x80u, 0u);
    interrupt_write_mask_masked(0x80u, 0x7FFu, 32);
    interrupt_write_mask_masked(0, 0x7FFu, 32);
    EXPECT_EQ(g_i_mask & 0x80u, 0u);
    psx_cycle_count += 100000;
    sio_tick(0);
    EXPECT_EQ(count_kind(6) + count_kind(9) + count_kind(10), 0);
    EXPECT_EQ(count_kind(1), 1) << "the tracing still records";
  };
  IN_FRESH_PROCESS(body);
}

TEST_F(CardHandoff, PresenterHoldsWhileCardBytesMove) {
  auto body = [&] {
    bind();
    EXPECT_EQ(sio_hold_present_for_card(), 0);
    ctrl(kSelect);
    send(0x81);
    advance(1088);
    send(0x52);
    advance(1088);
    EXPECT_EQ(sio_card_protocol_active(), 1);
    EXPECT_EQ(sio_hold_present_for_card(), 1);
    // One cycle short of ten vertical blanks (10 x 564,480 = 5,644,800), so the hold must still
    // stand; the single cycle added next ends it.
    psx_cycle_count += 5644799;
    EXPECT_EQ(sio_hold_present_for_card(), 1);
    psx_cycle_count += 1;
    EXPECT_EQ(sio_hold_present_for_card(), 0) << "no progress for ten vertical blanks";
    send(0x00);
    advance(1088);
    EXPECT_EQ(sio_hold_present_for_card(), 1) << "a byte moved";
    // The deselect releases the presenter at once, without waiting for the ten vertical blanks to
    // run out.
    ctrl(0);
    EXPECT_EQ(sio_hold_present_for_card(), 0);
  };
  IN_FRESH_PROCESS(body);
}

} // namespace
} // namespace sio_test
