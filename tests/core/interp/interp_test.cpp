// The interpreter on small assembled programs: load delay, division,
// address errors, refusals, COP0 and RAM-mirror fetches.
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/pgxp.h"
#include "tests/core/interp/interp_fixture.h"

namespace core_test {
namespace {

using Interp = InterpTest;

TEST_F(Interp, KernelLoadsAreDelayedByOneInstructionGameLoadsAreNot) {
  struct Case {
    u32 at;
    // In kernel code the instruction after the load still copies the old 0x1111 to t1; at a game
    // address it already gets the loaded word. The copy into t2 comes one instruction later and
    // sees the new value in both cases.
    u32 want_t1;
  } cases[] = {{0x80001000u, 0x1111u}, {0x80100000u, 0xCAFEF00Du}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.at);
    const u32 end = load_program("load_delay.s", c.at);
    put_word(0x80002000u, 0xCAFEF00Du);
    cpu.gpr[4] = 0x80002000u;
    cpu.gpr[8] = 0x1111u;
    EXPECT_EQ(interp_run_to(&cpu, c.at, end, 100), 3u);
    EXPECT_EQ(cpu.gpr[9], c.want_t1);
    EXPECT_EQ(cpu.gpr[10], 0xCAFEF00Du);
    EXPECT_EQ(cpu.gpr[8], 0xCAFEF00Du);
  }
}

// A delay slot that writes the load's register writes it last: the loaded
// value is lost (translated kernel code does the same).
TEST_F(Interp, ADelaySlotThatWritesTheLoadedRegisterKeepsItsOwnValue) {
  const u32 end = load_program("load_lost.s", 0x80001000u);
  put_word(0x80002000u, 0xCAFEF00Du);
  cpu.gpr[4] = 0x80002000u;
  // The starting values make the slots' inputs visible: 0x1116 is 0x1111 + 5 and 0x4444 is twice
  // 0x2222, so both slots worked on what the registers held before their loads took effect.
  cpu.gpr[8] = 0x1111u;
  cpu.gpr[11] = 0x2222u;
  EXPECT_EQ(interp_run_to(&cpu, 0x80001000u, end, 100), 6u);
  EXPECT_EQ(cpu.gpr[8], 0x1116u) << "the slot's own result";
  EXPECT_EQ(cpu.gpr[9], 0x1116u);
  EXPECT_EQ(cpu.gpr[12], 0x4444u) << "a slot that only reads sees the old value";
  EXPECT_EQ(cpu.gpr[11], 0xCAFEF00Du);
  EXPECT_EQ(cpu.gpr[13], 0xCAFEF00Du);
}

TEST_F(Interp, ALoadFromKernelRamIsInPlaceAfterTheRunEvenWhenItEndsInTheSlot) {
  load_program("load_delay.s", 0x80001000u);
  put_word(0x80002000u, 0x77u);
  cpu.gpr[4] = 0x80002000u;
  cpu.gpr[8] = 1u;
  // The stop address is one instruction in, so the run ends while the load is still waiting for
  // its slot to pass.
  interp_run_to(&cpu, 0x80001000u, 0x80001004u, 100);
  EXPECT_EQ(cpu.gpr[8], 0x77u) << "a run's end commits the pending load";
}

// The smallest integer divided by -1 has no 32-bit quotient: the result wraps to 0x80000000 with
// remainder 0, and Cause staying 0 shows that nothing was raised.
TEST_F(Interp, SignedDivisionOverflowWrapsWithoutException) {
  const u32 end = load_program("div_overflow.s", 0x80100000u);
  cpu.cop0[13] = 0;
  EXPECT_EQ(interp_run_to(&cpu, 0x80100000u, end, 100), 5u);
  EXPECT_EQ(cpu.gpr[10], 0x80000000u);
  EXPECT_EQ(cpu.gpr[11], 0u);
  EXPECT_EQ(cpu.cop0[13], 0u);
}

TEST_F(Interp, AMisalignedAccessTakesAnAddressErrorAndLeavesMemoryAndRegisterAlone) {
  struct Case {
    const char *program;
    u32 bad_address, code;
  } cases[] = {{"store_odd.s", 0x80003001u, 5u}, {"load_odd.s", 0x80003002u, 4u}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    load_program(c.program, 0x80100000u);
    cpu.gpr[4] = 0x80003000u;
    put_word(0x80003000u, 0xAAAAAAAAu);
    put_word(0x80003004u, 0xBBBBBBBBu);
    cpu.cop0[12] = 0x0000000Du; // IEc 1, KUc 0, IEp 1
    // Cause starts with the branch-delay bit and another code set, so the checks below pass only
    // if the exception writes both fields.
    cpu.cop0[13] = 0x80000000u | (9u << 2);
    const u32 access_pc = 0x80100008u; // li expands to lui + ori
    interp_run_to(&cpu, 0x80100000u, 0x80000080u, 100);
    EXPECT_EQ(cpu.pc, 0x80000080u);
    EXPECT_EQ((cpu.cop0[13] >> 2) & 31, c.code);
    EXPECT_EQ(cpu.cop0[13] & 0x80000000u, 0u) << "branch-delay bit cleared";
    EXPECT_EQ(cpu.cop0[14], access_pc);
    EXPECT_EQ(cpu.cop0[8], c.bad_address);
    // The low six bits move up by two and the current pair becomes 0: 001101 turns into 110100,
    // which is 0x34.
    EXPECT_EQ(cpu.cop0[12] & 0x3Fu, 0x34u) << "KU/IE stack pushed";
    EXPECT_EQ(cpu.gpr[8], 0x12345678u);
    EXPECT_EQ(word(0x80003000u), 0xAAAAAAAAu);
    EXPECT_EQ(word(0x80003004u), 0xBBBBBBBBu);

    cpu.cop0[12] = 1u << 22;
    interp_run_to(&cpu, 0x80100000u, 0xBFC00180u, 100);
    EXPECT_EQ(cpu.pc, 0xBFC00180u) << "the boot vector while BEV is set";
  }
}

TEST_F(Interp, AControlTransferInADelaySlotIsRefused) {
  load_program("jr_in_slot.s", 0x80100000u);
  // RA differs from the outer branch's target, so the final pc tells which of the two transfers
  // took effect. The stop address 0 is not met; the refusal ends the run.
  cpu.gpr[31] = 0x80104000u;
  interp_run_to(&cpu, 0x80100000u, 0, 100);
  EXPECT_EQ(g_unsupported_seen, 1);
  ASSERT_NE(g_unsupported_reason, nullptr);
  EXPECT_STREQ(g_unsupported_reason, "control-transfer in delay slot");
  EXPECT_EQ(g_unsupported_pc, 0x80100004u);
  EXPECT_EQ(cpu.pc, 0x8010000Cu) << "the branch's target is set";
}

TEST_F(Interp, RefusedInstructionsNameTheirReason) {
  const struct {
    u32 word;
    const char *reason;
  } cases[] = {
      {0x44000000u, "primary opcode"}, // COP1
      {0x04020000u, "REGIMM rt"},
      {0x00000001u, "SPECIAL funct"},
      {0x42000001u, "COP0 op"},        // TLBR
      {0x48200000u, "COP2 op"},        // rs 1
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    // The seen flag is cleared for each word so that it shows this refusal, while the abort
    // counter keeps growing and is compared with its value just before.
    g_unsupported_seen = 0;
    const u64 aborts = g_dirty_ram_aborts;
    u32 next = 0;
    EXPECT_EQ(exec_one_fetched(&cpu, 0x80100000u, c.word, &next), 1);
    EXPECT_EQ(g_unsupported_seen, 1);
    EXPECT_STREQ(g_unsupported_reason, c.reason);
    EXPECT_EQ(g_unsupported_insn, c.word);
    EXPECT_EQ(g_dirty_ram_aborts, aborts + 1);
  }
}

TEST_F(Interp, EnablingASoftwareInterruptDeliversItBeforeTheNextInstruction) {
  static u32 t5_at_entry, epc_at_entry;
  FixtureKernel::body = [](CPUState *cpu) {
    t5_at_entry = cpu->gpr[13];
    epc_at_entry = cpu->cop0[14];
    // Both software request bits are dropped before returning; left set, the request would still
    // be pending once interrupts are enabled again.
    cpu->cop0[13] &= ~0x300u;
    FixtureKernel::kernel_return(cpu);
  };
  const u32 end = load_program("soft_irq.s", 0x80100000u);
  cpu.gpr[13] = 0;
  cpu.cop0[12] = 0;
  interp_run_to(&cpu, 0x80100000u, end, 100);
  EXPECT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(t5_at_entry, 0u);
  EXPECT_EQ(epc_at_entry, end - 4) << "resumes at the instruction after the MTC0";
  EXPECT_EQ(cpu.gpr[13], 1u);
}

TEST_F(Interp, FetchesAtRamMirrorsStayInsideTheArray) {
  const u32 end = load_program("div_overflow.s", 0x80001000u);
  // RAM is 2 MiB and repeats: 0x601000 is 0x1000 plus three times 0x200000, and 0x7FFFFC folds to
  // the last word, 0x1FFFFC.
  EXPECT_EQ(fetch_word(0x601000u), fetch_word(0x1000u));
  EXPECT_EQ(fetch_word(0x7FFFFCu), fetch_word(0x1FFFFCu));
  EXPECT_EQ(fetch_word(0x1F801810u), 0xFFFFFFFFu) << "no fetch from the I/O ports";
  EXPECT_EQ(interp_run_to(&cpu, 0x80601000u, end + 0x600000u, 100), 5u);
  EXPECT_EQ(cpu.gpr[10], 0x80000000u);
  EXPECT_EQ(g_dirty_ram_exec_pc_bitmap[0x1000u >> 7], 0u) << "mirror pcs are not marked as RAM code";
}

// The precise position of a screen word follows it through interpreted
// loads, moves, stores and MTC2, and a product is not mistaken for it.
TEST_F(Interp, PreciseVerticesFollowInterpretedCode) {
  constexpr u32 kFrom = 0x80010000u, kTo = 0x80010010u;
  // The packed word has Y 4 in its upper half and X 3 in its lower. The precise values agree with
  // it in their whole parts: 0x38000 / 0x10000 is 3.5 and 0x48000 / 0x10000 is 4.5.
  constexpr u32 raw = (4u << 16) | 3u, x = 0x38000u, y = 0x48000u;
  ASSERT_EQ(pgxp_set_enabled(1), 1);
  pgxp_test_seed_gte_sxy(2, raw, (s32)x, (s32)y, 9, 1);
  // GTE data register 14 is the SXY slot 2 seeded above, so the seed must come first. RAM gets the
  // same raw word next, because a lookup takes the address together with the word found there.
  gte_precision_store_word(kFrom, 14);
  put_word(kFrom, raw);
  const u32 end = load_program("pgxp_flow.s", 0x80100000u);
  cpu.gpr[4] = kFrom;
  cpu.gpr[5] = kTo;
  interp_run_to(&cpu, 0x80100000u, end, 100);
  s32 px = 0, py = 0, pz = 0;
  EXPECT_EQ(pgxp_load_precise_word(kTo, raw, &px, &py, &pz), 1);
  EXPECT_EQ(px, (s32)x);
  EXPECT_EQ(py, (s32)y);
  int valid = 0;
  pgxp_test_get_gte_sxy(0, nullptr, &px, &py, nullptr, &valid);
  EXPECT_TRUE(valid) << "MTC2 carried the position into SXY0";
  EXPECT_EQ(px, (s32)x);
  EXPECT_EQ(pgxp_load_precise_word(kTo + 4, cpu.read_word(kTo + 4), &px, &py, &pz), 0);
  pgxp_set_enabled(0);
}

// A watch on guest stores names the instruction that wrote: a GTE store
// too, not the CPU store before it.
TEST_F(Interp, AGteStoreRecordsItsOwnPc) {
  const u32 end = load_program("store_pcs.s", 0x80100000u);
  cpu.gpr[4] = 0x80003000u;
  cpu.gpr[8] = 0x11223344u;
  cpu.cop0[12] |= 0x40000000u; // COP2 usable
  g_debug_last_store_pc = 0;
  interp_run_to(&cpu, 0x80100000u, end, 100);
  EXPECT_EQ(word(0x80003000u), 0x11223344u);
  EXPECT_EQ(g_debug_last_store_pc, 0x80100004u);
}

// LWC2 into each data register in turn, then SWC2 of each, word n loaded as
// 0x80008000 + n * 0x10001. The read rules give the widths; SXYP pushes,
// IRGB replaces IR1-IR3, ORGB and LZCR keep nothing.
TEST_F(Interp, GteDataRegistersThroughLoadsAndStores) {
  constexpr u32 kIn = 0x80003000u, kOut = kIn + 0x100u;
  for (u32 n = 0; n < 32; ++n) put_word(kIn + 4 * n, 0x80008000u + n * 0x10001u);
  const u32 end = load_program("gte_transfers.s", 0x80100000u);
  cpu.gpr[4] = kIn;
  cpu.cop0[12] |= 0x40000000u; // COP2 usable
  interp_run_to(&cpu, 0x80100000u, end, 100);
  // Registers 12 to 14 first take words 12 to 14; the write to 15 then shifts them, leaving words
  // 13, 14 and 15, with 15 reading the newest. ORGB packs IR1 back, 0xE00 >> 7 = 0x1C, and LZCR
  // counts the single leading one of 0x801E801E.
  const u32 expect[32] = {
      0x80008000, 0xFFFF8001, 0x80028002, 0xFFFF8003, 0x80048004, 0xFFFF8005, 0x80068006, 0x00008007,
      0xFFFF8008, 0x00000E00, 0x00000000, 0x00000000, // IRGB 0x1C: IR1 28 << 7, IR2 and IR3 0
      0x800D800D, 0x800E800E, 0x800F800F, 0x800F800F, // pushed by SXYP
      0x00008010, 0x00008011, 0x00008012, 0x00008013, 0x80148014, 0x80158015, 0x80168016, 0x80178017,
      0x80188018, 0x80198019, 0x801A801A, 0x801B801B, 0x0000001C, 0x0000001C, 0x801E801E, 1,
  };
  for (u32 n = 0; n < 32; ++n) EXPECT_EQ(word(kOut + 4 * n), expect[n]) << "register " << n;
}

TEST_F(Interp, InterpretedInstructionsAreMarkedAsExecuted) {
  load_program("div_overflow.s", 0x80100000u);
  interp_run_to(&cpu, 0x80100000u, 0x80100008u, 100);
  // One bitmap word covers 128 bytes, 32 instructions, so the two that ran set bits 0 and 1. The
  // page bitmap has a bit for each 4 KiB page, 32 to a word: page 0x100 is bit 0 of word 8.
  EXPECT_EQ(g_dirty_ram_exec_pc_bitmap[0x100000u >> 7], 0x3u);
  EXPECT_EQ(g_dirty_ram_exec_page_bitmap[0x100000u >> 17], 1u);
  cpu.write_word(0x80100800u, 0);
  EXPECT_EQ(g_dirty_ram_exec_pc_bitmap[0x100000u >> 7], 0u) << "a store into the page drops the marks";
}

TEST_F(Interp, AWordIsDecodedAfreshWhenItChangesOrAnotherPcTakesItsSlot) {
  struct Case {
    u32 at, word, v0;
  } cases[] = {
      {0x80100000u, 0x24020001u, 1u}, // addiu v0, zero, 1
      {0x80100000u, 0x24020002u, 2u}, // rewritten in place
      {0x80104000u, 0x34020003u, 3u}, // ori v0, zero, 3: same slot 16 KiB on
      {0x80100000u, 0x24020002u, 2u}, // the first pc again
  };
  // The order of the cases matters: the second reuses a pc with a new word, and the third and
  // fourth move between two pcs 0x4000 apart that share a slot, so a stale entry would give the
  // previous v0.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.at);
    put_word(c.at, c.word);
    cpu.gpr[2] = 0;
    EXPECT_EQ(interp_run_to(&cpu, c.at, c.at + 4, 10), 1u);
    EXPECT_EQ(cpu.gpr[2], c.v0);
  }
}

TEST_F(Interp, DecodabilityTable) {
  // Support goes by field as well as by opcode: 0x04110000 and 0x04020000 are both REGIMM, with rt
  // 17 accepted and rt 2 not, and 0xE8000000 is SWC2 while the next opcode up is refused.
  const struct {
    u32 word;
    int want;
  } cases[] = {{0x27BDFFF0u, 1}, {0x00000000u, 1}, {0xFFFFFFFFu, 0}, {0xFFFFFFFDu, 0}, {0x0000000Fu, 0},
               {0x04110000u, 1}, {0x04020000u, 0}, {0x44000000u, 0}, {0xE8000000u, 1}, {0xEC000000u, 0}};
  for (const auto &c : cases) EXPECT_EQ(dirty_ram_word_looks_decodable(c.word), c.want) << std::hex << c.word;
}

} // namespace
} // namespace core_test

namespace core_test {
namespace {

// Translated callee at 0x800E0000: v0 = 42, then it returns, moving sp by
// s_sp_moves on the way out.
static u32 s_sp_moves;
static void translated_callee(CPUState *cpu) {
  cpu->gpr[2] = 42;
  cpu->gpr[29] += s_sp_moves;
  cpu->pc = 0;
}
static const PsxCodeRange kCalleeRange[1] = {{0x800E0000u, 0x40u}};
static const PsxGameDispatchEntry kCalleeRow[1] = {{0x800E0000u, 0, 0, 1, translated_callee}};

class InterpCall : public InterpTest {
 protected:
  void SetUp() override {
    InterpTest::SetUp();
    set_game_rows(kCalleeRow, 1, kCalleeRange, 1);
    end = load_program("call_text.s", 0x80100000u);
  }
  void TearDown() override {
    // The flag is global, so a bail raised in one test must not still stand when the next begins.
    g_psx_call_bail = 0;
    InterpTest::TearDown();
  }
  u32 end = 0;
};

TEST_F(InterpCall, AJalIntoIntactTextRunsItsTranslationAndComesBack) {
  s_sp_moves = 0;
  interp_run_to(&cpu, 0x80100000u, end, 100);
  EXPECT_EQ(cpu.gpr[2], 42u);
  EXPECT_EQ(cpu.gpr[14], 1u) << "interpretation went on at the link";
  EXPECT_EQ(cpu.pc, end);
  EXPECT_EQ(g_psx_call_bail, 0);
}

TEST_F(InterpCall, ACalleeThatMovesTheStackStartsABail) {
  // The bail ledger keeps its sites for the whole process: bail in a child.
  expect_in_fresh_process("PSX_MIXED_OWNER", "1", [this] {
    s_sp_moves = 8;
    // An sp 8 higher than at the call means the callee did not come back to its caller's frame;
    // the counter, read here as a baseline, therefore has to rise by exactly one.
    const u64 bails = g_psx_bail_first;
    interp_run_to(&cpu, 0x80100000u, end, 100);
    // Left with the callee's ra, the instruction after the call not run.
    return g_psx_call_bail == 1 && g_psx_bail_first == bails + 1 && cpu.pc == 0x80100008u && cpu.gpr[14] == 0;
  });
}

TEST_F(InterpCall, ModifiedTextIsNotRunNatively) {
  s_sp_moves = 0;
  put_word(0x800E0000u, 0x240F0007u); // the text now holds addiu t7, zero, 7
  put_word(0x800E0004u, 0x03E00008u); // jr ra
  put_word(0x800E0008u, 0);
  // The change is reported by physical address and length, 16 bytes from 0xE0000, which covers the
  // three words written. v0 would be 42 if the old translation had run.
  dirty_ram_mark_executable_range(0xE0000u, 0x10u);
  interp_run_to(&cpu, 0x80100000u, end, 100);
  EXPECT_EQ(cpu.gpr[2], 0u) << "the stale translation did not run";
  EXPECT_EQ(cpu.gpr[15], 7u) << "the new code was interpreted";
  EXPECT_EQ(cpu.gpr[14], 1u);
}

} // namespace
} // namespace core_test
