// The mutation check's edits: each kind of mistake made the same way in the
// form's line and in the listing's, whatever pseudo form or label the
// listing writes; a line that does not hold the instruction is left alone,
// and a plan's mistakes come back out of its text and are taken back.
#include "tests/translated/kit/mutate/xl_mutate.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace {

// Each row gives one mistake with its form line and its listing line, before and after. The
// listing may write the instruction differently from the form: beqz for a BEQ against zero, $16
// and $3 for s0 and v1, or ($v0) for an offset of 0, which has to become 1($v0) when the offset
// grows.
TEST(MutationCheck, EachKindEditsTheFormAndTheListingAlike) {
  const struct {
    const char *form, *pc, *kind, *form_line, *form_want, *listing_line, *listing_want;
  } cases[] = {
      {"BLEZ", "801047DC", "BLEZ>BLTZ", "  BLEZ(801047DC, v0, 80104838, NOP(801047E0));",
       "  BLTZ(801047DC, v0, 80104838, NOP(801047E0));", "        blez $v0, L_80104838",
       "        bltz $v0, L_80104838"},
      {"BEQ", "8010AECC", "BEQ>BNE", "  BEQ(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, 1025));",
       "  BNE(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, 1025));", "L1:     beqz $v0, done  # a0 > 2048",
       "L1:     bnez $v0, done  # a0 > 2048"},
      {"SLTI", "8010AED0", "bound+1", "  BEQ(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, 1025));",
       "  BEQ(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, (1025) + 1));", "        slti $v0, $a0, 1025",
       "        slti $v0, $a0, 1025+1"},
      {"LI", "8010427C", "bound-1", "  BEQ(80104278, v0, zero, 801042AC, LI(8010427C, t2, 63));",
       "  BEQ(80104278, v0, zero, 801042AC, LI(8010427C, t2, (63) - 1));", "        addiu $t2, $zero, 63",
       "        addiu $t2, $zero, 63-1"},
      {"LBU_DS", "BFC0833C", "LBU_DS>LB_DS", "  LBU_DS(BFC0833C, v0, 0, a0, ADDIU(BFC08340, v0, v0, 1));",
       "  LB_DS(BFC0833C, v0, 0, a0, ADDIU(BFC08340, v0, v0, 1));", "loop:   lbu     $v0, ($a0)",
       "loop:   lb     $v0, ($a0)"},
      {"LW", "80030594", "offset+4", "  LW(80030594, t1, 36, sp);", "  LW(80030594, t1, (36) + 4, sp);",
       "L80030594: lw $t1, 36($sp)", "L80030594: lw $t1, 36+4($sp)"},
      {"SH", "801043E8", "offset-2", "  SH(801043E8, t6, -0x5DE8, at); // shadow volume_left",
       "  SH(801043E8, t6, (-0x5DE8) - 2, at); // shadow volume_left", "        sh $t6, -0x5DE8($at)",
       "        sh $t6, -0x5DE8-2($at)"},
      {"SB", "0000413C", "offset+1", "  BNE(00004138, at, zero, 0000412C, SB(0000413C, zero, 0, v0));",
       "  BNE(00004138, at, zero, 0000412C, SB(0000413C, zero, (0) + 1, v0));", "        sb $zero, ($v0)",
       "        sb $zero, 1($v0)"},
      {"ADDU", "0000412C", "arg2:v1>a0", "  ADDU(0000412C, v0, s0, v1);", "  ADDU(0000412C, v0, s0, a0);",
       "        addu $v0, $16, $3", "        addu $v0, $16, $a0"},
      {"DIVU", "80104394", "DIVU>DIV", "  DIVU(80104394, t6, t2);", "  DIV(80104394, t6, t2);",
       "        divu $zero, $t6, $t2", "        div $zero, $t6, $t2"},
  };
  // Both edits come from the same mnemonic and kind; the form's edit also takes the pc, since one
  // line can hold two forms. In the SLTI row the line starts with the BEQ at 8010AECC, and the pc
  // 8010AED0 picks the slot inside it.
  for (const auto &c : cases) {
    EXPECT_EQ(xl_mutate::edit_form_line(c.form_line, c.form, c.pc, c.kind), c.form_want) << c.kind;
    EXPECT_EQ(xl_mutate::edit_listing_line(c.listing_line, c.form, c.kind), c.listing_want) << c.kind;
  }
}

// An empty string is the refusal, so a planner can tell "not this instruction" from an edited
// line. The second row has the right mnemonic but v1 where the kind expects a0.
TEST(MutationCheck, ALineThatDoesNotHoldTheInstructionIsLeftAlone) {
  const struct {
    const char *line, *form, *kind;
  } cases[] = {
      {"        bltz $v0, L_80104838", "BLEZ", "BLEZ>BLTZ"},  // another mnemonic
      {"        addu $v0, $s0, $v1", "ADDU", "arg2:a0>a1"}, // another register
      {"# blez $a0, 1f", "BLEZ", "BLEZ>BLTZ"},             // a comment
      {"        .word 0x1234", "BEQ", "BEQ>BNE"},
  };
  for (const auto &c : cases) EXPECT_EQ(xl_mutate::edit_listing_line(c.line, c.form, c.kind), "") << c.line;
  // The mnemonic LW matches, but the line's pc is 80030590 and not 80030594, so the pc alone
  // decides the refusal.
  EXPECT_EQ(xl_mutate::edit_form_line("  LW(80030590, t0, 32, sp);", "LW", "80030594", "offset+4"), "")
      << "another pc";
}

// The edited listing still assembles, to the word the mistake stands for.
TEST(MutationCheck, AnEditedListingAssemblesToTheWrongWord) {
  psx_test::TempDir dir;
  // noreorder keeps the assembler from moving instructions or filling delay slots itself, and noat
  // keeps it from taking $at for its own use, so the first word is the edited line's own.
  const std::string head = ".set noreorder\n.set noat\n.text\n";
  // The wanted words can be checked by hand: 36+4 is 40, the 0x28 ending the first; 2049-1 is
  // 2048, the 0x800 in the third; and SRA to SRL changes the function field in the low six bits
  // from 3 to 2.
  const struct {
    const char *line, *form, *kind;
    u32 want;
  } cases[] = {
      {"lw $t1, 36($sp)", "LW", "offset+4", 0x8FA90028u},
      {"sb $zero, ($v0)", "SB", "offset+1", 0xA0400001u},
      {"slti $v0, $a0, 2049", "SLTI", "bound-1", 0x28820800u},
      {"bnez $v0, .+8", "BNE", "BNE>BEQ", 0x10400001u},
      {"sra $v0, $a0, 1", "SRA", "SRA>SRL", 0x00041042u},
  };
  for (const auto &c : cases) {
    const std::string edited = xl_mutate::edit_listing_line(c.line, c.form, c.kind);
    // Stops before assembling, because an empty edit would leave only the directives and the
    // failure would then look like the assembler's.
    ASSERT_NE(edited, "") << c.line;
    psx_test::write_file(dir / "one.s", head + edited + "\n");
    const psx_test::MipsProgram p = psx_test::assemble_mips(dir / "one.s", 0x80100000u);
    ASSERT_EQ(p.error, "") << edited;
    ASSERT_FALSE(p.words.empty());
    EXPECT_EQ(p.words[0], c.want) << std::hex << edited;
  }
}

// Sends one mistake through plan_text and read_plan, then applies and undoes the copy that was
// read back, so a field lost in the text would show in the files too.
TEST(MutationCheck, APlanReadsBackAndItsMistakesAreTakenBack) {
  psx_test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "translated/game/x");
  std::filesystem::create_directories(dir.path() / "tests/x");
  const std::string form = "XL_BLOCK(80100000)\n  BLEZ(80100000, a0, 80100010, NOP(80100004));\n";
  const std::string listing = "f:      blez $a0, out\n        nop"; // no newline at its end
  psx_test::write_file(dir / "translated/game/x/f.cpp", form);
  psx_test::write_file(dir / "tests/x/f.s", listing);
  xl_mutate::Mistake m{0x80100000u, "BLEZ>BLTZ", "80100000", "translated/game/x/f.cpp", {"tests/x"}, {}, true};
  m.edits = {{"translated/game/x/f.cpp", 2, "  BLEZ(80100000, a0, 80100010, NOP(80100004));",
              "  BLTZ(80100000, a0, 80100010, NOP(80100004));"},
             {"tests/x/f.s", 1, "f:      blez $a0, out", "f:      bltz $a0, out"}};
  std::string error;
  const std::vector<xl_mutate::Planned> back = xl_mutate::read_plan(xl_mutate::plan_text({m}, {{0}}), &error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(back.size(), 1u);
  // Ids and batches count from 1 in the plan, although the batch lists hold indexes from 0: index
  // 0 in the first list reads back as id 1, batch 1.
  EXPECT_EQ(back[0].id, 1);
  EXPECT_EQ(back[0].batch, 1);
  EXPECT_EQ(back[0].mistake.pc, m.pc);
  EXPECT_EQ(back[0].mistake.tests, m.tests);
  ASSERT_EQ(back[0].mistake.edits.size(), 2u);
  EXPECT_EQ(back[0].mistake.edits[1].after, m.edits[1].after);

  ASSERT_TRUE(xl_mutate::apply(dir.path().string(), back[0].mistake, false, &error)) << error;
  // The listing ends without a newline, and the edit must not add one, or undoing it could not
  // restore the file exactly.
  EXPECT_EQ(psx_test::read_file(dir / "tests/x/f.s"), "f:      bltz $a0, out\n        nop") << "its end as it was";
  // The form's line now reads BLTZ, which is not the plan's "before" text, so a second apply is
  // refused; the error names the file and line that did not match.
  EXPECT_FALSE(xl_mutate::apply(dir.path().string(), back[0].mistake, false, &error)) << "made twice";
  EXPECT_NE(error.find("translated/game/x/f.cpp:2"), std::string::npos) << error;
  ASSERT_TRUE(xl_mutate::apply(dir.path().string(), back[0].mistake, true, &error)) << error;
  // Whole files are compared, so a stray change outside the edited lines would fail here as well.
  EXPECT_EQ(psx_test::read_file(dir / "translated/game/x/f.cpp"), form);
  EXPECT_EQ(psx_test::read_file(dir / "tests/x/f.s"), listing);
}

} // namespace
