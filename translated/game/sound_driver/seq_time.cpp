// The sequence time step: one frame's time off the time to the next event, in
// normal or slow mode, and every event that falls due in the frame read.
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index: their low halves, signed.
XL_GAME_FN(800FE71C, 7, (800FE738, 4))
XL_BLOCK(800FE71C)
  ADDIU(800FE71C, sp, sp, -24);
  SLL(800FE720, a0, a0, 16);
  SRA(800FE724, a0, a0, 16);
  SLL(800FE728, a1, a1, 16);
  SW(800FE72C, ra, 16, sp);
  JAL(800FE730, 800FE74C, SRA(800FE734, a1, a1, 16));
XL_BLOCK(800FE738)
  LW(800FE738, ra, 16, sp);
  NOP(800FE73C);
  JR(800FE740, ra, ADDIU(800FE744, sp, sp, 24));
XL_END


// a0 slot, a1 index. R (the ticks per frame) is read once and kept at sp+36.
XL_GAME_FN(800FE74C, 25, (800FE7B0, 4), (800FE7C0, 3), (800FE7CC, 2), (800FE7D4, 4), (800FE7E4, 2),
           (800FE7EC, 3), (800FE7F8, 3), (800FE804, 4), (800FE814, 4), (800FE824, 2), (800FE82C, 7))
XL_BLOCK(800FE74C)
  ADDIU(800FE74C, sp, sp, -40);
  SW(800FE750, s0, 16, sp);
  SW(800FE754, s1, 20, sp);
  SW(800FE758, s2, 24, sp);
  SW(800FE75C, s3, 28, sp);
  SLL(800FE760, s1, a0, 16);
  SRA(800FE764, s1, s1, 16); // slot
  SLL(800FE768, s2, a1, 16);
  SRA(800FE76C, s2, s2, 16); // index
  SLL(800FE770, v0, s1, 2);
  LUI(800FE774, at, 0x801B);
  ADDU(800FE778, at, at, v0);
  LW(800FE77C, v0, -0x6BB8, at);
  SLL(800FE780, v1, s2, 1);
  ADDU(800FE784, v1, v1, s2);
  SLL(800FE788, v1, v1, 2);
  SUBU(800FE78C, v1, v1, s2);
  SLL(800FE790, v1, v1, 4);
  ADDU(800FE794, s0, v0, v1); // the record, for the whole step
  LH(800FE798, v0, 84, s0); // R: ticks per frame
  LW(800FE79C, v1, 144, s0); // D: time to the next event
  SW(800FE7A0, ra, 32, sp);
  SUBU(800FE7A4, a0, v1, v0);
  BLEZ(800FE7A8, a0, 800FE7EC, SW(800FE7AC, v0, 36, sp)); // R, kept on the frame
XL_BLOCK(800FE7B0)
  LH(800FE7B0, a1, 82, s0); // beyond this frame: the slow-mode countdown
  NOP(800FE7B4);
  BLEZ(800FE7B8, a1, 800FE7CC, NOP(800FE7BC));
XL_BLOCK(800FE7C0)
  ADDIU(800FE7C0, a1, a1, -1);
  J(800FE7C4, 800FE82C, SH(800FE7C8, a1, 82, s0));
XL_BLOCK(800FE7CC)
  BNE(800FE7CC, a1, zero, 800FE7E4, NOP(800FE7D0));
XL_BLOCK(800FE7D4)
  SH(800FE7D4, v0, 82, s0); // slow mode: reload, one unit off
  ADDIU(800FE7D8, v1, v1, -1);
  J(800FE7DC, 800FE82C, SW(800FE7E0, v1, 144, s0));
XL_BLOCK(800FE7E4)
  J(800FE7E4, 800FE82C, SW(800FE7E8, a0, 144, s0));
XL_BLOCK(800FE7EC) // due in this frame, unless D - R wrapped
  SLT(800FE7EC, a1, v0, v1);
  BNE(800FE7F0, a1, zero, 800FE82C, MOVE(800FE7F4, s3, v1));
XL_BLOCK(800FE7F8)
  MOVE(800FE7F8, a0, s1);
  JAL(800FE7FC, 800FEA8C, MOVE(800FE800, a1, s2)); // one event
XL_BLOCK(800FE804)
  LW(800FE804, v0, 144, s0);
  NOP(800FE808);
  BEQ(800FE80C, v0, zero, 800FE7F8, LW(800FE810, v1, 36, sp));
XL_BLOCK(800FE814)
  ADDU(800FE814, s3, s3, v0);
  SLT(800FE818, v0, s3, v1);
  BNE(800FE81C, v0, zero, 800FE7F8, NOP(800FE820));
XL_BLOCK(800FE824)
  SUBU(800FE824, v0, s3, v1); // what is left beyond the frame
  SW(800FE828, v0, 144, s0);
XL_BLOCK(800FE82C)
  LW(800FE82C, ra, 32, sp);
  LW(800FE830, s3, 28, sp);
  LW(800FE834, s2, 24, sp);
  LW(800FE838, s1, 20, sp);
  LW(800FE83C, s0, 16, sp);
  JR(800FE840, ra, ADDIU(800FE844, sp, sp, 40));
XL_END
