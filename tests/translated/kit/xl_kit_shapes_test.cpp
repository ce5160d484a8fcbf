// The kit's less common shapes on fixture functions: an alias body with its
// trampolines, a jump through a table inside its function, fall-through
// edges and a function run into, SYSCALL, BREAK and a division's trap
// word, and the BIOS alignment checks.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/dispatch/dispatch.h"
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "translated/kit/xl_kit.h"

void xl_file_kit_shapes(XlSink &s);

// A game function whose computed jump (jr a0) reaches the two extra entry
// points of its alias body; both end in the shared block 0x8012F020,
// v0 += 10 and the return.
XL_GAME_SWITCH_FN(8012F000, (8012F008, 8012F014), 2, (8012F008, 3), (8012F014, 3), (8012F020, 2))
XL_BLOCK(8012F000)
  JR(8012F000, a0, NOP(8012F004));
XL_END
XL_ALIAS_BODY(8012F000)
XL_BLOCK(8012F008)
  LI(8012F008, v0, 1);
  B(8012F00C, 8012F020, NOP(8012F010));
XL_BLOCK(8012F014)
  LI(8012F014, v0, 2);
  B(8012F018, 8012F020, NOP(8012F01C));
XL_BLOCK(8012F020)
  JR(8012F020, ra, ADDIU(8012F024, v0, v0, 10));
XL_END

// A switch function whose alias body also holds 0x8012F708, a block among
// the main body's: the main body runs into it (leaving there), its case
// branches to it natively, and the main body goes on at 0x8012F710.
XL_GAME_SWITCH_FN_SHARED(8012F700, (8012F718), (8012F708), 2, (8012F708, 2), (8012F710, 2), (8012F718, 2))
XL_BLOCK(8012F700)
  BNE(8012F700, a0, zero, 8012F710, LI(8012F704, v0, 1));
XL_BLOCK(8012F710)
  JR(8012F710, a0, NOP(8012F714));
XL_END
XL_ALIAS_BODY(8012F700)
XL_BLOCK(8012F708)
  JR(8012F708, ra, ADDIU(8012F70C, v0, v0, 10));
XL_BLOCK(8012F718)
  B(8012F718, 8012F708, LI(8012F71C, v0, 2));
XL_END

// The same shape with only its alias body: the main body at 0x8012F780 is
// not translated, so it has no rows.
XL_GAME_SWITCH_ALIAS_ONLY(8012F780, (8012F790), (8012F788), 2, (8012F788, 2), (8012F790, 2))
XL_ALIAS_BODY(8012F780)
XL_BLOCK(8012F788)
  JR(8012F788, ra, ADDIU(8012F78C, v0, v0, 10));
XL_BLOCK(8012F790)
  B(8012F790, 8012F788, LI(8012F794, v0, 2));
XL_END

// A jump through the two-word table at 0x8012F31C inside the function:
// entry a0 names the block that sets v0 to 1 or 2 and returns.
XL_GAME_FN(8012F300, 2, (8012F308, 5, 2), (8012F324, 2), (8012F32C, 2))
XL_BLOCK(8012F300)
  SLL(8012F300, t0, a0, 2);
  LUI(8012F304, t1, 0x8013);
XL_BLOCK(8012F308)
  ADDU(8012F308, t1, t1, t0);
  LW(8012F30C, t1, -0x0CE4, t1);
  NOP(8012F310);
  JR_TABLE(8012F314, t1, (8012F324, 8012F32C), NOP(8012F318));
XL_BLOCK(8012F324)
  JR(8012F324, ra, LI(8012F328, v0, 1));
XL_BLOCK(8012F32C)
  JR(8012F32C, ra, LI(8012F330, v0, 2));
XL_END

// A jump through the routine word at 0x8012F610, which may still be 0.
XL_GAME_FN(8012F600, 4)
XL_BLOCK(8012F600)
  LUI(8012F600, t1, 0x8013);
  LW(8012F604, t1, -0x09F0, t1);
  JR_IF_SET(8012F608, t1, LI(8012F60C, v0, 5));
XL_END

// A call through the routine word at 0x8012F614, which may still be 0.
XL_GAME_FN(8012F640, 6, (8012F658, 3))
XL_BLOCK(8012F640)
  ADDIU(8012F640, sp, sp, -8);
  SW(8012F644, ra, 0, sp);
  LUI(8012F648, t1, 0x8013);
  LW(8012F64C, t1, -0x09EC, t1);
  JALR_IF_SET(8012F650, ra, t1, LI(8012F654, v0, 5));
XL_BLOCK(8012F658)
  LW(8012F658, ra, 0, sp);
  JR(8012F65C, ra, ADDIU(8012F660, sp, sp, 8));
XL_END

// A call through the same word: a 0 goes on at the link; v0 = result + 1.
XL_GAME_FN(8012F620, 5, (8012F634, 2))
XL_BLOCK(8012F620)
  MOVE(8012F620, t2, ra);
  LUI(8012F624, t1, 0x8013);
  LW(8012F628, t1, -0x09F0, t1);
  JALR_IF_SET(8012F62C, ra, t1, LI(8012F630, v0, 5));
XL_BLOCK(8012F634)
  JR(8012F634, t2, ADDIU(8012F638, v0, v0, 1));
XL_END

// Two blocks that fall into each other, and the next function run into
// natively: v0 = a0 + 1 + 2 + 4.
XL_GAME_FN(8012F100, 1, (8012F104, 1))
XL_BLOCK(8012F100)
  ADDIU(8012F100, v0, a0, 1);
XL_BLOCK(8012F104)
  ADDIU(8012F104, v0, v0, 2);
  XL_FALLS_INTO(8012F108);
XL_END
XL_GAME_FN(8012F108, 3)
XL_BLOCK(8012F108)
  ADDIU(8012F108, v0, v0, 4);
  JR(8012F10C, ra, NOP(8012F110));
XL_END
// A second function run into in the same file: v0 = a0 + 8 + 16.
XL_GAME_FN(8012F140, 1)
XL_BLOCK(8012F140)
  ADDIU(8012F140, v0, a0, 8);
  XL_FALLS_INTO(8012F144);
XL_END
XL_GAME_FN(8012F144, 2)
XL_BLOCK(8012F144)
  JR(8012F144, ra, ADDIU(8012F148, v0, v0, 16));
XL_END

// A function that runs into one without a translation: v0 = a0 + 1, then
// the dispatcher serves 0x8012F504.
XL_GAME_FN(8012F500, 1)
XL_BLOCK(8012F500)
  ADDIU(8012F500, v0, a0, 1);
  XL_FALLS_OUT(8012F504);
XL_END

// syscall; v1 = 7; jr ra; nop
XL_BIOS_FN(1FC00200, 4)
XL_BLOCK(BFC00200)
  SYSCALL(BFC00200, 0);
  LI(BFC00204, v1, 7);
  JR(BFC00208, ra, NOP(BFC0020C));
XL_END

// lw v0, 0(a0); nop; sw v0, 0(a1); jr ra; nop
XL_BIOS_FN(1FC00300, 5)
XL_BLOCK(BFC00300)
  LW(BFC00300, v0, 0, a0);
  NOP(BFC00304);
  SW(BFC00308, v0, 0, a1);
  JR(BFC0030C, ra, NOP(BFC00310));
XL_END

// Four instructions in one line, in the uncached ROM and in cached RAM.
XL_BIOS_FN(1FC00600, 4)
XL_BLOCK(BFC00600)
  LI(BFC00600, v0, 1);
  LI(BFC00604, v1, 2);
  JR(BFC00608, ra, NOP(BFC0060C));
XL_END
XL_GAME_FN(8012F200, 4)
XL_BLOCK(8012F200)
  LI(8012F200, v0, 1);
  LI(8012F204, v1, 2);
  JR(8012F208, ra, NOP(8012F20C));
XL_END

// A division's guard words run on: div v0, a0, a1 by zero, then the trap
// word `break 7`, which only takes its step, and v0 = LO + 1.
XL_GAME_FN(8012F400, 6)
XL_BLOCK(8012F400)
  DIV(8012F400, a0, a1);
  STEP(8012F404, 7);
  MFLO(8012F408, v0);
  ADDIU(8012F40C, v0, v0, 1);
  JR(8012F410, ra, NOP(8012F414));
XL_END

// A branch over the rest of its block: v0 = a0 + 1 (the slot), and only
// when a0 differs from a1 the byte a0 at 0(a2) and v0 += 2.
XL_GAME_FN(8012F800, 5, (8012F814, 2))
XL_BLOCK(8012F800)
  MOVE(8012F800, v0, a0);
  BEQ_OVER(8012F804, a0, a1, 8012F814, ADDIU(8012F808, v0, v0, 1));
  SB(8012F80C, a0, 0, a2);
  ADDIU(8012F810, v0, v0, 2);
XL_BLOCK(8012F814)
  JR(8012F814, ra, NOP(8012F818));
XL_END

// Host guards: v0 = 1, or 2 when the word at 4(a0) lies outside 1..3 or
// a0 is in the scratchpad and a1 + 0x10 past its end.
XL_GAME_FN(8012F900, 2, (8012F908, 2))
XL_BLOCK(8012F900)
  XL_GUARD_WORD_OUTSIDE(8012F908, 4, a0, 1, 3);
  XL_GUARD_SCRATCH_PAST(8012F908, a0, a1, 0x10);
  JR(8012F900, ra, LI(8012F904, v0, 1));
XL_BLOCK(8012F908)
  JR(8012F908, ra, LI(8012F90C, v0, 2));
XL_END

// v0 = 1, or 2 when the half-word count at 2(a0) lies outside 1..a1.
XL_GAME_FN(8012F920, 2, (8012F928, 2))
XL_BLOCK(8012F920)
  XL_GUARD_COUNT_OUTSIDE(8012F928, 2, a0, a1);
  JR(8012F920, ra, LI(8012F924, v0, 1));
XL_BLOCK(8012F928)
  JR(8012F928, ra, LI(8012F92C, v0, 2));
XL_END

// v0 = 1, or 2 when a0 + 8 runs past the end of RAM.
XL_GAME_FN(8012F940, 2, (8012F948, 2))
XL_BLOCK(8012F940)
  XL_GUARD_RAM_PAST(8012F948, a0, 8);
  JR(8012F940, ra, LI(8012F944, v0, 1));
XL_BLOCK(8012F948)
  JR(8012F948, ra, LI(8012F94C, v0, 2));
XL_END

// A switch function whose first case runs on into the second by a branch
// inside its alias body: v0 = 1 + 10 from the first, 10 from the second.
XL_GAME_SWITCH_FN(8012F7A0, (8012F7A8, 8012F7B0), 2, (8012F7A8, 2), (8012F7B0, 2))
XL_BLOCK(8012F7A0)
  JR(8012F7A0, a0, LI(8012F7A4, v0, 0));
XL_END
XL_ALIAS_BODY(8012F7A0)
XL_BLOCK(8012F7A8)
  B(8012F7A8, 8012F7B0, ADDIU(8012F7AC, v0, v0, 1));
XL_BLOCK(8012F7B0)
  JR(8012F7B0, ra, ADDIU(8012F7B4, v0, v0, 10));
XL_END

// break 0x123, then the return the trap never reaches
XL_BIOS_FN(1FC00400, 3)
XL_BLOCK(BFC00400)
  BREAK(BFC00400, 0x123u);
  JR(BFC00404, ra, NOP(BFC00408));
XL_END

namespace {

using psx_test::RunMode;

class KitShapesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_kit_shapes>::get();
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    game_ = &r.game;
    ranges_ = &r.ranges;
  }
  const std::vector<PsxGameDispatchEntry> *game_ = nullptr;
  const std::vector<PsxCodeRange> *ranges_ = nullptr;
};

TEST_F(KitShapesTest, TrampolinesHaveTheirCaseRowsAndTheFirstCarriesTheBodyResumes) {
  struct Row {
    u32 address, resume_pc;
    PsxNativeFn fn;
  };
  const Row expected[] = {{0x8012F000u, 0, func_8012F000},
                          {0x8012F008u, 0, func_8012F008},
                          {0x8012F014u, 0, func_8012F014},
                          {0x8012F020u, 0x8012F020u, func_8012F008}};
  for (u32 i = 0; i < 4; ++i) {
    EXPECT_EQ((*game_)[i].address, expected[i].address) << i;
    EXPECT_EQ((*game_)[i].resume_pc, expected[i].resume_pc) << i;
    EXPECT_EQ((*game_)[i].fn, expected[i].fn) << i;
    EXPECT_EQ((*game_)[i].first_range, 0u) << "one code range: the whole function";
  }
  EXPECT_EQ((*ranges_)[0].length, 10u * 4) << "the code range runs over both bodies";
}

TEST_F(KitShapesTest, AComputedJumpRunsItsCaseAndTheBodyKeepsNoExitBookkeeping) {
  for (u32 c : {0x8012F008u, 0x8012F014u}) {
    SCOPED_TRACE(c);
    in_all_modes([&](RunMode mode) {
      const s32 defer = g_psx_cyc_bb_defer;
      EXPECT_EQ(call(0x8012F000u, {c}), c == 0x8012F008u ? 11u : 12u);
      EXPECT_EQ(g_psx_cyc_bb_defer, defer);
      // Re-entered, the shared block resumes through the first trampoline.
      const u32 last = mode == RunMode::straight ? c : 0x8012F008u;
      EXPECT_EQ(g_psx_last_fn_entry, last) << "the trampoline names its case";
    });
  }
}

TEST_F(KitShapesTest, ASharedBlockResumesThroughTheTrampolineAndBothBodiesReachIt) {
  struct Row {
    u32 address, resume_pc;
    PsxNativeFn fn;
  };
  const Row expected[] = {{0x8012F700u, 0, func_8012F700},
                          {0x8012F708u, 0x8012F708u, func_8012F718},
                          {0x8012F710u, 0x8012F710u, func_8012F700},
                          {0x8012F718u, 0, func_8012F718}};
  for (const Row &r : expected) {
    const auto it = std::find_if(game_->begin(), game_->end(), [&](auto &g) { return g.address == r.address; });
    ASSERT_NE(it, game_->end()) << std::hex << r.address;
    EXPECT_EQ(it->resume_pc, r.resume_pc) << std::hex << r.address;
    EXPECT_EQ(it->fn, r.fn) << std::hex << r.address;
  }
  for (u32 a0 : {0u, 0x8012F718u}) {
    SCOPED_TRACE(a0);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(0x8012F700u, {a0}), a0 ? 12u : 11u); });
  }
}

TEST_F(KitShapesTest, AnAliasBodyAloneHasEveryRowButTheMainBodys) {
  const auto row = [&](u32 a) {
    return std::find_if(game_->begin(), game_->end(), [&](auto &g) { return g.address == a; });
  };
  EXPECT_EQ(row(0x8012F780u), game_->end()) << "no entry row without the main body";
  ASSERT_NE(row(0x8012F788u), game_->end());
  EXPECT_EQ(row(0x8012F788u)->resume_pc, 0x8012F788u);
  EXPECT_EQ(row(0x8012F788u)->fn, func_8012F790);
  ASSERT_NE(row(0x8012F790u), game_->end());
  EXPECT_EQ(row(0x8012F790u)->resume_pc, 0u);
  EXPECT_EQ(row(0x8012F790u)->fn, func_8012F790);
  in_all_modes([&](RunMode) { EXPECT_EQ(call(0x8012F790u), 12u); });
}

TEST_F(KitShapesTest, AnAliasBodyStartsOnlyAtAKnownCaseOrResumePoint) {
  struct Case {
    u32 pc, entry, v0;
  };
  // A resume pc wins; one the body does not know falls back to the entry;
  // with no pc an entry that is no case runs nothing.
  for (Case c : {Case{0x8012F020u, 0x8012F014u, 10u}, Case{0x8012F004u, 0x8012F014u, 12u},
                 Case{0, 0x8012F010u, 5u}, Case{0, 0x8012F020u, 5u}}) {
    cpu.gpr[2] = c.v0 == 5u ? 5u : 0u;
    cpu.gpr[31] = psx_test::kSentinelRa;
    cpu.pc = c.pc;
    psx_alias_body_8012F000(&cpu, c.entry);
    EXPECT_EQ(cpu.gpr[2], c.v0) << std::hex << c.pc << " " << c.entry;
    EXPECT_EQ(cpu.pc, c.v0 == 5u ? 0u : psx_test::kSentinelRa);
  }
}

std::vector<u32> s_heard;
void hear(u32 address) { s_heard.push_back(address); }

TEST_F(KitShapesTest, TheEntryWatchHearsARoutineAtItsTopAndACaseOnlyWhenItsOwnBlockRuns) {
  g_xl_entry_watch = hear;
  struct Case {
    u32 fn, a0, v0;
    std::vector<u32> heard;
  };
  // A dispatched case, then a shared block that is no case; one case
  // branching into another.
  for (const Case &c : {Case{0x8012F000u, 0x8012F014u, 12u, {0x8012F000u, 0x8012F014u}},
                        Case{0x8012F700u, 0x8012F718u, 12u, {0x8012F700u, 0x8012F718u}},
                        Case{0x8012F7A0u, 0x8012F7A8u, 11u, {0x8012F7A0u, 0x8012F7A8u, 0x8012F7B0u}},
                        Case{0x8012F7A0u, 0x8012F7B0u, 10u, {0x8012F7A0u, 0x8012F7B0u}}}) {
    s_heard.clear();
    EXPECT_EQ(call(c.fn, {c.a0}), c.v0);
    EXPECT_EQ(s_heard, c.heard) << std::hex << c.fn << " " << c.a0;
  }
  // The shared block resumed: its row runs the first case's trampoline,
  // which names that case, yet the case's block does not run.
  s_heard.clear();
  cpu.gpr[2] = 0;
  cpu.gpr[31] = psx_test::kSentinelRa;
  cpu.pc = 0x8012F020u;
  func_8012F008(&cpu);
  EXPECT_EQ(cpu.gpr[2], 10u);
  EXPECT_EQ(g_psx_last_fn_entry, 0x8012F008u);
  EXPECT_TRUE(s_heard.empty()) << std::hex << s_heard.front();
  g_xl_entry_watch = nullptr;
}

TEST_F(KitShapesTest, ATableJumpContinuesAtItsBlocksNativelyAndLeavesForAnyOtherWord) {
  load_listing(PSX_LISTING("xl_table_jump.s"), 0x8012F300u);
  for (u32 i : {0u, 1u}) {
    SCOPED_TRACE(i);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(0x8012F300u, {i}), i + 1); });
    // Called outside the dispatcher, the function itself reaches the return.
    cpu.gpr[4] = i;
    cpu.gpr[2] = 0;
    cpu.gpr[31] = psx_test::kSentinelRa;
    func_8012F300(&cpu);
    EXPECT_EQ(cpu.pc, psx_test::kSentinelRa);
    EXPECT_EQ(cpu.gpr[2], i + 1);
  }
  load_listing(0x8012F320u, {0x80120000u});
  stub(0x80120000u, 7);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x8012F300u, {1}), 7u);
    EXPECT_EQ(stub_calls(0x80120000u).size(), 1u) << "any other word leaves through the dispatcher";
  });
}

TEST_F(KitShapesTest, ACallThroughAnUnsetRoutineWordGoesOnAtTheLinkAndASetOneCalls) {
  struct Shape {
    const char *name;
    u32 fn, routine_word, link, unset_v0, set_v0;
  };
  const Shape shapes[] = {{"return held in t2, v0 = result + 1", 0x8012F620u, 0x8012F610u, 0x8012F634u, 6, 8},
                          {"return saved on the stack", 0x8012F640u, 0x8012F614u, 0x8012F658u, 5, 7}};
  stub(0x80120000u, 7, 0); // keeps t2, which holds the first shape's return
  for (const Shape &sh : shapes) {
    SCOPED_TRACE(sh.name);
    put_word(sh.routine_word, 0);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(sh.fn, {}), sh.unset_v0); });
    put_word(sh.routine_word, 0x80120000u);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(sh.fn, {}), sh.set_v0); });
    ASSERT_FALSE(stub_calls(0x80120000u).empty());
    EXPECT_EQ(stub_calls(0x80120000u).back().gpr[31], sh.link) << "the link names the return point, written before the call";
    EXPECT_EQ(stub_calls(0x80120000u).back().gpr[2], 5u) << "the slot ran before the call";
  }
}

TEST_F(KitShapesTest, AJumpThroughAnUnsetRoutineWordReturnsToRaAndASetOneJumps) {
  in_all_modes([&](RunMode) { EXPECT_EQ(call(0x8012F600u, {}), 5u); });
  put_word(0x8012F610u, 0x80120000u);
  stub(0x80120000u, 7);
  in_all_modes([&](RunMode) { EXPECT_EQ(call(0x8012F600u, {}), 7u); });
  ASSERT_FALSE(stub_calls(0x80120000u).empty());
  EXPECT_EQ(stub_calls(0x80120000u).back().gpr[2], 5u) << "the slot ran before the jump";
}

TEST_F(KitShapesTest, ABranchOverTheRestOfItsBlockRunsItOnlyWhenNotTaken) {
  load_listing(PSX_LISTING("xl_branch_over.s"), 0x8012F800u);
  constexpr u32 kByte = 0x80100000u;
  struct Case {
    u32 a0, a1;
    u32 v0;
    u8 byte;
  };
  for (Case c : {Case{5, 5, 6, 0xEE}, Case{5, 6, 8, 5}, Case{0x7F, 0, 0x82, 0x7F}}) {
    SCOPED_TRACE(c.a1);
    in_all_modes([&](RunMode) {
      cpu.write_byte(kByte, 0xEE);
      EXPECT_EQ(call(0x8012F800u, {c.a0, c.a1, kByte}), c.v0);
      EXPECT_EQ(cpu.read_byte(kByte), c.byte);
    });
  }
}

TEST_F(KitShapesTest, AGuardGoesOnAtItsBlockWithNoGuestAccessOfItsOwn) {
  constexpr u32 kRam = 0x80100000u, kScratch = 0x1F800000u;
  struct Case {
    u32 a0, word, a1, v0;
  };
  for (Case c : {Case{kRam, 2, 0, 1}, Case{kRam, 0, 0, 2}, Case{kRam, 4, 0, 2}, Case{kRam, 0xFFFFFFFFu, 0, 2},
                 Case{kScratch, 3, kScratch + 0x3F0, 1}, Case{kScratch, 1, kScratch + 0x3F4, 2},
                 Case{kRam, 1, kScratch + 0x3F4, 1}}) {
    SCOPED_TRACE(c.a1);
    cpu.write_word(c.a0 + 4, c.word);
    in_all_modes([&](RunMode) {
      record_loads_and_gte();
      EXPECT_EQ(call(0x8012F900u, {c.a0, c.a1}), c.v0);
      EXPECT_TRUE(loads().empty());
    });
  }
}

TEST_F(KitShapesTest, ACountGuardTakesZeroAndCountsAboveItsLimit) {
  constexpr u32 kRam = 0x80100000u;
  struct Case {
    u16 count;
    u32 left, v0;
  };
  for (Case c : {Case{1, 1, 1}, Case{0, 5, 2}, Case{5, 5, 1}, Case{6, 5, 2}, Case{0xFFFF, 0xFFFF, 1}, Case{3, 0, 2},
                 Case{0, 0, 2}}) {
    SCOPED_TRACE(c.count);
    cpu.write_half(kRam + 2, c.count);
    in_all_modes([&](RunMode) {
      record_loads_and_gte();
      EXPECT_EQ(call(0x8012F920u, {kRam, c.left}), c.v0);
      EXPECT_TRUE(loads().empty());
    });
  }
}

TEST_F(KitShapesTest, ARamGuardTakesWhatRunsPastTheEndOfRam) {
  struct Case {
    u32 a0, v0;
  };
  for (Case c : {Case{0x801FFFF8u, 1}, Case{0x801FFFFCu, 2}, Case{0x001FFFF8u, 1}, Case{0xA01FFFF9u, 2},
                 Case{0x1F800000u, 2}, Case{0xFFFFFFFCu, 2}}) {
    SCOPED_TRACE(c.a0);
    in_all_modes([&](RunMode) {
      record_loads_and_gte();
      EXPECT_EQ(call(0x8012F940u, {c.a0}), c.v0);
      EXPECT_TRUE(loads().empty());
    });
  }
}

TEST_F(KitShapesTest, FallThroughEdgesRunOnAndLeaveOnlyWhenEveryBlockStartDoes) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x8012F100u, {5}), 12u);
    EXPECT_EQ(call(0x8012F140u, {5}), 29u) << "each function runs into its own successor";
  });
  // Leaving at every block start, each fall-through edge hands the next
  // block (or the function run into) to the dispatcher.
  struct Case {
    s32 leave;
    u32 pc;
    PsxNativeFn fn;
    u32 next_pc, v0;
  };
  for (Case c : {Case{2, 0, func_8012F100, 0x8012F104u, 6}, Case{2, 0x8012F104u, func_8012F100, 0x8012F108u, 8},
                 Case{1, 0, func_8012F100, psx_test::kSentinelRa, 12}}) {
    SCOPED_TRACE(c.pc);
    cpu.gpr[4] = 5;
    cpu.gpr[2] = 6;
    cpu.gpr[31] = psx_test::kSentinelRa;
    cpu.pc = c.pc;
    xl_leave_at_checks_set(c.leave);
    c.fn(&cpu);
    xl_leave_at_checks_set(0);
    EXPECT_EQ(cpu.pc, c.next_pc);
    EXPECT_EQ(cpu.gpr[2], c.v0);
    EXPECT_EQ(g_psx_cyc_bb_defer, 0);
  }
}

TEST_F(KitShapesTest, RunningIntoAnUntranslatedFunctionLeavesThroughTheDispatcher) {
  stub(0x8012F504u, 0x77u);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x8012F500u, {5}), 0x77u);
    ASSERT_EQ(stub_calls(0x8012F504u).size(), 1u);
    EXPECT_EQ(stub_calls(0x8012F504u)[0].gpr[2], 6u);
    EXPECT_EQ(g_psx_cyc_bb_defer, 0);
  });
}

TEST_F(KitShapesTest, UncachedCodeFetchesEveryInstructionCachedCodeEachLine) {
  struct Case {
    PsxNativeFn fn;
    u64 cycles;
  };
  // ROM: four fetches of 4 cycles; RAM: one line fill of 7; four steps each.
  for (Case c : {Case{ReduZERE_func_1FC00600, 4 * 4 + 4}, Case{func_8012F200, 7 + 4}}) {
    psx_icache_reset();
    cpu.gpr[31] = psx_test::kSentinelRa;
    const u64 mark = psx_get_cycle_count();
    c.fn(&cpu);
    EXPECT_EQ(since(mark), c.cycles);
  }
}

TEST_F(KitShapesTest, ABiosSyscallGoesOnAfterAnEmulatedCallAndLeavesAfterTheVector) {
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
  cpu.gpr[3] = 0;
  cpu.gpr[4] = 0x10;
  const s32 defer = g_psx_cyc_bb_defer;
  ReduZERE_func_1FC00200(&cpu);
  EXPECT_EQ(stub_calls(0x80000080u).size(), 1u);
  EXPECT_EQ(cpu.cop0[14], 0xBFC00200u) << "EPC is the SYSCALL";
  EXPECT_EQ((cpu.cop0[13] >> 2) & 31u, 8u);
  EXPECT_EQ(cpu.gpr[3], 0u) << "the function left at the SYSCALL";
  EXPECT_EQ(g_psx_cyc_bb_defer, defer);
}

TEST_F(KitShapesTest, ADivisionTrapWordRunsOnLikeAnIdleWord) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x8012F400u, {5, 0}), 0u) << "a zero divisor gives -1, plus 1";
    EXPECT_EQ(cpu.hi, 5u);
  });
}

TEST_F(KitShapesTest, AlignedBiosAccessesRunAndMisalignedOnesOrBreakHalt) {
  put_word(0x1000u, 0x600DF00Du);
  in_all_modes([&](RunMode) {
    call(0xBFC00300u, {0x80001000u, 0x80001010u});
    EXPECT_EQ(word(0x1010u), 0x600DF00Du);
  });
  struct Case {
    u32 fn, a0, a1;
    const char *report;
  };
  static Case s_case;
  for (Case c : {Case{0xBFC00300u, 0x80001002u, 0x80001010u, "addr=0x80001002 PC=0xBFC00300"},
                 Case{0xBFC00300u, 0x80001000u, 0x80001011u, "addr=0x80001011 PC=0xBFC00308"},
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

XL_FILE_END(kit_shapes)
