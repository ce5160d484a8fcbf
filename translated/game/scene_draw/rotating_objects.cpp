// The rotating object pass of one view: the four records turn a step
// about the vertical axis and draw their two handles.
#include "translated/kit/xl_kit.h"

// s5 the view, s3 the ordering table header's offset. Frame: 112 bytes,
// the world matrix +16, the working and screen matrix +48, s0-s5 +0x50 ..
// +0x64, ra +0x68.
XL_GAME_FN(800E7A90, 14, (800E7AC8, 25), (800E7B2C, 27), (800E7B98, 2), (800E7BA0, 2), (800E7BA8, 5),
           (800E7BBC, 2), (800E7BC4, 1), (800E7BC8, 8), (800E7BE8, 8), (800E7C08, 6), (800E7C20, 9), (800E7C44, 32))
XL_BLOCK(800E7A90)
  ADDIU(800E7A90, sp, sp, -112);
  SW(800E7A94, ra, 0x68, sp);
  SW(800E7A98, s5, 0x64, sp);
  SW(800E7A9C, s4, 0x60, sp);
  SW(800E7AA0, s3, 0x5C, sp);
  SW(800E7AA4, s2, 0x58, sp);
  SW(800E7AA8, s1, 0x54, sp);
  SW(800E7AAC, s0, 0x50, sp);
  MOVE(800E7AB0, s5, a0);
  LUI(800E7AB4, s0, 0x8018);
  ADDIU(800E7AB8, s0, s0, 0x40B8);
  LUI(800E7ABC, s1, 0x8014);
  ADDIU(800E7AC0, s1, s1, -0x04D0);
  MOVE(800E7AC4, s2, zero);
XL_BLOCK(800E7AC8) // record s0, its angle s1: turned from the default matrix every call
  LW(800E7AC8, v0, 0, s1);
  NOP(800E7ACC);
  ADDIU(800E7AD0, v0, v0, 56);
  SW(800E7AD4, v0, 0, s1);
  LUI(800E7AD8, v1, 0x801B);
  ADDIU(800E7ADC, v1, v1, -0x32C8);
  LW(800E7AE0, t0, 0, v1);
  LW(800E7AE4, t1, 4, v1);
  LW(800E7AE8, t2, 8, v1);
  LW(800E7AEC, t3, 12, v1);
  SW(800E7AF0, t0, 48, sp);
  SW(800E7AF4, t1, 52, sp);
  SW(800E7AF8, t2, 56, sp);
  SW(800E7AFC, t3, 60, sp);
  LW(800E7B00, t0, 16, v1);
  LW(800E7B04, t1, 20, v1);
  LW(800E7B08, t2, 24, v1);
  LW(800E7B0C, t3, 28, v1);
  SW(800E7B10, t0, 64, sp);
  SW(800E7B14, t1, 68, sp);
  SW(800E7B18, t2, 72, sp);
  SW(800E7B1C, t3, 76, sp);
  LW(800E7B20, a0, 0, s1);
  JAL(800E7B24, 8010C65C, ADDIU(800E7B28, a1, sp, 48));
XL_BLOCK(800E7B2C) // only the record's translation survives
  LW(800E7B2C, v0, 0x3C, s0);
  LW(800E7B30, v1, 0x40, s0);
  LW(800E7B34, a0, 0x44, s0);
  SW(800E7B38, v0, 68, sp);
  SW(800E7B3C, v1, 72, sp);
  SW(800E7B40, a0, 76, sp);
  LW(800E7B44, t0, 48, sp);
  LW(800E7B48, t1, 52, sp);
  LW(800E7B4C, t2, 56, sp);
  LW(800E7B50, t3, 60, sp);
  SW(800E7B54, t0, 40, s0);
  SW(800E7B58, t1, 44, s0);
  SW(800E7B5C, t2, 48, s0);
  SW(800E7B60, t3, 52, s0);
  LW(800E7B64, t0, 64, sp);
  LW(800E7B68, t1, 68, sp);
  LW(800E7B6C, t2, 72, sp);
  LW(800E7B70, t3, 76, sp);
  SW(800E7B74, t0, 56, s0);
  SW(800E7B78, t1, 60, s0);
  SW(800E7B7C, t2, 64, s0);
  SW(800E7B80, t3, 68, s0);
  SW(800E7B84, zero, 0x24, s0);
  LW(800E7B88, a0, 8, s0);
  ADDIU(800E7B8C, a1, sp, 16);
  JAL(800E7B90, 80114BBC, ADDIU(800E7B94, a2, sp, 48));
XL_BLOCK(800E7B98)
  JAL(800E7B98, 80112EC4, ADDIU(800E7B9C, a0, sp, 16));
XL_BLOCK(800E7BA0)
  JAL(800E7BA0, 80112E98, ADDIU(800E7BA4, a0, sp, 48));
XL_BLOCK(800E7BA8)
  LUI(800E7BA8, v0, 0x8014);
  LH(800E7BAC, v0, -0x45B8, v0);
  NOP(800E7BB0);
  BEQ(800E7BB4, v0, zero, 800E7BC8, LI(800E7BB8, s3, 0xCC));
XL_BLOCK(800E7BBC)
  BEQ(800E7BBC, s5, zero, 800E7BC8, NOP(800E7BC0));
XL_BLOCK(800E7BC4)
  LI(800E7BC4, s3, 0xE0);
XL_BLOCK(800E7BC8) // both handles, drawn or not by their attribute words
  LUI(800E7BC8, a1, 0x8014);
  LW(800E7BCC, a1, -0x45D0, a1);
  LUI(800E7BD0, a2, 0x8014);
  LW(800E7BD4, a2, -0x457C, a2);
  ADDU(800E7BD8, a1, a1, s3);
  LUI(800E7BDC, a3, 0x1F80);
  JAL(800E7BE0, 8011652C, ADDIU(800E7BE4, a0, s0, 4));
XL_BLOCK(800E7BE8)
  LUI(800E7BE8, a1, 0x8014);
  LW(800E7BEC, a1, -0x45D0, a1);
  LUI(800E7BF0, a2, 0x8014);
  LW(800E7BF4, a2, -0x457C, a2);
  ADDU(800E7BF8, a1, a1, s3);
  LUI(800E7BFC, a3, 0x1F80);
  JAL(800E7C00, 8011652C, ADDIU(800E7C04, a0, s0, 20));
XL_BLOCK(800E7C08)
  ADDIU(800E7C08, s2, s2, 1);
  ADDIU(800E7C0C, s0, s0, 116);
  ADDIU(800E7C10, s1, s1, 4);
  SLTI(800E7C14, v0, s2, 4);
  BNE(800E7C18, v0, zero, 800E7AC8, NOP(800E7C1C));
XL_BLOCK(800E7C20)
  LW(800E7C20, ra, 0x68, sp);
  LW(800E7C24, s5, 0x64, sp);
  LW(800E7C28, s4, 0x60, sp);
  LW(800E7C2C, s3, 0x5C, sp);
  LW(800E7C30, s2, 0x58, sp);
  LW(800E7C34, s1, 0x54, sp);
  LW(800E7C38, s0, 0x50, sp);
  JR(800E7C3C, ra, ADDIU(800E7C40, sp, sp, 112));
XL_BLOCK(800E7C44) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800E7C44);
  NOP(800E7C48);
  NOP(800E7C4C);
  NOP(800E7C50);
  NOP(800E7C54);
  NOP(800E7C58);
  NOP(800E7C5C);
  NOP(800E7C60);
  NOP(800E7C64);
  NOP(800E7C68);
  NOP(800E7C6C);
  NOP(800E7C70);
  NOP(800E7C74);
  NOP(800E7C78);
  NOP(800E7C7C);
  NOP(800E7C80);
  NOP(800E7C84);
  NOP(800E7C88);
  NOP(800E7C8C);
  NOP(800E7C90);
  NOP(800E7C94);
  NOP(800E7C98);
  NOP(800E7C9C);
  NOP(800E7CA0);
  NOP(800E7CA4);
  NOP(800E7CA8);
  NOP(800E7CAC);
  NOP(800E7CB0);
  NOP(800E7CB4);
  NOP(800E7CB8);
  NOP(800E7CBC);
  NOP(800E7CC0);
  XL_FALLS_INTO(800E7CC4);
XL_END
