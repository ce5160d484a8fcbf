#include "translated/bios/guest_bios.h"
#include "translated/bios/print/guest_bios_print.h"
#include "translated/kit/xl_kit.h"

// The formatting engine: runs of plain text, then each directive's flags,
// width, precision and letter; the letter's conversion entry names the
// routine its jump table holds. The directive's whole state lives in
// guest registers (s1 the format, v1 the letter, s3 the arguments, fp the
// count, s4 the output routine, s5-s7 centring, left and width, a0 the
// precision, t3-t6 the flags, a1/a2/t2/t8 the entry) because the
// conversions continue in routines of their own.
XL_BIOS_FN(1FC088F0, 26, (BFC08958, 4), (BFC08968, 2), (BFC08970, 1), (BFC08974, 5), (BFC08988, 2), (BFC08990, 6), (BFC089A8, 4), (BFC089B8, 4), (BFC089C8, 5), (BFC089DC, 1), (BFC089E0, 13), (BFC08A14, 7), (BFC08A30, 2), (BFC08A38, 2), (BFC08A40, 7), (BFC08A5C, 2), (BFC08A64, 8), (BFC08A84, 4), (BFC08A94, 2), (BFC08A9C, 2), (BFC08AA4, 2), (BFC08AAC, 2), (BFC08AB4, 3), (BFC08AC0, 2), (BFC08AC8, 2), (BFC08AD0, 2), (BFC08AD8, 3), (BFC08AE4, 2), (BFC08AEC, 3), (BFC08AF8, 1), (BFC08AFC, 2), (BFC08B04, 6), (BFC08B1C, 4), (BFC08B2C, 2), (BFC08B34, 3), (BFC08B40, 4), (BFC08B50, 8), (BFC08B70, 3), (BFC08B7C, 1), (BFC08B80, 4), (BFC08B90, 6), (BFC08BA8, 4), (BFC08BB8, 1), (BFC08BBC, 3), (BFC08BC8, 4), (BFC08BD8, 8), (BFC08BF8, 3), (BFC08C04, 1), (BFC08C08, 3), (BFC08C14, 2), (BFC08C1C, 4), (BFC08C2C, 7), (BFC08C48, 4))
XL_BLOCK(BFC088F0)
  ADDIU(BFC088F0, sp, sp, -184);
  SW(BFC088F4, s0, 144, sp);
  SW(BFC088F8, s1, 148, sp);
  SW(BFC088FC, s2, 152, sp);
  SW(BFC08900, s3, 156, sp);
  SW(BFC08904, s4, 160, sp);
  SW(BFC08908, s5, 164, sp);
  SW(BFC0890C, s6, 168, sp);
  SW(BFC08910, s7, 172, sp);
  SW(BFC08914, fp, 176, sp);
  SW(BFC08918, ra, 180, sp);
  SW(BFC0891C, a1, 188, sp); // the output routine's word
  MOVE(BFC08920, s4, a0); // the output routine
  MOVE(BFC08924, s1, a2); // the format
  MOVE(BFC08928, s3, a3); // the arguments
  MOVE(BFC0892C, fp, zero); // characters handed over
  LUI(BFC08930, v0, 0xBFC2);
  ADDIU(BFC08934, v0, v0, (s16)(bios_print_pad_text & 0xFFFF)); // the padding text
  SW(BFC08938, v0, 120, sp);
  LUI(BFC0893C, v0, bios_print_conv_base >> 16);
  SW(BFC08940, v0, 124, sp); // the conversion table's base
  LUI(BFC08944, v0, 0xBFC2);
  ADDIU(BFC08948, v0, v0, (s16)(bios_print_jump_table & 0xFFFF)); // the jump table
  SW(BFC0894C, v0, 128, sp);
  MOVE(BFC08950, s0, zero);
  MOVE(BFC08954, s2, zero);
XL_BLOCK(BFC08958)
  LB(BFC08958, v1, 0, s1);
  NOP(BFC0895C);
  BEQ(BFC08960, v1, zero, BFC089E0, LI(BFC08964, v0, 0x25));
XL_BLOCK(BFC08968)
  BEQ(BFC08968, v1, v0, BFC089B8, NOP(BFC0896C));
XL_BLOCK(BFC08970) // a run of plain text
  MOVE(BFC08970, s0, s1);
XL_BLOCK(BFC08974)
  ADDIU(BFC08974, s1, s1, 1);
  LB(BFC08978, v1, 0, s1);
  NOP(BFC0897C);
  BEQ(BFC08980, v1, zero, BFC08990, LI(BFC08984, v0, 0x25));
XL_BLOCK(BFC08988)
  BNE(BFC08988, v1, v0, BFC08974, NOP(BFC0898C));
XL_BLOCK(BFC08990)
  MOVE(BFC08990, a0, s0);
  SUBU(BFC08994, s2, s1, s0);
  MOVE(BFC08998, a1, s2);
  LW(BFC0899C, a2, 188, sp);
  JALR(BFC089A0, ra, s4, ADDU(BFC089A4, fp, fp, s2));
XL_BLOCK(BFC089A8) // a '%' or the end
  LB(BFC089A8, v1, 0, s1);
  NOP(BFC089AC);
  BEQ(BFC089B0, v1, zero, BFC089E0, NOP(BFC089B4));
XL_BLOCK(BFC089B8)
  LB(BFC089B8, v1, 1, s1);
  NOP(BFC089BC);
  BNE(BFC089C0, v1, zero, BFC08A64, NOP(BFC089C4));
XL_BLOCK(BFC089C8)
  LUI(BFC089C8, a0, 0xBFC1);
  ADDIU(BFC089CC, a0, a0, (s16)(bios_text_percent & 0xFFFF)); // "%"
  LW(BFC089D0, a2, 188, sp);
  JALR(BFC089D4, ra, s4, LI(BFC089D8, a1, 1)); // a lone '%' ends the format
XL_BLOCK(BFC089DC)
  LI(BFC089DC, fp, -1);
XL_BLOCK(BFC089E0)
  MOVE(BFC089E0, v0, fp);
  LW(BFC089E4, ra, 180, sp);
  LW(BFC089E8, s0, 144, sp);
  LW(BFC089EC, s1, 148, sp);
  LW(BFC089F0, s2, 152, sp);
  LW(BFC089F4, s3, 156, sp);
  LW(BFC089F8, s4, 160, sp);
  LW(BFC089FC, s5, 164, sp);
  LW(BFC08A00, s6, 168, sp);
  LW(BFC08A04, s7, 172, sp);
  LW(BFC08A08, fp, 176, sp);
  JR(BFC08A0C, ra, ADDIU(BFC08A10, sp, sp, 184));
XL_BLOCK(BFC08A14)
  ADDU(BFC08A14, v0, a1, a2);
  SLL(BFC08A18, v0, v0, 3);
  ADDU(BFC08A1C, v0, t2, v0);
  LW(BFC08A20, t8, 20, v0); // the handler index
  LI(BFC08A24, v0, 0x70);
  BNE(BFC08A28, v1, v0, BFC08A38, SLTIU(BFC08A2C, v0, t8, bios_print_handlers));
XL_BLOCK(BFC08A30) // 'p': the alternate form, eight wide
  LI(BFC08A30, t3, 1);
  LI(BFC08A34, s7, 8);
XL_BLOCK(BFC08A38)
  BEQ(BFC08A38, v0, zero, BFC08A5C, SLL(BFC08A3C, t0, t8, 2));
XL_BLOCK(BFC08A40)
  LW(BFC08A40, t9, 128, sp);
  NOP(BFC08A44);
  ADDU(BFC08A48, t9, t9, t0);
  LW(BFC08A4C, t9, 0, t9);
  NOP(BFC08A50);
  JR(BFC08A54, t9, NOP(BFC08A58));
XL_BLOCK(BFC08A5C)
  J(BFC08A5C, BFC08E3C, MOVE(BFC08A60, s7, zero));
XL_BLOCK(BFC08A64)
  MOVE(BFC08A64, t3, zero);
  MOVE(BFC08A68, t4, zero);
  MOVE(BFC08A6C, t5, zero);
  MOVE(BFC08A70, t6, zero);
  MOVE(BFC08A74, t7, zero);
  MOVE(BFC08A78, s5, zero);
  MOVE(BFC08A7C, s2, zero);
  ADDIU(BFC08A80, s1, s1, 1);
XL_BLOCK(BFC08A84)
  LB(BFC08A84, v1, 0, s1);
  LI(BFC08A88, v0, 0x2D);
  BNE(BFC08A8C, v1, v0, BFC08A9C, SLTI(BFC08A90, v0, v1, 0x2E));
XL_BLOCK(BFC08A94)
  B(BFC08A94, BFC08AFC, LI(BFC08A98, t7, 1)); // '-'
XL_BLOCK(BFC08A9C)
  BEQ(BFC08A9C, v0, zero, BFC08AD8, LI(BFC08AA0, v0, 0x23));
XL_BLOCK(BFC08AA4)
  BNE(BFC08AA4, v1, v0, BFC08AB4, NOP(BFC08AA8));
XL_BLOCK(BFC08AAC)
  B(BFC08AAC, BFC08AFC, LI(BFC08AB0, t3, 1)); // '#'
XL_BLOCK(BFC08AB4)
  LI(BFC08AB4, v0, 0x2B);
  BNE(BFC08AB8, v1, v0, BFC08AC8, LI(BFC08ABC, v0, 0x20));
XL_BLOCK(BFC08AC0)
  B(BFC08AC0, BFC08AFC, LI(BFC08AC4, t6, 1)); // '+'
XL_BLOCK(BFC08AC8)
  BNE(BFC08AC8, v1, v0, BFC08B04, NOP(BFC08ACC));
XL_BLOCK(BFC08AD0)
  B(BFC08AD0, BFC08AFC, LI(BFC08AD4, t5, 1)); // ' '
XL_BLOCK(BFC08AD8)
  LI(BFC08AD8, v0, 0x30);
  BNE(BFC08ADC, v1, v0, BFC08AEC, NOP(BFC08AE0));
XL_BLOCK(BFC08AE4)
  B(BFC08AE4, BFC08AFC, LI(BFC08AE8, t4, 1)); // '0'
XL_BLOCK(BFC08AEC)
  LI(BFC08AEC, v0, 0x3D);
  BNE(BFC08AF0, v1, v0, BFC08B04, NOP(BFC08AF4));
XL_BLOCK(BFC08AF8) // '='
  LI(BFC08AF8, s5, 1);
XL_BLOCK(BFC08AFC)
  B(BFC08AFC, BFC08A84, ADDIU(BFC08B00, s1, s1, 1));
XL_BLOCK(BFC08B04)
  SLTIU(BFC08B04, v0, s5, 1);
  AND(BFC08B08, s6, t7, v0); // left-justified unless centred
  MOVE(BFC08B0C, s7, zero);
  LI(BFC08B10, v0, 0x2A);
  BNE(BFC08B14, v1, v0, BFC08B40, NOP(BFC08B18));
XL_BLOCK(BFC08B1C) // '*': the width from the arguments
  LW(BFC08B1C, s7, 0, s3);
  ADDIU(BFC08B20, s3, s3, 4);
  BGEZ(BFC08B24, s7, BFC08B34, ADDIU(BFC08B28, s1, s1, 1));
XL_BLOCK(BFC08B2C)
  SUBU(BFC08B2C, s7, zero, s7);
  LI(BFC08B30, s6, 1);
XL_BLOCK(BFC08B34)
  LB(BFC08B34, v1, 0, s1);
  B(BFC08B38, BFC08B70, NOP(BFC08B3C));
XL_BLOCK(BFC08B40)
  ADDIU(BFC08B40, v0, v1, -0x30);
  SLTIU(BFC08B44, t0, v0, 10);
  BEQ(BFC08B48, t0, zero, BFC08B70, NOP(BFC08B4C));
XL_BLOCK(BFC08B50)
  SLL(BFC08B50, t0, s7, 2);
  ADDU(BFC08B54, s7, s7, t0);
  SLL(BFC08B58, s7, s7, 1);
  ADDU(BFC08B5C, s7, s7, v0);
  ADDIU(BFC08B60, s1, s1, 1);
  LB(BFC08B64, v1, 0, s1);
  B(BFC08B68, BFC08B40, NOP(BFC08B6C));
XL_BLOCK(BFC08B70)
  SLTI(BFC08B70, v0, s7, 91);
  BNE(BFC08B74, v0, zero, BFC08B80, NOP(BFC08B78));
XL_BLOCK(BFC08B7C)
  LI(BFC08B7C, s7, 90);
XL_BLOCK(BFC08B80) // no precision
  LI(BFC08B80, a0, -1);
  LI(BFC08B84, v0, 0x2E);
  BNE(BFC08B88, v1, v0, BFC08C08, NOP(BFC08B8C));
XL_BLOCK(BFC08B90)
  ADDIU(BFC08B90, s1, s1, 1);
  LB(BFC08B94, v1, 0, s1);
  MOVE(BFC08B98, a0, zero);
  LI(BFC08B9C, v0, 0x2A);
  BNE(BFC08BA0, v1, v0, BFC08BC8, NOP(BFC08BA4));
XL_BLOCK(BFC08BA8) // '*': the precision from the arguments
  LW(BFC08BA8, a0, 0, s3);
  ADDIU(BFC08BAC, s3, s3, 4);
  BGEZ(BFC08BB0, a0, BFC08BBC, ADDIU(BFC08BB4, s1, s1, 1));
XL_BLOCK(BFC08BB8)
  SUBU(BFC08BB8, a0, zero, a0);
XL_BLOCK(BFC08BBC)
  LB(BFC08BBC, v1, 0, s1);
  B(BFC08BC0, BFC08BF8, NOP(BFC08BC4));
XL_BLOCK(BFC08BC8)
  ADDIU(BFC08BC8, v0, v1, -0x30);
  SLTIU(BFC08BCC, t0, v0, 10);
  BEQ(BFC08BD0, t0, zero, BFC08BF8, NOP(BFC08BD4));
XL_BLOCK(BFC08BD8)
  SLL(BFC08BD8, t0, a0, 2);
  ADDU(BFC08BDC, a0, a0, t0);
  SLL(BFC08BE0, a0, a0, 1);
  ADDU(BFC08BE4, a0, a0, v0);
  ADDIU(BFC08BE8, s1, s1, 1);
  LB(BFC08BEC, v1, 0, s1);
  B(BFC08BF0, BFC08BC8, NOP(BFC08BF4));
XL_BLOCK(BFC08BF8)
  SLTI(BFC08BF8, v0, a0, 61);
  BNE(BFC08BFC, v0, zero, BFC08C08, NOP(BFC08C00));
XL_BLOCK(BFC08C04)
  LI(BFC08C04, a0, 60);
XL_BLOCK(BFC08C08)
  LI(BFC08C08, v0, 0x6C);
  BNE(BFC08C0C, v1, v0, BFC08C1C, NOP(BFC08C10));
XL_BLOCK(BFC08C14) // one 'l' changes nothing
  ADDIU(BFC08C14, s1, s1, 1);
  LB(BFC08C18, v1, 0, s1);
XL_BLOCK(BFC08C1C)
  LW(BFC08C1C, t2, 124, sp);
  MOVE(BFC08C20, a2, zero);
  ADDIU(BFC08C24, t2, t2, (s16)(bios_print_conv_table & 0xFFFF)); // the conversion table
  MOVE(BFC08C28, a1, zero);
XL_BLOCK(BFC08C2C)
  ADDU(BFC08C2C, v0, a1, a2);
  SLL(BFC08C30, v0, v0, 3);
  ADDU(BFC08C34, v0, t2, v0);
  LW(BFC08C38, v0, 0, v0);
  NOP(BFC08C3C);
  BEQ(BFC08C40, v1, v0, BFC08A14, NOP(BFC08C44));
XL_BLOCK(BFC08C48)
  ADDIU(BFC08C48, a2, a2, 1);
  SLTI(BFC08C4C, v0, a2, bios_print_conv_entries);
  BNE(BFC08C50, v0, zero, BFC08C2C, ADDIU(BFC08C54, a1, a1, 2));
  XL_FALLS_INTO(1FC08C58);
XL_END

// A directive no entry serves: '%' and its letter, or '%' alone when the
// format ends there, which is then read again.
XL_BIOS_FN(1FC08C58, 11, (BFC08C84, 6))
XL_BLOCK(BFC08C58) // '%' and the letter, or '%' alone at the end
  LI(BFC08C58, v0, 0x25);
  SB(BFC08C5C, v0, 16, sp);
  SB(BFC08C60, v1, 17, sp);
  SLTU(BFC08C64, a1, zero, v1);
  ADDIU(BFC08C68, a1, a1, 1);
  SW(BFC08C6C, a1, 132, sp);
  SW(BFC08C70, v1, 136, sp);
  ADDIU(BFC08C74, a0, sp, 16);
  LW(BFC08C78, a2, 188, sp);
  JALR(BFC08C7C, ra, s4, MOVE(BFC08C80, s7, zero));
XL_BLOCK(BFC08C84)
  LW(BFC08C84, v0, 132, sp);
  LW(BFC08C88, v1, 136, sp);
  ADDU(BFC08C8C, fp, fp, v0);
  SLTIU(BFC08C90, v1, v1, 1); // at the end: read the NUL again
  J(BFC08C94, BFC08E3C, SUBU(BFC08C98, s1, s1, v1));
XL_END

