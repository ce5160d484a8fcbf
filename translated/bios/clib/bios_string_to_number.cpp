// The string-to-number engine: a signed 32-bit value from a text, in a base
// of 2 to 36 or one found from a 0 or 0x prefix, with overflow clamping.
#include "translated/bios/clib/guest_bios_clib.h"
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

// a0 = text, a1 = word for the end pointer (0: none), a2 = base (0: from the
// prefix, else 10). v0 = value; t1 = minus, a3 = started, t2 = prefix taken,
// t0 = base still automatic, t3 = the limit 0x7FFFFFFF. t5 is where the end
// pointer goes: just past the last byte taken or skipped (a digit, a prefix,
// a sign, a leading blank), so at the byte that ended the scan. An overflow
// gives 0x7FFFFFFF + minus, which the end's negation leaves as it is. Bad
// bases and overflows put their error number in both error words. Blocks that
// only pad the routine to its size follow unconditional jumps and never run.
XL_BIOS_FN(1FC086E8, 3, (BFC086F4, 2), (BFC086FC, 9), (BFC08720, 2), (BFC08728, 1), (BFC0872C, 11), (BFC08758, 2),
           (BFC08760, 4), (BFC08770, 2), (BFC08778, 4), (BFC08788, 2), (BFC08790, 1), (BFC08794, 2), (BFC0879C, 1),
           (BFC087A0, 2), (BFC087A8, 4), (BFC087B8, 2), (BFC087C0, 3), (BFC087CC, 2), (BFC087D4, 2), (BFC087DC, 3),
           (BFC087E8, 2), (BFC087F0, 1), (BFC087F4, 4), (BFC08804, 5), (BFC08818, 2), (BFC08820, 10), (BFC08848, 2),
           (BFC08850, 2), (BFC08858, 2), (BFC08860, 2), (BFC08868, 1), (BFC0886C, 1), (BFC08870, 2), (BFC08878, 2),
           (BFC08880, 5), (BFC08894, 1), (BFC08898, 4), (BFC088A8, 5), (BFC088BC, 4), (BFC088CC, 2), (BFC088D4, 2),
           (BFC088DC, 5))
XL_BLOCK(BFC086E8) // bases 1 and 37 up (unsigned: negative ones too) are bad
  SLTIU(BFC086E8, v0, a2, 37);
  BEQ(BFC086EC, v0, zero, BFC088DC, LI(BFC086F0, v1, 1));
XL_BLOCK(BFC086F4)
  BEQ(BFC086F4, a2, v1, BFC088DC, MOVE(BFC086F8, v0, zero));
XL_BLOCK(BFC086FC)
  MOVE(BFC086FC, t1, zero);
  MOVE(BFC08700, a3, zero);
  MOVE(BFC08704, t2, zero);
  LUI(BFC08708, t3, 0x7FFF);
  ORI(BFC0870C, t3, t3, 0xFFFF);
  MOVE(BFC08710, t5, a0);
  SLTIU(BFC08714, t0, a2, 1);
  BNE(BFC08718, a2, zero, BFC08728, NOP(BFC0871C));
XL_BLOCK(BFC08720) // base 0: 10 until a prefix says otherwise
  LI(BFC08720, a2, 10);
  NOP(BFC08724);
XL_BLOCK(BFC08728)
  LB(BFC08728, v1, 0, a0);
XL_BLOCK(BFC0872C) // t4: a blank, t6: 0 for a sign, t7: towards the octal prefix
  ADDIU(BFC0872C, a0, a0, 1);
  ADDIU(BFC08730, t4, v1, -9);
  SLTIU(BFC08734, t4, t4, 5);
  XORI(BFC08738, t7, v1, 32);
  SLTIU(BFC0873C, t7, t7, 1);
  OR(BFC08740, t4, t4, t7);
  ADDIU(BFC08744, t6, v1, -43);
  ORI(BFC08748, t6, t6, 2);
  XORI(BFC0874C, t6, t6, 2);
  BEQ(BFC08750, v1, zero, BFC088BC, XORI(BFC08754, t7, v1, 48));
XL_BLOCK(BFC08758)
  BNE(BFC08758, t4, zero, BFC08848, OR(BFC0875C, t7, t7, t2));
XL_BLOCK(BFC08760)
  OR(BFC08760, t7, t7, v0);
  SLTIU(BFC08764, t7, t7, 1);
  BEQ(BFC08768, t6, zero, BFC087E8, AND(BFC0876C, t7, t7, t0));
XL_BLOCK(BFC08770)
  BNE(BFC08770, t7, zero, BFC087DC, XORI(BFC08774, t7, v1, 120));
XL_BLOCK(BFC08778) // t7: the hexadecimal prefix
  OR(BFC08778, t7, t7, v0);
  SLTIU(BFC0877C, t7, t7, 1);
  AND(BFC08780, t7, t7, t2);
  AND(BFC08784, t7, t7, t0);
XL_BLOCK(BFC08788)
  BNE(BFC08788, t7, zero, BFC08898, ADDIU(BFC0878C, t4, v1, -48));
XL_BLOCK(BFC08790) // t4: a decimal digit's value
  SLTIU(BFC08790, t6, t4, 10);
XL_BLOCK(BFC08794)
  BEQ(BFC08794, t6, zero, BFC088A8, ORI(BFC08798, t7, v1, 0x20));
XL_BLOCK(BFC0879C) // a digit below the base: value * base + digit, 64 bits wide
  SLT(BFC0879C, t6, t4, a2);
XL_BLOCK(BFC087A0)
  BEQ(BFC087A0, t6, zero, BFC088BC, MULTU(BFC087A4, v0, a2));
XL_BLOCK(BFC087A8)
  MFLO(BFC087A8, t7);
  MFHI(BFC087AC, t6);
  ADDU(BFC087B0, t7, t7, t4);
  SLTU(BFC087B4, t8, t7, t4);
XL_BLOCK(BFC087B8)
  OR(BFC087B8, t6, t6, t8);
  SLTU(BFC087BC, t8, t3, t7);
XL_BLOCK(BFC087C0)
  OR(BFC087C0, t6, t6, t8);
  BNE(BFC087C4, t6, zero, BFC08804, MOVE(BFC087C8, v0, t7));
XL_BLOCK(BFC087CC) // a digit or prefix taken
  MOVE(BFC087CC, t5, a0);
  LI(BFC087D0, a3, 1);
XL_BLOCK(BFC087D4)
  B(BFC087D4, BFC0872C, LB(BFC087D8, v1, 0, a0));
XL_BLOCK(BFC087DC)
  LI(BFC087DC, a2, 8);
  B(BFC087E0, BFC087CC, LI(BFC087E4, t2, 1));
XL_BLOCK(BFC087E8) // a sign ends a started scan; - sets minus
  BNE(BFC087E8, a3, zero, BFC088BC, NOP(BFC087EC));
XL_BLOCK(BFC087F0)
  XORI(BFC087F0, t6, v1, 45);
XL_BLOCK(BFC087F4)
  SLTIU(BFC087F4, t1, t6, 1);
  LI(BFC087F8, a3, 1);
  B(BFC087FC, BFC08728, MOVE(BFC08800, t5, a0));
XL_BLOCK(BFC08804) // overflow: 34 in both error words, the clamped value
  LI(BFC08804, t6, 34);
  SW(BFC08808, t6, bios_clib_error_number, zero);
  LW(BFC0880C, t7, bios_boot_pointer, zero);
  ADDU(BFC08810, v0, t3, t1);
  SW(BFC08814, t6, 0, t7);
XL_BLOCK(BFC08818)
  B(BFC08818, BFC088BC, NOP(BFC0881C));
XL_BLOCK(BFC08820)
  NOP(BFC08820);
  NOP(BFC08824);
  NOP(BFC08828);
  NOP(BFC0882C);
  NOP(BFC08830);
  NOP(BFC08834);
  NOP(BFC08838);
  NOP(BFC0883C);
  NOP(BFC08840);
  NOP(BFC08844);
XL_BLOCK(BFC08848) // a blank ends a started scan, else it is skipped
  BNE(BFC08848, a3, zero, BFC088BC, NOP(BFC0884C));
XL_BLOCK(BFC08850)
  B(BFC08850, BFC08728, MOVE(BFC08854, t5, a0));
XL_BLOCK(BFC08858)
  NOP(BFC08858);
  NOP(BFC0885C);
XL_BLOCK(BFC08860)
  NOP(BFC08860);
  NOP(BFC08864);
XL_BLOCK(BFC08868)
  NOP(BFC08868);
XL_BLOCK(BFC0886C)
  NOP(BFC0886C);
XL_BLOCK(BFC08870)
  NOP(BFC08870);
  NOP(BFC08874);
XL_BLOCK(BFC08878)
  NOP(BFC08878);
  NOP(BFC0887C);
XL_BLOCK(BFC08880)
  NOP(BFC08880);
  NOP(BFC08884);
  NOP(BFC08888);
  NOP(BFC0888C);
  NOP(BFC08890);
XL_BLOCK(BFC08894)
  NOP(BFC08894);
XL_BLOCK(BFC08898)
  LI(BFC08898, a2, 16);
  LI(BFC0889C, t2, 1);
  B(BFC088A0, BFC087CC, MOVE(BFC088A4, t0, zero));
XL_BLOCK(BFC088A8) // a letter: 10..35 in either case
  ADDIU(BFC088A8, t6, t7, -97);
  SLTIU(BFC088AC, t6, t6, 26);
  ADDIU(BFC088B0, t4, t7, -87);
  BNE(BFC088B4, t6, zero, BFC0879C, NOP(BFC088B8));
XL_BLOCK(BFC088BC) // the end: the sign, the end pointer
  SUBU(BFC088BC, t6, zero, t1);
  XOR(BFC088C0, v0, v0, t6);
  BNE(BFC088C4, a1, zero, BFC088D4, SUBU(BFC088C8, v0, v0, t6));
XL_BLOCK(BFC088CC)
  JR(BFC088CC, ra, NOP(BFC088D0));
XL_BLOCK(BFC088D4)
  JR(BFC088D4, ra, SW(BFC088D8, t5, 0, a1));
XL_BLOCK(BFC088DC) // a bad base: 22 in both error words, v0 = 0
  LI(BFC088DC, t6, 22);
  SW(BFC088E0, t6, bios_clib_error_number, zero);
  LW(BFC088E4, t7, bios_boot_pointer, zero);
  JR(BFC088E8, ra, SW(BFC088EC, t6, 0, t7));
XL_END
