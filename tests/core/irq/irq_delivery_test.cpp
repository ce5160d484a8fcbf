// Delivery into the fixture kernel: the exception entry, the sentinel EPC,
// the boot vector, the nested gate, the cool-downs and the check latches.
#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/dispatch/syscall.h"
#include "core/hooks/handler_runner/handler_runner.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace core_test {
namespace {

using Delivery = IrqTest;

u32 cooldown_left() {
  u32 left = 0;
  psx_get_freeze_diag(nullptr, nullptr, nullptr, &left, nullptr, nullptr);
  return left;
}

u64 reentry_blocks() {
  u64 blocks = 0;
  psx_get_freeze_diag(nullptr, nullptr, nullptr, nullptr, nullptr, &blocks);
  return blocks;
}

TEST_F(Delivery, ResumePcZeroTakesTheSentinelAndRestoresEveryRegister) {
  static u32 seen_epc, seen_word, seen_cause, seen_sr;
  FixtureKernel::body = [](CPUState *cpu) {
    seen_epc = cpu->cop0[14];
    seen_word = cpu->read_word(0x80000048u);
    seen_cause = cpu->cop0[13];
    seen_sr = cpu->cop0[12];
    for (u32 &r : cpu->gpr) r = 0xBAD0BAD0u;
    cpu->gpr[0] = 0;
    cpu->hi = cpu->lo = 0x5A5A5A5Au;
    FixtureKernel::ack(cpu, 1u);
    FixtureKernel::kernel_return(cpu);
  };
  put_word(0x80000048u, 0xDEADBEEFu);
  for (u32 i = 1; i < 32; ++i) cpu.gpr[i] = 0x1000u + i;
  cpu.hi = 0x11111111u;
  cpu.lo = 0x22222222u;
  CPUState before = cpu;
  cpu.cop0[13] = 0x7Cu; // a stale exception code
  pend(1u, 1u);

  psx_check_interrupts(&cpu); // at the top level, with no resume pc

  ASSERT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(seen_epc, PSX_EXC_SENTINEL);
  EXPECT_EQ(seen_word, 0u) << "a no-operation is stored at the sentinel";
  EXPECT_EQ(seen_cause, 0x400u) << "exception code 0, IP2 up";
  EXPECT_EQ(seen_sr, 0x404u) << "the IE/KU stack pushed";
  EXPECT_EQ(cpu.cop0[14], PSX_EXC_SENTINEL);
  for (u32 i = 0; i < 32; ++i) EXPECT_EQ(cpu.gpr[i], before.gpr[i]) << "r" << i;
  EXPECT_EQ(cpu.hi, before.hi);
  EXPECT_EQ(cpu.lo, before.lo);
  EXPECT_EQ(cpu.cop0[12], 0x401u);
  EXPECT_EQ(psx_get_in_exception(), 0);
  EXPECT_EQ(g_exc_escape_reason, 0u);
  const PsxIrqCtxRecord &rec = g_irqctx_ring[(g_irqctx_seq - 1) % PSX_IRQCTX_RING_SIZE];
  EXPECT_EQ(rec.reason, 3u);
  EXPECT_EQ(rec.restored, 1u);
  EXPECT_EQ(rec.vblank, 1u);
}

// The check reaches the handler through the runner the dispatch loop
// installs; another runner gets the delivery instead, and with none the
// interrupt stays pending.
TEST_F(Delivery, TheCheckRunsTheHandlerThroughTheInstalledRunner) {
  static int fake_runs;
  static const PsxHandlerRunner kFake = {[](CPUState *) { ++fake_runs; }, [](CPUState *) { return 0; }};
  const PsxHandlerRunner *installed = g_psx_handler_runner;
  struct Case {
    const char *name;
    const PsxHandlerRunner *runner;
    int kernel_runs, fake_runs;
    bool still_pending;
  };
  const Case cases[] = {
      {"the dispatch loop's", installed, 1, 0, false},
      {"another", &kFake, 0, 1, true},
      {"none", nullptr, 0, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FixtureKernel::runs = 0;
    fake_runs = 0;
    FixtureKernel::body = [](CPUState *cpu) {
      FixtureKernel::ack(cpu, 1u);
      FixtureKernel::kernel_return(cpu);
    };
    psx_handler_runner_install(c.runner);
    pend(1u, 1u);
    psx_check_interrupts(&cpu);
    psx_handler_runner_install(installed);
    EXPECT_EQ(FixtureKernel::runs, c.kernel_runs);
    EXPECT_EQ(fake_runs, c.fake_runs);
    EXPECT_EQ((g_i_stat & 1u) != 0, c.still_pending);
    EXPECT_EQ(psx_get_in_exception(), 0);
    g_i_stat = 0;
    psx_cycle_count += 10000; // past the cool-down
  }
}

TEST_F(Delivery, BootVectorsRunTheRomHandlerWithoutTheStub) {
  static u32 seen_k0;
  FixtureKernel::body = [](CPUState *cpu) {
    seen_k0 = cpu->gpr[26];
    FixtureKernel::ack(cpu, g_i_stat);
    FixtureKernel::kernel_return(cpu);
  };
  cpu.cop0[12] = 0x00400401u;
  cpu.gpr[26] = 0x12345678u;
  const u64 cdrom = g_cdrom_deliver_count;
  pend(1u << 2, 1u << 2);
  psx_check_interrupts_at(&cpu, 0xBFC03000u);
  EXPECT_EQ(FixtureKernel::bev_runs, 1);
  EXPECT_EQ(FixtureKernel::runs, 0);
  EXPECT_EQ(seen_k0, 0x12345678u) << "no register is written by the stub decode";
  EXPECT_EQ(g_cdrom_deliver_count - cdrom, 1u);

  // Without BEV the stub's registers are set as its instructions would.
  cpu.cop0[12] = 0x401u;
  pend(1u << 2, 1u << 2);
  psx_cycle_count += 200; // past the cool-down
  psx_check_interrupts_at(&cpu, 0xBFC03000u);
  EXPECT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(seen_k0, FIXTURE_HANDLER);
}

// Level 1 re-enables interrupts and raises a second line; level 2 checks
// again from inside; level 1 checks once more after marking its return.
void nested_body(CPUState *cpu) {
  const u32 epc = cpu->cop0[14];
  const int level = FixtureKernel::runs;
  cpu->cop0[12] |= 1u;
  if (level == 1) {
    psx_irq_raise(2, 0);
    psx_check_interrupts_at(cpu, 0xBFC02000u); // delivered: depth 1 with IEc set
    EXPECT_EQ(FixtureKernel::runs, 2);
    EXPECT_EQ(psx_get_in_exception(), 1) << "the nested delivery ends with the outer value";
    psx_rfe_mark_escape();
    psx_check_interrupts_at(cpu, 0xBFC02008u); // refused: the return is marked
    FixtureKernel::ack(cpu, g_i_stat);
    const u32 sr = cpu->cop0[12];
    cpu->cop0[12] = (sr & ~0xFu) | ((sr >> 2) & 0xFu);
    fn_leave(cpu, epc);
    return;
  }
  psx_check_interrupts_at(cpu, 0xBFC02004u); // refused: depth 2
  EXPECT_EQ(FixtureKernel::runs, 2);
  FixtureKernel::ack(cpu, 1u << 2);
  FixtureKernel::kernel_return(cpu);
}

TEST_F(Delivery, ASecondLevelIsDeliveredAThirdNeverAndAMarkedReturnRefuses) {
  FixtureKernel::body = nested_body;
  const u64 delivered = g_irq_deliver_count, depth = g_nestgate_depth, rfepend = g_nestgate_rfepend;
  pend(0x5u, 1u);
  psx_check_interrupts_at(&cpu, 0x80010000u);
  EXPECT_EQ(FixtureKernel::runs, 2);
  EXPECT_EQ(g_irq_deliver_count - delivered, 2u);
  EXPECT_EQ(g_nestgate_depth - depth, 2u) << "level 2's own check and its return's check";
  EXPECT_EQ(g_nestgate_rfepend - rfepend, 1u);
  EXPECT_EQ(reentry_blocks(), 3u);
  EXPECT_EQ(psx_get_in_exception(), 0);
  EXPECT_EQ(cpu.pc, 0x80010000u);
  EXPECT_EQ(g_i_stat, 0u);
}

void ack_from_table(CPUState *cpu);
u32 s_ack;
void ack_from_table(CPUState *cpu) {
  if (s_ack) FixtureKernel::ack(cpu, s_ack);
  FixtureKernel::kernel_return(cpu);
}

TEST_F(Delivery, CoolDownFollowsWhatTheHandlerAcknowledged) {
  struct Case {
    const char *what;
    u32 lines, acked, cooldown;
  };
  const Case cases[] = {
      {"nothing acknowledged", 0x001u, 0x000u, 8192u},
      {"the SIO line acknowledged", 0x080u, 0x080u, 0u},
      {"the SIO line still pending", 0x081u, 0x001u, 0u},
      {"another line acknowledged", 0x001u, 0x001u, 128u},
      {"one of two acknowledged", 0x005u, 0x001u, 128u},
  };
  FixtureKernel::body = ack_from_table;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    interrupts_init();
    FixtureKernel::runs = 0;
    s_ack = c.acked;
    pend(0x7FFu, c.lines);
    psx_check_interrupts_at(&cpu, 0x80010000u);
    ASSERT_EQ(FixtureKernel::runs, 1);
    EXPECT_EQ(cooldown_left(), c.cooldown);
  }

  // Nothing acknowledged: the same line is not taken again for 8,192 cycles.
  const u64 delivered_at = psx_get_cycle_count();
  interrupts_init();
  FixtureKernel::runs = 0;
  s_ack = 0;
  pend(1u, 1u);
  psx_check_interrupts_at(&cpu, 0x80010000u);
  psx_cycle_count = delivered_at + 8191u;
  psx_check_interrupts_at(&cpu, 0x80010000u);
  EXPECT_EQ(FixtureKernel::runs, 1);
  psx_cycle_count = delivered_at + 8192u;
  psx_check_interrupts_at(&cpu, 0x80010000u);
  EXPECT_EQ(FixtureKernel::runs, 2);
}

// A guest idling in a jump to itself ("halt here"), or in jump stubs that
// lead round in a circle, that nothing translated or interpreted: its guest
// time moves and the pending interrupt is taken, which is what takes such a
// loop out.
TEST_F(Delivery, AJumpToItselfOrAStubCircleTakesThePendingInterrupt) {
  struct Case {
    const char *name;
    std::vector<std::pair<u32, u32>> words;
    std::vector<u32> loop;
  };
  const Case cases[] = {
      {"j to itself", {{0x80100000u, 0x08040000u}}, {0x80100000u}},
      {"two stubs", {{0x80100000u, 0x08040002u}, {0x80100008u, 0x08040000u}}, {0x80100000u, 0x80100008u}},
  };
  static u32 seen_epc;
  FixtureKernel::body = [](CPUState *cpu) {
    seen_epc = cpu->cop0[14];
    FixtureKernel::ack(cpu, 1u);
    FixtureKernel::kernel_return(cpu);
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FixtureKernel::runs = 0;
    for (const auto &[at, w] : c.words) {
      put_word(at, w);
      put_word(at + 4, 0);
    }
    pend(1u, 1u);
    const u64 before = psx_get_cycle_count();
    cpu.pc = c.loop[0];
    for (int hop = 0; hop < 16 && FixtureKernel::runs == 0; ++hop) psx_unknown_dispatch(&cpu, cpu.pc, cpu.pc & 0x1FFFFFFFu);
    EXPECT_EQ(FixtureKernel::runs, 1) << "the interrupt came";
    EXPECT_NE(std::find(c.loop.begin(), c.loop.end(), seen_epc), c.loop.end()) << "from the loop: " << std::hex << seen_epc;
    EXPECT_GE(psx_get_cycle_count() - before, 2u) << "the loop's own time passed";
  }
}

TEST_F(Delivery, MaskedLinesTakeTheFastPathAndNothingIsDelivered) {
  cpu.cop0[12] = 0x400u; // IEc clear
  pend(1u, 1u);
  u64 entry0 = 0, fast_sr0 = 0, delivered0 = 0;
  psx_interrupt_check_path_diag(&entry0, &fast_sr0, nullptr, nullptr, nullptr, &delivered0);
  for (int i = 0; i < 16384; ++i) psx_check_interrupts_at(&cpu, 0x80010000u);
  u64 entry = 0, fast_sr = 0, total = 0, delivered = 0;
  psx_interrupt_check_path_diag(&entry, &fast_sr, nullptr, &total, nullptr, &delivered);
  EXPECT_EQ(entry - entry0, 16384u);
  EXPECT_EQ(fast_sr - fast_sr0, 16384u);
  EXPECT_EQ(total, 0u);
  EXPECT_EQ(delivered, delivered0);
  EXPECT_EQ(psx_interrupt_fast_maintenance(), 16384u);
  EXPECT_EQ(FixtureKernel::runs, 0);
  EXPECT_EQ(psx_interrupt_delivery_needed(&cpu), 0);
  cpu.cop0[12] = 0x401u;
  EXPECT_EQ(psx_interrupt_delivery_needed(&cpu), 1);
}

TEST_F(Delivery, EntryChecksRunOncePerCycleAndPcWhateverTheSegment) {
  // Only a software interrupt, with IEc clear: every check is a full one
  // that delivers nothing.
  cpu.cop0[12] = 0x100u;
  cpu.cop0[13] = 0x100u;
  psx_check_interrupts_dispatch_entry(&cpu, 0x800E3570u);
  EXPECT_EQ(psx_interrupt_total_checks(), 1u);
  psx_check_interrupts_dispatch_entry(&cpu, 0x000E3570u);
  EXPECT_EQ(psx_interrupt_total_checks(), 1u) << "same cycle, same pc";
  EXPECT_EQ(psx_interrupts_checked_at_current_cycle(0xA00E3570u), 1);
  EXPECT_EQ(psx_interrupts_checked_at_current_cycle(0x800E3574u), 0);
  psx_check_interrupts_dispatch_entry(&cpu, 0x800E3574u);
  EXPECT_EQ(psx_interrupt_total_checks(), 2u);
  psx_cycle_count += 1;
  psx_check_interrupts_dispatch_entry(&cpu, 0x800E3574u);
  EXPECT_EQ(psx_interrupt_total_checks(), 3u) << "a cycle later";
  EXPECT_EQ(FixtureKernel::runs, 0);
  EXPECT_EQ(psx_compiled_irq_resume_pc(), 0u) << "the latch holds only for the check";
}

} // namespace
} // namespace core_test

namespace core_test {
namespace {

u32 s_tcb1;

// The handler makes thread block 1 current, as the kernel's scheduler would.
void switch_body(CPUState *cpu) {
  cpu->write_word(cpu->read_word(0x108u), s_tcb1);
  FixtureKernel::ack(cpu, g_i_stat);
  FixtureKernel::kernel_return(cpu);
}

class ThreadSwitch : public Delivery {
 protected:
  void SetUp() override {
    Delivery::SetUp();
    set_up_kernel_threads(2);
    s_tcb1 = tcb_address(1);
    put_word(0x80001000u, tcb_address(0));
    put_word(tcb_address(0), 0x4000u);
    FixtureKernel::body = switch_body;
    pend(1u, 1u);
  }
};

TEST_F(ThreadSwitch, ABlockThatCannotRunIsNotSwitchedTo) {
  put_word(tcb_address(1), 0x1000u);
  psx_check_interrupts_at(&cpu, 0x80010000u); // a switch would leave for the scheduler
  EXPECT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(psx_interrupt_delivery_needed(&cpu), 0) << "nothing deferred";
}

TEST_F(ThreadSwitch, NestedNativeFramesDeferTheSwitchToALaterCheck) {
  put_word(tcb_address(1), 0x4000u);
  g_psx_dispatch_depth = 1; // interrupted inside a nested call
  psx_check_interrupts_at(&cpu, 0x80010000u);
  g_psx_dispatch_depth = 0;
  EXPECT_EQ(word(0x80001000u), tcb_address(0)) << "the old thread stays current for now";
  EXPECT_EQ(cpu.pc, 0x80010000u);
  EXPECT_EQ(cpu.cop0[12], 0x401u) << "SR as it was before the entry";
  EXPECT_EQ(psx_interrupt_delivery_needed(&cpu), 1);

  // Without the scheduler loop the completing long jump is a fatal stop.
  const Halt h = run_to_halt([](CPUState *c) { psx_check_interrupts_at(c, 0x80010000u); }, &cpu);
  EXPECT_EQ(h.exit_code, 1);
  EXPECT_NE(h.crash_file.find("long jump requested"), std::string::npos) << h.crash_file;
}

TEST_F(ThreadSwitch, AnOutermostDeliveryLeavesForTheSchedulerAtOnce) {
  put_word(tcb_address(1), 0x4000u);
  const Halt h = run_to_halt([](CPUState *c) { psx_check_interrupts_at(c, 0x80010000u); }, &cpu);
  EXPECT_EQ(h.exit_code, 1);
  EXPECT_NE(h.crash_file.find("long jump requested"), std::string::npos) << h.crash_file;
}

} // namespace
} // namespace core_test
