// An interrupt's road through the game's manager: a vertical blank raised on
// the interrupt controller is taken at a block edge, the kernel's exception
// exit reloads the manager's exit context and comes back into its start with
// v0 = 1, and the handler serves source 0 and returns from the exception.
// Interrupts are delivered at block edges, interpreted as translated.
#include "tests/translated/game/interrupts/interrupt_fixture.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"

#include "translated/kit/xl_frame.h" // the harness modes' switch
#include "translated/game/guest_game.h"
#include "translated/game/interrupts/guest_game_interrupts.h"

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kKernel = 0x80100400u;        // where the exception vector leads
constexpr u32 kExitContextWord = 0x80004BF8u; // the kernel's custom-exit word

class InterruptRoadTest : public psx_test::InterruptLayerTest {
 protected:
  void SetUp() override {
    InterruptLayerTest::SetUp();
    // A0 13h: the context the exit reloads, as the kernel saves it.
    stub(kSaveContext, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &at) {
      const u32 b = at.gpr[4];
      c.write_word(b + REGCTX_RA, at.gpr[31]);
      c.write_word(b + REGCTX_SP, at.gpr[29]);
      c.write_word(b + REGCTX_FP, at.gpr[30]);
      for (u32 n = 0; n < 8; ++n) c.write_word(b + REGCTX_S(n), at.gpr[16 + n]);
      c.write_word(b + REGCTX_GP, at.gpr[28]);
    });
    kernel_call(0xB0, 0x19, 1, psx_test::kCallerSaved,
                [](CPUState &c, const StubCall &at) { c.write_word(kExitContextWord, at.gpr[4]); });
    // B0 17h: back to the interrupted code, as the kernel's return does.
    kernel_call(0xB0, 0x17, 0, 0, [](CPUState &c, const StubCall &) {
      const u32 sr = c.cop0[12];
      c.cop0[12] = (sr & ~0xFu) | ((sr >> 2) & 0xFu);
      psx_rfe_mark_escape();
      c.gpr[31] = c.cop0[14];
    });
    // The kernel's handler lists serve nothing here; its exit reloads the
    // context the custom-exit word names and returns 1.
    stub(kKernel, 1, 0, [](CPUState &c, const StubCall &) {
      const u32 b = c.read_word(kExitContextWord);
      c.gpr[31] = c.read_word(b + REGCTX_RA);
      c.gpr[29] = c.read_word(b + REGCTX_SP);
      c.gpr[30] = c.read_word(b + REGCTX_FP);
      for (u32 n = 0; n < 8; ++n) c.gpr[16 + n] = c.read_word(b + REGCTX_S(n));
      c.gpr[28] = c.read_word(b + REGCTX_GP);
    });
  }
  void TearDown() override {
    psx_test::interrupts_detach();
    InterruptLayerTest::TearDown();
  }
  // The controller in place with nothing pending and interrupts off.
  void attach() {
    psx_test::pend_interrupt(cpu, kKernel, 0);
    g_i_stat = 0;
    cpu.cop0[12] = 0x400u;
  }
};

TEST_F(InterruptRoadTest, AVerticalBlankDuringTheStartIsServedThroughTheExceptionExit) {
  // The blank comes while the start runs, after it acknowledged everything.
  kernel_call(0xA0, 0x72, 0, psx_test::kCallerSaved, [](CPUState &, const StubCall &) { psx_irq_raise(0, 0); });
  in_all_modes([&](RunMode mode) {
    attach();
    put_half(kManager + IMGR_STARTED, 0);
    put_word(guest_vblank_counter, 7);
    EXPECT_EQ(call(0x801062FCu), kManager) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kKernel).size(), 1u) << "one exception";
    EXPECT_EQ(word(guest_exit_context + REGCTX_SP), 0x80133B9Cu);
    EXPECT_EQ(word(guest_vblank_counter), 1u) << "the set-up restarted the count, the blank advanced it";
    EXPECT_EQ(kernel_calls(0xB0, 0x17).size(), 1u);
    EXPECT_EQ(g_i_stat & 1u, 0u) << "acknowledged";
    EXPECT_EQ(g_i_mask & 1u, 1u);
    EXPECT_EQ(half(kManager + IMGR_IN_INTERRUPT), 0u);
    EXPECT_EQ(cpu.cop0[12] & 1u, 1u) << "interrupts on again after the exception";
  });
}

// Frame pacing on the machine's own blank clock: the wait polls while the
// cycles it charges bring the blanks, which the manager counts. A blank comes
// when the cycles reach it, and the re-entering modes service the clock at
// other edges than the straight run, so the modes are not compared: each
// translated mode runs the frames on its own. The straight run paces 600
// frames; the re-entering modes, which test resumption rather than pacing,
// and the sanitized build, many times slower per guest instruction, 60.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStraightFrames = 60;
#else
constexpr int kStraightFrames = 600;
#endif

TEST_F(InterruptRoadTest, SixHundredModeTwoWaitsOnAProgressiveDisplayEachTakeTwoBlanks) {
  constexpr u32 kWait = 0x801060ECu, kGpuStat = 0x80108000u, kTimer1 = 0x80108010u;
  put_word(guest_gpu_status_pointer, kGpuStat);
  put_word(guest_timer1_count_pointer, kTimer1);
  put_word(kGpuStat, 0); // progressive
  psx_device_clocks_install(nullptr, 0); // the machine's own clocks: the blank comes with the cycles
  set_step_budget(100000000);
  for (const s32 leave : {0, 1, 2}) { // straight, resume everywhere, leave at every block
    SCOPED_TRACE(testing::Message() << "leaving at checks: " << leave);
    xl_leave_at_checks_set(leave);
    const int frames = leave == 0 ? kStraightFrames : 60;
    attach();
    interrupts_set_cycles_since_vblank(0);
    put_half(kManager + IMGR_STARTED, 0);
    ASSERT_EQ(call(0x801062FCu), kManager);
    put_word(guest_last_sync_vblank, word(guest_vblank_counter));
    const size_t printed = stub_calls(kPuts).size();
    u32 uneven = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const u32 before = word(guest_vblank_counter);
      call(kWait, {2});
      uneven += word(guest_vblank_counter) - before != 2u;
    }
    xl_leave_at_checks_set(0);
    EXPECT_EQ(uneven, 0u) << "waits that did not take two blanks";
    EXPECT_EQ(word(guest_vblank_counter), 2u * (u32)frames);
    EXPECT_EQ(stub_calls(kPuts).size(), printed) << "no wait timed out";
  }
}

} // namespace
