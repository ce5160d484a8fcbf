#include "translated/bios/print/guest_bios_print.h"
#include "translated/kit/xl_kit.h"

// The print routine: the values after the format made one run of words
// and handed with it to the engine, whose output routine is the counted
// console write.
XL_BIOS_FN(1FC04F64, 12, (BFC04F94, 4))
XL_BLOCK(BFC04F64)
  ADDIU(BFC04F64, sp, sp, -32);
  SW(BFC04F68, a1, 36, sp); // the values: one run of words from the
  SW(BFC04F6C, a2, 40, sp); // caller's home slot of a1 on
  SW(BFC04F70, a3, 44, sp);
  SW(BFC04F74, ra, 28, sp);
  MOVE(BFC04F78, a2, a0); // the format
  ADDIU(BFC04F7C, a3, sp, 36);
  SW(BFC04F80, a3, 16, sp);
  LUI(BFC04F84, a0, 0xBFC0);
  ADDIU(BFC04F88, a0, a0, (s16)(bios_console_write & 0xFFFF)); // the counted console write
  JAL(BFC04F8C, BFC088F0, MOVE(BFC04F90, a1, zero));
XL_BLOCK(BFC04F94)
  LW(BFC04F94, ra, 28, sp);
  NOP(BFC04F98);
  JR(BFC04F9C, ra, ADDIU(BFC04FA0, sp, sp, 32));
XL_END

