// The box list's set-up and the screen fades: box 19 darkens the picture
// (to black and back), box 18 brightens it (to white and back). A fade's
// grey is its box's r byte, copied into g and b; guest_fade_done says a
// step finished it.
#include "translated/kit/xl_kit.h"

// a0 slot (unbounded), a1 semi-transparent, a2, a3 the centre; stack words
// priority, width, height, r, g, b. Only the low halves of the sizes centre
// the box; it is left disabled.
XL_GAME_FN(800FB550, 31, (800FB5CC, 2), (800FB5D4, 2))
XL_BLOCK(800FB550)
  SLL(800FB550, v0, a0, 3);
  SUBU(800FB554, v0, v0, a0);
  SLL(800FB558, v0, v0, 2);
  LUI(800FB55C, v1, 0x801A);
  ADDIU(800FB560, v1, v1, 0x5908); // guest_box_list
  ADDU(800FB564, v1, v1, v0);
  LW(800FB568, t0, 16, sp);
  LW(800FB56C, t1, 20, sp);
  LW(800FB570, t2, 24, sp);
  ANDI(800FB574, t3, t1, 0xFFFF);
  ANDI(800FB578, t4, t2, 0xFFFF);
  SW(800FB57C, zero, 0, v1);
  LI(800FB580, v0, 3);
  SW(800FB584, v0, 8, v1); // both views
  SW(800FB588, zero, 12, v1);
  SW(800FB58C, t0, 4, v1);
  SRL(800FB590, v0, t3, 1);
  SUBU(800FB594, v0, a2, v0);
  SH(800FB598, v0, 16, v1);
  SH(800FB59C, t1, 20, v1);
  SRL(800FB5A0, v0, t4, 1);
  SUBU(800FB5A4, v0, a3, v0);
  SH(800FB5A8, v0, 18, v1);
  SH(800FB5AC, t2, 22, v1);
  LBU(800FB5B0, v0, 28, sp);
  LBU(800FB5B4, t0, 32, sp);
  LBU(800FB5B8, t1, 36, sp);
  SB(800FB5BC, v0, 24, v1);
  SB(800FB5C0, t0, 25, v1);
  BEQ(800FB5C4, a1, zero, 800FB5D4, SB(800FB5C8, t1, 26, v1));
XL_BLOCK(800FB5CC)
  LUI(800FB5CC, v0, 0x4000);
  SW(800FB5D0, v0, 12, v1);
XL_BLOCK(800FB5D4)
  JR(800FB5D4, ra, NOP(800FB5D8));
XL_END

// The same from the top-left corner.
XL_GAME_FN(800FB5DC, 25, (800FB640, 2), (800FB648, 2))
XL_BLOCK(800FB5DC)
  SLL(800FB5DC, v0, a0, 3);
  SUBU(800FB5E0, v0, v0, a0);
  SLL(800FB5E4, v0, v0, 2);
  LUI(800FB5E8, v1, 0x801A);
  ADDIU(800FB5EC, v1, v1, 0x5908); // guest_box_list
  ADDU(800FB5F0, v1, v1, v0);
  LI(800FB5F4, v0, 3);
  SW(800FB5F8, zero, 0, v1);
  SW(800FB5FC, v0, 8, v1);
  SW(800FB600, zero, 12, v1);
  SH(800FB604, a2, 16, v1);
  SH(800FB608, a3, 18, v1);
  LW(800FB60C, v0, 16, sp);
  LW(800FB610, t0, 20, sp);
  LW(800FB614, t1, 24, sp);
  SW(800FB618, v0, 4, v1);
  SH(800FB61C, t0, 20, v1);
  SH(800FB620, t1, 22, v1);
  LW(800FB624, v0, 28, sp);
  LW(800FB628, t0, 32, sp);
  LW(800FB62C, t1, 36, sp);
  SB(800FB630, v0, 24, v1);
  SB(800FB634, t0, 25, v1);
  BEQ(800FB638, a1, zero, 800FB648, SB(800FB63C, t1, 26, v1));
XL_BLOCK(800FB640)
  LUI(800FB640, v0, 0x4000);
  SW(800FB644, v0, 12, v1);
XL_BLOCK(800FB648)
  JR(800FB648, ra, NOP(800FB64C));
XL_END

// The black box: a white full-screen box that subtracts (blend mode 2), on
// at once.
XL_GAME_FN(800FB650, 18, (800FB698, 16))
XL_BLOCK(800FB650)
  ADDIU(800FB650, sp, sp, -48);
  SW(800FB654, s0, 40, sp);
  SW(800FB658, ra, 44, sp);
  LI(800FB65C, v0, 1);
  SW(800FB660, v0, 16, sp); // priority 1
  LI(800FB664, v0, 320);
  SW(800FB668, v0, 20, sp);
  LI(800FB66C, v0, 240);
  SW(800FB670, v0, 24, sp);
  LI(800FB674, v0, 255);
  SW(800FB678, v0, 28, sp);
  SW(800FB67C, v0, 32, sp);
  SW(800FB680, v0, 36, sp);
  LI(800FB684, a0, 19);
  MOVE(800FB688, a1, zero);
  MOVE(800FB68C, a2, zero);
  JAL(800FB690, 800FB550, MOVE(800FB694, a3, zero));
XL_BLOCK(800FB698)
  LUI(800FB698, s0, 0x801A);
  ADDIU(800FB69C, s0, s0, 0x5B1C); // the box
  LI(800FB6A0, v0, 1);
  SW(800FB6A4, v0, 0, s0);
  LW(800FB6A8, v0, 12, s0); // its attribute
  NOP(800FB6AC);
  LUI(800FB6B0, v1, 0x6000);
  ORI(800FB6B4, v1, v1, 0x40);
  OR(800FB6B8, v0, v0, v1);
  SW(800FB6BC, v0, 12, s0);
  LUI(800FB6C0, at, 0x8020);
  SW(800FB6C4, zero, -0x1D54, at); // guest_fade_done
  LW(800FB6C8, ra, 44, sp);
  LW(800FB6CC, s0, 40, sp);
  JR(800FB6D0, ra, ADDIU(800FB6D4, sp, sp, 48));
XL_END

// Fade to black from grey 0.
XL_GAME_FN(800FB6D8, 11)
XL_BLOCK(800FB6D8)
  LUI(800FB6D8, v1, 0x801A);
  ADDIU(800FB6DC, v1, v1, 0x5B1C); // the black box
  SB(800FB6E0, zero, 25, v1);
  SB(800FB6E4, zero, 26, v1);
  SB(800FB6E8, zero, 24, v1);
  LI(800FB6EC, v0, 1);
  SW(800FB6F0, v0, 0, v1);
  LUI(800FB6F4, at, 0x8020);
  SW(800FB6F8, zero, -0x1D54, at); // guest_fade_done
  JR(800FB6FC, ra, NOP(800FB700));
XL_END

// One fade-to-black step of 20; done at 235 or more, left at 255.
XL_GAME_FN(800FB704, 13, (800FB738, 5), (800FB74C, 2))
XL_BLOCK(800FB704)
  LUI(800FB704, v1, 0x801A);
  ADDIU(800FB708, v1, v1, 0x5B1C); // the black box
  LBU(800FB70C, v0, 24, v1); // the grey: r
  LI(800FB710, a0, 1);
  SW(800FB714, a0, 0, v1);
  ADDIU(800FB718, v0, v0, 20);
  SB(800FB71C, v0, 24, v1);
  SB(800FB720, v0, 25, v1);
  SB(800FB724, v0, 26, v1);
  ANDI(800FB728, v0, v0, 0xFF);
  SLTIU(800FB72C, v0, v0, 235);
  BNE(800FB730, v0, zero, 800FB74C, LI(800FB734, v0, 255));
XL_BLOCK(800FB738)
  LUI(800FB738, at, 0x8020);
  SW(800FB73C, a0, -0x1D54, at); // guest_fade_done
  SB(800FB740, v0, 25, v1);
  SB(800FB744, v0, 26, v1);
  SB(800FB748, v0, 24, v1);
XL_BLOCK(800FB74C)
  JR(800FB74C, ra, NOP(800FB750));
XL_END

// The same with the step in a0, compared signed: 256 or more ends at once,
// a negative step never ends.
XL_GAME_FN(800FB754, 15, (800FB790, 5), (800FB7A4, 2))
XL_BLOCK(800FB754)
  LUI(800FB754, v1, 0x801A);
  ADDIU(800FB758, v1, v1, 0x5B1C); // the black box
  LBU(800FB75C, v0, 24, v1);
  LI(800FB760, a1, 1);
  SW(800FB764, a1, 0, v1);
  ADDU(800FB768, v0, v0, a0);
  SB(800FB76C, v0, 24, v1);
  SB(800FB770, v0, 25, v1);
  SB(800FB774, v0, 26, v1);
  ANDI(800FB778, v0, v0, 0xFF);
  LI(800FB77C, a2, 255);
  SUBU(800FB780, a2, a2, a0);
  SLT(800FB784, v0, v0, a2);
  BNE(800FB788, v0, zero, 800FB7A4, LI(800FB78C, v0, 255));
XL_BLOCK(800FB790)
  LUI(800FB790, at, 0x8020);
  SW(800FB794, a1, -0x1D54, at); // guest_fade_done
  SB(800FB798, v0, 25, v1);
  SB(800FB79C, v0, 26, v1);
  SB(800FB7A0, v0, 24, v1);
XL_BLOCK(800FB7A4)
  JR(800FB7A4, ra, NOP(800FB7A8));
XL_END

// Fade from black from grey 255.
XL_GAME_FN(800FB7AC, 12)
XL_BLOCK(800FB7AC)
  LUI(800FB7AC, v1, 0x801A);
  ADDIU(800FB7B0, v1, v1, 0x5B1C); // the black box
  LI(800FB7B4, v0, 255);
  SB(800FB7B8, v0, 25, v1);
  SB(800FB7BC, v0, 26, v1);
  SB(800FB7C0, v0, 24, v1);
  LI(800FB7C4, v0, 1);
  SW(800FB7C8, v0, 0, v1);
  LUI(800FB7CC, at, 0x8020);
  SW(800FB7D0, zero, -0x1D54, at); // guest_fade_done
  JR(800FB7D4, ra, NOP(800FB7D8));
XL_END

// One fade-from-black step of 20; below 21 the box goes off at grey 0.
XL_GAME_FN(800FB7DC, 12, (800FB80C, 6), (800FB824, 2))
XL_BLOCK(800FB7DC)
  LUI(800FB7DC, v1, 0x801A);
  ADDIU(800FB7E0, v1, v1, 0x5B1C); // the black box
  LBU(800FB7E4, v0, 24, v1);
  NOP(800FB7E8);
  ADDIU(800FB7EC, v0, v0, -20);
  SB(800FB7F0, v0, 24, v1);
  SB(800FB7F4, v0, 25, v1);
  SB(800FB7F8, v0, 26, v1);
  ANDI(800FB7FC, v0, v0, 0xFF);
  SLTIU(800FB800, v0, v0, 21);
  BEQ(800FB804, v0, zero, 800FB824, LI(800FB808, v0, 1));
XL_BLOCK(800FB80C)
  SW(800FB80C, zero, 0, v1);
  SB(800FB810, zero, 25, v1);
  SB(800FB814, zero, 26, v1);
  SB(800FB818, zero, 24, v1);
  LUI(800FB81C, at, 0x8020);
  SW(800FB820, v0, -0x1D54, at); // guest_fade_done
XL_BLOCK(800FB824)
  JR(800FB824, ra, NOP(800FB828));
XL_END

// The same with the step in a0, compared signed.
XL_GAME_FN(800FB82C, 12, (800FB85C, 6), (800FB874, 2))
XL_BLOCK(800FB82C)
  LUI(800FB82C, v1, 0x801A);
  ADDIU(800FB830, v1, v1, 0x5B1C); // the black box
  LBU(800FB834, v0, 24, v1);
  NOP(800FB838);
  SUBU(800FB83C, v0, v0, a0);
  SB(800FB840, v0, 24, v1);
  SB(800FB844, v0, 25, v1);
  SB(800FB848, v0, 26, v1);
  ANDI(800FB84C, v0, v0, 0xFF);
  SLT(800FB850, v0, a0, v0);
  BNE(800FB854, v0, zero, 800FB874, LI(800FB858, v0, 1));
XL_BLOCK(800FB85C)
  SW(800FB85C, zero, 0, v1);
  SB(800FB860, zero, 25, v1);
  SB(800FB864, zero, 26, v1);
  SB(800FB868, zero, 24, v1);
  LUI(800FB86C, at, 0x8020);
  SW(800FB870, v0, -0x1D54, at); // guest_fade_done
XL_BLOCK(800FB874)
  JR(800FB874, ra, NOP(800FB878));
XL_END

// The white box: a black full-screen box that adds (blend mode 1), on at once.
XL_GAME_FN(800FB87C, 17, (800FB8C0, 16))
XL_BLOCK(800FB87C)
  ADDIU(800FB87C, sp, sp, -48);
  SW(800FB880, s0, 40, sp);
  SW(800FB884, ra, 44, sp);
  LI(800FB888, v0, 1);
  SW(800FB88C, v0, 16, sp); // priority 1
  LI(800FB890, v0, 320);
  SW(800FB894, v0, 20, sp);
  LI(800FB898, v0, 240);
  SW(800FB89C, v0, 24, sp);
  SW(800FB8A0, zero, 28, sp);
  SW(800FB8A4, zero, 32, sp);
  SW(800FB8A8, zero, 36, sp);
  LI(800FB8AC, a0, 18);
  MOVE(800FB8B0, a1, zero);
  MOVE(800FB8B4, a2, zero);
  JAL(800FB8B8, 800FB550, MOVE(800FB8BC, a3, zero));
XL_BLOCK(800FB8C0)
  LUI(800FB8C0, s0, 0x801A);
  ADDIU(800FB8C4, s0, s0, 0x5B00); // the box
  LI(800FB8C8, v0, 1);
  SW(800FB8CC, v0, 0, s0);
  LW(800FB8D0, v0, 12, s0); // its attribute
  NOP(800FB8D4);
  LUI(800FB8D8, v1, 0x5000);
  ORI(800FB8DC, v1, v1, 0x40);
  OR(800FB8E0, v0, v0, v1);
  SW(800FB8E4, v0, 12, s0);
  LUI(800FB8E8, at, 0x8020);
  SW(800FB8EC, zero, -0x1D54, at); // guest_fade_done
  LW(800FB8F0, ra, 44, sp);
  LW(800FB8F4, s0, 40, sp);
  JR(800FB8F8, ra, ADDIU(800FB8FC, sp, sp, 48));
XL_END

// Fade to white from grey 0.
XL_GAME_FN(800FB900, 11)
XL_BLOCK(800FB900)
  LUI(800FB900, v1, 0x801A);
  ADDIU(800FB904, v1, v1, 0x5B00); // the white box
  SB(800FB908, zero, 25, v1);
  SB(800FB90C, zero, 26, v1);
  SB(800FB910, zero, 24, v1);
  LI(800FB914, v0, 1);
  SW(800FB918, v0, 0, v1);
  LUI(800FB91C, at, 0x8020);
  SW(800FB920, zero, -0x1D54, at); // guest_fade_done
  JR(800FB924, ra, NOP(800FB928));
XL_END

// One fade-to-white step of 20.
XL_GAME_FN(800FB92C, 13, (800FB960, 5), (800FB974, 2))
XL_BLOCK(800FB92C)
  LUI(800FB92C, v1, 0x801A);
  ADDIU(800FB930, v1, v1, 0x5B00); // the white box
  LBU(800FB934, v0, 24, v1); // the grey: r
  LI(800FB938, a0, 1);
  SW(800FB93C, a0, 0, v1);
  ADDIU(800FB940, v0, v0, 20);
  SB(800FB944, v0, 24, v1);
  SB(800FB948, v0, 25, v1);
  SB(800FB94C, v0, 26, v1);
  ANDI(800FB950, v0, v0, 0xFF);
  SLTIU(800FB954, v0, v0, 235);
  BNE(800FB958, v0, zero, 800FB974, LI(800FB95C, v0, 255));
XL_BLOCK(800FB960)
  LUI(800FB960, at, 0x8020);
  SW(800FB964, a0, -0x1D54, at); // guest_fade_done
  SB(800FB968, v0, 25, v1);
  SB(800FB96C, v0, 26, v1);
  SB(800FB970, v0, 24, v1);
XL_BLOCK(800FB974)
  JR(800FB974, ra, NOP(800FB978));
XL_END

// Fade from white from grey 255.
XL_GAME_FN(800FB97C, 12)
XL_BLOCK(800FB97C)
  LUI(800FB97C, v1, 0x801A);
  ADDIU(800FB980, v1, v1, 0x5B00); // the white box
  LI(800FB984, v0, 255);
  SB(800FB988, v0, 25, v1);
  SB(800FB98C, v0, 26, v1);
  SB(800FB990, v0, 24, v1);
  LI(800FB994, v0, 1);
  SW(800FB998, v0, 0, v1);
  LUI(800FB99C, at, 0x8020);
  SW(800FB9A0, zero, -0x1D54, at); // guest_fade_done
  JR(800FB9A4, ra, NOP(800FB9A8));
XL_END

// One fade-from-white step of 20.
XL_GAME_FN(800FB9AC, 12, (800FB9DC, 6), (800FB9F4, 2))
XL_BLOCK(800FB9AC)
  LUI(800FB9AC, v1, 0x801A);
  ADDIU(800FB9B0, v1, v1, 0x5B00); // the white box
  LBU(800FB9B4, v0, 24, v1);
  NOP(800FB9B8);
  ADDIU(800FB9BC, v0, v0, -20);
  SB(800FB9C0, v0, 24, v1);
  SB(800FB9C4, v0, 25, v1);
  SB(800FB9C8, v0, 26, v1);
  ANDI(800FB9CC, v0, v0, 0xFF);
  SLTIU(800FB9D0, v0, v0, 21);
  BEQ(800FB9D4, v0, zero, 800FB9F4, LI(800FB9D8, v0, 1));
XL_BLOCK(800FB9DC)
  SW(800FB9DC, zero, 0, v1);
  SB(800FB9E0, zero, 25, v1);
  SB(800FB9E4, zero, 26, v1);
  SB(800FB9E8, zero, 24, v1);
  LUI(800FB9EC, at, 0x8020);
  SW(800FB9F0, v0, -0x1D54, at); // guest_fade_done
XL_BLOCK(800FB9F4)
  JR(800FB9F4, ra, NOP(800FB9F8));
XL_END
