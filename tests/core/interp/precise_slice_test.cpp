// Precise slices: when a block is sliced, and an interrupt that falls due
// inside the block arriving at the first instruction boundary after it.
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/interp/precise_slice.h"
#include "core/interp/precise_slice_entry.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "tests/core/interp/interp_fixture.h"

namespace core_test {
namespace {

#define BLOCK 0x800E0100u
#define RESUME 0x800E0140u

static void resume_point(CPUState *cpu) { cpu->pc = 0; }
static const PsxDeviceClock kClocks[] = {{interrupts_cycles_to_vblank, interrupts_advance_cycles, nullptr}};
static const PsxCodeRange kRange[1] = {{RESUME, 0x40u}};
static const PsxGameDispatchEntry kRow[1] = {{RESUME, RESUME, 0, 1, resume_point}};

class PreciseSlice : public InterpTest {
 protected:
  void SetUp() override {
    InterpTest::SetUp();
    // The game text lies below the overlay region here, as in the game.
    g_overlay_region_floor = 0x140000u;
    set_game_rows(kRow, 1, kRange, 1);
    psx_device_clocks_install(kClocks, 1);
    // The block: eight instructions, then a jump to the resume point.
    put_word(BLOCK + 0x20, 0x08000000u | ((RESUME & 0x0FFFFFFFu) >> 2));
    psx_precise_slice_set(1);
  }
  void TearDown() override {
    psx_precise_slice_set(0);
    g_overlay_region_floor = 0x98000u;
    InterpTest::TearDown();
  }
  // The vertical blank enabled and due in `cycles`; nothing pending.
  static void vblank_in(u32 cycles) {
    pend(1u, 0);
    interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - cycles);
    sync_now();
  }
};

TEST_F(PreciseSlice, WhenTheBlockIsSliced) {
  struct Case {
    const char *what;
    u32 due;
    u32 force;
    s32 precise_mode;
    int sliced;
  };
  const Case cases[] = {
      {"next event far beyond the block", 10000, 0, 0, 0},
      {"forced", 10000, 1, 0, 1},
      {"inside another slice", 5, 1, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    vblank_in(c.due);
    g_precise_mode = c.precise_mode;
    EXPECT_EQ(psx_slice_block_impl(&cpu, BLOCK, 40, c.force), c.sliced);
    g_precise_mode = 0;
    if (c.sliced) {
      EXPECT_EQ(cpu.pc, RESUME);
    }
  }
  psx_precise_slice_set(0);
  EXPECT_EQ(psx_slice_block_impl(&cpu, BLOCK, 40, 1), 0) << "mode off";
}

TEST_F(PreciseSlice, AVerticalBlankDueInsideTheBlockArrivesAtTheNextBoundary) {
  static u64 raised_after, handled_after;
  static u32 epc;
  raised_after = handled_after = ~0ull;
  psx_set_midframe_audio_pump([] { raised_after = g_dirty_ram_insns_run; });
  FixtureKernel::body = [](CPUState *cpu) {
    handled_after = g_dirty_ram_insns_run;
    epc = cpu->cop0[14];
    FixtureKernel::ack(cpu, 1u);
    FixtureKernel::kernel_return(cpu);
  };
  vblank_in(5);
  const u64 taken = g_slice_irq_taken;
  ASSERT_EQ(psx_slice_block_impl(&cpu, BLOCK, 10, 0), 1);
  ASSERT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(g_slice_irq_taken, taken + 1);
  // Raised while an instruction ran (counted once it completed), delivered before the next one.
  EXPECT_EQ(handled_after, raised_after + 1);
  EXPECT_EQ(epc, g_slice_last_committed);
  EXPECT_LT(g_slice_last_committed, BLOCK + 0x20) << "not at the block's end";
  EXPECT_EQ(cpu.pc, RESUME) << "ended at the table's resume point";
  EXPECT_EQ(g_slice_exit_reason, 1u);
  EXPECT_EQ(g_precise_mode, 0);
  EXPECT_EQ(g_exec_phase, 0);
}

// A handler that acknowledged nothing holds its line back for a while; a
// slice entered then runs the block instead of handing it back unrun, which
// would enter the same block again at the same cycle for ever.
TEST_F(PreciseSlice, ALineHeldBackAfterItsHandlerStillLetsTheBlockRun) {
  // The block is a resume point of its own, where the dispatcher could take over.
  static const PsxCodeRange ranges[1] = {{BLOCK, 0x80u}};
  static const PsxGameDispatchEntry rows[2] = {{BLOCK, BLOCK, 0, 1, resume_point}, {RESUME, RESUME, 0, 1, resume_point}};
  set_game_rows(rows, 2, ranges, 1);
  FixtureKernel::body = [](CPUState *cpu) { FixtureKernel::kernel_return(cpu); };
  pend(1u, 1u);
  psx_check_interrupts_at(&cpu, BLOCK);
  ASSERT_EQ(FixtureKernel::runs, 1);
  ASSERT_NE(g_i_stat & g_i_mask, 0u) << "still pending";
  const u64 before = psx_get_cycle_count();
  ASSERT_EQ(psx_slice_block_impl(&cpu, BLOCK, 10, 1), 1);
  EXPECT_EQ(FixtureKernel::runs, 1) << "held back";
  EXPECT_EQ(cpu.pc, RESUME);
  EXPECT_GT(psx_get_cycle_count(), before);
}

// A software interrupt lets the slice's test through while the line beside
// it, masked in SR, keeps the controller from taking anything: a check that
// delivers nothing hands the block back no more than a held-back line does.
TEST_F(PreciseSlice, ACheckThatDeliversNothingStillLetsTheBlockRun) {
  static const PsxCodeRange ranges[1] = {{BLOCK, 0x80u}};
  static const PsxGameDispatchEntry rows[2] = {{BLOCK, BLOCK, 0, 1, resume_point}, {RESUME, RESUME, 0, 1, resume_point}};
  set_game_rows(rows, 2, ranges, 1);
  pend(1u, 1u);
  cpu.cop0[12] = 0x101u; // IEc and the first software mask bit; the line's IM2 off
  cpu.cop0[13] |= 0x100u;
  const u64 before = psx_get_cycle_count();
  ASSERT_EQ(psx_slice_block_impl(&cpu, BLOCK, 10, 1), 1);
  EXPECT_EQ(FixtureKernel::runs, 0) << "nothing taken";
  EXPECT_EQ(cpu.pc, RESUME) << "the block ran to the next row";
  EXPECT_EQ(g_slice_exit_reason, 1u);
  EXPECT_GT(psx_get_cycle_count(), before) << "guest time moved";
}

TEST_F(PreciseSlice, NeverInsideAHostDeliveredHandler) {
  static int sliced;
  sliced = -1;
  FixtureKernel::body = [](CPUState *cpu) {
    sliced = psx_slice_block_impl(cpu, BLOCK, 40, 1);
    FixtureKernel::ack(cpu, 1u);
    FixtureKernel::kernel_return(cpu);
  };
  pend(1u, 1u);
  psx_check_interrupts_at(&cpu, BLOCK);
  EXPECT_EQ(sliced, 0);
}

} // namespace
} // namespace core_test
