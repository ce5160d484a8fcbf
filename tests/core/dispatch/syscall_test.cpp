// SYSCALL, the fatal traps, the unknown-address handler and the bail ledger.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/core/guest_fn.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "platform/paths/paths.h"
#include "tests/support/test_env.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace core_test {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// Exercises what happens when guest code leaves the ordinary path: system calls, fatal traps and
// jumps to addresses with no row. Calls that come back are checked in cpu and the global counters;
// ones that end the program run as plain functions under run_to_halt, which yields exit code,
// error output and crash file. Since those functions take only the CPU state, case data reaches
// them through file-level variables set just before. UnknownDispatchTest writes raw instruction
// words into RAM and lets the dispatcher follow them.
std::string s_log;

// One function per tag, so the log shows which vector was taken; pc = 0 ends the dispatch chain
// after it.
template <char Tag> void tagged(CPUState *cpu) {
  fn_enter();
  s_log += Tag;
  cpu->pc = 0;
  fn_exit();
}

const PsxBiosDispatchEntry kVectors[] = {{0x80u, tagged<'r'>}, {0x1FC00180u, tagged<'b'>}};

class SyscallTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    set_bios_rows(kVectors, 2);
    s_log.clear();
  }
  u32 &sr() { return cpu.cop0[12]; }
};

TEST_F(SyscallTest, CriticalSectionsTrackTheInterruptEnable) {
  struct Step {
    u32 a0, sr_after, v0;
  };
  sr() = 0x401u;
  // The steps build on each other, SR carrying over: a0 = 1 clears bit 0 and returns in v0 whether
  // it was set, so the second call gives 0; a0 = 2 sets it again.
  for (Step s : {Step{1, 0x400u, 1}, Step{1, 0x400u, 0}, Step{2, 0x401u, 0}}) {
    cpu.gpr[4] = s.a0;
    cpu.pc = 0x80001000u;
    EXPECT_EQ(psx_syscall(&cpu, 0), 0) << "the caller goes on";
    EXPECT_EQ(sr(), s.sr_after) << "a0=" << s.a0;
    EXPECT_EQ(cpu.gpr[2], s.v0) << "a0=" << s.a0;
    EXPECT_EQ(cpu.pc, 0u);
    EXPECT_EQ(g_pc0_reason, 3u);
  }
}

TEST_F(SyscallTest, OtherCallsEnterTheKernelVector) {
  struct Case {
    u32 sr_before, sr_after;
    const char *ran;
  };
  put_ram_word(0x80, 0x3C1A0000u); // a handler stub is installed
  // Entry shifts the low six SR bits left by two: 0x405 has 0x05 there and becomes 0x414, 0x401
  // becomes 0x404. Bit 22 (BEV) picks the vector in boot ROM. In the cause register the old code,
  // 0x7C in 0x8000047C, is replaced by 8 << 2 = 0x20.
  for (Case c : {Case{0x00000405u, 0x00000414u, "r"}, Case{0x00400401u, 0x00400404u, "b"}}) {
    s_log.clear();
    sr() = c.sr_before;
    cpu.cop0[13] = 0x8000047Cu;
    cpu.gpr[4] = 7;
    cpu.pc = 0x80012340u;
    EXPECT_EQ(psx_syscall(&cpu, 0), 1);
    EXPECT_EQ(cpu.cop0[14], 0x80012340u) << "EPC is the SYSCALL's address";
    EXPECT_EQ(cpu.cop0[13], 0x80000420u) << "exception code 8, other bits kept";
    EXPECT_EQ(sr(), c.sr_after) << "the interrupt stack is pushed";
    EXPECT_EQ(s_log, c.ran) << "0x80000080, or 0xBFC00180 under BEV";
  }
}

// Each runs in a child that must halt.
void syscall_without_handler(CPUState *cpu) {
  cpu->gpr[4] = 9;
  cpu->pc = 0x80001000u;
  psx_syscall(cpu, 0);
}
void break_trap(CPUState *cpu) { psx_break(cpu, 7, 0x80010010u); }
void overflow_trap(CPUState *cpu) {
  cpu->pc = 0x80010020u;
  psx_arith_overflow(cpu);
}
void address_error(CPUState *cpu) {
  // Twelve words, 0x100 to 0x10B: the report lists the first eleven as the table, [10] being
  // 0x10A, and the twelfth, 0x10B, as the mask.
  for (u32 i = 0; i < 12; ++i) cpu->write_word(0x800DFEE0u + 4 * i, 0x100u + i);
  cpu->gpr[16] = 0x16;
  psx_unaligned_access(cpu, 0x80020001u, 0xBFC00400u);
}
void misaligned_dispatch(CPUState *cpu) {
  cpu->write_word(0x80040000u, 0x80010002u);
  psx_unknown_dispatch(cpu, 0x80010002u, 0x10002u);
}
void unknown_without_stub(CPUState *cpu) {
  cpu->gpr[31] = 0x80011110u;
  cpu->gpr[4] = 0xA0u;
  cpu->write_word(0x80100000u, 0xFFFFFFFFu); // erased memory: not code, so nothing interprets it
  psx_dispatch(cpu, 0x80100000u);
}

TEST_F(SyscallTest, FatalTrapsWriteTheirReportAndExitWithOne) {
  struct Case {
    const char *name;
    void (*body)(CPUState *);
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"SYSCALL without handler", syscall_without_handler, {"SYSCALL 9 with no handler @ PC=0x80001000"}},
      {"BREAK", break_trap, {"BREAK @ PC=0x80010010, code=0x00007"}},
      {"overflow", overflow_trap, {"OVERFLOW @ PC=0x80010020"}},
      {"address error",
       address_error,
       {"ADEL: addr=0x80020001 PC=0xBFC00400", "(hit #1)\n  Callback table at 0x800DFEE0: [0]=0x00000100",
        " [10]=0x0000010A\n  Mask=0x0000010B s0=0x00000016"}},
      {"misaligned dispatch",
       misaligned_dispatch,
       {"DISPATCH FATAL: misaligned target 0x80010002\n  aligned form: 0x80010000\n  physical:     0x00010002",
        "dispatch_tail (last 0 of 0):", "RAM scan for 0x80010002:\n    RAM[0x80040000] = 0x80010002",
        "RAM scan for 0x80010000:\n    (not found in 2MB PSX RAM)"}},
      {"unknown address, fail-fast on",
       unknown_without_stub,
       {"FAIL-FAST unknown dispatch: addr=0x80100000 phys=0x00100000 ra=0x80011110 a0=0x000000A0"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Halt h = run_to_halt(c.body, &cpu);
    EXPECT_EQ(h.exit_code, 1);
    EXPECT_THAT(h.err, HasSubstr("FATAL: " + c.texts[0].substr(0, 24)));
    for (const std::string &t : c.texts) {
      EXPECT_THAT(h.crash_file, HasSubstr(t));
      EXPECT_THAT(h.err, HasSubstr(t));
    }
    EXPECT_EQ(h.crash_file.back(), '\n');
  }
}

std::string s_victim;

// Another user's logs/ folder with their link to a file of ours in it.
void crash_into_their_logs(CPUState *) {
  constexpr uid_t kOther = 12345;
  // lchown changes the owner of the link itself, where chown would follow it to the victim file.
  // Exit code 97 keeps a failed preparation apart from the 1 of a halt.
  if (mkdir("logs", 0755) != 0 || chown("logs", kOther, kOther) != 0 ||
      symlink(s_victim.c_str(), "logs/psx_crash.txt") != 0 || lchown("logs/psx_crash.txt", kOther, kOther) != 0)
    _exit(97);
  plat_diag_dir_set("logs");
  trap_crash("BREAK @ PC=0x80010010");
}

// The crash note is written by the program run as root, so nothing another
// user prepared may steer it onto a file of root's.
TEST_F(SyscallTest, TheCrashNoteIsNotWrittenThroughAnotherUsersFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "faking another user's folder needs root";
  psx_test::TempDir dir;
  s_victim = (dir / "card1.mcd").string();
  psx_test::write_file(s_victim, "precious");
  Halt h = run_to_halt(crash_into_their_logs, &cpu);
  EXPECT_EQ(h.exit_code, 1);
  EXPECT_EQ(psx_test::read_file(s_victim), "precious");
  EXPECT_THAT(h.err, HasSubstr("vantrelix: logs belongs to another user"));
  EXPECT_THAT(h.err, HasSubstr("FATAL: BREAK @ PC=0x80010010"));
}

class UnknownDispatchTest : public SyscallTest {
 protected:
  void put_code(u32 at, std::initializer_list<u32> words) {
    for (u32 w : words) put_ram_word(at, w), at += 4;
  }
};

TEST_F(UnknownDispatchTest, SmallRamTrampolinesAreFollowed) {
  struct Case {
    const char *name;
    std::vector<u32> code;
    u32 target;
  };
  cpu.gpr[9] = 0x80023450u; // t1
  cpu.gpr[10] = 2;          // t2: jump-table index
  // The table case in numbers: LUI and ADDIU give 0x80060008, the shifted index adds 8 and the
  // LW's offset another 8, so the target is read from 0x60018.
  put_ram_word(0x60008 + 4 * 2 + 8, 0x80077770u); // base + 4 * t2 + the LW's offset
  // The LUI/ORI case uses 0xF000 because ORI does not extend the sign: an ADDIU with the same bits
  // would give 0x8000F000. In the J case the field 0x4000 times four is 0x10000, with the top bits
  // taken from the current pc.
  const Case cases[] = {
      {"lui/addiu/jr", {0x3C088001u, 0x25082345u, 0x01000008u}, 0x80012345u},
      {"lui/ori/jr", {0x3C088001u, 0x3508F000u, 0x01000008u}, 0x8001F000u},
      {"jr t1", {0x01200008u}, 0x80023450u},
      {"j", {0x08004000u}, 0x80010000u},
      {"addiu/jr", {0x2408FFF0u, 0x01000008u, 0x00000000u}, 0xFFFFFFF0u},
      {"jump table, jr after a nop",
       {0x3C088006u, 0x25080008u, 0x000A5880u, 0x010B4021u, 0x8D080008u, 0x00000000u, 0x01000008u},
       0x80077770u},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears all eight words, as the table case fills seven and a shorter stub must not be
    // followed by leftovers of the one before.
    for (u32 i = 0; i < 8; ++i) put_ram_word(0x100000 + 4 * i, 0);
    u32 at = 0x100000;
    for (u32 w : c.code) put_ram_word(at, w), at += 4;
    psx_unknown_dispatch(&cpu, 0x80100000u, 0x100000u);
    EXPECT_EQ(cpu.pc, c.target);
  }
}

TEST_F(UnknownDispatchTest, AnAddiuInTheDelaySlotIsPerformed) {
  // ADDIU t0 = 0x100, JR t0, then ADDIU a1 = 0x7777 behind the jump. MIPS executes that slot
  // before the target, so following the jump alone would lose a1.
  put_code(0x100000, {0x24080100u, 0x01000008u, 0x24057777u});
  psx_unknown_dispatch(&cpu, 0x80100000u, 0x100000u);
  EXPECT_EQ(cpu.pc, 0x100u);
  EXPECT_EQ(cpu.gpr[5], 0x7777u);
}

// A jump to itself ("halt here") with no interrupt able to come would spin
// for ever: the run stops with a report naming the address.
struct SelfJumpCase {
  const char *name;
  u32 word, sr, mask;
};
SelfJumpCase s_self_jump;
void self_jump_without_interrupts(CPUState *cpu) {
  cpu->write_word(0x80100000u, s_self_jump.word);
  cpu->write_word(0x80100004u, 0);
  cpu->gpr[9] = 0x80100000u; // t1, for jr
  cpu->cop0[12] = s_self_jump.sr;
  g_i_mask = s_self_jump.mask;
  psx_unknown_dispatch(cpu, 0x80100000u, 0x100000u);
}

TEST_F(UnknownDispatchTest, AJumpToItselfThatNoInterruptCanLeaveStopsTheRun) {
  // An interrupt needs three things at once: SR bit 0, the line's bit 10 in SR, and a source
  // enabled in I_MASK. Each of the first three rows takes away one, the last row both SR bits. The
  // J word 0x08040000 has the field 0x40000, times four 0x100000, which is its own address.
  const SelfJumpCase cases[] = {
      {"j self, interrupts disabled", 0x08040000u, 0x400u, 1},
      {"j self, the interrupt line masked in SR", 0x08040000u, 0x001u, 1},
      {"j self, I_MASK empty", 0x08040000u, 0x401u, 0},
      {"jr t1 naming itself, interrupts disabled", 0x01200008u, 0, 1},
  };
  for (const SelfJumpCase &c : cases) {
    SCOPED_TRACE(c.name);
    s_self_jump = c;
    Halt h = run_to_halt(self_jump_without_interrupts, &cpu);
    EXPECT_EQ(h.exit_code, 1);
    EXPECT_THAT(h.err, HasSubstr("guest halted: the code at 0x80100000 jumps to itself and no interrupt can take "
                                 "it out"));
    EXPECT_THAT(h.crash_file, HasSubstr("jumps to itself"));
  }
}

// Stubs that lead round in a circle, of any length and kind, make no
// progress either: run through the dispatch loop with no interrupt able to
// come, the run stops naming them. Below the overlay floor and outside the
// game text, nothing interprets these words.
struct StubLoopCase {
  const char *name;
  std::vector<std::vector<u32>> stubs; // at 0x80060000, 0x80060010, ...
  const char *named;
};
const StubLoopCase *s_stub_loop;
void stub_loop_without_interrupts(CPUState *cpu) {
  for (size_t i = 0; i < s_stub_loop->stubs.size(); ++i)
    for (size_t k = 0; k < s_stub_loop->stubs[i].size(); ++k)
      cpu->write_word(0x80060000u + 0x10u * (u32)i + 4u * (u32)k, s_stub_loop->stubs[i][k]);
  cpu->gpr[9] = 0x80060020u; // t1, for jr
  cpu->cop0[12] = 0;
  g_i_mask = 1;
  psx_dispatch(cpu, 0x80060000u);
}

// j to stub n (at 0x80060000 + 0x10 n).
u32 j_stub(u32 n) { return 0x08018000u + 4u * n; }

TEST_F(UnknownDispatchTest, StubsJumpingRoundInACircleThatNoInterruptCanLeaveStopTheRun) {
  std::vector<std::vector<u32>> ten;
  for (u32 n = 0; n < 10; ++n) ten.push_back({j_stub((n + 1) % 10), 0});
  // In the mixed case each stub finds its target another way: LUI/ORI build 0x80060010, t1 holds
  // 0x80060020 and J goes back to the first. With ten stubs the report names eight and gives the
  // count; the pattern leaves open where in the circle it starts.
  const StubLoopCase cases[] = {
      {"two jumps", {{j_stub(1), 0}, {j_stub(0), 0}}, "the code at 0x80060000, 0x80060010 jumps round in a circle"},
      {"lui/ori/jr, jr t1 and j",
       {{0x3C088006u, 0x35080010u, 0x01000008u, 0}, {0x01200008u, 0}, {j_stub(0), 0}},
       "the code at 0x80060000, 0x80060010, 0x80060020 jumps round in a circle"},
      {"ten jumps, eight of them named", ten,
       "the code at (0x800600[0-9]0, ){7}0x800600[0-9]0 \\(10 in all\\) jumps round in a circle"},
  };
  for (const StubLoopCase &c : cases) {
    SCOPED_TRACE(c.name);
    s_stub_loop = &c;
    Halt h = run_to_halt(stub_loop_without_interrupts, &cpu);
    EXPECT_EQ(h.exit_code, 1);
    EXPECT_THAT(h.err, ContainsRegex(std::string("guest halted: ") + c.named + " and no interrupt can take it out"));
    EXPECT_THAT(h.crash_file, ContainsRegex(c.named));
  }
}

// A stub met again with other registers is no circle: the second pass
// through the jr goes somewhere else.
void stub_met_again_with_other_registers(CPUState *cpu) {
  // The path: 0x6000 goes to 0x6010 through t1; there t0 becomes 0x6000 and the slot sets t1 to
  // 0x6020; the second visit to 0x6000 therefore leaves for 0x6020, whose JR ra ends the chain at
  // 0. Exit code 0 means that path was completed, where a circle report would end with 1.
  cpu->write_word(0x6000u, 0x01200008u); // jr t1
  cpu->write_word(0x6010u, 0x24086000u); // addiu t0, zero, 0x6000
  cpu->write_word(0x6014u, 0x01000008u); // jr t0
  cpu->write_word(0x6018u, 0x24096020u); // addiu t1, zero, 0x6020 (the slot)
  cpu->write_word(0x6020u, 0x03E00008u); // jr ra
  cpu->gpr[9] = 0x6010u;
  cpu->gpr[31] = 0;
  cpu->cop0[12] = 0;
  psx_dispatch(cpu, 0x6000u);
  _exit(cpu->pc == 0 && cpu->gpr[9] == 0x6020u ? 0 : 3);
}

TEST_F(UnknownDispatchTest, AStubMetAgainWithOtherRegistersIsNoCircle) {
  EXPECT_EQ(run_to_halt(stub_met_again_with_other_registers, &cpu).exit_code, 0);
}

// A transfer still moving may rewrite what the loop reads: it waits for it,
// guest time going on, rather than stopping.
u32 a_transfer_moves(u32 mask) { return (mask & 8u) ? 1000u : 0xFFFFFFFFu; }

void stub_circle_while_a_transfer_moves(CPUState *cpu) {
  // A copy of the installed devices with one hook replaced. What gets installed is the address of
  // this local, so the function has to end in _exit rather than return.
  PsxIrqDevices moving = *g_irq_devices;
  moving.dma_cycles_to_irq = a_transfer_moves;
  interrupts_devices_install(&moving);
  cpu->write_word(0x80060000u, j_stub(1));
  cpu->write_word(0x80060010u, j_stub(0));
  cpu->cop0[12] = 0;
  g_i_mask = 0;
  const u64 before = psx_get_cycle_count();
  u32 pc = 0x80060000u;
  // The circle has no end, so the hops are made by hand and limited to 64 instead of using
  // psx_dispatch. Interrupts are off in SR and I_MASK, so only the pending transfer keeps the run
  // from being stopped.
  for (int hop = 0; hop < 64; ++hop) {
    psx_unknown_dispatch(cpu, pc, pc & 0x1FFFFFFFu);
    pc = cpu->pc;
  }
  const bool in_loop = pc == 0x80060000u || pc == 0x80060010u;
  _exit(in_loop && psx_get_cycle_count() - before >= 2u ? 0 : 3);
}

TEST_F(UnknownDispatchTest, AStubCircleWaitsForATransferStillMoving) {
  EXPECT_EQ(run_to_halt(stub_circle_while_a_transfer_moves, &cpu).exit_code, 0);
}

TEST_F(UnknownDispatchTest, NothingToRunStopsWithPcZero) {
  struct Case {
    u32 address, key, reason;
  };
  // Address 0 records reason 4, while 0xE10 ends with the 0 set before the call. The nonzero
  // starting pc shows that pc is really cleared.
  for (Case c : {Case{0, 0, 4}, Case{0x80000E10u, 0xE10u, 0}}) {
    g_pc0_reason = 0;
    cpu.pc = 0x12345678u;
    psx_unknown_dispatch(&cpu, c.address, c.key);
    EXPECT_EQ(cpu.pc, 0u);
    EXPECT_EQ(g_pc0_reason, c.reason);
  }
}

TEST_F(UnknownDispatchTest, TheSentinelOutsideAnExceptionIsCountedAndFollowed) {
  // A J with field 0x4000 at the sentinel's physical address 0x48: the visit is counted, yet the
  // stub there is still followed to 0x80010000.
  put_code(0x48, {0x08004000u});
  const u64 before = g_sentinel_reach_traps;
  psx_unknown_dispatch(&cpu, PSX_EXC_SENTINEL, 0x48u);
  EXPECT_EQ(g_sentinel_reach_traps, before + 1);
  EXPECT_EQ(cpu.pc, 0x80010000u);
}

TEST_F(UnknownDispatchTest, WithFailFastOffTheChainStops) {
  expect_in_fresh_process("PSX_FAIL_FAST_UNKNOWN_DISPATCH", "0", [this] {
    cpu.gpr[4] = 0;
    // With fail-fast on, an unknown address halts the process; with the variable at 0 the chain
    // ends in pc 0 with reason 4, and the nesting depth must be back at 0.
    psx_dispatch(&cpu, 0x80100000u); // no row, no stub
    return cpu.pc == 0 && g_pc0_reason == 4 && g_psx_dispatch_depth == 0;
  });
}

TEST(Dispatchable, OnlyZeroAndTheSentinelAreNot) {
  EXPECT_FALSE(psx_is_dispatchable(0));
  EXPECT_FALSE(psx_is_dispatchable(0x80000048u));
  // Same physical address as the sentinel, so the comparison must be made on the full address.
  EXPECT_TRUE(psx_is_dispatchable(0x00000048u));
  EXPECT_TRUE(psx_is_dispatchable(0xBFC00000u));
}

// Sites 1 to 16 take a slot each, and the 17th is added to the home slot's count without replacing
// its ra or guest_sp. One more hit on 2048 makes a tie at 2. The figures need a ledger that no
// earlier bail in this process has touched.
TEST(BailLedger, SeventeenSitesOnOneHomeSlotShareIt) {
  // ra multiples of 1024 with wild pc 0 all hash to slot 0.
  for (u32 k = 1; k <= 17; ++k) psx_bail_record(1024u * k, 0, 0x801FFF00u, 0x801FFE00u + k);
  psx_bail_record(2048u, 0, 0, 0);
  u32 ra = 0, pc = 1, site_sp = 0, guest_sp = 0, unique = 0;
  u64 count = 0;
  psx_bail_ledger_top(&ra, &pc, &site_sp, &guest_sp, &count, &unique);
  EXPECT_EQ(unique, 16u) << "the 17th site found no slot of its own";
  EXPECT_EQ(count, 2u) << "the home slot counts its own site and the 17th";
  EXPECT_EQ(ra, 1024u) << "the first slot wins a tie with 2048's";
  EXPECT_EQ(pc, 0u);
  EXPECT_EQ(guest_sp, 0x801FFE01u);
  EXPECT_EQ(g_bail_first_site_ra, 1024u);
  psx_bail_ledger_top(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(SyscallTest, TheRaTripwireLatchesOnlyTheFirstCallWithRaOne) {
  PsxRaTrip trip = {};
  struct Call {
    u32 ra, a, b, c;
  };
  // Neither ra other than 1 nor a equal to 1 arms it; the first real hit wins.
  const Call calls[] = {{0x80010000u, 5, 6, 7}, {1, 1, 2, 3}, {1, 9, 10, 11}, {1, 12, 13, 14}};
  // In turn: ra 0x80010000 is ignored, a = 1 is ignored, a = 9 latches with sp 0x801FFF00 + 9, and
  // a = 12 comes too late to change it.
  for (const Call &k : calls) {
    cpu.gpr[31] = k.ra;
    cpu.gpr[29] = 0x801FFF00u + k.a;
    psx_ra_tripwire(&cpu, k.a, k.b, k.c);
    if (k.a == 5 || k.a == 1) { EXPECT_EQ(psx_ra_tripwire_get(&trip), 0) << "a=" << k.a; }
  }
  ASSERT_EQ(psx_ra_tripwire_get(&trip), 1);
  EXPECT_EQ(trip.a, 9u);
  EXPECT_EQ(trip.b, 10u);
  EXPECT_EQ(trip.c, 11u);
  EXPECT_EQ(trip.sp, 0x801FFF09u);
  EXPECT_EQ(trip.in_exc, 0u);
}

} // namespace
} // namespace core_test
