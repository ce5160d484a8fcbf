#include "translated/bios/guest_bios.h"
#include "translated/bios/print/guest_bios_print.h"
#include "translated/kit/xl_kit.h"

// Skips an 8-byte argument and emits nothing.
XL_BIOS_FN(1FC08F38, 5)
XL_BLOCK(BFC08F38)
  ADDIU(BFC08F38, s3, s3, 15);
  LI(BFC08F3C, v0, -8);
  AND(BFC08F40, s3, s3, v0); // the next multiple of 8, past the 8 bytes
  J(BFC08F44, BFC08E3C, MOVE(BFC08F48, s7, zero));
XL_END

// Stores the count so far at the argument's address and emits nothing.
XL_BIOS_FN(1FC08F4C, 6)
XL_BLOCK(BFC08F4C)
  LW(BFC08F4C, v0, 0, s3);
  ADDIU(BFC08F50, s3, s3, 4);
  MOVE(BFC08F54, s7, zero);
  SW(BFC08F58, fp, 0, v0);
  J(BFC08F5C, BFC08E3C, NOP(BFC08F60));
XL_END

// The percent sign; its second block emits the one character in v0.
XL_BIOS_FN(1FC08F64, 2, (BFC08F6C, 5))
XL_BLOCK(BFC08F64)
  LUI(BFC08F64, v0, 0xBFC1);
  LB(BFC08F68, v0, (s16)(bios_text_percent & 0xFFFF), v0); // "%"
XL_BLOCK(BFC08F6C)
  ADDIU(BFC08F6C, s0, sp, 16);
  SB(BFC08F70, v0, 0, s0);
  LI(BFC08F74, s2, 1);
  J(BFC08F78, BFC08E3C, NOP(BFC08F7C));
XL_END

// One character from the argument (handler 7) or from the format after
// the letter, repeated as often as a precision asks.
XL_BIOS_FN(1FC08F80, 3, (BFC08F8C, 2), (BFC08F94, 5), (BFC08FA8, 2), (BFC08FB0, 1), (BFC08FB4, 3), (BFC08FC0, 3), (BFC08FCC, 2))
XL_BLOCK(BFC08F80)
  LI(BFC08F80, v0, 7);
  BNE(BFC08F84, t8, v0, BFC08F94, LW(BFC08F88, v0, 0, s3));
XL_BLOCK(BFC08F8C)
  B(BFC08F8C, BFC08FA8, ADDIU(BFC08F90, s3, s3, 4));
XL_BLOCK(BFC08F94) // the format character after the letter
  ADDIU(BFC08F94, s1, s1, 1);
  LB(BFC08F98, v0, 0, s1);
  NOP(BFC08F9C);
  BEQ(BFC08FA0, v0, zero, BFC089E0, NOP(BFC08FA4)); // the format ends here
XL_BLOCK(BFC08FA8)
  BLTZ(BFC08FA8, a0, BFC08F6C, ADDIU(BFC08FAC, s0, sp, 16));
XL_BLOCK(BFC08FB0)
  MOVE(BFC08FB0, s2, zero);
XL_BLOCK(BFC08FB4)
  SLT(BFC08FB4, v1, s2, a0);
  BEQ(BFC08FB8, v1, zero, BFC08FCC, ADDU(BFC08FBC, t0, s0, s2));
XL_BLOCK(BFC08FC0)
  SB(BFC08FC0, v0, 0, t0);
  B(BFC08FC4, BFC08FB4, ADDIU(BFC08FC8, s2, s2, 1));
XL_BLOCK(BFC08FCC)
  J(BFC08FCC, BFC08E3C, NOP(BFC08FD0));
XL_END

// A string, or the placeholder for a null pointer, cut to the precision.
XL_BIOS_FN(1FC08FD4, 4, (BFC08FE4, 2), (BFC08FEC, 5), (BFC09000, 2), (BFC09008, 2), (BFC09010, 3), (BFC0901C, 1), (BFC09020, 2))
XL_BLOCK(BFC08FD4)
  LW(BFC08FD4, s0, 0, s3);
  ADDIU(BFC08FD8, s3, s3, 4);
  BNE(BFC08FDC, s0, zero, BFC08FEC, MOVE(BFC08FE0, s2, zero));
XL_BLOCK(BFC08FE4)
  LUI(BFC08FE4, s0, 0xBFC1);
  ADDIU(BFC08FE8, s0, s0, (s16)(bios_print_null_text & 0xFFFF)); // the placeholder
XL_BLOCK(BFC08FEC)
  ADDU(BFC08FEC, v0, s0, s2);
  LB(BFC08FF0, v0, 0, v0);
  NOP(BFC08FF4);
  BEQ(BFC08FF8, v0, zero, BFC09008, NOP(BFC08FFC));
XL_BLOCK(BFC09000)
  B(BFC09000, BFC08FEC, ADDIU(BFC09004, s2, s2, 1));
XL_BLOCK(BFC09008)
  BLTZ(BFC09008, a0, BFC09020, NOP(BFC0900C));
XL_BLOCK(BFC09010)
  SLT(BFC09010, v0, a0, s2);
  BEQ(BFC09014, v0, zero, BFC09020, NOP(BFC09018));
XL_BLOCK(BFC0901C)
  MOVE(BFC0901C, s2, a0);
XL_BLOCK(BFC09020)
  J(BFC09020, BFC08E3C, NOP(BFC09024));
XL_END

// A string with every byte outside 32-126 in caret notation, at most 100
// characters, cut to the precision. Behind it the 52-character pieces of
// long pads.
XL_BIOS_FN(1FC09028, 5, (BFC0903C, 4), (BFC0904C, 4), (BFC0905C, 2), (BFC09064, 5), (BFC09078, 5), (BFC0908C, 3), (BFC09098, 3), (BFC090A4, 1), (BFC090A8, 2), (BFC090B0, 2), (BFC090B8, 4), (BFC090C8, 2), (BFC090D0, 4), (BFC090E0, 2), (BFC090E8, 2), (BFC090F0, 2), (BFC090F8, 2), (BFC09100, 2))
XL_BLOCK(BFC09028)
  LW(BFC09028, t0, 0, s3);
  ADDIU(BFC0902C, s3, s3, 4);
  ADDIU(BFC09030, s0, sp, 16);
  MOVE(BFC09034, t1, s0);
  ADDIU(BFC09038, t2, s0, 99); // full at 99 characters
XL_BLOCK(BFC0903C)
  LB(BFC0903C, v0, 0, t0);
  NOP(BFC09040);
  BEQ(BFC09044, v0, zero, BFC0908C, NOP(BFC09048));
XL_BLOCK(BFC0904C)
  ADDIU(BFC0904C, t0, t0, 1);
  SLTI(BFC09050, v1, v0, 32);
  BNE(BFC09054, v1, zero, BFC09064, SLTI(BFC09058, v1, v0, 127)); // controls and bytes 128-255
XL_BLOCK(BFC0905C)
  BNE(BFC0905C, v1, zero, BFC09078, NOP(BFC09060));
XL_BLOCK(BFC09064)
  LI(BFC09064, v1, 0x5E);
  SB(BFC09068, v1, 0, t1);
  ADDIU(BFC0906C, t1, t1, 1);
  ANDI(BFC09070, v0, v0, 31);
  ADDIU(BFC09074, v0, v0, 64);
XL_BLOCK(BFC09078)
  SB(BFC09078, v0, 0, t1);
  ADDIU(BFC0907C, t1, t1, 1);
  SLTU(BFC09080, v1, t1, t2);
  BNE(BFC09084, v1, zero, BFC0903C, NOP(BFC09088));
XL_BLOCK(BFC0908C)
  SUBU(BFC0908C, s2, t1, s0);
  BLTZ(BFC09090, a0, BFC090A8, NOP(BFC09094));
XL_BLOCK(BFC09098)
  SLT(BFC09098, v1, a0, s2);
  BEQ(BFC0909C, v1, zero, BFC090A8, NOP(BFC090A0));
XL_BLOCK(BFC090A4)
  MOVE(BFC090A4, s2, a0);
XL_BLOCK(BFC090A8)
  J(BFC090A8, BFC08E3C, NOP(BFC090AC));
XL_BLOCK(BFC090B0)
  LW(BFC090B0, a0, 120, sp);
  LI(BFC090B4, a1, bios_print_pad_piece);
XL_BLOCK(BFC090B8)
  LW(BFC090B8, a2, 188, sp);
  ADDIU(BFC090BC, s7, s7, -bios_print_pad_piece);
  JALR(BFC090C0, ra, s4, NOP(BFC090C4)); // 52 characters of the left pad
XL_BLOCK(BFC090C8)
  B(BFC090C8, BFC090F8, SLTI(BFC090CC, v0, s7, bios_print_pad_piece));
XL_BLOCK(BFC090D0)
  LW(BFC090D0, a0, 120, sp);
  LW(BFC090D4, a2, 188, sp);
  JALR(BFC090D8, ra, s4, LI(BFC090DC, a1, bios_print_pad_piece)); // 52 characters of the right pad
XL_BLOCK(BFC090E0)
  ADDIU(BFC090E0, s5, s5, -bios_print_pad_piece);
  SLTI(BFC090E4, v0, s5, bios_print_pad_piece);
XL_BLOCK(BFC090E8)
  BEQ(BFC090E8, v0, zero, BFC090D0, NOP(BFC090EC));
XL_BLOCK(BFC090F0)
  J(BFC090F0, BFC08EC8, NOP(BFC090F4));
XL_BLOCK(BFC090F8)
  BEQ(BFC090F8, v0, zero, BFC090B0, NOP(BFC090FC));
XL_BLOCK(BFC09100)
  J(BFC09100, BFC08E70, NOP(BFC09104));
XL_END

