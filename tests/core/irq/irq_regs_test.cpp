/*
 * Guest loads and stores go through the bus to I_STAT at 0x1F801070 and I_MASK at 0x1F801074, and
 * the tests compare the result with g_i_stat and g_i_mask. Byte, halfword and word accesses are
 * mixed to show that a narrow write touches its own lanes and no others. The tests also follow the
 * side effects: the acknowledge counter, the ring of mask writes and the calls the fake devices
 * record. A test sets its register values before it relies on them, and compares running counters
 * with a value read earlier.
 */
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/diag/diag.h"
#include "tests/core/bus/bus_fixture.h"

namespace core_test {
namespace {

using IrqRegs = BusTest;

TEST_F(IrqRegs, AcknowledgeClearsOnlyBitsWrittenAsZero) {
  g_i_stat = 0x0005u;
  u64 acks = g_vblank_ack_count;
  // The only zero is in bit 0, so 0x0005 becomes 0x0004. The acknowledge counter moves because bit
  // 0 went from 1 to 0, which is why the repeat below leaves it alone.
  psx_write_word(0x1F801070u, 0xFFFFFFFEu);
  EXPECT_EQ(g_i_stat, 0x0004u);
  EXPECT_EQ(g_vblank_ack_count, acks + 1);
  psx_write_word(0x1F801070u, 0xFFFFFFFEu);
  EXPECT_EQ(g_vblank_ack_count, acks + 1) << "bit 0 was already clear";

  struct Case {
    u32 before;
    unsigned width;
    u32 P, v, after;
  };
  const Case cases[] = {
      {0x0404u, 1, 0x1F801071u, 0x00u, 0x0004u},   // clears bit 10 only
      {0x0404u, 1, 0x1F801070u, 0x00u, 0x0400u},   // the low byte only
      {0x07FFu, 2, 0x1F801072u, 0x0000u, 0x07FFu}, // no bits 16-31
      {0x0000u, 4, 0x1F801070u, 0xFFFFFFFFu, 0u},  // writing 1 never sets
  };
  for (const Case &c : cases) {
    g_i_stat = c.before;
    if (c.width == 1)
      psx_write_byte(c.P, c.v);
    else if (c.width == 2)
      psx_write_half(c.P, c.v);
    else
      psx_write_word(c.P, c.v);
    EXPECT_EQ(g_i_stat, c.after) << std::hex << c.P << " <- " << c.v;
  }
}

TEST_F(IrqRegs, MaskKeepsLinesZeroToTenAndTheirLanes) {
  psx_write_word(0x1F801074u, 0xFFFFFFFFu);
  EXPECT_EQ(g_i_mask, 0x7FFu);
  psx_write_half(0x1F801076u, 0x0001u);
  EXPECT_EQ(g_i_mask, 0x7FFu) << "bits 16-31 do not exist";
  psx_write_byte(0x1F801075u, 0x00u);
  EXPECT_EQ(g_i_mask, 0x0FFu);
  EXPECT_EQ(psx_read_byte(0x1F801074u), 0xFFu);
  EXPECT_EQ(psx_read_half(0x1F801076u), 0u);
}

TEST_F(IrqRegs, CardRequestHoldsMaskBitSeven) {
  psx_write_word(0x1F801074u, 0x0080u);
  int next = 0, total = 0;
  const ImaskTraceEntry *ring = memory_get_imask_trace(&next, &total);
  u32 set_count = memory_get_imask_bit7_set_count(), clear_count = memory_get_imask_bit7_clear_count();
  // A copy is needed because next is read again below; slot stays at the entry the held write
  // fills.
  int slot = next;

  FakeDevices::hold_imask_bit7 = 1;
  g_debug_last_store_pc = 0x80012340u;
  g_i_stat = 0;
  psx_write_word(0x1F801074u, 0);
  EXPECT_EQ(g_i_mask, 0x0080u);
  EXPECT_EQ(g_i_stat, 0x0080u) << "the pending card interrupt is raised";
  const ImaskTraceEntry &held = ring[slot];
  EXPECT_EQ(held.old_mask, 0x80u);
  EXPECT_EQ(held.new_mask, 0x80u);
  EXPECT_EQ(held.store_pc, 0x80012340u);
  EXPECT_EQ(held.width, 32);
  // The flags record a change of bit 7, not its value: 0x80 before and after sets neither.
  EXPECT_EQ(held.bit7_set, 0);
  EXPECT_EQ(held.bit7_cleared, 0);

  FakeDevices::hold_imask_bit7 = 0;
  psx_write_byte(0x1F801074u, 0);
  EXPECT_EQ(g_i_mask, 0u);
  EXPECT_EQ(ring[(slot + 1) % PSX_IMASK_TRACE_SIZE].bit7_cleared, 1);
  EXPECT_EQ(ring[(slot + 1) % PSX_IMASK_TRACE_SIZE].width, 8);
  memory_get_imask_trace(&next, &total);
  // Two mask writes since slot was taken move the index by two, modulo the ring size. Only the
  // second dropped bit 7, so the clear count rises by one.
  EXPECT_EQ(next, (slot + 2) % PSX_IMASK_TRACE_SIZE);
  EXPECT_EQ(memory_get_imask_bit7_set_count(), set_count);
  EXPECT_EQ(memory_get_imask_bit7_clear_count(), clear_count + 1);
  // The SIO hears of every change.
  EXPECT_EQ(FakeDevices::calls.back(), (DeviceCall{"sio_card_handoff_on_imask", 0, 0x80u, 0u}));
}

TEST_F(IrqRegs, StatusReadStepsTheSioFirst) {
  g_i_stat = 0x0001u;
  // The fake raises bit 7 during its tick. Reading 0x81 instead of 0x01 therefore proves that the
  // tick came before the value was sampled.
  FakeDevices::sio_tick_raises = 0x80u;
  EXPECT_EQ(psx_read_word(0x1F801070u), 0x0081u);
  EXPECT_EQ(FakeDevices::calls.back(), (DeviceCall{"sio_tick", 0, 0, 0}));
  EXPECT_EQ(psx_read_byte(0x1F801070u), 0x81u);
  psx_read_word(0x1F801074u);
  EXPECT_EQ(FakeDevices::calls.size(), 2u) << "only I_STAT reads step the SIO";
}

} // namespace
} // namespace core_test
