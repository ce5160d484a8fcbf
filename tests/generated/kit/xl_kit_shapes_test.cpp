// The kit's less common shapes on fixture functions: an alias body with its
// trampolines, SYSCALL and BREAK, and the BIOS alignment checks.
#include "core/dispatch/dispatch.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"
#include "tests/support/guest_harness.h"

#include <string>

// A game function whose computed jump (jr a0) reaches two cases of its
// alias body; both end in the shared block 0x8012F018, v0 += 10; jr ra.
XL_GAME_FN(8012F000, 12, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8012F000);
  XL_BLOCK(8012F000, 2);
  {
    // The target is read before the delay slot runs, so a slot that writes the register could not
    // move the jump.
    const u32 t = GPR(a0);
    STEP(B(a0));
    STEP(0);
    XL_LEAVE(t);
  }
}
#define CASES_8012F000(X, F) X(F, 8012F010) X(F, 8012F020)
#define BODY_8012F000(X, F) X(F, 8012F018)
// The body's resume list goes to this first trampoline alone, so 0x8012F018 gets a single row, and
// a resume there runs func_8012F010 whichever case the jump took.
XL_TRAMPOLINE_FN(8012F000, 8012F010, 12, BODY_8012F000)
XL_TRAMPOLINE_FN(8012F000, 8012F020, 12, XL_NO_RESUMES)
XL_ALIAS_BODY(8012F000) {
  XL_ALIAS_ENTER(8012F000, CASES_8012F000, BODY_8012F000);
  XL_BLOCK(8012F010, 2);
  STEP(B(v0)); GPR(v0) = 1;
  STEP(0);
  XL_GOTO(8012F018);
  XL_BLOCK(8012F018, 2);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(B(v0)); GPR(v0) += 10;
    XL_LEAVE(t);
  }
  // The blocks stand in address order, so this case comes after the shared block and jumps back to
  // it: v0 = 2, then 2 + 10 = 12.
  XL_BLOCK(8012F020, 2);
  STEP(B(v0)); GPR(v0) = 2;
  STEP(0);
  XL_GOTO(8012F018);
}

// syscall; v1 = 7; jr ra; nop
XL_BIOS_FN(1FC00200, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC00200);
  XL_BIOS_BLOCK(BFC00200);
  STEP(0);
  // The function may leave here: v1 = 7 below runs when the call was emulated and is skipped when
  // the exception went to the vector.
  XL_BIOS_SYSCALL(BFC00200);
  STEP(B(v1)); GPR(v1) = 7;
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(0);
    XL_LEAVE(t);
  }
}

// lw v0, 0(a0); sw v0, 0(a1); jr ra; nop
XL_BIOS_FN(1FC00300, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC00300);
  XL_BIOS_BLOCK(BFC00300);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC00300u, GPR(a0), xl_v0, B(a0));
  STEP(B(v0) | B(a1)); xl_bios_sw(cpu, 0xBFC00304u, GPR(a1), GPR(v0));
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(0);
    XL_LEAVE(t);
  }
}

// break 0x123
XL_BIOS_FN(1FC00400, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC00400);
  XL_BIOS_BLOCK(BFC00400);
  STEP(0);
  XL_BREAK(0x123u, BFC00400);
}

XL_FILE(kit_shapes)

namespace {

using psx_test::RunMode;

class KitShapesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The tables are handed over below as bare pointers, so they are static and outlive each test.
    // The check for an empty table keeps a later test from adding the rows a second time.
    static XlSink s;
    static std::vector<PsxGameDispatchEntry> game;
    static std::vector<PsxCodeRange> ranges;
    if (game.empty()) {
      xl_file_kit_shapes(s);
      xl_game_rows_build(s.game, game, ranges);
      std::sort(s.bios.begin(), s.bios.end(), [](auto &a, auto &b) { return a.key < b.key; });
    }
    set_game_rows(game.data(), (u32)game.size(), ranges.data(), (u32)ranges.size());
    set_bios_rows(s.bios.data(), (u32)s.bios.size());
    game_ = &game;
  }
  const std::vector<PsxGameDispatchEntry> *game_ = nullptr;
};

TEST_F(KitShapesTest, TrampolinesHaveTheirCaseRowsAndTheFirstCarriesTheBodyResumes) {
  struct Row {
    u32 address, resume_pc;
    PsxNativeFn fn;
  };
  // The row of an entry has resume_pc 0; the row of a resume point repeats its own address there.
  const Row expected[] = {{0x8012F000u, 0, func_8012F000},
                          {0x8012F010u, 0, func_8012F010},
                          {0x8012F018u, 0x8012F018u, func_8012F010},
                          {0x8012F020u, 0, func_8012F020}};
  ASSERT_EQ(game_->size(), 4u);
  for (u32 i = 0; i < 4; ++i) {
    EXPECT_EQ((*game_)[i].address, expected[i].address) << i;
    EXPECT_EQ((*game_)[i].resume_pc, expected[i].resume_pc) << i;
    EXPECT_EQ((*game_)[i].fn, expected[i].fn) << i;
    EXPECT_EQ((*game_)[i].first_range, 0u) << "one code range: the whole function";
  }
}

TEST_F(KitShapesTest, AComputedJumpRunsItsCaseAndTheBodyKeepsNoExitBookkeeping) {
  for (u32 c : {0x8012F010u, 0x8012F020u}) {
    SCOPED_TRACE(c);
    in_both_modes([&](RunMode mode) {
      // The counter is a global, so it is compared around the call: a level left changed by the
      // jump between functions would carry over into whatever runs next.
      const s32 defer = g_psx_cyc_bb_defer;
      EXPECT_EQ(call(0x8012F000u, {c}), c == 0x8012F010u ? 11u : 12u);
      EXPECT_EQ(g_psx_cyc_bb_defer, defer);
      // Re-entered, the shared block resumes through the first trampoline.
      const u32 last = mode == RunMode::straight ? c : 0x8012F010u;
      EXPECT_EQ(g_psx_last_fn_entry, last) << "the trampoline names its case";
    });
  }
}

TEST_F(KitShapesTest, AnAliasBodyStartsOnlyAtAKnownCaseOrResumePoint) {
  struct Case {
    u32 pc, entry, v0;
  };
  // A resume pc wins; one the body does not know falls back to the entry;
  // with no pc an entry that is no case runs nothing.
  for (Case c : {Case{0x8012F018u, 0x8012F020u, 10u}, Case{0x8012F004u, 0x8012F020u, 12u},
                 Case{0, 0x8012F014u, 5u}, Case{0, 0x8012F018u, 5u}}) {
    // An expected v0 of 5 marks a case where nothing may run: v0 starts at 5 and must stay so, and
    // pc stays 0. The others start from 0, so resuming at 0x8012F018 gives 0 + 10 = 10, while
    // falling back to the case 0x8012F020 gives 2 + 10 = 12.
    cpu.gpr[2] = c.v0 == 5u ? 5u : 0u;
    cpu.gpr[31] = psx_test::kSentinelRa;
    cpu.pc = c.pc;
    psx_alias_body_8012F000(&cpu, c.entry);
    EXPECT_EQ(cpu.gpr[2], c.v0) << std::hex << c.pc << " " << c.entry;
    EXPECT_EQ(cpu.pc, c.v0 == 5u ? 0u : psx_test::kSentinelRa);
  }
}

TEST_F(KitShapesTest, ABiosSyscallGoesOnAfterAnEmulatedCallAndLeavesAfterTheVector) {
  // With a0 = 1 the call is emulated: v0 receives the enable bit set on the next line, the bit is
  // cleared, and the function goes on to v1 = 7 and its return.
  cpu.gpr[4] = 1;
  cpu.cop0[12] = 1;
  cpu.gpr[31] = psx_test::kSentinelRa;
  ReduZERE_func_1FC00200(&cpu);
  EXPECT_EQ(cpu.gpr[2], 1u) << "the old interrupt enable";
  EXPECT_EQ(cpu.cop0[12] & 1u, 0u);
  EXPECT_EQ(cpu.gpr[3], 7u);
  EXPECT_EQ(cpu.pc, psx_test::kSentinelRa);

  put_word(0x80000080u, 0x3C1A0000u);
  stub(0x80000080u, 0, 0, [](CPUState &m, const psx_test::StubCall &) { m.gpr[31] = 0; });
  // Cleared so that the 7 of the first run cannot hide whether the code after the SYSCALL ran
  // again.
  cpu.gpr[3] = 0;
  cpu.gpr[4] = 0x10;
  const s32 defer = g_psx_cyc_bb_defer;
  ReduZERE_func_1FC00200(&cpu);
  EXPECT_EQ(stub_calls(0x80000080u).size(), 1u);
  EXPECT_EQ(cpu.cop0[14], 0xBFC00200u) << "EPC is the SYSCALL";
  // Bits 2 to 6 of the cause register hold the exception code; 8 is a system call.
  EXPECT_EQ((cpu.cop0[13] >> 2) & 31u, 8u);
  EXPECT_EQ(cpu.gpr[3], 0u) << "the function left at the SYSCALL";
  EXPECT_EQ(g_psx_cyc_bb_defer, defer);
}

TEST_F(KitShapesTest, AlignedBiosAccessesRunAndMisalignedOnesOrBreakHalt) {
  put_word(0x1000u, 0x600DF00Du);
  in_both_modes([&](RunMode) {
    call(0xBFC00300u, {0x80001000u, 0x80001010u});
    EXPECT_EQ(word(0x1010u), 0x600DF00Du);
  });
  struct Case {
    u32 fn, a0, a1;
    const char *report;
  };
  // The lambda below captures nothing, so the case reaches it through static storage.
  static Case s_case;
  // The second case loads from an aligned address and then stores to a misaligned one, so the
  // report must name the store's pc, 0xBFC00304, and not the function's entry.
  for (Case c : {Case{0xBFC00300u, 0x80001002u, 0x80001010u, "addr=0x80001002 PC=0xBFC00300"},
                 Case{0xBFC00300u, 0x80001000u, 0x80001011u, "addr=0x80001011 PC=0xBFC00304"},
                 Case{0xBFC00400u, 0, 0, "BREAK @ PC=0xBFC00400, code=0x00123"}}) {
    s_case = c;
    const core_test::Halt h = core_test::run_to_halt(
        [](CPUState *m) {
          m->gpr[4] = s_case.a0;
          m->gpr[5] = s_case.a1;
          psx_dispatch_call(m, s_case.fn, psx_test::kSentinelRa);
        },
        &cpu);
    EXPECT_NE(h.exit_code, -1) << c.report;
    EXPECT_NE((h.err + h.crash_file).find(c.report), std::string::npos) << h.err;
  }
}

} // namespace
