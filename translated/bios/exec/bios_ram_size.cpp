// The RAM-size set-up: 2, 4, 8 or 16 megabytes set bits 8-10 of the
// memory-size register (0x000, 0x400, 0x300, 0x700) and the word at 0x60,
// then the size is printed; any other size writes nothing and the refusal
// is printed. Both prints are tail jumps, so their result is this one's.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC062A8, 6, (BFC062C0, 3), (BFC062CC, 3), (BFC062D8, 2), (BFC062E0, 3), (BFC062EC, 3),
           (BFC062F8, 3), (BFC06304, 1), (BFC06308, 2), (BFC06310, 5))
XL_BLOCK(BFC062A8) // t3: the register with bits 8-10 clear
  LUI(BFC062A8, v1, 0x1F80);
  LW(BFC062AC, v0, (s16)(bios_ram_size_register & 0xFFFF), v1);
  SLTI(BFC062B0, t0, a0, 9);
  LI(BFC062B4, t2, -0x701);
  BEQ(BFC062B8, t0, zero, BFC062EC, AND(BFC062BC, t3, v0, t2));
XL_BLOCK(BFC062C0) // the sizes below 9 leave a1 = 4 for the refusal
  LI(BFC062C0, a1, 2);
  BEQ(BFC062C4, a0, a1, BFC06304, LI(BFC062C8, t0, 8));
XL_BLOCK(BFC062CC)
  LI(BFC062CC, a1, 4);
  BEQ(BFC062D0, a0, t0, BFC06304, ORI(BFC062D4, t3, t3, 0x300));
XL_BLOCK(BFC062D8)
  BEQ(BFC062D8, a0, a1, BFC06304, XORI(BFC062DC, t3, t3, 0x700));
XL_BLOCK(BFC062E0) // refused
  LUI(BFC062E0, a0, 0xBFC1);
  J(BFC062E4, BFC04F64, ADDIU(BFC062E8, a0, a0, (s16)(bios_text_ram_size_refused & 0xFFFF)));
XL_BLOCK(BFC062EC) // 9 and above: only 16, and a1 = the register | 0x700
  LI(BFC062EC, t0, 16);
  BNE(BFC062F0, a0, t0, BFC062E0, ORI(BFC062F4, a1, v0, 0x700));
XL_BLOCK(BFC062F8)
  MOVE(BFC062F8, t3, a1);
  NOP(BFC062FC);
  NOP(BFC06300);
XL_BLOCK(BFC06304)
  SW(BFC06304, t3, (s16)(bios_ram_size_register & 0xFFFF), v1);
XL_BLOCK(BFC06308)
  SW(BFC06308, a0, bios_ram_size_mb, zero);
  MOVE(BFC0630C, a1, a0);
XL_BLOCK(BFC06310)
  LUI(BFC06310, a0, 0xBFC1);
  NOP(BFC06314);
  NOP(BFC06318);
  J(BFC0631C, BFC04F64, ADDIU(BFC06320, a0, a0, (s16)(bios_text_ram_size & 0xFFFF)));
XL_END
