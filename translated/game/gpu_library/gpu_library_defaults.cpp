// GPU library default drawing and display environments.
#include "translated/kit/xl_kit.h"

// Default drawing environment for a screen rectangle; drawing into the
// displayed area is allowed while the height fits the video mode.
XL_GAME_FN(8012143C, 13, (80121470, 14), (801214A8, 2), (801214B0, 1), (801214B4, 15))
XL_BLOCK(8012143C)
  ADDIU(8012143C, sp, sp, -40);
  SW(80121440, s0, 16, sp);
  MOVE(80121444, s0, a0);
  SW(80121448, s1, 20, sp);
  MOVE(8012144C, s1, a1);
  SW(80121450, s2, 24, sp);
  MOVE(80121454, s2, a2);
  SW(80121458, s3, 28, sp);
  MOVE(8012145C, s3, a3);
  SW(80121460, s4, 32, sp);
  SW(80121464, ra, 36, sp);
  // The fifth argument, the height, is read in the delay slot at sp+56: the caller's sp+16 plus
  // this routine's 40-byte frame. The call's result in v0 picks the height limit below.
  JAL(80121468, 80106D90, LW(8012146C, s4, 56, sp));
XL_BLOCK(80121470)
  SH(80121470, s1, 0, s0);
  SH(80121474, s2, 2, s0);
  SH(80121478, s3, 4, s0);
  SH(8012147C, s4, 6, s0);
  SH(80121480, s1, 8, s0);
  SH(80121484, s2, 10, s0);
  LI(80121488, v1, 10);
  SH(8012148C, v1, 20, s0);
  LI(80121490, v1, 1);
  SB(80121494, zero, 24, s0);
  SB(80121498, zero, 25, s0);
  SB(8012149C, zero, 26, s0);
  // The delay slot stores the 1 in byte 22 on both paths.
  BEQ(801214A0, v0, zero, 801214B0, SB(801214A4, v1, 22, s0));
// A nonzero result allows heights up to 288: 288 gives 1, 289 gives 0.
XL_BLOCK(801214A8)
  B(801214A8, 801214B4, SLTI(801214AC, v0, s4, 289));
// A zero result lowers the limit: 256 gives 1, 257 gives 0. The compare is signed and uses the
// whole argument, not the halfword stored at +6.
XL_BLOCK(801214B0)
  SLTI(801214B0, v0, s4, 257);
XL_BLOCK(801214B4)
  SB(801214B4, v0, 23, s0);
  SB(801214B8, zero, 27, s0);
  SH(801214BC, zero, 12, s0);
  SH(801214C0, zero, 14, s0);
  SH(801214C4, zero, 16, s0);
  SH(801214C8, zero, 18, s0);
  MOVE(801214CC, v0, s0);
  LW(801214D0, ra, 36, sp);
  LW(801214D4, s4, 32, sp);
  LW(801214D8, s3, 28, sp);
  LW(801214DC, s2, 24, sp);
  LW(801214E0, s1, 20, sp);
  LW(801214E4, s0, 16, sp);
  JR(801214E8, ra, ADDIU(801214EC, sp, sp, 40));
XL_END

// Default display environment: the display area, all else 0.
XL_GAME_FN(801214F0, 15)
XL_BLOCK(801214F0)
  LW(801214F0, v0, 16, sp);
  SH(801214F4, a1, 0, a0);
  SH(801214F8, a2, 2, a0);
  SH(801214FC, a3, 4, a0);
  // No frame is opened here, so the fifth argument comes straight from sp+16.
  SH(80121500, v0, 6, a0);
  SH(80121504, zero, 8, a0);
  SH(80121508, zero, 10, a0);
  SH(8012150C, zero, 12, a0);
  SH(80121510, zero, 14, a0);
  SB(80121514, zero, 16, a0);
  SB(80121518, zero, 17, a0);
  SB(8012151C, zero, 18, a0);
  SB(80121520, zero, 19, a0);
  JR(80121524, ra, MOVE(80121528, v0, a0));
XL_END
