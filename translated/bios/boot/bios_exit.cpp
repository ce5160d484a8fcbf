// The BIOS exit path: the registered exit calls and the exit call table,
// then the final halt and its endless loops.
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

// Exit with the status in a0: the registered calls in index order (the
// count is read every turn), the exit call table [0xBFC00084, 0xBFC00084)
// from its last entry, then the final halt with the status.
XL_BIOS_FN(1FC00084, 13, (BFC000B8, 5), (BFC000CC, 6), (BFC000E4, 1), (BFC000E8, 2), (BFC000F0, 3),
           (BFC000FC, 7), (BFC00118, 2), (BFC00120, 5), (BFC00134, 2), (BFC0013C, 2))
XL_BLOCK(BFC00084)
  ADDIU(BFC00084, sp, sp, -40);
  SW(BFC00088, s2, 28, sp);
  SW(BFC0008C, s1, 24, sp);
  SW(BFC00090, s3, 32, sp);
  SW(BFC00094, s0, 20, sp);
  SW(BFC00098, ra, 36, sp);
  SW(BFC0009C, a0, 40, sp);
  MOVE(BFC000A0, s0, zero);
  LUI(BFC000A4, s1, 0x0001);
  ADDIU(BFC000A8, s1, s1, (s16)(bios_exit_calls & 0xFFFF));
  LUI(BFC000AC, s2, 0x0001);
  ADDIU(BFC000B0, s2, s2, (s16)(bios_exit_args & 0xFFFF));
  LUI(BFC000B4, s3, 0x0001);
XL_BLOCK(BFC000B8)
  LBU(BFC000B8, v0, (s16)(bios_exit_count & 0xFFFF), s3);
  NOP(BFC000BC);
  SLTU(BFC000C0, v0, s0, v0);
  BNE(BFC000C4, v0, zero, BFC000FC, NOP(BFC000C8));
XL_BLOCK(BFC000CC)
  LUI(BFC000CC, s1, 0xBFC0);
  ADDIU(BFC000D0, s1, s1, 0x84);
  LUI(BFC000D4, s0, 0xBFC0);
  ADDIU(BFC000D8, s0, s0, 0x84);
  SUBU(BFC000DC, s0, s0, s1);
  SRA(BFC000E0, s0, s0, 2);
XL_BLOCK(BFC000E4)
  ADDIU(BFC000E4, s0, s0, -1);
XL_BLOCK(BFC000E8)
  BGEZ(BFC000E8, s0, BFC00120, SLL(BFC000EC, v0, s0, 2));
XL_BLOCK(BFC000F0)
  LW(BFC000F0, a0, 40, sp);
  JAL(BFC000F4, BFC09108, NOP(BFC000F8)); // the final halt
XL_BLOCK(BFC000FC) // registered call s0 with its argument
  SLL(BFC000FC, v0, s0, 2);
  ADDU(BFC00100, v1, s1, v0);
  ADDU(BFC00104, v0, v0, s2);
  LW(BFC00108, v1, 0, v1);
  LW(BFC0010C, a0, 0, v0);
  JALR(BFC00110, ra, v1, ADDIU(BFC00114, s0, s0, 1));
XL_BLOCK(BFC00118)
  B(BFC00118, BFC000B8, ANDI(BFC0011C, s0, s0, 0xFF));
XL_BLOCK(BFC00120) // table entry s0, called unless it is 0
  ADDU(BFC00120, v0, v0, s1);
  LW(BFC00124, v0, 0, v0);
  NOP(BFC00128);
  BEQ(BFC0012C, v0, zero, BFC000E4, NOP(BFC00130));
XL_BLOCK(BFC00134)
  JALR(BFC00134, ra, v0, ADDIU(BFC00138, s0, s0, -1));
XL_BLOCK(BFC0013C)
  B(BFC0013C, BFC000E8, NOP(BFC00140));
XL_END

// The final halt: status 0 spins at 0xBFC09124 after hook 0xBFC08390,
// anything else after hook 0xBFC08388.
XL_BIOS_FN(1FC09108, 3, (BFC09114, 2), (BFC0911C, 2), (BFC09124, 2))
XL_BLOCK(BFC09108)
  ADDIU(BFC09108, sp, sp, -24);
  BEQ(BFC0910C, a0, zero, BFC0911C, SW(BFC09110, ra, 20, sp));
XL_BLOCK(BFC09114)
  JAL(BFC09114, BFC08390, NOP(BFC09118));
XL_BLOCK(BFC0911C)
  JAL(BFC0911C, BFC08388, NOP(BFC09120));
XL_BLOCK(BFC09124)
  B(BFC09124, BFC09124, NOP(BFC09128));
XL_END

XL_BIOS_FN(1FC08390, 2)
XL_BLOCK(BFC08390)
  B(BFC08390, BFC08390, NOP(BFC08394));
XL_END
