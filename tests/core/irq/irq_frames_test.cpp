// The real interrupt controller driving the fixture kernel while a fixture
// game loop runs: sixty vertical blanks, each acknowledged by the handler;
// and a blank that falls due inside a handler returning through kernel code
// the interpreter runs.
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/interp/interp.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <ostream>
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

// A short loop whose turns note when they start and whether a blank has
// been raised; it stops a few turns after the first one.
#define SHORT_LOOP 0x800E3600u
#define SHORT_CYCLES 64u
#define KERNEL_HANDLER 0x80001000u

struct Raise {
  u64 at;
  int in_handler;
  bool operator==(const Raise &) const = default;
};
void PrintTo(const Raise &r, std::ostream *os) { *os << "at " << r.at << (r.in_handler ? " in a handler" : ""); }
std::vector<Raise> s_raises;
std::vector<u64> s_turns;

void record_raise_state() { s_raises.push_back({psx_cycle_count, psx_get_in_exception()}); }

void short_loop(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  s_turns.push_back(psx_get_cycle_count());
  psx_cyc_charge(SHORT_CYCLES);
  fn_leave(cpu, s_raises.empty() || s_turns.size() < 8 ? SHORT_LOOP : 0u);
}

const PsxCodeRange kShortRanges[] = {{SHORT_LOOP, 0x40u}};
const PsxGameDispatchEntry kShortRows[] = {{SHORT_LOOP, 0, 0, 1, short_loop}};

class InterpretedReturn : public IrqTest {
 protected:
  // The handler at KERNEL_HANDLER, the loop, a DMA line pending and the blank
  // 50 cycles away; runs the loop on the given clocks.
  void run(const PsxDeviceClock *clocks, size_t count) {
    const psx_test::MipsProgram handler =
        psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "irq_kernel_return.s", KERNEL_HANDLER);
    ASSERT_EQ(handler.error, "");
    for (size_t i = 0; i < handler.words.size(); ++i) put_word(KERNEL_HANDLER + 4u * (u32)i, handler.words[i]);
    put_word(0x80000080u, 0x3C1A0000u | (KERNEL_HANDLER >> 16));     // lui k0, hi
    put_word(0x80000084u, 0x275A0000u | (KERNEL_HANDLER & 0xFFFFu)); // addiu k0, k0, lo
    put_word(0x80000088u, 0x03400008u);                              // jr k0
    put_word(0x8000008Cu, 0);                                        // nop
    s_raises.clear();
    s_turns.clear();
    set_game_rows(kShortRows, 1, kShortRanges, 1);
    psx_device_clocks_install(clocks, count);
    psx_set_midframe_audio_pump(record_raise_state);
    interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 50u);
    pend(0x9u, 1u << 3);
    psx_dispatch(&cpu, SHORT_LOOP);
  }
};

const PsxDeviceClock kStepwise[] = {{interrupts_cycles_to_vblank, interrupts_advance_cycles, psx_clock_counting}};

TEST_F(InterpretedReturn, ABlankDueInsideTheHandlerIsRaisedAtTheFirstCatchUpAfterIt) {
  const u64 interpreted = g_dirty_ram_insns_run;
  run(nullptr, 0); // the core's own clocks
  ASSERT_FALSE(s_raises.empty());
  EXPECT_GT(g_dirty_ram_insns_run - interpreted, 400u) << "the handler ran interpreted";
  EXPECT_EQ(psx_get_in_exception(), 0) << "its return ended the delivery";
  ASSERT_GE(s_turns.size(), 3u);
  // The DMA line's handler ran at the loop's entry; the blank fell due 50
  // cycles into it and was held.
  const Raise first = s_raises[0];
  EXPECT_EQ(first.in_handler, 0) << "no blank is raised inside a handler";
  EXPECT_GE(first.at, 400u) << "held for the handler's whole run";
  EXPECT_LE(first.at, s_turns[0] + SHORT_CYCLES) << "raised before the loop's first turn after it ended";
  EXPECT_GT(s_turns[2] - s_turns[1], 400u) << "the blank's own line was taken at the next check";
  const std::vector<Raise> raises = s_raises;
  const std::vector<u64> turns = s_turns;

  // Stepping each cycle of the hold raises it at the same cycle.
  IrqTest::TearDown();
  IrqTest::SetUp();
  run(kStepwise, 1);
  EXPECT_EQ(s_raises, raises);
  EXPECT_EQ(s_turns, turns);
}

} // namespace
} // namespace core_test
