// The real interrupt controller driving the fixture kernel while a fixture
// game loop runs: sixty vertical blanks, each acknowledged by the handler.
#include "core/bus/device_clocks.h"
#include "core/dispatch/dispatch.h"
#include "core/irq/irq_regs.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"

#include <vector>

namespace core_test {
namespace {

#define GAME_LOOP 0x800E3570u
// A divisor of the period, so every blank lands on a block edge.
#define LOOP_CYCLES 4480u
#define FRAMES 60

std::vector<u64> s_raised_at, s_handled_at;

void record_raise() { s_raised_at.push_back(psx_cycle_count); }

void game_loop(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  psx_cyc_charge(LOOP_CYCLES);
  fn_leave(cpu, s_handled_at.size() < FRAMES ? GAME_LOOP : 0u);
}

void vblank_handler(CPUState *cpu) {
  s_handled_at.push_back(psx_get_cycle_count());
  FixtureKernel::ack(cpu, 1u);
  FixtureKernel::kernel_return(cpu);
}

const PsxCodeRange kRanges[] = {{GAME_LOOP, 0x40u}};
const PsxGameDispatchEntry kRows[] = {{GAME_LOOP, 0, 0, 1, game_loop}};
const PsxDeviceClock kClocks[] = {{interrupts_cycles_to_vblank, interrupts_advance_cycles, nullptr}};

TEST_F(IrqTest, SixtyVerticalBlanksAreRaisedDeliveredAndAcknowledged) {
  s_raised_at.clear();
  s_handled_at.clear();
  set_game_rows(kRows, 1, kRanges, 1);
  psx_device_clocks_install(kClocks, 1);
  psx_set_midframe_audio_pump(record_raise);
  FixtureKernel::body = vblank_handler;
  g_i_mask = 1u;
  const u64 acks = g_vblank_ack_count, delivered = g_vblank_deliver_count;

  psx_dispatch(&cpu, GAME_LOOP);

  ASSERT_EQ(s_handled_at.size(), (size_t)FRAMES);
  ASSERT_EQ(s_raised_at.size(), (size_t)FRAMES);
  for (size_t i = 0; i < FRAMES; ++i) {
    EXPECT_EQ(s_raised_at[i], (i + 1) * (u64)PSX_VBLANK_PERIOD) << "blank " << i;
    EXPECT_EQ(s_handled_at[i], s_raised_at[i]) << "taken at the block edge that reached it";
  }
  EXPECT_EQ(g_vblank_raise_count, (u64)FRAMES);
  EXPECT_EQ(g_vblank_deliver_count - delivered, (u64)FRAMES);
  EXPECT_EQ(g_vblank_ack_count - acks, (u64)FRAMES);
  EXPECT_EQ(g_i_stat, 0u);
  EXPECT_EQ(psx_get_in_exception(), 0);
  EXPECT_EQ(cpu.pc, 0u);
}

} // namespace
} // namespace core_test
