// The interrupt controller: lines and CAUSE bit 10, the vertical-blank clock
// with its card hold, the next-event query and the savestate section.
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"

#include <vector>

namespace core_test {
namespace {

// Holds the cycle of each pump call. It outlives a single test, so SetUp empties it.
std::vector<u64> s_pump_cycles;
void record_pump() { s_pump_cycles.push_back(psx_cycle_count); }

class VblankClock : public IrqTest {
 protected:
  void SetUp() override {
    IrqTest::SetUp();
    s_pump_cycles.clear();
    psx_set_midframe_audio_pump(record_pump);
  }
};

TEST_F(VblankClock, CyclesCountedInsideAHandlerGiveBackToBackBlanksAfterIt) {
  // Static because the handler is a lambda without captures and could not reach an ordinary local.
  static u64 raised_inside;
  FixtureKernel::body = [](CPUState *cpu) {
    // This is more than two periods, so two blanks fall due while the handler is still running.
    interrupts_advance_cycles(1200000u);
    raised_inside = g_vblank_raise_count;
    FixtureKernel::ack(cpu, 1u << 3);
    FixtureKernel::kernel_return(cpu);
  };
  pend(1u << 3, 1u << 3);
  psx_check_interrupts_at(&cpu, 0x80010000u);
  ASSERT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(raised_inside, 0u) << "no blank is raised inside a handler";
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 1200000u);
  EXPECT_EQ(g_i_stat & 1u, 0u);

  // Outside the handler the owed blanks are raised in one call, each taking one period off the
  // count: 1,200,000 - 2 x 564,480 = 71,040. The remainder is kept, so the next blank is due
  // 493,440 cycles later and the clock does not drift.
  interrupts_service_scheduled_events();
  EXPECT_EQ(g_vblank_raise_count, 2u);
  EXPECT_EQ(s_pump_cycles.size(), 2u) << "each blank gets its full turn";
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 71040u);
  EXPECT_EQ(g_i_stat & 1u, 1u);
  EXPECT_EQ(interrupts_cycles_to_vblank(), PSX_VBLANK_PERIOD - 71040u);
}

TEST_F(VblankClock, AMovingCardExchangeHoldsTheBlankUntilItStallsForTenPeriods) {
  const u64 t0 = 20000000u;
  FakeSio::card_active = 1;
  FakeSio::seq = 5;
  psx_cycle_count = t0;
  // The hold is measured from the cycle at which a new sequence number is noticed, so this call
  // must come before the cycle count moves on. Otherwise the change would be noticed later and the
  // limits below would shift.
  interrupts_service_scheduled_events(); // sees the sequence change at t0
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD);

  // The second value is the last cycle of the hold. One cycle later, below, the blank is let go.
  for (u64 at : {t0 + 1000000u, t0 + PSX_VBLANK_CARD_HOLD - 1}) {
    psx_cycle_count = at;
    interrupts_service_scheduled_events();
    EXPECT_EQ(g_vblank_raise_count, 0u) << at - t0;
    EXPECT_EQ(interrupts_cycles_to_vblank(), 0u) << "a held blank stays due";
  }
  interrupts_advance_cycles(PSX_VBLANK_PERIOD); // a second period piles up
  // Set after the advance, so the service lands exactly on the end of the hold whatever the
  // advance did to the cycle count.
  psx_cycle_count = t0 + PSX_VBLANK_CARD_HOLD;
  interrupts_service_scheduled_events();
  EXPECT_EQ(g_vblank_raise_count, 2u) << "the held blank and the one due after it";
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 0u);
}

TEST_F(VblankClock, ProgressRestartsTheHoldAndAnEndedExchangeReleasesIt) {
  FakeSio::card_active = 1;
  psx_cycle_count = 1000u;
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD);
  interrupts_service_scheduled_events();
  EXPECT_EQ(g_vblank_raise_count, 0u) << "progress was seen at the reset";

  psx_cycle_count = 1000u + PSX_VBLANK_CARD_HOLD - 10;
  // The new number is noticed 10 cycles before the limit counted from cycle 1000. The next service
  // is 10 cycles past that limit, but the restarted hold is then only 20 cycles old, so the blank
  // still waits.
  FakeSio::seq = 9;
  interrupts_service_scheduled_events();
  psx_cycle_count = 1000u + PSX_VBLANK_CARD_HOLD + 10;
  interrupts_service_scheduled_events();
  EXPECT_EQ(g_vblank_raise_count, 0u) << "the new byte counts from its own cycle";

  // With no exchange active the hold no longer applies, however young it is, and the due blank is
  // raised at the next service.
  FakeSio::card_active = 0;
  interrupts_service_scheduled_events();
  EXPECT_EQ(g_vblank_raise_count, 1u);
}

TEST_F(IrqTest, CauseBitTenFollowsEnabledPendingLinesOnly) {
  // Bits 8 and 9 are set beforehand to show that updating bit 10 (0x400) leaves its neighbours
  // alone.
  cpu.cop0[13] = 0x300u;
  psx_irq_raise(3, 7);
  EXPECT_EQ(g_i_stat, 1u << 3);
  EXPECT_EQ(cpu.cop0[13], 0x300u) << "the mask bit is clear";
  psx_write_word(0x1F801074u, 1u << 3);
  EXPECT_EQ(cpu.cop0[13], 0x700u) << "enabling the line raises IP2, other bits kept";
  psx_write_word(0x1F801070u, ~(1u << 3));
  EXPECT_EQ(cpu.cop0[13], 0x300u);

  // The line number wraps at 32, so 35 gives 3. That line is still enabled from the mask write
  // above, so CAUSE goes back to 0x700.
  psx_irq_raise(35, 0);
  EXPECT_EQ(g_i_stat, 1u << 3) << "line 35 is line 3";
  EXPECT_EQ(cpu.cop0[13], 0x700u);

  // Detaching comes before I_STAT is cleared, which leaves a stale bit 10 in the register. The
  // stale bit shows that the refresh wrote nothing, and attaching again then has something to
  // correct.
  psx_irq_set_cause_ptr(nullptr);
  g_i_stat = 0;
  EXPECT_EQ(psx_irq_refresh_cause_ip2(), nullptr);
  EXPECT_EQ(cpu.cop0[13], 0x700u) << "no CAUSE register is followed";
  psx_irq_set_cause_ptr(&cpu.cop0[13]);
  EXPECT_EQ(cpu.cop0[13], 0x300u) << "attaching brings it up to date at once";
}

TEST_F(IrqTest, NextEventSeesTheBlankOnlyWhenItsLineIsEnabled) {
  // Five cycles overdue: once the line is enabled the answer must be 0, not a subtraction that
  // wraps to a huge count. 0xFFFFFFFF stands for no event at all.
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD + 5);
  g_i_mask = 0;
  EXPECT_EQ(cycles_to_next_event(), 0xFFFFFFFFu) << "an overdue blank is ignored while masked";
  g_i_mask = 1;
  EXPECT_EQ(cycles_to_next_event(), 0u);
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 100);
  EXPECT_EQ(cycles_to_next_event(), 100u);
}

TEST_F(IrqTest, SectionTakesTwelveOrEightBytesAndRefusesOtherLengths) {
  g_i_stat = 0x85u;
  g_i_mask = 0x7FFu;
  interrupts_set_cycles_since_vblank(123456u);
  u8 saved[PSX_IRQ_SECTION_BYTES];
  interrupts_section_save(saved);
  // Three little-endian words: I_STAT, I_MASK and the cycles since the last blank. 123456 is
  // 0x1E240, stored as 40 E2 01 00.
  const u8 expect[PSX_IRQ_SECTION_BYTES] = {0x85, 0, 0, 0, 0xFF, 0x07, 0, 0, 0x40, 0xE2, 0x01, 0};
  EXPECT_EQ(0, memcmp(saved, expect, sizeof saved));

  g_i_stat = g_i_mask = 0;
  interrupts_set_cycles_since_vblank(9);
  ASSERT_EQ(interrupts_section_load(saved, sizeof saved), 1);
  EXPECT_EQ(g_i_stat, 0x85u);
  EXPECT_EQ(g_i_mask, 0x7FFu);
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 123456u);

  // The eight-byte form has no third word. The count still holds 123456 from the load above, so
  // reading 0 afterwards proves that the load reset it.
  const u8 old_form[8] = {0x01, 0, 0, 0, 0x09, 0, 0, 0};
  ASSERT_EQ(interrupts_section_load(old_form, 8), 1);
  EXPECT_EQ(g_i_stat, 1u);
  EXPECT_EQ(g_i_mask, 9u);
  EXPECT_EQ(interrupts_get_cycles_since_vblank(), 0u) << "the frame starts afresh";

  // The lengths include both neighbours of 12. I_STAT and I_MASK keep 1 and 9 from the last
  // accepted load, so a partial write before the refusal would show.
  for (size_t len : {size_t{0}, size_t{4}, size_t{11}, size_t{13}, size_t{16}}) {
    EXPECT_EQ(interrupts_section_load(saved, len), 0) << len;
    EXPECT_EQ(g_i_stat, 1u) << "a refused section changes nothing";
    EXPECT_EQ(g_i_mask, 9u);
  }
  EXPECT_EQ(interrupts_section_load(nullptr, 12), 0);
}

} // namespace
} // namespace core_test
