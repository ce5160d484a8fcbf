// The executable start, and the register-state save and restore pair the
// start-up, the file layer and the game use for non-local returns.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

// Start (BiosExecInfo a0, values a1 and a2 for the program's a0 and a1):
// the caller's s0, ra, sp, fp and gp into the block, the BSS cleared a word
// at a time (one word for a negative size), the stack set when its base is
// not 0, the entry called; 1 with the caller's registers back. The BSS and
// stack sums trap on overflow.
XL_BIOS_FN(1FC06634, 9, (BFC06658, 1), (BFC0665C, 4), (BFC0666C, 2), (BFC06674, 4), (BFC06684, 4),
           (BFC06694, 7))
XL_BLOCK(BFC06634)
  SW(BFC06634, s0, BIOS_EXEC_SAVED_S0, a0);
  SW(BFC06638, ra, BIOS_EXEC_SAVED_RA, a0);
  LW(BFC0663C, v0, BIOS_EXEC_BSS_SIZE, a0);
  SW(BFC06640, sp, BIOS_EXEC_SAVED_SP, a0);
  SW(BFC06644, fp, BIOS_EXEC_SAVED_FP, a0);
  SW(BFC06648, gp, BIOS_EXEC_SAVED_GP, a0);
  LW(BFC0664C, t0, BIOS_EXEC_STACK, a0);
  BEQ(BFC06650, v0, zero, BFC0666C, MOVE(BFC06654, s0, a0));
XL_BLOCK(BFC06658)
  LW(BFC06658, v1, BIOS_EXEC_BSS, s0);
XL_BLOCK(BFC0665C) // while the size left is above 0
  ADDI(BFC0665C, v0, v0, -4);
  SW(BFC06660, zero, 0, v1);
  BGTZ(BFC06664, v0, BFC0665C, ADDI(BFC06668, v1, v1, 4));
XL_BLOCK(BFC0666C)
  BEQ(BFC0666C, t0, zero, BFC06684, LW(BFC06670, gp, BIOS_EXEC_GP, s0));
XL_BLOCK(BFC06674)
  LW(BFC06674, t2, BIOS_EXEC_STACK_SIZE, s0);
  NOP(BFC06678);
  ADD(BFC0667C, sp, t0, t2);
  MOVE(BFC06680, fp, sp);
XL_BLOCK(BFC06684)
  LW(BFC06684, t1, BIOS_EXEC_ENTRY, s0);
  MOVE(BFC06688, a0, a1);
  JALR(BFC0668C, ra, t1, MOVE(BFC06690, a1, a2));
XL_BLOCK(BFC06694)
  LW(BFC06694, ra, BIOS_EXEC_SAVED_RA, s0);
  LW(BFC06698, sp, BIOS_EXEC_SAVED_SP, s0);
  LW(BFC0669C, fp, BIOS_EXEC_SAVED_FP, s0);
  LW(BFC066A0, gp, BIOS_EXEC_SAVED_GP, s0);
  LW(BFC066A4, s0, BIOS_EXEC_SAVED_S0, s0);
  JR(BFC066A8, ra, LI(BFC066AC, v0, 1));
XL_END

// Save into the BiosJumpBuffer a0; 0.
XL_BIOS_FN(1FC066B0, 15)
XL_BLOCK(BFC066B0)
  SW(BFC066B0, ra, BIOS_JUMP_RA, a0);
  SW(BFC066B4, sp, BIOS_JUMP_SP, a0);
  SW(BFC066B8, fp, BIOS_JUMP_FP, a0);
  SW(BFC066BC, s0, BIOS_JUMP_S(0), a0);
  SW(BFC066C0, s1, BIOS_JUMP_S(1), a0);
  SW(BFC066C4, s2, BIOS_JUMP_S(2), a0);
  SW(BFC066C8, s3, BIOS_JUMP_S(3), a0);
  SW(BFC066CC, s4, BIOS_JUMP_S(4), a0);
  SW(BFC066D0, s5, BIOS_JUMP_S(5), a0);
  SW(BFC066D4, s6, BIOS_JUMP_S(6), a0);
  SW(BFC066D8, s7, BIOS_JUMP_S(7), a0);
  SW(BFC066DC, gp, BIOS_JUMP_GP, a0);
  MOVE(BFC066E0, v0, zero);
  JR(BFC066E4, ra, NOP(BFC066E8));
XL_END

// Restore from the BiosJumpBuffer a0: the save returns again, with a1.
// pc is the restored ra before the escape drops the frames of a handler
// this runs in.
XL_BIOS_FN(1FC066EC, 15)
XL_BLOCK(BFC066EC)
  LW(BFC066EC, ra, BIOS_JUMP_RA, a0);
  LW(BFC066F0, sp, BIOS_JUMP_SP, a0);
  LW(BFC066F4, fp, BIOS_JUMP_FP, a0);
  LW(BFC066F8, s0, BIOS_JUMP_S(0), a0);
  LW(BFC066FC, s1, BIOS_JUMP_S(1), a0);
  LW(BFC06700, s2, BIOS_JUMP_S(2), a0);
  LW(BFC06704, s3, BIOS_JUMP_S(3), a0);
  LW(BFC06708, s4, BIOS_JUMP_S(4), a0);
  LW(BFC0670C, s5, BIOS_JUMP_S(5), a0);
  LW(BFC06710, s6, BIOS_JUMP_S(6), a0);
  LW(BFC06714, s7, BIOS_JUMP_S(7), a0);
  LW(BFC06718, gp, BIOS_JUMP_GP, a0);
  MOVE(BFC0671C, v0, a1);
  JR_RESTORED(BFC06720, ra, NOP(BFC06724));
XL_END
