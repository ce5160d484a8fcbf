// The lint over translated files: what it refuses, on small sources.
#include "tests/translated/kit/xl_lint.h"

#include <gtest/gtest.h>

namespace {

// Flattens findings to one "line: message" per row. An empty vector gives "", so a test can
// compare with "" to demand no findings, or search for part of a message, and a failing check
// prints the whole list.
std::string joined(const std::vector<xl_lint::Finding> &f) {
  std::string s;
  for (const xl_lint::Finding &x : f) s += std::to_string(x.line) + ": " + x.message + "\n";
  return s;
}

// The source with its first `from` made `to`; false when it has none.
bool replace_once(std::string &src, const std::string &from, const char *to) {
  // Only the first match is changed, so a case needs enough text to single out its place.
  // LI(8010B154, t3, 24) stands in kGood twice, in the slot of J and in its own block; the cases
  // that mean the block match from the two leading spaces to the newline.
  const size_t at = src.find(from);
  // A miss leaves the source as it was. Callers assert the result, so a case whose text has
  // drifted from the sample fails instead of linting an unchanged source.
  if (at == std::string::npos) return false;
  src.replace(at, from.size(), to);
  return true;
}

// The base that the single-file cases alter by exact text, spaces and newlines included, so an
// edit here can break their patterns. A slot counts in its branch's block: the block at 8010B14C
// has three instructions, the last being the LI at 8010B154, which is also the next block. Data
// words count in the spacing: the block at 00004A64 has 3 instructions and 2 words, 20 bytes, so
// the next one starts at 00004A78.
const char kGood[] = R"(// A translated file as the kit wants it.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010B14C, 3, (8010B154, 1), (8010B158, 3))
XL_BLOCK(8010B14C)
  SLLV(8010B14C, t4, a0, t3);
  J(8010B150, 8010B15C, LI(8010B154, t3, 24)); // the delay slot starts the next block
XL_BLOCK(8010B154)
  LI(8010B154, t3, 24);
XL_BLOCK(8010B158)
  SUBU(8010B158, t3, t3, t2);
  JR(8010B15C, ra, NOP(8010B160));
XL_END

XL_GAME_FN(8010B200, 4, (8010B210, 2))
XL_BLOCK(8010B200)
  SLT(8010B200, v1, v0, v1);
  BEQ_OVER(8010B204, v1, zero, 8010B210, NOP(8010B208));
  SB(8010B20C, zero, 0, a3); // runs only when the branch is not taken
XL_BLOCK(8010B210)
  JR(8010B210, ra, NOP(8010B214));
XL_END

XL_BIOS_FN(1FC0019C, 4)
XL_BLOCK(BFC0019C)
  LUI(BFC0019C, v0, 0);
  LW(BFC001A0, v0, 0x4B88, v0);
  JR(BFC001A4, ra, SW(BFC001A8, zero, 0, v0));
XL_END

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

XL_BIOS_FN(00004A50, 4)
XL_BLOCK(00004A50)
  LW_LOST(00004A50, v0, 0, a0, LI(00004A54, v0, 7));
  JR(00004A58, ra, NOP(00004A5C));
XL_END

XL_BIOS_FN(00004A60, 1, (BFC22A38, 3, 2), (BFC22A4C, 2))
XL_BLOCK(00004A60)
  LI(00004A60, t1, 0x4A78);
XL_BLOCK(00004A64)
  NOP(00004A64);
  JR_TABLE(00004A68, t1, (00004A78), NOP(00004A6C)); // two table words follow
XL_BLOCK(00004A78)
  JR(00004A78, ra, NOP(00004A7C));
XL_END

XL_BIOS_NO_CODE(000046A0, BFC22674)
)";

// The altered sources below rest on this: with the base free of findings, whatever they report
// comes from the alteration.
TEST(XlLint, AFileOfKitFormsHasNoFindings) { EXPECT_EQ(joined(xl_lint::lint_source(kGood)), ""); }

// The accepting side of the include rule: a guest data header directly inside an area folder, for
// game and BIOS alike. The mistakes table holds the refusals, another header of an area and a
// guest data header two folders down.
TEST(XlLint, GuestDataHeadersOfAnAreaAreIncludes) {
  for (const char *header : {"translated/game/hud/guest_game_hud.h", "translated/bios/exec/guest_bios_exec.h"}) {
    std::string src = kGood;
    ASSERT_TRUE(replace_once(src, "translated/game/guest_game.h", header));
    EXPECT_EQ(joined(xl_lint::lint_source(src)), "") << header;
  }
}

// The two ways a GTE move may be followed at once. MFC2 writes a1 and the LW after it uses v0
// alone; CFC2 writes v0 and the LUI after it names v0 only as its destination, which is no read.
TEST(XlLint, AGteMoveTheNextInstructionOnlyWritesOrDoesNotNameHasNoFinding) {
  for (const char *to : {"MFC2(BFC0019C, a1, IR1);", "CFC2(BFC0019C, v0, FLAG);\n  LUI(BFC001A0, v0, 0);"}) {
    std::string src = kGood;
    ASSERT_TRUE(replace_once(src, "LUI(BFC0019C, v0, 0);", to));
    // The second replacement puts in two instructions for one, with the LUI at the LW's pc. Taking
    // the LW out keeps the block at its listed four: BFC0019C, BFC001A0, BFC001A4, BFC001A8.
    if (std::string(to).find("LUI") != std::string::npos) {
      ASSERT_TRUE(replace_once(src, "  LW(BFC001A0, v0, 0x4B88, v0);\n", ""));
    }
    EXPECT_EQ(joined(xl_lint::lint_source(src)), "") << to;
  }
}

// Each case makes one textual change to the clean sample and expects the matching message among
// the findings.
TEST(XlLint, EachMistakeIsFoundWithItsLine) {
  struct Case {
    // The finding is a fragment of the expected message, not the whole output, so a change may
    // cause further findings as well.
    const char *what, *from, *to, *finding;
  };
  // Some changes upset more than one rule. In the BIOS load case the SW that reads v0 is added at
  // BFC001A4 and pushes the JR and its slot to BFC001A8 and BFC001AC, five instructions against a
  // list of four; the case looks only for the LW_DS advice. With one data word instead of two, the
  // block at 00004A64 ends at 00004A74, so the one at 00004A78 no longer follows.
  const Case cases[] = {
      {"a static", "XL_BLOCK(8010B154)\n", "XL_BLOCK(8010B154)\n  static u32 s_keep = 0;\n", "no statics"},
      {"a host local across the fall-through edge", "  LI(8010B154, t3, 24);\n",
       "  const u32 t = 24;\n  LI(8010B154, t3, 24);\n", "host code in a translated function"},
      {"an instruction left out", "  LUI(BFC0019C, v0, 0);\n", "", "holds 3 instructions, its list gives 4"},
      {"a block whose size is not its list's", "(8010B158, 3))", "(8010B158, 4))", "its list gives 4"},
      {"a block the list does not have", "XL_BLOCK(8010B158)", "XL_BLOCK(8010B15C)", "not the next block"},
      {"a line fetch of its own", "  LI(8010B154, t3, 24);\n", "  psx_icache_fetch(cpu, 0x8010B154u);\n  LI(8010B154, t3, 24);\n",
       "psx_icache_fetch has no place"},
      {"a macro of its own", "#include \"translated/kit/xl_kit.h\"\n",
       "#include \"translated/kit/xl_kit.h\"\n#define RET(pc) JR(pc, ra, NOP(pc))\n", "no preprocessor lines"},
      {"another include", "#include \"translated/game/guest_game.h\"", "#include \"core/cpu/cyc_inline.h\"",
       "includes only the kit"},
      {"an area header that holds no guest data", "#include \"translated/game/guest_game.h\"",
       "#include \"translated/game/hud/hud_layout.h\"", "includes only the kit"},
      {"a guest data header two folders down", "#include \"translated/game/guest_game.h\"",
       "#include \"translated/game/hud/bars/guest_game_bars.h\"", "includes only the kit"},
      {"a pc not in eight hex digits", "SUBU(8010B158,", "SUBU(0x8010B158,", "eight upper-case hex digits"},
      {"a BIOS load whose delay slot reads it", "JR(BFC001A4, ra, SW(BFC001A8, zero, 0, v0));",
       "SW(BFC001A4, v0, 0, a0);\n  JR(BFC001A8, ra, NOP(BFC001AC));", "write LW_DS"},
      {"a game load whose delay slot reads it", "SLT(8010B200, v1, v0, v1);", "LW(8010B200, v1, 0, a0);",
       "game code has no such pair"},
      {"a slot written after its branch", "JR(8010B210, ra, NOP(8010B214));", "JR(8010B210, ra, );\n  NOP(8010B214);",
       "the delay slot of JR at 0x8010B210 is empty"},
      {"a lost load whose slot does not write its register", "LI(00004A54, v0, 7)", "SW(00004A54, v0, 0, a1)",
       "does not write its destination v0"},
      {"data words the next block does not skip", "(BFC22A38, 3, 2)", "(BFC22A38, 3, 1)",
       "block 0x00004A78 does not follow"},
      {"the end the build appends", "XL_END\n\nXL_BIOS_FN", "XL_END\nXL_FILE_END(x)\nXL_BIOS_FN", "XL_FILE_END has no place"},
      {"a BIOS GTE move read at once", "LUI(BFC0019C, v0, 0);", "MFC2(BFC0019C, v0, IR1);",
       "the GTE move at 0xBFC0019C is read at once: LW at 0xBFC001A0 reads its destination v0"},
      {"a game GTE move read at once", "SLT(8010B200, v1, v0, v1);", "CFC2(8010B200, v1, FLAG);",
       "the GTE move at 0x8010B200 is read at once: BEQ_OVER at 0x8010B204 reads its destination v1"},
      {"a body without its end", "  JR(8010B15C, ra, NOP(8010B160));\nXL_END\n", "  JR(8010B15C, ra, NOP(8010B160));\n",
       "a function without XL_END"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so changes never add up.
    std::string src = kGood;
    // A failed assertion leaves the whole test, so the cases after it do not run; the trace names
    // the one that stopped it.
    ASSERT_TRUE(replace_once(src, c.from, c.to));
    const std::string found = joined(xl_lint::lint_source(src));
    EXPECT_NE(found.find(c.finding), std::string::npos) << found;
  }
}

// Two files whose loads reach instructions past a transfer or a body's end.
const char kCaller[] = R"(#include "translated/kit/xl_kit.h"
XL_GAME_FN(8010C000, 2, (8010C008, 2), (8010C010, 2), (8010C018, 3))
XL_BLOCK(8010C000)
  JAL(8010C000, 8010D000, LW(8010C004, a0, 0, sp));
XL_BLOCK(8010C008)
  BEQ(8010C008, v0, zero, 8010C018, LW(8010C00C, v1, 4, sp));
XL_BLOCK(8010C010)
  J(8010C010, 8010D00C, LW(8010C014, t1, 8, sp));
XL_BLOCK(8010C018)
  ADDU(8010C018, v0, a2, a3);
  JR(8010C01C, ra, NOP(8010C020));
XL_END

XL_BIOS_FN(1FC00300, 2)
XL_BLOCK(BFC00300)
  J(BFC00300, BFC00308, LW(BFC00304, v0, 0, a0));
XL_END
)";
// As written, no target reads what the load before it fetched: ADDU at 8010D000 takes a1 and a2,
// not a0; LW at 8010D00C has base a0, not t1; ADDU at 8010D014 takes t3 and t1, not t2. Each case
// swaps in one such register. Expected messages quote line numbers of both sources, so a line
// added above a load shifts them.
const char kCallees[] = R"(#include "translated/kit/xl_kit.h"
XL_GAME_FN(8010D000, 3)
XL_BLOCK(8010D000)
  ADDU(8010D000, v0, a1, a2);
  JR(8010D004, ra, NOP(8010D008));
XL_END

XL_GAME_FN(8010D00C, 2)
XL_BLOCK(8010D00C)
  LW(8010D00C, t0, 0, a0);
  LW(8010D010, t2, 4, a0);
  XL_FALLS_INTO(8010D014);
XL_END

XL_GAME_FN(8010D014, 3)
XL_BLOCK(8010D014)
  ADDU(8010D014, v0, t3, t1);
  JR(8010D018, ra, NOP(8010D01C));
XL_END

XL_BIOS_FN(1FC00308, 2)
XL_BLOCK(BFC00308)
  JR(BFC00308, ra, NOP(BFC0030C));
XL_END
)";

// Lints both sources as one program. The file lint's findings come first, without a file name;
// those across files follow with the name of the unit that holds the load.
std::string path_joined(const std::string &caller, const std::string &callees) {
  std::vector<xl_lint::Unit> units = {{"caller", {}}, {"callees", {}}};
  // lint_source fills each unit's functions, which path_findings reads, so these calls must come
  // first. Their order between themselves does not matter, as each writes its own unit.
  std::string s = joined(xl_lint::lint_source(caller, &units[0].functions)) +
                  joined(xl_lint::lint_source(callees, &units[1].functions));
  for (const xl_lint::PathFinding &x : xl_lint::path_findings(units))
    s += units[x.unit].file + ":" + std::to_string(x.line) + ": " + x.message + "\n";
  return s;
}

// This also shows that each direct target in the pair has a translated form, since a target
// without one is a finding of its own.
TEST(XlLint, LoadsWhoseNextInstructionNoneReadsHaveNoFindings) { EXPECT_EQ(path_joined(kCaller, kCallees), ""); }

TEST(XlLint, ALoadIsFollowedPastItsTransferAndItsBodyIntoWhateverRunsNext) {
  struct Case {
    const char *what, *from, *to, *finding; // finding "" for none
  };
  // In the guard case the load at 8010D010 now writes a1. The fall to 8010D014 reads only t3 and
  // t1 and stays quiet, while the guard's target 8010D000 reads a1 and is reported. In the table
  // case one entry that reads the register is enough, though the other, BFC00308, does not. A GTE
  // move gets the old-value wording even in game code, because that move lands late there too.
  const Case cases[] = {
      {"a callee in another file reading a call's slot load", "ADDU(8010D000, v0, a1, a2)", "ADDU(8010D000, v0, a0, a2)",
       "caller:4: the load at 0x8010C004 reaches ADDU at 0x8010D000 through JAL at 0x8010C000, which reads its "
       "destination a0: game code has no such pair"},
      {"a callee writing it: the loaded value is lost, as the translation loses it", "ADDU(8010D000, v0, a1, a2)",
       "ADDU(8010D000, a0, a1, a2)", ""},
      {"a branch's target reading its slot load", "ADDU(8010C018, v0, a2, a3)", "ADDU(8010C018, v0, a2, v1)",
       "through BEQ at 0x8010C008, which reads its destination v1"},
      {"a jump's target: the base of a load", "LW(8010D00C, t0, 0, a0)", "LW(8010D00C, t0, 0, t1)",
       "reaches LW at 0x8010D00C through J at 0x8010C010, which reads its destination t1"},
      {"the function a body falls into", "ADDU(8010D014, v0, t3, t1)", "ADDU(8010D014, v0, t2, t1)",
       "callees:11: the load at 0x8010D010 reaches ADDU at 0x8010D014 through the fall past its body"},
      {"a host guard's target", "  LW(8010D010, t2, 4, a0);\n", "  LW(8010D010, a1, 4, a0);\n  XL_GUARD_RAM_PAST(8010D000, a0, 4);\n",
       "the load at 0x8010D010 reaches ADDU at 0x8010D000 through the guard before 0x8010D014, which reads its destination a1"},
      {"a BIOS target, which sees the old value", "JR(BFC00308, ra,", "JR(BFC00308, v0,",
       "the load at 0xBFC00304 reaches JR at 0xBFC00308 through J at 0xBFC00300, which reads its destination v0: "
       "that instruction sees the register's old value"},
      {"a table's entry", "J(BFC00300, BFC00308, LW(BFC00304, v0, 0, a0))",
       "JR_TABLE(BFC00300, t1, (BFC00308, 8010D000), LW(BFC00304, a1, 0, a0))",
       "reaches ADDU at 0x8010D000 through the table of JR_TABLE at 0xBFC00300, which reads its destination a1"},
      {"a jump through a register", "JR(8010C01C, ra, NOP(8010C020))", "JR(8010C01C, ra, LW(8010C020, a0, 0, sp))",
       "the load at 0x8010C020 sits in the slot of JR at 0x8010C01C, whose targets the lint does not follow"},
      {"a callee reading a GTE move made in a call's slot", "JAL(8010C000, 8010D000, LW(8010C004, a0, 0, sp))",
       "JAL(8010C000, 8010D000, MFC2(8010C004, a1, IR1))",
       "caller:4: the GTE move at 0x8010C004 reaches ADDU at 0x8010D000 through JAL at 0x8010C000, which reads its "
       "destination a1: that instruction sees the register's old value"},
      {"a target with no translated code", "J(8010C010, 8010D00C,", "J(8010C010, 8010E000,",
       "the load at 0x8010C014 reaches 0x8010E000 through J at 0x8010C010, where no translated instruction lies"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string caller = kCaller, callees = kCallees;
    // The callees are tried only when the caller has no match, so a case changes one source, never
    // both.
    ASSERT_TRUE(replace_once(caller, c.from, c.to) || replace_once(callees, c.from, c.to));
    const std::string found = path_joined(caller, callees);
    // An empty expectation needs its own check: searching for "" succeeds at position 0 in any
    // output, so the search below would pass whatever was found.
    if (*c.finding == 0)
      EXPECT_EQ(found, "");
    else
      EXPECT_NE(found.find(c.finding), std::string::npos) << found;
  }
}

} // namespace
