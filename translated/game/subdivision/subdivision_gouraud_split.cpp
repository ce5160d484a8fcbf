// The gouraud triangle's split stage and packet writer, and the entry stub
// of the gouraud textured kind, which stands at the end of this chain's text.
// The recursion is guest calls of the head.
#include "translated/kit/xl_kit.h"

// Split stage: the three midpoints and their transform, the colour bytes worked
// while it runs, then either the four pieces through the head one level down or,
// at the last level, the four packets. The head refuses a level count
// outside 1-7 (with 0 the guest would descend without end through the
// scratchpad); a descent whose next node would end past the scratchpad
// draws this level instead.
XL_GAME_FN(8010E3F4, 83, (8010E540, 9), (8010E564, 5), (8010E578, 5), (8010E58C, 5), (8010E5A0, 4), (8010E5B0, 16), (8010E5F0, 8), (8010E610, 8), (8010E630, 8), (8010E650, 6))
XL_BLOCK(8010E3F4) // x, y, z: (c0 + c1) >> 1, (c1 + c2) >> 1, (c2 + c0) >> 1; then colour bytes
  LH(8010E3F4, t4, 0, t0);
  LH(8010E3F8, t5, 0, t1);
  LH(8010E3FC, t6, 0, t2);
  ADDU(8010E400, t7, t4, t5);
  ADDU(8010E404, t9, t5, t6);
  ADDU(8010E408, v0, t6, t4);
  SRA(8010E40C, t7, t7, 1);
  SRA(8010E410, t9, t9, 1);
  SRA(8010E414, v0, v0, 1);
  SH(8010E418, t7, 0, a3);
  SH(8010E41C, t9, 24, a3);
  SH(8010E420, v0, 48, a3);
  LH(8010E424, t4, 2, t0);
  LH(8010E428, t5, 2, t1);
  LH(8010E42C, t6, 2, t2);
  ADDU(8010E430, t7, t4, t5);
  ADDU(8010E434, t9, t5, t6);
  ADDU(8010E438, v0, t6, t4);
  SRA(8010E43C, t7, t7, 1);
  SRA(8010E440, t9, t9, 1);
  SRA(8010E444, v0, v0, 1);
  SH(8010E448, t7, 2, a3);
  SH(8010E44C, t9, 26, a3);
  SH(8010E450, v0, 50, a3);
  LH(8010E454, t4, 4, t0);
  LH(8010E458, t5, 4, t1);
  LH(8010E45C, t6, 4, t2);
  ADDU(8010E460, t7, t4, t5);
  ADDU(8010E464, t9, t5, t6);
  ADDU(8010E468, v0, t6, t4);
  SRA(8010E46C, t7, t7, 1);
  SRA(8010E470, t9, t9, 1);
  SRA(8010E474, v0, v0, 1);
  SH(8010E478, t7, 4, a3);
  SH(8010E47C, t9, 28, a3);
  SH(8010E480, v0, 52, a3);
  LWC2(8010E484, VXY0, 0, a3);
  LWC2(8010E488, VZ0, 4, a3);
  LWC2(8010E48C, VXY1, 24, a3);
  LWC2(8010E490, VZ1, 28, a3);
  LWC2(8010E494, VXY2, 48, a3);
  LWC2(8010E498, VZ2, 52, a3);
  LBU(8010E49C, t4, 12, t0);
  LBU(8010E4A0, t5, 12, t1);
  LBU(8010E4A4, t6, 12, t2);
  COP2(8010E4A8, RTPT, 0x280030);
  ADDU(8010E4AC, t7, t4, t5);
  ADDU(8010E4B0, t9, t5, t6);
  ADDU(8010E4B4, v0, t6, t4);
  SRL(8010E4B8, t7, t7, 1);
  SRL(8010E4BC, t9, t9, 1);
  SRL(8010E4C0, v0, v0, 1);
  SB(8010E4C4, t7, 12, a3);
  SB(8010E4C8, t9, 36, a3);
  SB(8010E4CC, v0, 60, a3);
  LBU(8010E4D0, t4, 13, t0);
  LBU(8010E4D4, t5, 13, t1);
  LBU(8010E4D8, t6, 13, t2);
  ADDU(8010E4DC, t7, t4, t5);
  ADDU(8010E4E0, t9, t5, t6);
  ADDU(8010E4E4, v0, t6, t4);
  SRL(8010E4E8, t7, t7, 1);
  SRL(8010E4EC, t9, t9, 1);
  SRL(8010E4F0, v0, v0, 1);
  SB(8010E4F4, t7, 13, a3);
  SB(8010E4F8, t9, 37, a3);
  SB(8010E4FC, v0, 61, a3);
  LBU(8010E500, t4, 14, t0);
  LBU(8010E504, t5, 14, t1);
  LBU(8010E508, t6, 14, t2);
  ADDU(8010E50C, t7, t4, t5);
  ADDU(8010E510, t9, t5, t6);
  ADDU(8010E514, v0, t6, t4);
  SRL(8010E518, t7, t7, 1);
  SRL(8010E51C, t9, t9, 1);
  SRL(8010E520, v0, v0, 1);
  SB(8010E524, t7, 14, a3);
  SB(8010E528, t9, 38, a3);
  SB(8010E52C, v0, 62, a3);
  LW(8010E530, t4, 0, a1);
  ADDIU(8010E534, a2, a2, 1);
  BNE(8010E538, a2, t4, 8010E5B0, NOP(8010E53C)); // not yet the last level: descend
XL_BLOCK(8010E540) // last level: the screen words only, then four packets
  MOVE(8010E540, v1, ra);
  SWC2(8010E544, SXY0, 16, a3);
  SWC2(8010E548, SXY1, 40, a3);
  SWC2(8010E54C, SXY2, 64, a3);
  LW(8010E550, t0, 76, a3);
  ADDIU(8010E554, t1, a3, 24);
  MOVE(8010E558, t2, a3);
  JAL(8010E55C, 8010E668, NOP(8010E560)); // (c1, m12, m01)
XL_BLOCK(8010E564)
  MOVE(8010E564, t0, a3);
  ADDIU(8010E568, t1, a3, 24);
  ADDIU(8010E56C, t2, a3, 48);
  JAL(8010E570, 8010E668, NOP(8010E574)); // (m01, m12, m20)
XL_BLOCK(8010E578)
  LW(8010E578, t0, 72, a3);
  MOVE(8010E57C, t1, a3);
  ADDIU(8010E580, t2, a3, 48);
  JAL(8010E584, 8010E668, NOP(8010E588)); // (c0, m01, m20)
XL_BLOCK(8010E58C)
  LW(8010E58C, t0, 80, a3);
  ADDIU(8010E590, t1, a3, 48);
  ADDIU(8010E594, t2, a3, 24);
  JAL(8010E598, 8010E668, NOP(8010E59C)); // (c2, m20, m12)
XL_BLOCK(8010E5A0)
  MOVE(8010E5A0, ra, v1);
  ADDIU(8010E5A4, a2, a2, -1);
  JR(8010E5A8, ra, MOVE(8010E5AC, v0, a0));
XL_BLOCK(8010E5B0) // descend: the next node keeps ra; the midpoints get depth and screen word
  XL_GUARD_SCRATCH_PAST(8010E540, a1, a3, 0xB0);
  ADDIU(8010E5B0, a3, a3, 88);
  SW(8010E5B4, ra, 84, a3);
  SWC2(8010E5B8, SZ1, -68, a3);
  SWC2(8010E5BC, SZ2, -44, a3);
  SWC2(8010E5C0, SZ3, -20, a3);
  SWC2(8010E5C4, SXY0, -72, a3);
  SWC2(8010E5C8, SXY1, -48, a3);
  SWC2(8010E5CC, SXY2, -24, a3);
  LW(8010E5D0, t7, -16, a3);
  ADDIU(8010E5D4, t9, a3, -88);
  ADDIU(8010E5D8, v0, a3, -40);
  SW(8010E5DC, t7, 72, a3);
  SW(8010E5E0, t9, 76, a3);
  SW(8010E5E4, v0, 80, a3);
  JAL(8010E5E8, 8010E2C4, NOP(8010E5EC)); // (c0, m01, m20)
XL_BLOCK(8010E5F0)
  LW(8010E5F0, t7, -12, a3);
  ADDIU(8010E5F4, t9, a3, -64);
  ADDIU(8010E5F8, v0, a3, -88);
  SW(8010E5FC, t7, 72, a3);
  SW(8010E600, t9, 76, a3);
  SW(8010E604, v0, 80, a3);
  JAL(8010E608, 8010E2C4, NOP(8010E60C)); // (c1, m12, m01)
XL_BLOCK(8010E610)
  LW(8010E610, t7, -8, a3);
  ADDIU(8010E614, t9, a3, -40);
  ADDIU(8010E618, v0, a3, -64);
  SW(8010E61C, t7, 72, a3);
  SW(8010E620, t9, 76, a3);
  SW(8010E624, v0, 80, a3);
  JAL(8010E628, 8010E2C4, NOP(8010E62C)); // (c2, m20, m12)
XL_BLOCK(8010E630)
  ADDIU(8010E630, t7, a3, -88);
  ADDIU(8010E634, t9, a3, -64);
  ADDIU(8010E638, v0, a3, -40);
  SW(8010E63C, t7, 72, a3);
  SW(8010E640, t9, 76, a3);
  SW(8010E644, v0, 80, a3);
  JAL(8010E648, 8010E2C4, NOP(8010E64C)); // (m01, m12, m20)
XL_BLOCK(8010E650)
  LW(8010E650, ra, 84, a3);
  NOP(8010E654);
  ADDIU(8010E658, a3, a3, -88);
  ADDIU(8010E65C, a2, a2, -1);
  JR(8010E660, ra, MOVE(8010E664, v0, a0));
XL_END

// Packet writer: one gouraud triangle at a0 (t0, t1, t2 its corners), linked
// in front of the entry's list; vertex 0 carries the command byte. The
// entry's old top byte is kept in the tag.
XL_GAME_FN(8010E668, 25)
XL_BLOCK(8010E668)
  LBU(8010E668, t4, 19, a1);
  LW(8010E66C, t5, 16, t0);
  SB(8010E670, t4, 15, t0); // the command byte into vertex 0's colour word
  LW(8010E674, t6, 16, t1);
  LW(8010E678, t7, 16, t2);
  SW(8010E67C, t5, 8, a0);
  SW(8010E680, t6, 16, a0);
  SW(8010E684, t7, 24, a0);
  LW(8010E688, t9, 20, a1);
  NOP(8010E68C);
  SLL(8010E690, t4, a0, 8);
  SRL(8010E694, t4, t4, 8);
  LW(8010E698, t5, 0, t9);
  LUI(8010E69C, t6, 0x0600);
  SW(8010E6A0, t4, 0, t9);
  OR(8010E6A4, t8, t5, t6);
  LW(8010E6A8, t4, 12, t0);
  LW(8010E6AC, t5, 12, t1);
  LW(8010E6B0, t6, 12, t2);
  SW(8010E6B4, t4, 4, a0);
  SW(8010E6B8, t5, 12, a0);
  SW(8010E6BC, t6, 20, a0);
  SW(8010E6C0, t8, 0, a0);
  JR(8010E6C4, ra, ADDIU(8010E6C8, a0, a0, 28));
XL_END

// The gouraud textured kind's entry stub: root node, depth 0, on into its head.
XL_GAME_FN(8010E6CC, 2)
XL_BLOCK(8010E6CC)
  ADDIU(8010E6CC, a3, a1, 96);
  MOVE(8010E6D0, a2, zero);
  XL_FALLS_INTO(8010E6D4);
XL_END
