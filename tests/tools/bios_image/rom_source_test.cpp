// Reading image sources: what stops the generator, and the listing encoder
// against the cross assembler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/mips_asm.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_env.h"
#include "tools/bios_image/mips_encoder.h"
#include "tools/bios_image/rom_image.h"

namespace {

// The message the generator stops with, or "" when the source builds.
std::string refusal(const std::string &source) {
  // Both steps are inside the try, so an error found while reading a line and one found while
  // laying out the image are returned alike. An exception of another type is not caught and fails
  // the test.
  try {
    RomImage::Layout layout;
    // The source is passed as text under this name, which is where the "test.txt:" in the expected
    // messages comes from.
    layout.add_source(source, "test.txt");
    layout.build();
  } catch (const std::runtime_error &e) {
    return e.what();
  }
  return "";
}

TEST(RomSource, WhatStopsTheGeneratorIsNamedWithItsLine) {
  struct Case {
    const char *what, *source, *message;
  };
  // The sources sit just past a limit. "BOOT = %s\n" takes 11 bytes with its NUL and would end at
  // 0xBFC09B5F, beyond the name at 0xBFC09B5C. Four bytes at 0xBFC7FFFE cross the end of the 512
  // KiB ROM, and a signed immediate stops at 0x7FFF. In the last case the first 30-byte glyph fits
  // and the second, from 0xBFC7FFFE, does not.
  const Case cases[] = {
      {"a text that runs into the next name", "text 0xBFC09B54 \"BOOT = %s\\n\"\nword 0xBFC09B5C 1\n",
       "test.txt:1: the text at 0xBFC09B54 (11 bytes with its NUL) runs into the next named address 0xBFC09B5C "
       "(test.txt:2)"},
      {"words over words", "word 0xBFC00010 1 2 3\nword 0xBFC00018 4\n",
       "test.txt:1: 0xBFC00010 (test.txt:1) overlaps 0xBFC00018 (test.txt:2)"},
      {"kernel words over ROM words", "word 0xBFC1E4D4 1\nspace kernel\nword 0x500 2\n",
       "overlaps kernel 0x00000500 (test.txt:3)"},
      {"an address outside the ROM", "word 0xBFC7FFFE 1\n", "test.txt:1: address 0xBFC7FFFE (4 bytes) lies outside"},
      {"a RAM address in the ROM space", "word 0x80001000 1\n", "lies outside the ROM"},
      {"a kernel address outside the copy", "space kernel\nword 0x4B9C 1 2\n",
       "test.txt:2: kernel address 0x00004B9C (8 bytes) lies outside the kernel image"},
      {"a slot without its source", "table A0 0xBFC00000 4 0\nslot A0 1 2\n", "test.txt:2: a slot line names its source"},
      {"a slot set twice", "table A0 0xBFC00000 4 0\nslot A0 1 2 # a\nslot A0 1 3 # b\n", "test.txt:3: slot 1 of table A0 is set twice"},
      {"a slot beyond its table", "table A0 0xBFC00000 4 0\nslot A0 4 2 # a\n", "slot 4 is beyond table A0"},
      {"an unknown directive", "wrod 0xBFC00000 1\n", "test.txt:1: unknown directive \"wrod\""},
      {"a value too wide", "half 0xBFC00000 0x10000\n", "does not fit 16 bits"},
      {"a listing without its end", "code 0xBFC00000\n  nop\n", "has no \"end\""},
      {"an unknown instruction", "code 0xBFC00000\n  nope $t0\nend\n", "test.txt:2: unknown instruction 'nope'"},
      {"an immediate out of range", "code 0xBFC00000\n  addiu $t0, $t0, 0x8000\nend\n", "'0x8000' is out of range"},
      {"a label nobody defines", "code 0xBFC00000\n  beq $t0, $zero, L1\n  nop\nend\n", "label 'L1' is not defined"},
      {"a jump out of its region", "code 0xBFC00000\n  j 0x1000\n  nop\nend\n", "outside the 256 MiB region"},
      {"an unclosed text", "text 0xBFC00000 \"abc\n", "text has no closing quote"},
      {"background over background", "background 0xBFC00000 0xBFC00010 1\nbackground 0xBFC00008 0xBFC00020 2\n",
       "test.txt:2: background overlaps the one of test.txt:1"},
      {"a font without its table", "font-area 0xBFC66000 0x8140 0x817E\n", "a font needs one font-table"},
      {"a glyph past the ROM end", "font-table 0xBFC0A1B8\nfont-area 0xBFC7FFE0 0x8140 0x8141\n",
       "passes the end of the ROM"},
  };
  for (const Case &c : cases) {
    const std::string got = refusal(c.source);
    // The expected message may be any part of the real one. A source that builds gives an empty
    // string, which contains none of them and so fails.
    EXPECT_NE(got.find(c.message), std::string::npos) << c.what << ": " << got;
  }
  // The accepted counterpart: this text takes 9 bytes and ends before 0xBFC09B60. The word and the
  // background start at the same address, so a background may lie under named data although two
  // backgrounds may not overlap.
  EXPECT_EQ(refusal("text 0xBFC09B54 \"BOOT %s\\n\" # fits\nword 0xBFC09B60 1\nbackground 0xBFC09B60 0xBFC09B68 7\n"),
            "");
}

TEST(RomSource, TheGeneratorExitsWithItsMessageAndWritesNothing) {
  psx_test::TempDir dir;
  std::filesystem::create_directories(dir / "src");
  // The doubled backslash in the source file stands for one character, which gives "cdrom:\PSX" 10
  // characters and a NUL. These 11 bytes from 0xBFC09C1C run past 0xBFC09C24.
  psx_test::write_file(dir / "src" / "texts.txt", "text 0xBFC09C1C \"cdrom:\\\\PSX\"\ntext 0xBFC09C24 \";1\"\n");
  std::string error;
  EXPECT_FALSE(psx_test::run_tool({PSX_BIOS_IMAGE_TOOL, (dir / "src").string(), (dir / "out.bin").string(),
                                   (dir / "out.h").string()},
                                  dir / "log.txt", error));
  EXPECT_NE(error.find("bios_image: texts.txt:1: the text at 0xBFC09C1C (11 bytes with its NUL) runs into the next "
                       "named address 0xBFC09C24 (texts.txt:2)"),
            std::string::npos)
      << error;
  // Neither output may exist after a refusal, so a later build step cannot pick up a partial image
  // or a header without its image.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.h"));
}

// One line per shape the encoder knows, at an address whose region and
// alignment matter for the jumps.
TEST(MipsEncoder, EveryInstructionIsEncodedAsTheCrossAssemblerDoes) {
  // The labels at both ends give the branches backward and forward targets. Immediates sit at
  // their limits, such as -32768, 32767 and 0xFFFF, to catch wrong sign handling. The two-operand
  // break must give 0x02EB400D, the filler word of the kernel image.
  const std::vector<std::string> lines = {
      "top:", "add $v0, $a0, $a1", "addu $s8, $sp, $zero", "sub $t0, $t1, $t2", "subu $1, $2, $3",
      "and $k0, $k1, $gp", "or $t8, $t9, $ra", "xor $s0, $s7, $fp", "nor $a3, $a2, $a1", "slt $v1, $t3, $t4",
      "sltu $t5, $t6, $t7", "sll $t0, $t1, 31", "srl $t0, $t1, 1", "sra $t0, $t1, 24", "sllv $t0, $t1, $t2",
      "srlv $t0, $t1, $t2", "srav $t0, $t1, $t2", "jr $ra", "jalr $t9", "jalr $a0, $t9", "syscall", "break",
      "break 7", "break 0x2EB, 0x100", "mfhi $a0", "mthi $a1", "mflo $a2", "mtlo $a3", "mult $s0, $s1",
      "multu $s2, $s3", "div $zero, $s4, $s5", "divu $zero, $s6, $s7", "bltz $t0, top", "bgez $t0, end", "bltzal $t1, top",
      "bgezal $t1, end", "j top", "jal 0xBFC12340", "beq $t0, $zero, end", "bne $t0, $t1, top", "blez $a0, end",
      "bgtz $a0, top", "addi $sp, $sp, -32768", "addiu $sp, $sp, 32767", "slti $t0, $t1, -1", "sltiu $t0, $t1, 1",
      "andi $t0, $t1, 0xFFFF", "ori $t0, $t1, 0x8000", "xori $t0, $t1, 0", "lui $at, 0xBFC0", "mfc0 $k0, $13",
      "mtc0 $a1, $12", "rfe", "nop", "lb $t0, -1($sp)", "lh $t0, 2($t1)", "lw $t0, 0x7FFC($gp)", "lbu $t0, ($t1)",
      "lhu $t0, -0x8000($t1)", "sb $t0, 1($t1)", "sh $t0, 2($t1)", "sw $ra, 20($sp)", "end: nop  # a note",
  };
  // Both assemblers must use the same address, since j and jal encode absolute targets within the
  // 256 MiB region of the instruction; 0xBFC12340 lies in that region.
  const uint32_t address = 0xBFC01230;
  std::vector<RomImage::AsmLine> asm_lines;
  // With noreorder the assembler does not move instructions or fill delay slots, which would break
  // the word-by-word match, and noat lets the lines use $at themselves.
  std::string source = ".set noreorder\n.set noat\n.text\n";
  for (const std::string &l : lines) {
    // Each line goes unchanged to both assemblers, so a difference can only come from the
    // encoding.
    asm_lines.push_back({l, "test"});
    source += l + "\n";
  }
  psx_test::TempDir dir;
  psx_test::write_file(dir / "all.s", source);
  const psx_test::MipsProgram p = psx_test::assemble_mips(dir / "all.s", address);
  ASSERT_EQ(p.error, "");
  const std::vector<uint32_t> ours = RomImage::assemble(asm_lines, address);
  // The first line is only a label and yields no word, while the last has a label and an
  // instruction and yields one.
  ASSERT_EQ(ours.size(), lines.size() - 1) << "one word a line but the label line";
  ASSERT_GE(p.words.size(), ours.size()) << "the linked text is padded to 16 bytes";
  // Runs over our words only, leaving out the linker's padding. Word i comes from lines[i + 1]
  // because of the label line at index 0, so a second line without an instruction would shift the
  // names in the messages.
  for (size_t i = 0; i < ours.size(); ++i)
    EXPECT_EQ(ours[i], p.words[i]) << std::hex << "word " << i << " (" << lines[i + 1] << ")";
}

} // namespace
