// The known-code check the table queries run on their caller: a hash of the
// 16 words there, the image's signature records, the fix-up a record names.
#include "translated/bios/known_code/guest_bios_known_code.h"
#include "translated/kit/xl_kit.h"

// Hashes the 16 words at a caller's site and, where a signature record holds the same hash, runs
// that record's fix-up on the site. The query first leaves cleared sites alone, then picks a table
// and mask string by kind, hashes, and walks the records. The fix-up's result steers the rest: 0
// resumes the walk, 2 leaves the site as it is, and other values clear two words and end in A0
// function 44h. When the records run out, the word at bios_known_code_switch decides between a
// message with a return and a stop.
XL_BIOS_FN(1FC07DBC, 8, (BFC07DDC, 2), (BFC07DE4, 4), (BFC07DF4, 3), (BFC07E00, 4), (BFC07E10, 2),
           (BFC07E18, 2), (BFC07E20, 2), (BFC07E28, 3), (BFC07E34, 2), (BFC07E3C, 16), (BFC07E7C, 2))
XL_BLOCK(BFC07DBC)
  LUI(BFC07DBC, v0, (kBiosCodeHash.seed >> 16));
  ORI(BFC07DC0, v0, v0, (kBiosCodeHash.seed & 0xFFFF));
  LUI(BFC07DC4, t6, (kBiosCodeHash.word_multiplier >> 16));
  ORI(BFC07DC8, t6, t6, (kBiosCodeHash.word_multiplier & 0xFFFF));
  LUI(BFC07DCC, t7, (kBiosCodeHash.sum_multiplier >> 16));
  ORI(BFC07DD0, t7, t7, (kBiosCodeHash.sum_multiplier & 0xFFFF));
  // v1 = 1 means the mask byte is used up, so the first word loads one; t5 keeps that 1 for the
  // test.
  LI(BFC07DD4, v1, 1);
  LI(BFC07DD8, t5, 1);
XL_BLOCK(BFC07DDC) // one word a turn
  BEQ(BFC07DDC, a2, zero, BFC07E7C, NOP(BFC07DE0));
XL_BLOCK(BFC07DE4)
  LW(BFC07DE4, t0, 0, a0);
  ADDIU(BFC07DE8, a0, a0, 4);
  BNE(BFC07DEC, v1, t5, BFC07E00, ADDIU(BFC07DF0, a2, a2, -1));
XL_BLOCK(BFC07DF4) // a mask byte serves four words
  LBU(BFC07DF4, v1, 0, a1);
  ADDIU(BFC07DF8, a1, a1, 1);
  // The 0x100 marks the end of the byte: after four shifts by 2 it has become 1. Byte 0xE4 gives
  // 0x1E4, 0x79, 0x1E, 0x7, then 1, yielding codes 0, 1, 2 and 3.
  ORI(BFC07DFC, v1, v1, 0x100);
XL_BLOCK(BFC07E00)
  ANDI(BFC07E00, t1, v1, 3);
  LI(BFC07E04, t2, 1);
  // Code 0 matches none of the three tests and the word enters whole. t2 changes in the delay
  // slot, after the compare has used its old value.
  BEQ(BFC07E08, t1, t2, BFC07E28, LI(BFC07E0C, t2, 2));
XL_BLOCK(BFC07E10)
  BEQ(BFC07E10, t1, t2, BFC07E34, LI(BFC07E14, t2, 3));
XL_BLOCK(BFC07E18)
  BNE(BFC07E18, t1, t2, BFC07E3C, NOP(BFC07E1C));
XL_BLOCK(BFC07E20) // code 3: a zero enters the mix
  B(BFC07E20, BFC07E3C, MOVE(BFC07E24, t0, zero));
XL_BLOCK(BFC07E28) // code 1: the upper half-word
  LUI(BFC07E28, t3, 0xFFFF);
  B(BFC07E2C, BFC07E3C, AND(BFC07E30, t0, t0, t3));
XL_BLOCK(BFC07E34) // code 2: the opcode field
  LUI(BFC07E34, t3, 0xFC00);
  AND(BFC07E38, t0, t0, t3);
XL_BLOCK(BFC07E3C)
  SRL(BFC07E3C, t3, t0, kBiosCodeHash.fold1);
  XOR(BFC07E40, t0, t0, t3);
  // Because of this xor even a zeroed word adds a non-zero amount to the sum.
  XORI(BFC07E44, t0, t0, kBiosCodeHash.xor_value);
  SLL(BFC07E48, t3, t0, kBiosCodeHash.left);
  ADDU(BFC07E4C, t0, t0, t3);
  SRL(BFC07E50, t3, t0, kBiosCodeHash.fold2);
  XOR(BFC07E54, t0, t0, t3);
  MULTU(BFC07E58, t0, t6);
  MFLO(BFC07E5C, t0);
  SRL(BFC07E60, t3, t0, kBiosCodeHash.fold3);
  XOR(BFC07E64, t0, t0, t3);
  ADDU(BFC07E68, v0, v0, t0);
  // Multiplying the sum on each turn makes the order of the words count; only the low 32 bits are
  // kept.
  MULTU(BFC07E6C, v0, t7);
  MFLO(BFC07E70, v0);
  B(BFC07E74, BFC07DDC, SRL(BFC07E78, v1, v1, 2));
XL_BLOCK(BFC07E7C)
  JR(BFC07E7C, ra, NOP(BFC07E80));
XL_END

XL_BIOS_FN(1FC07E84, 4, (BFC07E94, 4), (BFC07EA4, 4), (BFC07EB4, 2), (BFC07EBC, 9), (BFC07EE0, 2),
           (BFC07EE8, 2), (BFC07EF0, 2), (BFC07EF8, 2), (BFC07F00, 2), (BFC07F08, 6), (BFC07F20, 13),
           (BFC07F54, 5), (BFC07F68, 2), (BFC07F70, 6), (BFC07F88, 6), (BFC07FA0, 6), (BFC07FB8, 4),
           (BFC07FC8, 2), (BFC07FD0, 2), (BFC07FD8, 12), (BFC08008, 2), (BFC08010, 4), (BFC08020, 4),
           (BFC08030, 2), (BFC08038, 10))
XL_BLOCK(BFC07E84)
  LW(BFC07E84, v0, 0, a0);
  NOP(BFC07E88);
  BNE(BFC07E8C, v0, zero, BFC07EBC, MOVE(BFC07E90, t8, a0)); // the site, kept past the hash
XL_BLOCK(BFC07E94)
  LW(BFC07E94, v0, 4, a0);
  NOP(BFC07E98);
  BNE(BFC07E9C, v0, zero, BFC07EBC, NOP(BFC07EA0));
XL_BLOCK(BFC07EA4)
  LW(BFC07EA4, v0, 12, a0);
  NOP(BFC07EA8);
  // All of offsets 0, 4 and 12 must be zero to leave early; offset 8 is not looked at.
  BNE(BFC07EAC, v0, zero, BFC07EBC, NOP(BFC07EB0));
XL_BLOCK(BFC07EB4) // rewritten before: nothing to do
  JR(BFC07EB4, ra, NOP(BFC07EB8));
XL_BLOCK(BFC07EBC)
  ADDIU(BFC07EBC, sp, sp, -56);
  // In the frame 16(sp) is the fifth message argument, 24(sp) the hash, and 32 to 52 the saved
  // registers.
  SW(BFC07EC0, s0, 32, sp);
  SW(BFC07EC4, s1, 36, sp);
  SW(BFC07EC8, s2, 40, sp);
  SW(BFC07ECC, s3, 44, sp);
  SW(BFC07ED0, s4, 48, sp);
  SW(BFC07ED4, ra, 52, sp);
  BEQ(BFC07ED8, a1, zero, BFC07F70, LI(BFC07EDC, t0, 1));
XL_BLOCK(BFC07EE0)
  BEQ(BFC07EE0, a1, t0, BFC07F88, LI(BFC07EE4, s3, 0x78));
XL_BLOCK(BFC07EE8) // another kind: no table, no mask string
  MOVE(BFC07EE8, s2, zero);
  // With s2 = 0 the walk ends at once, so here the hash only serves the messages.
  MOVE(BFC07EEC, a1, zero);
XL_BLOCK(BFC07EF0)
  JAL(BFC07EF0, BFC07DBC, LI(BFC07EF4, a2, 16));
XL_BLOCK(BFC07EF8)
  SW(BFC07EF8, v0, 24, sp);
  // The hash has advanced a0, so the site comes back from t8, which the hash leaves alone.
  MOVE(BFC07EFC, s0, t8);
XL_BLOCK(BFC07F00) // the walk
  BNE(BFC07F00, s2, zero, BFC07F54, NOP(BFC07F04));
XL_BLOCK(BFC07F08)
  LUI(BFC07F08, a0, 0xBFC1);
  MOVE(BFC07F0C, a1, s3);
  LW(BFC07F10, a2, 24, sp);
  MOVE(BFC07F14, a3, s0);
  JAL(BFC07F18, BFC06990, ADDIU(BFC07F1C, a0, a0, -0x6294));
XL_BLOCK(BFC07F20) // the frame goes before the switch is tested: the stop never returns
  LW(BFC07F20, v0, bios_known_code_switch, zero);
  LUI(BFC07F24, a0, 0xBFC1);
  // a1 and a2 must be taken before s3 is restored and the frame is released.
  MOVE(BFC07F28, a1, s3);
  LW(BFC07F2C, a2, 24, sp);
  LW(BFC07F30, ra, 52, sp);
  LW(BFC07F34, s0, 32, sp);
  LW(BFC07F38, s1, 36, sp);
  LW(BFC07F3C, s2, 40, sp);
  LW(BFC07F40, s3, 44, sp);
  LW(BFC07F44, s4, 48, sp);
  ADDIU(BFC07F48, a0, a0, -0x6260);
  B(BFC07F4C, BFC08008, ADDIU(BFC07F50, sp, sp, 56));
XL_BLOCK(BFC07F54)
  LW(BFC07F54, t0, 0, s1);
  LW(BFC07F58, v0, 24, sp);
  // Counted down before the compare, so the count is right when a fix-up returns 0 and the walk
  // resumes.
  ADDIU(BFC07F5C, s2, s2, -1);
  BEQ(BFC07F60, t0, v0, BFC07FA0, LUI(BFC07F64, a0, 0xBFC1));
XL_BLOCK(BFC07F68)
  B(BFC07F68, BFC07F00, ADDIU(BFC07F6C, s1, s1, 12));
XL_BLOCK(BFC07F70) // the B0 table
  LUI(BFC07F70, s1, 0xBFC1);
  ADDIU(BFC07F74, s1, s1, -0x5B80);
  LI(BFC07F78, s2, 10);
  // Ten records of 12 bytes make 0x78, and the C0 mask string takes 4 more: 0x7C.
  ADDIU(BFC07F7C, a1, s1, 0x7C);
  B(BFC07F80, BFC07EF0, LI(BFC07F84, s3, 0x42));
XL_BLOCK(BFC07F88) // the C0 table
  LUI(BFC07F88, s1, 0xBFC1);
  ADDIU(BFC07F8C, s1, s1, -0x5BE0);
  LI(BFC07F90, s2, 8);
  // 0x60 bytes of C0 records and 0x78 of B0 records lie before this mask: 0xD8.
  ADDIU(BFC07F94, a1, s1, 0xD8);
  B(BFC07F98, BFC07EF0, LI(BFC07F9C, s3, 0x43));
XL_BLOCK(BFC07FA0)
  MOVE(BFC07FA0, a1, s3);
  MOVE(BFC07FA4, a2, v0);
  LW(BFC07FA8, a3, 8, s1);
  SW(BFC07FAC, s0, 16, sp);
  JAL(BFC07FB0, BFC06990, ADDIU(BFC07FB4, a0, a0, -0x62D4));
XL_BLOCK(BFC07FB8)
  LW(BFC07FB8, t9, 4, s1);
  MOVE(BFC07FBC, a0, s0);
  // The fix-up gets the site in a0 and must preserve s0 to s3, which are used after it.
  JALR(BFC07FC0, ra, t9, NOP(BFC07FC4));
XL_BLOCK(BFC07FC8)
  BEQ(BFC07FC8, v0, zero, BFC07F68, LI(BFC07FCC, t0, 2));
XL_BLOCK(BFC07FD0)
  BEQ(BFC07FD0, v0, t0, BFC08038, NOP(BFC07FD4));
XL_BLOCK(BFC07FD8) // rewritten: the site's first two words cleared
  SW(BFC07FD8, zero, 0, s0);
  SW(BFC07FDC, zero, 4, s0);
  LW(BFC07FE0, ra, 52, sp);
  LW(BFC07FE4, s0, 32, sp);
  LW(BFC07FE8, s1, 36, sp);
  LW(BFC07FEC, s2, 40, sp);
  LW(BFC07FF0, s3, 44, sp);
  LW(BFC07FF4, s4, 48, sp);
  LI(BFC07FF8, t1, 0x44);
  LI(BFC07FFC, t9, 0xA0);
  // ra is the caller's again, so the kernel's cache flush returns straight there. The flush is
  // needed because code words were changed in memory.
  JR(BFC08000, t9, ADDIU(BFC08004, sp, sp, 56));
XL_BLOCK(BFC08008) // switch set: tolerated, the print's result is ours
  BNE(BFC08008, v0, zero, BFC06990, NOP(BFC0800C));
XL_BLOCK(BFC08010) // switch clear: the stop
  LUI(BFC08010, a0, 0xBFC1);
  ADDIU(BFC08014, a0, a0, -0x6238);
  JAL(BFC08018, BFC06990, NOP(BFC0801C));
XL_BLOCK(BFC08020)
  LI(BFC08020, a0, 1);
  SYSCALL(BFC08024, 0);
  LUI(BFC08028, v0, 0x1F80);
  SB(BFC0802C, zero, 0x2081, v0);
XL_BLOCK(BFC08030)
  B(BFC08030, BFC08030, NOP(BFC08034));
XL_BLOCK(BFC08038) // known and left as it is
  LW(BFC08038, ra, 52, sp);
  LW(BFC0803C, s0, 32, sp);
  LW(BFC08040, s1, 36, sp);
  LW(BFC08044, s2, 40, sp);
  LW(BFC08048, s3, 44, sp);
  LW(BFC0804C, s4, 48, sp);
  ADDIU(BFC08050, sp, sp, 56);
  LI(BFC08054, v0, 2);
  JR(BFC08058, ra, NOP(BFC0805C));
XL_END
