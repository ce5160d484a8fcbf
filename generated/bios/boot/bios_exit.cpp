// The BIOS exit path: the registered exit calls and the exit call table,
// then the final halt and its endless loops.
#include "generated/bios/bios_code.h"

// Runs the registered calls upwards, then the table downwards, and hands the exit code to a halt
// routine that does not come back. The code waits on the guest stack meanwhile, because the calls
// may overwrite a0. Index and base addresses live in s0 to s3, which the called routines must
// preserve.
#define RES_1FC00084(X, F)                                                                            \
  X(F, BFC000B8) X(F, BFC000CC) X(F, BFC000E4) X(F, BFC000E8) X(F, BFC000F0) X(F, BFC000FC) X(F, BFC00118) \
  X(F, BFC00120) X(F, BFC00134) X(F, BFC0013C)
XL_BIOS_FN(1FC00084, RES_1FC00084) {
  XL_BIOS_ENTER(1FC00084, RES_1FC00084);
  XL_BIOS_BLOCK(BFC00084);
  STEP(B(sp)); GPR(sp) -= 40;
  AT(BFC00088, B(s2) | B(sp)); xl_bios_sw(cpu, 0xBFC00088u, GPR(sp) + 28, GPR(s2));
  AT(BFC0008C, B(s1) | B(sp)); xl_bios_sw(cpu, 0xBFC0008Cu, GPR(sp) + 24, GPR(s1));
  AT(BFC00090, B(s3) | B(sp)); xl_bios_sw(cpu, 0xBFC00090u, GPR(sp) + 32, GPR(s3));
  AT(BFC00094, B(s0) | B(sp)); xl_bios_sw(cpu, 0xBFC00094u, GPR(sp) + 20, GPR(s0));
  AT(BFC00098, B(ra) | B(sp)); xl_bios_sw(cpu, 0xBFC00098u, GPR(sp) + 36, GPR(ra));
  // The slot is just above this 40-byte frame, at the caller's own sp + 0.
  AT(BFC0009C, B(a0) | B(sp)); xl_bios_sw(cpu, 0xBFC0009Cu, GPR(sp) + 40, GPR(a0));
  AT(BFC000A0, B(s0)); GPR(s0) = 0;
  AT(BFC000A4, B(s1)); GPR(s1) = 0x00010000u;
  // The low half is sign-extended, which is why the upper half is 0x10000: a low half of 0x9000
  // adds -0x7000 and gives 0x9000.
  AT(BFC000A8, B(s1)); GPR(s1) += (u32)(s32)(s16)(bios_exit_calls & 0xFFFFu);
  AT(BFC000AC, B(s2)); GPR(s2) = 0x00010000u;
  AT(BFC000B0, B(s2)); GPR(s2) += (u32)(s32)(s16)(bios_exit_args & 0xFFFFu);
  AT(BFC000B4, B(s3)); GPR(s3) = 0x00010000u;

  // Registered exit calls in index order; the count is read every turn.
  XL_BIOS_BLOCK(BFC000B8);
  GPR(v0) = xl_lbu(cpu, GPR(s3) + (bios_exit_count - 0x10000u), xl_v0, B(s3));
  AT(BFC000BC, 0);
  AT(BFC000C0, B(v0) | B(s0)); GPR(v0) = GPR(s0) < GPR(v0) ? 1u : 0u;
  {
    AT(BFC000C4, B(v0)); const bool take = GPR(v0) != 0;
    AT(BFC000C8, 0);
    if (take) XL_GOTO(BFC000FC);
    XL_GOTO(BFC000CC);
  }

  // The exit call table, [0xBFC00084, 0xBFC00084), from its last entry.
  XL_BIOS_BLOCK(BFC000CC);
  STEP(B(s1)); GPR(s1) = 0xBFC00000u;
  AT(BFC000D0, B(s1)); GPR(s1) += 0x84u;
  AT(BFC000D4, B(s0)); GPR(s0) = 0xBFC00000u;
  AT(BFC000D8, B(s0)); GPR(s0) += 0x84u;
  AT(BFC000DC, B(s0) | B(s1)); GPR(s0) -= GPR(s1);
  AT(BFC000E0, B(s0)); GPR(s0) = (u32)((s32)GPR(s0) >> 2);
  XL_BIOS_BLOCK(BFC000E4);
  // Steps to the last entry at the start and past a zero entry later. With equal table bounds s0
  // goes from 0 to -1, and the signed test below ends the loop at once.
  STEP(B(s0)); GPR(s0) -= 1;
  XL_BIOS_BLOCK(BFC000E8);
  {
    STEP(B(s0)); const bool take = (s32)GPR(s0) >= 0;
    AT(BFC000EC, B(v0) | B(s0)); GPR(v0) = GPR(s0) << 2;
    if (take) XL_GOTO(BFC00120);
    XL_GOTO(BFC000F0);
  }
  XL_BIOS_BLOCK(BFC000F0);
  GPR(a0) = xl_bios_lw(cpu, 0xBFC000F0u, GPR(sp) + 40, xl_a0, B(sp));
  // The link address is 0xBFC000FC, the body of the registered-call loop, so the halt routine must
  // never return.
  LINK_AT(BFC000F4);
  AT(BFC000F8, 0);
  XL_LEAVE(0xBFC09108u);

  XL_BIOS_BLOCK(BFC000FC);
  STEP(B(v0) | B(s0)); GPR(v0) = GPR(s0) << 2;
  // Calls and arguments are parallel word arrays: index 3 reads offset 12 in both.
  AT(BFC00100, B(v1) | B(s1) | B(v0)); GPR(v1) = GPR(s1) + GPR(v0);
  AT(BFC00104, B(v0) | B(s2)); GPR(v0) += GPR(s2);
  LINE_AT(BFC00108);
  GPR(v1) = xl_bios_lw(cpu, 0xBFC00108u, GPR(v1), xl_v1, B(v1));
  LINE_AT(BFC0010C);
  GPR(a0) = xl_bios_lw(cpu, 0xBFC0010Cu, GPR(v0), xl_a0, B(v0));
  {
    const u32 t = GPR(v1);
    AT(BFC00110, B(v1) | B(ra)); GPR(ra) = 0xBFC00118u;
    // The index moves on in the delay slot, before the callee runs.
    AT(BFC00114, B(s0)); GPR(s0) += 1;
    XL_LEAVE(t);
  }
  XL_BIOS_BLOCK(BFC00118);
  STEP(0);
  AT(BFC0011C, B(s0)); GPR(s0) &= 0xFFu;
  XL_GOTO(BFC000B8);

  XL_BIOS_BLOCK(BFC00120);
  STEP(B(v0) | B(s1)); GPR(v0) += GPR(s1);
  LINE_AT(BFC00124);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC00124u, GPR(v0), xl_v0, B(v0));
  AT(BFC00128, 0);
  {
    AT(BFC0012C, B(v0)); const bool take = GPR(v0) == 0;
    AT(BFC00130, 0);
    if (take) XL_GOTO(BFC000E4);
    XL_GOTO(BFC00134);
  }
  XL_BIOS_BLOCK(BFC00134);
  {
    const u32 t = GPR(v0);
    STEP(B(v0) | B(ra)); GPR(ra) = 0xBFC0013Cu;
    // A called entry is stepped past here, so its return goes to the test at 0xBFC000E8 and not to
    // the decrement at 0xBFC000E4, which would skip an entry.
    AT(BFC00138, B(s0)); GPR(s0) -= 1;
    XL_LEAVE(t);
  }
  XL_BIOS_BLOCK(BFC0013C);
  STEP(0);
  AT(BFC00140, 0);
  XL_GOTO(BFC000E8);
}

#define RES_1FC09108(X, F) X(F, BFC09114) X(F, BFC0911C) X(F, BFC09124)
// A nonzero code goes to 0xBFC08390, which loops forever itself. Zero calls the empty hook
// 0xBFC08388, which returns to the loop at 0xBFC09124.
XL_BIOS_FN(1FC09108, RES_1FC09108) {
  XL_BIOS_ENTER(1FC09108, RES_1FC09108);
  XL_BIOS_BLOCK(BFC09108);
  STEP(B(sp)); GPR(sp) -= 24;
  {
    AT(BFC0910C, B(a0)); const bool take = GPR(a0) == 0;
    AT(BFC09110, B(ra) | B(sp)); xl_bios_sw(cpu, 0xBFC09110u, GPR(sp) + 20, GPR(ra));
    if (take) XL_GOTO(BFC0911C);
    XL_GOTO(BFC09114);
  }
  XL_BIOS_BLOCK(BFC09114);
  LINK_TOP(BFC09114);
  AT(BFC09118, 0);
  XL_LEAVE(0xBFC08390u);
  XL_BIOS_BLOCK(BFC0911C);
  LINK_TOP(BFC0911C);
  AT(BFC09120, 0);
  XL_LEAVE(0xBFC08388u);
  XL_SPIN(BFC09124);
}

XL_BIOS_FN(1FC08390, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC08390);
  XL_SPIN(BFC08390);
}

XL_FILE(bios_exit)
