// The lint over translated files: what it refuses, on small sources.
#include "tests/generated/kit/xl_lint.h"

#include <gtest/gtest.h>

namespace {

// Puts one finding on a line, so a source without findings gives the empty string and a wanted
// message can be searched for in the whole text.
std::string joined(const std::vector<xl_lint::Finding> &f) {
  std::string s;
  for (const xl_lint::Finding &x : f) s += std::to_string(x.line) + ": " + x.message + "\n";
  return s;
}

// The source that the mistakes below are edited into, so changing its text can break their search
// strings. The lists count delay slots: the block at 8010B14C has 3 instructions, the last being
// the slot at 8010B154, which also opens the next block. In (BFC22A38, 3, 2) the 2 counts data
// words: the block at 00004A64 spans (3 + 2) * 4 = 0x14 bytes, so the next one starts at 00004A78.
// That list gives the later blocks' ROM addresses, which lie a constant 0xBFC1DFD4 above the
// addresses the blocks are written with.
const char kGood[] = R"(// A translated file as the kit wants it.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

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

// The cases below rest on this: a finding in the unedited source could be mistaken for the one an
// edit is meant to cause.
TEST(XlLint, AFileOfKitFormsHasNoFindings) { EXPECT_EQ(joined(xl_lint::lint_source(kGood)), ""); }

TEST(XlLint, EachMistakeIsFoundWithItsLine) {
  struct Case {
    const char *what, *from, *to, *finding;
  };
  // The search strings rely on their spaces and line ends: the two leading spaces and the newline
  // around LI(8010B154, t3, 24) pick the block's own instruction, not the same one in the slot of
  // the J before it. With (BFC22A38, 3, 1) the next block would be due at 00004A64 + 16 =
  // 00004A74, so the one at 00004A78 does not follow.
  const Case cases[] = {
      {"a static", "XL_BLOCK(8010B154)\n", "XL_BLOCK(8010B154)\n  static u32 s_keep = 0;\n", "no statics"},
      {"a host local across the fall-through edge", "  LI(8010B154, t3, 24);\n",
       "  const u32 t = 24;\n  LI(8010B154, t3, 24);\n", "host code in a translated function"},
      {"an instruction left out", "  LUI(BFC0019C, v0, 0);\n", "", "holds 3 instructions, its list gives 4"},
      {"a block whose size is not its list's", "(8010B158, 3))", "(8010B158, 4))", "its list gives 4"},
      {"a block the list does not have", "XL_BLOCK(8010B158)", "XL_BLOCK(8010B15C)", "not the next block"},
      {"a line fetch of its own", "  LI(8010B154, t3, 24);\n", "  psx_icache_fetch(cpu, 0x8010B154u);\n  LI(8010B154, t3, 24);\n",
       "psx_icache_fetch has no place"},
      {"a macro of its own", "#include \"generated/kit/xl_kit.h\"\n",
       "#include \"generated/kit/xl_kit.h\"\n#define RET(pc) JR(pc, ra, NOP(pc))\n", "no preprocessor lines"},
      {"another include", "#include \"generated/game/guest_game.h\"", "#include \"core/cpu/cyc_inline.h\"",
       "includes only the kit"},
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
      {"a body without its end", "  JR(8010B15C, ra, NOP(8010B160));\nXL_END\n", "  JR(8010B15C, ra, NOP(8010B160));\n",
       "a function without XL_END"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string src = kGood;
    const size_t at = src.find(c.from);
    // Without a match there is nothing to edit, and replace would throw on npos. A match replaces
    // just the first occurrence, in a fresh copy of the source.
    ASSERT_NE(at, std::string::npos);
    src.replace(at, std::string(c.from).size(), c.to);
    const std::string found = joined(xl_lint::lint_source(src));
    // The message need only be among the findings, since one edit can break several rules: the
    // LW_DS case also makes its block five instructions long against a listed four.
    EXPECT_NE(found.find(c.finding), std::string::npos) << found;
  }
}

} // namespace
