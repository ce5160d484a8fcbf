// The boot configuration parser (destination a0, keyword a1): finds the
// keyword at a line start of the text at 0x8598, skips blanks, '=' and
// blanks (line ends too), reads hexadecimal digits up to a blank or the
// text's NUL, stores the value and tail-jumps to print it. A keyword
// followed by the NUL stores 0 as an empty value does; nothing is read past
// the NUL, and any other byte out of place stores nothing.
//
// t3 destination, a0 line start, a1 keyword, a2 its length, t4 position,
// t5 value, t6 a digit seen, t7 the byte, t8 its digit value. The compare
// keeps a0-a2 and the blank test touches only a0, v0 and v1.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC06AE4, 4, (BFC06AF4, 5), (BFC06B08, 3), (BFC06B14, 2), (BFC06B1C, 2), (BFC06B24, 2),
           (BFC06B2C, 4), (BFC06B3C, 3), (BFC06B48, 2), (BFC06B50, 2), (BFC06B58, 2), (BFC06B60, 4),
           (BFC06B70, 4), (BFC06B80, 2), (BFC06B88, 2), (BFC06B90, 2), (BFC06B98, 2), (BFC06BA0, 1),
           (BFC06BA4, 5), (BFC06BB8, 2), (BFC06BC0, 2), (BFC06BC8, 3), (BFC06BD4, 2), (BFC06BDC, 2),
           (BFC06BE4, 6), (BFC06BFC, 4), (BFC06C0C, 3), (BFC06C18, 2), (BFC06C20, 6), (BFC06C38, 3),
           (BFC06C44, 2), (BFC06C4C, 2))
XL_BLOCK(BFC06AE4)
  ADDIU(BFC06AE4, sp, sp, -24);
  SW(BFC06AE8, ra, 20, sp);
  MOVE(BFC06AEC, t3, a0);
  MOVE(BFC06AF0, a2, zero);
XL_BLOCK(BFC06AF4) // the keyword's length; the text's first line start
  ADDU(BFC06AF4, v0, a1, a2);
  LB(BFC06AF8, v0, 0, v0);
  NOP(BFC06AFC);
  BEQ(BFC06B00, v0, zero, BFC06B14, ORI(BFC06B04, a0, zero, bios_exec_header_buffer));
XL_BLOCK(BFC06B08)
  ADDIU(BFC06B08, a2, a2, 1);
  B(BFC06B0C, BFC06AF4, NOP(BFC06B10));
XL_BLOCK(BFC06B14) // the keyword at the line start a0?
  JAL(BFC06B14, BFC069B8, NOP(BFC06B18));
XL_BLOCK(BFC06B1C)
  BEQ(BFC06B1C, v0, zero, BFC06B58, MOVE(BFC06B20, t4, a0));
XL_BLOCK(BFC06B24) // no: on to the next line start, or give up at the NUL
  LB(BFC06B24, t7, 0, t4);
  ADDIU(BFC06B28, t4, t4, 1);
XL_BLOCK(BFC06B2C)
  LI(BFC06B2C, v1, 10);
  LI(BFC06B30, v0, 13);
  BEQ(BFC06B34, t7, zero, BFC06B70, NOP(BFC06B38));
XL_BLOCK(BFC06B3C)
  MOVE(BFC06B3C, a0, t4);
  BEQ(BFC06B40, t7, v1, BFC06B14, NOP(BFC06B44));
XL_BLOCK(BFC06B48)
  BEQ(BFC06B48, t7, v0, BFC06B14, NOP(BFC06B4C));
XL_BLOCK(BFC06B50)
  B(BFC06B50, BFC06B24, NOP(BFC06B54));
XL_BLOCK(BFC06B58) // found: blanks up to '='; the NUL is an empty value
  ADDU(BFC06B58, t4, t4, a2);
  MOVE(BFC06B5C, t5, zero);
XL_BLOCK(BFC06B60)
  LB(BFC06B60, t7, 0, t4);
  MOVE(BFC06B64, t6, zero);
  B(BFC06B68, BFC06B80, LI(BFC06B6C, v1, 0x3D));
XL_BLOCK(BFC06B70) // nothing stored
  LW(BFC06B70, ra, 20, sp);
  ADDIU(BFC06B74, sp, sp, 24);
  JR(BFC06B78, ra, NOP(BFC06B7C));
XL_BLOCK(BFC06B80)
  BEQ(BFC06B80, t7, v1, BFC06BA0, NOP(BFC06B84));
XL_BLOCK(BFC06B88)
  JAL(BFC06B88, BFC0699C, MOVE(BFC06B8C, a0, t7));
XL_BLOCK(BFC06B90)
  BEQ(BFC06B90, v0, zero, BFC06C18, NOP(BFC06B94));
XL_BLOCK(BFC06B98)
  B(BFC06B98, BFC06B60, ADDIU(BFC06B9C, t4, t4, 1));
XL_BLOCK(BFC06BA0)
  ADDIU(BFC06BA0, t4, t4, 1);
XL_BLOCK(BFC06BA4) // the value, a byte a turn
  LB(BFC06BA4, t7, 0, t4);
  NOP(BFC06BA8);
  ADDIU(BFC06BAC, t8, t7, -48);
  JAL(BFC06BB0, BFC0699C, MOVE(BFC06BB4, a0, t7));
XL_BLOCK(BFC06BB8)
  BEQ(BFC06BB8, v0, zero, BFC06BD4, NOP(BFC06BBC));
XL_BLOCK(BFC06BC0) // a blank after the digits ends the value; before them it is skipped
  BNE(BFC06BC0, t6, zero, BFC06C38, NOP(BFC06BC4));
XL_BLOCK(BFC06BC8)
  ADDIU(BFC06BC8, t4, t4, 1);
  B(BFC06BCC, BFC06BA4, NOP(BFC06BD0));
XL_BLOCK(BFC06BD4)
  SLTIU(BFC06BD4, v0, t8, 10);
  ANDI(BFC06BD8, a0, t7, 0xDF);
XL_BLOCK(BFC06BDC)
  BEQ(BFC06BDC, v0, zero, BFC06BFC, ADDIU(BFC06BE0, a0, a0, -65));
XL_BLOCK(BFC06BE4) // a digit: v = v << 4 | d
  SLL(BFC06BE4, t5, t5, 4);
  OR(BFC06BE8, t5, t5, t8);
  LI(BFC06BEC, t6, 1);
  ADDIU(BFC06BF0, t4, t4, 1);
  B(BFC06BF4, BFC06BA4, NOP(BFC06BF8));
XL_BLOCK(BFC06BFC) // A-F or a-f
  ANDI(BFC06BFC, a0, a0, 0xFF);
  SLTIU(BFC06C00, v0, a0, 6);
  ORI(BFC06C04, t8, t7, 0x20);
  ADDIU(BFC06C08, t8, t8, -87);
XL_BLOCK(BFC06C0C)
  NOP(BFC06C0C);
  BNE(BFC06C10, v0, zero, BFC06BE4, NOP(BFC06C14));
XL_BLOCK(BFC06C18) // anything but the NUL stores nothing
  BEQ(BFC06C18, t7, zero, BFC06C38, NOP(BFC06C1C));
XL_BLOCK(BFC06C20)
  LW(BFC06C20, ra, 20, sp);
  NOP(BFC06C24);
  NOP(BFC06C28);
  NOP(BFC06C2C);
  JR(BFC06C30, ra, ADDIU(BFC06C34, sp, sp, 24));
XL_BLOCK(BFC06C38)
  SW(BFC06C38, t5, 0, t3);
  LW(BFC06C3C, ra, 20, sp);
  LUI(BFC06C40, a0, 0xBFC1);
XL_BLOCK(BFC06C44)
  ADDIU(BFC06C44, a0, a0, (s16)(bios_text_config_value & 0xFFFF));
  MOVE(BFC06C48, a2, t5);
XL_BLOCK(BFC06C4C)
  J(BFC06C4C, BFC04F64, ADDIU(BFC06C50, sp, sp, 24));
XL_END
