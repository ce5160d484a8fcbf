// The movie decode state: its set-up from free memory, the slice callback
// that chains a frame's slices from the decoder's output completions, and
// the wait for a complete frame with its time-out.
#include "translated/kit/xl_kit.h"

// a0: state, a1-a3 and sp+16: x0, y0, x1, y1. The two areas, the first
// slice and four buffers taken from free memory.
XL_GAME_FN(800F98B8, 34)
XL_BLOCK(800F98B8)
  LW(800F98B8, v0, 16, sp);
  SW(800F98BC, zero, 8, a0);
  SW(800F98C0, zero, 20, a0);
  SW(800F98C4, zero, 40, a0);
  SW(800F98C8, zero, 52, a0);
  SH(800F98CC, a1, 24, a0);
  SH(800F98D0, a2, 26, a0);
  SH(800F98D4, a3, 32, a0);
  SH(800F98D8, v0, 34, a0);
  SH(800F98DC, a1, 44, a0);
  SH(800F98E0, a2, 46, a0);
  LI(800F98E4, v0, 16);
  SH(800F98E8, v0, 48, a0);
  LUI(800F98EC, t0, 0x2);
  ORI(800F98F0, t0, t0, 0x8000);
  LW(800F98F4, v1, 0x504, gp); // guest_sprite_set_address
  NOP(800F98F8);
  SW(800F98FC, v1, 0, a0);
  ADDU(800F9900, v1, v1, t0);
  SW(800F9904, v1, 0x504, gp);
  LW(800F9908, v1, 0x504, gp);
  NOP(800F990C);
  SW(800F9910, v1, 4, a0);
  ADDU(800F9914, v1, v1, t0);
  SW(800F9918, v1, 0x504, gp);
  LW(800F991C, v1, 0x504, gp);
  NOP(800F9920);
  SW(800F9924, v1, 12, a0);
  ADDIU(800F9928, v1, v1, 0x1E00);
  SW(800F992C, v1, 0x504, gp);
  SW(800F9930, v1, 16, a0);
  ADDIU(800F9934, v1, v1, 0x1E00);
  JR(800F9938, ra, SW(800F993C, v1, 0x504, gp));
XL_END

// Runs from the interrupt handler at each completed output transfer: the
// next slice's reception, or the frame done and the other area next; then
// the finished slice's upload.
XL_GAME_FN(800F99AC, 30, (800F9A24, 12), (800F9A54, 2), (800F9A5C, 12), (800F9A8C, 8), (800F9AAC, 4))
XL_BLOCK(800F99AC)
  ADDIU(800F99AC, sp, sp, -32);
  SW(800F99B0, s0, 24, sp);
  LUI(800F99B4, s0, 0x8018);
  ADDIU(800F99B8, s0, s0, 0x48C8);
  SW(800F99BC, ra, 28, sp);
  LW(800F99C0, v0, 44, s0); // the finished slice's rectangle
  LW(800F99C4, v1, 48, s0);
  SW(800F99C8, v0, 16, sp);
  SW(800F99CC, v1, 20, sp);
  LW(800F99D0, v0, 20, s0);
  NOP(800F99D4);
  SLTIU(800F99D8, v1, v0, 1);
  SW(800F99DC, v1, 20, s0);
  LHU(800F99E0, v0, 44, s0);
  LHU(800F99E4, v1, 48, s0);
  NOP(800F99E8);
  ADDU(800F99EC, v0, v0, v1);
  SH(800F99F0, v0, 44, s0);
  LW(800F99F4, v1, 40, s0);
  NOP(800F99F8);
  SLL(800F99FC, v1, v1, 3);
  ADDU(800F9A00, v1, s0, v1);
  LH(800F9A04, a0, 24, v1);
  LH(800F9A08, a1, 28, v1);
  SLL(800F9A0C, v0, v0, 16);
  SRA(800F9A10, v0, v0, 16);
  ADDU(800F9A14, a0, a0, a1);
  SLT(800F9A18, v0, v0, a0);
  BEQ(800F9A1C, v0, zero, 800F9A5C, LW(800F9A20, v0, 20, s0));
XL_BLOCK(800F9A24)
  NOP(800F9A24); // more slices: receive the next
  SLL(800F9A28, v0, v0, 2);
  ADDU(800F9A2C, v0, s0, v0);
  LH(800F9A30, v1, 48, s0);
  LH(800F9A34, t0, 50, s0);
  LW(800F9A38, a0, 12, v0);
  MULT(800F9A3C, v1, t0);
  MFLO(800F9A40, v0);
  SRL(800F9A44, v1, v0, 31);
  ADDU(800F9A48, v0, v0, v1);
  JAL(800F9A4C, 801253FC, SRA(800F9A50, a1, v0, 1));
XL_BLOCK(800F9A54)
  J(800F9A54, 800F9A8C, NOP(800F9A58));
XL_BLOCK(800F9A5C) // the frame is done: the other area next
  LI(800F9A5C, v0, 1);
  SW(800F9A60, v0, 52, s0);
  LW(800F9A64, v0, 40, s0);
  NOP(800F9A68);
  SLTIU(800F9A6C, v0, v0, 1);
  SW(800F9A70, v0, 40, s0);
  SLL(800F9A74, v0, v0, 3);
  ADDU(800F9A78, v0, s0, v0);
  LHU(800F9A7C, v1, 24, v0);
  LHU(800F9A80, v0, 26, v0);
  SH(800F9A84, v1, 44, s0);
  SH(800F9A88, v0, 46, s0);
XL_BLOCK(800F9A8C) // the finished slice's buffer: the other one
  LW(800F9A8C, v0, 20, s0);
  NOP(800F9A90);
  SLTIU(800F9A94, v0, v0, 1);
  SLL(800F9A98, v0, v0, 2);
  ADDU(800F9A9C, v0, s0, v0);
  LW(800F9AA0, a1, 12, v0);
  JAL(800F9AA4, 801225D4, ADDIU(800F9AA8, a0, sp, 16));
XL_BLOCK(800F9AAC)
  LW(800F9AAC, ra, 28, sp);
  LW(800F9AB0, s0, 24, sp);
  JR(800F9AB4, ra, ADDIU(800F9AB8, sp, sp, 32));
XL_END

// a0: state, a1 unread. Waits for the frame done and clears it; after
// 0x800000 passes prints and takes the frame as done.
XL_GAME_FN(800F9C40, 10, (800F9C68, 5), (800F9C7C, 8), (800F9C9C, 2), (800F9CA4, 11), (800F9CD0, 4),
           (800F9CE0, 7))
XL_BLOCK(800F9C40)
  ADDIU(800F9C40, sp, sp, -40);
  SW(800F9C44, s0, 24, sp);
  MOVE(800F9C48, s0, a0);
  SW(800F9C4C, ra, 36, sp);
  SW(800F9C50, s2, 32, sp);
  SW(800F9C54, s1, 28, sp);
  LW(800F9C58, v0, 52, s0);
  NOP(800F9C5C);
  BNE(800F9C60, v0, zero, 800F9CE0, NOP(800F9C64));
XL_BLOCK(800F9C68)
  LUI(800F9C68, v0, 0x80);
  SW(800F9C6C, v0, 16, sp); // the pass counter
  LW(800F9C70, v0, 16, sp);
  LI(800F9C74, s2, 1);
  LUI(800F9C78, s1, 0x800E);
XL_BLOCK(800F9C7C)
  LW(800F9C7C, v0, 16, sp);
  NOP(800F9C80);
  ADDIU(800F9C84, v0, v0, -1);
  SW(800F9C88, v0, 16, sp);
  LW(800F9C8C, v0, 16, sp);
  NOP(800F9C90);
  BNE(800F9C94, v0, zero, 800F9CD0, NOP(800F9C98));
XL_BLOCK(800F9C9C)
  JAL(800F9C9C, 801282DC, ADDIU(800F9CA0, a0, s1, 0x1F1C)); // timed out: the frame taken as done
XL_BLOCK(800F9CA4)
  SW(800F9CA4, s2, 52, s0);
  LW(800F9CA8, v0, 40, s0);
  NOP(800F9CAC);
  SLTIU(800F9CB0, v0, v0, 1);
  SW(800F9CB4, v0, 40, s0);
  SLL(800F9CB8, v0, v0, 3);
  ADDU(800F9CBC, v0, s0, v0);
  LHU(800F9CC0, v1, 24, v0);
  LHU(800F9CC4, v0, 26, v0);
  SH(800F9CC8, v1, 44, s0);
  SH(800F9CCC, v0, 46, s0);
XL_BLOCK(800F9CD0)
  LW(800F9CD0, v0, 52, s0);
  NOP(800F9CD4);
  BEQ(800F9CD8, v0, zero, 800F9C7C, NOP(800F9CDC));
XL_BLOCK(800F9CE0)
  SW(800F9CE0, zero, 52, s0);
  LW(800F9CE4, ra, 36, sp);
  LW(800F9CE8, s2, 32, sp);
  LW(800F9CEC, s1, 28, sp);
  LW(800F9CF0, s0, 24, sp);
  JR(800F9CF4, ra, ADDIU(800F9CF8, sp, sp, 40));
XL_END
