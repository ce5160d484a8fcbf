// The shell's animation: the set-up that restarts the seven records for a
// phase, one projected point sent to GP0, the frame hook the field wait
// calls, and the colour blend.
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

// (x >> 17) + 320 and (y >> 17) + 240 as one vertex word, no GPU wait.
// Only v0 and v1 change.
XL_BIOS_FN(1FC0C0DC, 12)
XL_BLOCK(80031BDC)
  LW(80031BDC, v0, 0, a0);
  LW(80031BE0, v1, 4, a0);
  SRA(80031BE4, v0, v0, 17);
  ADDIU(80031BE8, v0, v0, 320);
  SRA(80031BEC, v1, v1, 17);
  ADDIU(80031BF0, v1, v1, 240);
  SLL(80031BF4, v1, v1, 16);
  ANDI(80031BF8, v0, v0, 0xFFFF);
  OR(80031BFC, v0, v1, v0);
  LUI(80031C00, v1, 0x1F80);
  JR(80031C04, ra, SW(80031C08, v0, 0x1810, v1));
XL_END

// Records 0-5 restart from their variables' current words; t1 = the step,
// t4 = record 0. Colour targets go in as a half-word (red, green) and a
// byte (blue), leaving the record's byte +7.
XL_BIOS_FN(1FC0C110, 6, (BFC0C128, 7), (BFC0C144, 8), (BFC0C164, 2), (BFC0C16C, 2), (BFC0C174, 2),
           (BFC0C17C, 8), (BFC0C19C, 8), (BFC0C1BC, 7), (BFC0C1D8, 8), (BFC0C1F8, 16), (BFC0C238, 11))
XL_BLOCK(80031C10)
  LUI(80031C10, t0, shell_tween_step >> 16);
  LW(80031C14, t1, (s16)(shell_tween_step & 0xFFFF), t0);
  LUI(80031C18, t4, shell_tweens >> 16);
  ADDIU(80031C1C, t4, t4, (s16)(shell_tweens & 0xFFFF));
  MOVE(80031C20, t2, t4);
  LI(80031C24, t3, 6);
XL_BLOCK(80031C28)
  LW(80031C28, v0, 8, t2);
  ADDIU(80031C2C, t3, t3, -1);
  LW(80031C30, v0, 0, v0);
  SW(80031C34, zero, 12, t2);
  SW(80031C38, v0, 0, t2);
  BNE(80031C3C, t3, zero, 80031C28, ADDIU(80031C40, t2, t2, 24));
XL_BLOCK(80031C44)
  SW(80031C44, t1, 16, t4);
  SW(80031C48, t1, 40, t4);
  SW(80031C4C, t1, 88, t4);
  SW(80031C50, t1, 112, t4);
  SW(80031C54, t1, 136, t4);
  LI(80031C58, v1, 1);
  BEQ(80031C5C, a0, v1, 80031C9C, LI(80031C60, v1, 2));
XL_BLOCK(80031C64)
  BEQ(80031C64, a0, v1, 80031CBC, LI(80031C68, v1, 3));
XL_BLOCK(80031C6C)
  BEQ(80031C6C, a0, v1, 80031CF8, LI(80031C70, v1, 4));
XL_BLOCK(80031C74)
  BEQ(80031C74, a0, v1, 80031D38, NOP(80031C78));
XL_BLOCK(80031C7C) // start-up and the end of the idle state
  ORI(80031C7C, v0, zero, 0x4000);
  LI(80031C80, v1, 0x5B);
  ORI(80031C84, a1, zero, 0xDC9C);
  LI(80031C88, a2, 0xDA);
  LI(80031C8C, a3, 0x3000);
  LI(80031C90, t5, 0x2AAA);
  B(80031C94, 80031CD8, LI(80031C98, t6, 0x2000));
XL_BLOCK(80031C9C)
  ORI(80031C9C, v0, zero, 0x5B24);
  LI(80031CA0, v1, 0);
  ORI(80031CA4, a1, zero, 0xE098);
  LI(80031CA8, a2, 0x9B);
  LI(80031CAC, a3, 0x3000);
  LI(80031CB0, t5, 0x2AAA);
  B(80031CB4, 80031CD8, LI(80031CB8, t6, 0x2000));
XL_BLOCK(80031CBC)
  ORI(80031CBC, v0, zero, 0x123C);
  LI(80031CC0, v1, 0);
  ORI(80031CC4, a1, zero, 0x9CDC);
  LI(80031CC8, a2, 0x9C);
  LI(80031CCC, a3, 0);
  LI(80031CD0, t5, 0x0AAA);
  LI(80031CD4, t6, 0);
XL_BLOCK(80031CD8)
  SH(80031CD8, v0, 4, t4);
  SB(80031CDC, v1, 6, t4);
  SH(80031CE0, a1, 28, t4);
  SB(80031CE4, a2, 30, t4);
  SW(80031CE8, a3, 76, t4);
  SW(80031CEC, t5, 100, t4);
  JR(80031CF0, ra, SW(80031CF4, t6, 124, t4));
XL_BLOCK(80031CF8) // a quarter speed for the colours and record 6; 3-5 stop
  SRA(80031CF8, t1, t1, 2);
  LI(80031CFC, v0, -1);
  SH(80031D00, v0, 4, t4);
  SB(80031D04, v0, 6, t4);
  SH(80031D08, v0, 28, t4);
  SB(80031D0C, v0, 30, t4);
  SH(80031D10, v0, 52, t4);
  SB(80031D14, v0, 54, t4);
  SW(80031D18, t1, 16, t4);
  SW(80031D1C, t1, 40, t4);
  SW(80031D20, t1, 64, t4);
  SW(80031D24, t1, 160, t4);
  SW(80031D28, zero, 88, t4);
  SW(80031D2C, zero, 112, t4);
  JR(80031D30, ra, SW(80031D34, zero, 136, t4));
XL_BLOCK(80031D38) // the colours at a quarter speed
  SRA(80031D38, t1, t1, 2);
  SH(80031D3C, zero, 4, t4);
  SB(80031D40, zero, 6, t4);
  SH(80031D44, zero, 28, t4);
  SB(80031D48, zero, 30, t4);
  SH(80031D4C, zero, 52, t4);
  SB(80031D50, zero, 54, t4);
  SW(80031D54, t1, 16, t4);
  SW(80031D58, t1, 40, t4);
  JR(80031D5C, ra, SW(80031D60, t1, 64, t4));
XL_END

// One CD-ROM step that neither counts nor retries, then the music's timer
// tick as a tail call, which returns to the field wait.
XL_POLLING(1FC0C2AC)
XL_BIOS_FN(1FC0C2AC, 4, (BFC0C2BC, 3))
XL_BLOCK(80031DAC)
  ADDIU(80031DAC, sp, sp, -24);
  SW(80031DB0, ra, 16, sp);
  JAL(80031DB4, 80030DB0, MOVE(80031DB8, a0, zero));
XL_BLOCK(80031DBC)
  LW(80031DBC, ra, 16, sp);
  J(80031DC0, 80032798, ADDIU(80031DC4, sp, sp, 24));
XL_END

// Each channel (c1 x (256 - t) + c2 x t) >> 8 on 32-bit products, red
// first; c1 in a1-a3, c2 and t on the stack. Only a0, a1, t0, v0, v1, HI
// and LO change.
XL_BIOS_FN(1FC0C2C8, 29)
XL_BLOCK(80031DC8)
  LW(80031DC8, t0, 28, sp);
  LI(80031DCC, v1, 256);
  SUBU(80031DD0, v1, v1, t0);
  MULT(80031DD4, a1, v1);
  LBU(80031DD8, a1, 16, sp);
  MFLO(80031DDC, v0);
  MULT(80031DE0, a1, t0);
  MFLO(80031DE4, a1);
  ADDU(80031DE8, v0, v0, a1);
  SRL(80031DEC, v0, v0, 8);
  SB(80031DF0, v0, 0, a0);
  MULT(80031DF4, a2, v1);
  LBU(80031DF8, a1, 20, sp);
  MFLO(80031DFC, v0);
  MULT(80031E00, a1, t0);
  MFLO(80031E04, a1);
  ADDU(80031E08, v0, v0, a1);
  SRL(80031E0C, v0, v0, 8);
  SB(80031E10, v0, 1, a0);
  MULT(80031E14, a3, v1);
  LBU(80031E18, a1, 24, sp);
  MFLO(80031E1C, v0);
  MULT(80031E20, a1, t0);
  MFLO(80031E24, a1);
  ADDU(80031E28, v0, v0, a1);
  SRL(80031E2C, v0, v0, 8);
  SB(80031E30, v0, 2, a0);
  JR(80031E34, ra, MOVE(80031E38, v0, a0));
XL_END

