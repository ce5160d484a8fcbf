// The unlit flat triangle renderers of subdivided models: each front
// face's vertices, screen words, depths, ordering-table entry, the record's
// colour word and the command byte over its fourth byte go to the work
// area, then the flat level chain splits and draws it.
#include "translated/kit/xl_kit.h"

// a0: records (16 bytes: code +3, colour +4, normal +8 never read, vertices
// +10..+14), a1: vertices, a2: normals (never read), a3: p; sp+16: count
// (read at every tail), shift, header (kept in fp), work area. Frame words:
// +40 IR0, +44 OTZ, +48 flag, +52 work area + 96.
XL_GAME_FN(8011A52C, 26, (8011A594, 1), (8011A598, 48), (8011A658, 2), (8011A660, 3), (8011A66C, 22), (8011A6C4, 1), (8011A6C8, 5), (8011A6DC, 13))
XL_BLOCK(8011A52C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011A52C, sp, sp, -96);
  SW(8011A530, s2, 64, sp);
  LW(8011A534, s2, 124, sp);
  SW(8011A538, s7, 84, sp);
  MOVE(8011A53C, s7, a1);
  SW(8011A540, s6, 80, sp);
  MOVE(8011A544, s6, a3);
  SW(8011A548, s5, 76, sp);
  SW(8011A54C, ra, 92, sp);
  SW(8011A550, fp, 88, sp);
  SW(8011A554, s4, 72, sp);
  SW(8011A558, s3, 68, sp);
  SW(8011A55C, s1, 60, sp);
  SW(8011A560, s0, 56, sp);
  ADDIU(8011A564, s4, s2, 24);
  ADDIU(8011A568, s3, s2, 48);
  ADDIU(8011A56C, s1, s2, 72);
  ADDIU(8011A570, t0, s2, 96);
  SW(8011A574, s4, 168, s2);
  SW(8011A578, s3, 172, s2);
  SW(8011A57C, s1, 176, s2);
  SW(8011A580, t0, 52, sp);
  LW(8011A584, t0, 112, sp);
  LW(8011A588, fp, 120, sp);
  BEQ(8011A58C, t0, zero, 8011A6DC, MOVE(8011A590, s5, zero));
XL_BLOCK(8011A594) // the record cursor
  ADDIU(8011A594, s0, a0, 3);
XL_BLOCK(8011A598) // loop head: the three vertices copied, the transform
  MOVE(8011A598, a0, s4);
  LHU(8011A59C, v0, 7, s0);
  MOVE(8011A5A0, a1, s3);
  SLL(8011A5A4, v0, v0, 3);
  ADDU(8011A5A8, v0, v0, s7);
  LWL(8011A5AC, v1, 3, v0);
  LWR(8011A5B0, v1, 0, v0);
  LWL(8011A5B4, a2, 7, v0);
  LWR(8011A5B8, a2, 4, v0);
  SWL(8011A5BC, v1, 3, s4);
  SWR(8011A5C0, v1, 0, s4);
  SWL(8011A5C4, a2, 7, s4);
  SWR(8011A5C8, a2, 4, s4);
  LHU(8011A5CC, v0, 9, s0);
  MOVE(8011A5D0, a2, s1);
  SLL(8011A5D4, v0, v0, 3);
  ADDU(8011A5D8, v0, v0, s7);
  LWL(8011A5DC, v1, 3, v0);
  LWR(8011A5E0, v1, 0, v0);
  LWL(8011A5E4, a3, 7, v0);
  LWR(8011A5E8, a3, 4, v0);
  SWL(8011A5EC, v1, 3, s3);
  SWR(8011A5F0, v1, 0, s3);
  SWL(8011A5F4, a3, 7, s3);
  SWR(8011A5F8, a3, 4, s3);
  LHU(8011A5FC, v0, 11, s0);
  ADDIU(8011A600, a3, s4, 16);
  SLL(8011A604, v0, v0, 3);
  ADDU(8011A608, v0, v0, s7);
  LWL(8011A60C, v1, 3, v0);
  LWR(8011A610, v1, 0, v0);
  LWL(8011A614, t0, 7, v0);
  LWR(8011A618, t0, 4, v0);
  SWL(8011A61C, v1, 3, s1);
  SWR(8011A620, v1, 0, s1);
  SWL(8011A624, t0, 7, s1);
  SWR(8011A628, t0, 4, s1);
  ADDIU(8011A62C, v0, s3, 16);
  SW(8011A630, v0, 16, sp);
  ADDIU(8011A634, v0, s1, 16);
  SW(8011A638, v0, 20, sp);
  ADDIU(8011A63C, v0, sp, 40);
  SW(8011A640, v0, 24, sp);
  ADDIU(8011A644, v0, sp, 44);
  SW(8011A648, v0, 28, sp);
  ADDIU(8011A64C, v0, sp, 48);
  JAL(8011A650, 8010CD1C, SW(8011A654, v0, 32, sp));
XL_BLOCK(8011A658) // facing: 0 or less skips the triangle
  BLEZ(8011A658, v0, 8011A6C8, ADDIU(8011A65C, a0, s4, 20));
XL_BLOCK(8011A660) // the screen depths
  ADDIU(8011A660, a1, s3, 20);
  JAL(8011A664, 8010CCFC, ADDIU(8011A668, a2, s1, 20));
XL_BLOCK(8011A66C) // ordering-table slot (unbounded), the record's colour, command byte, the flat level chain
  MOVE(8011A66C, a0, s6);
  MOVE(8011A670, a1, s2);
  LHU(8011A674, v0, 44, sp);
  LW(8011A678, v1, 8, fp);
  LW(8011A67C, t0, 116, sp);
  SUBU(8011A680, v0, v0, v1);
  SRLV(8011A684, v0, v0, t0);
  LW(8011A688, v1, 4, fp);
  SLL(8011A68C, v0, v0, 2);
  ADDU(8011A690, v1, v0, v1);
  SW(8011A694, v1, 20, s2);
  LW(8011A698, v0, 1, s0);
  LW(8011A69C, a3, 52, sp);
  MOVE(8011A6A0, a2, zero);
  SW(8011A6A4, v0, 16, s2);
  LUI(8011A6A8, v0, 0x801B);
  LBU(8011A6AC, v0, -0x3244, v0);
  LBU(8011A6B0, v1, 0, s0);
  SLL(8011A6B4, v0, v0, 1);
  OR(8011A6B8, v1, v1, v0);
  JAL(8011A6BC, 8010DB54, SB(8011A6C0, v1, 19, s2));
XL_BLOCK(8011A6C4) // the chain's packet pointer
  MOVE(8011A6C4, s6, v0);
XL_BLOCK(8011A6C8) // loop tail
  LW(8011A6C8, t0, 112, sp);
  ADDIU(8011A6CC, s5, s5, 1);
  SLTU(8011A6D0, v0, s5, t0);
  BNE(8011A6D4, v0, zero, 8011A598, ADDIU(8011A6D8, s0, s0, 16));
XL_BLOCK(8011A6DC) // exit: the packet pointer
  MOVE(8011A6DC, v0, s6);
  LW(8011A6E0, ra, 92, sp);
  LW(8011A6E4, fp, 88, sp);
  LW(8011A6E8, s7, 84, sp);
  LW(8011A6EC, s6, 80, sp);
  LW(8011A6F0, s5, 76, sp);
  LW(8011A6F4, s4, 72, sp);
  LW(8011A6F8, s3, 68, sp);
  LW(8011A6FC, s2, 64, sp);
  LW(8011A700, s1, 60, sp);
  LW(8011A704, s0, 56, sp);
  JR(8011A708, ra, ADDIU(8011A70C, sp, sp, 96));
XL_END

// Records without a normal (vertices +8..+12). a0: records, a1: vertices,
// a2: p, a3: count (kept in fp); sp+16: shift, header (read per triangle),
// work area.
XL_GAME_FN(8011A71C, 25, (8011A780, 1), (8011A784, 48), (8011A844, 2), (8011A84C, 3), (8011A858, 24), (8011A8B8, 1), (8011A8BC, 4), (8011A8CC, 13))
XL_BLOCK(8011A71C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011A71C, sp, sp, -96);
  SW(8011A720, s2, 64, sp);
  LW(8011A724, s2, 120, sp);
  SW(8011A728, s7, 84, sp);
  MOVE(8011A72C, s7, a1);
  SW(8011A730, s6, 80, sp);
  MOVE(8011A734, s6, a2);
  SW(8011A738, fp, 88, sp);
  MOVE(8011A73C, fp, a3);
  SW(8011A740, s5, 76, sp);
  MOVE(8011A744, s5, zero);
  SW(8011A748, ra, 92, sp);
  SW(8011A74C, s4, 72, sp);
  SW(8011A750, s3, 68, sp);
  SW(8011A754, s1, 60, sp);
  SW(8011A758, s0, 56, sp);
  ADDIU(8011A75C, s4, s2, 24);
  ADDIU(8011A760, s3, s2, 48);
  ADDIU(8011A764, s1, s2, 72);
  ADDIU(8011A768, t0, s2, 96);
  SW(8011A76C, s4, 168, s2);
  SW(8011A770, s3, 172, s2);
  SW(8011A774, s1, 176, s2);
  BEQ(8011A778, fp, zero, 8011A8CC, SW(8011A77C, t0, 52, sp));
XL_BLOCK(8011A780) // the record cursor
  ADDIU(8011A780, s0, a0, 3);
XL_BLOCK(8011A784) // loop head: the three vertices copied, the transform
  MOVE(8011A784, a0, s4);
  LHU(8011A788, v0, 5, s0);
  MOVE(8011A78C, a1, s3);
  SLL(8011A790, v0, v0, 3);
  ADDU(8011A794, v0, v0, s7);
  LWL(8011A798, v1, 3, v0);
  LWR(8011A79C, v1, 0, v0);
  LWL(8011A7A0, a2, 7, v0);
  LWR(8011A7A4, a2, 4, v0);
  SWL(8011A7A8, v1, 3, s4);
  SWR(8011A7AC, v1, 0, s4);
  SWL(8011A7B0, a2, 7, s4);
  SWR(8011A7B4, a2, 4, s4);
  LHU(8011A7B8, v0, 7, s0);
  MOVE(8011A7BC, a2, s1);
  SLL(8011A7C0, v0, v0, 3);
  ADDU(8011A7C4, v0, v0, s7);
  LWL(8011A7C8, v1, 3, v0);
  LWR(8011A7CC, v1, 0, v0);
  LWL(8011A7D0, a3, 7, v0);
  LWR(8011A7D4, a3, 4, v0);
  SWL(8011A7D8, v1, 3, s3);
  SWR(8011A7DC, v1, 0, s3);
  SWL(8011A7E0, a3, 7, s3);
  SWR(8011A7E4, a3, 4, s3);
  LHU(8011A7E8, v0, 9, s0);
  ADDIU(8011A7EC, a3, s4, 16);
  SLL(8011A7F0, v0, v0, 3);
  ADDU(8011A7F4, v0, v0, s7);
  LWL(8011A7F8, v1, 3, v0);
  LWR(8011A7FC, v1, 0, v0);
  LWL(8011A800, t0, 7, v0);
  LWR(8011A804, t0, 4, v0);
  SWL(8011A808, v1, 3, s1);
  SWR(8011A80C, v1, 0, s1);
  SWL(8011A810, t0, 7, s1);
  SWR(8011A814, t0, 4, s1);
  ADDIU(8011A818, v0, s3, 16);
  SW(8011A81C, v0, 16, sp);
  ADDIU(8011A820, v0, s1, 16);
  SW(8011A824, v0, 20, sp);
  ADDIU(8011A828, v0, sp, 40);
  SW(8011A82C, v0, 24, sp);
  ADDIU(8011A830, v0, sp, 44);
  SW(8011A834, v0, 28, sp);
  ADDIU(8011A838, v0, sp, 48);
  JAL(8011A83C, 8010CD1C, SW(8011A840, v0, 32, sp));
XL_BLOCK(8011A844) // facing: 0 or less skips the triangle
  BLEZ(8011A844, v0, 8011A8BC, ADDIU(8011A848, a0, s4, 20));
XL_BLOCK(8011A84C) // the screen depths
  ADDIU(8011A84C, a1, s3, 20);
  JAL(8011A850, 8010CCFC, ADDIU(8011A854, a2, s1, 20));
XL_BLOCK(8011A858) // ordering-table slot (unbounded), the record's colour, command byte, the flat level chain
  MOVE(8011A858, a0, s6);
  LW(8011A85C, t0, 116, sp);
  LHU(8011A860, v0, 44, sp);
  LW(8011A864, v1, 8, t0);
  LW(8011A868, t0, 112, sp);
  SUBU(8011A86C, v0, v0, v1);
  SRLV(8011A870, v0, v0, t0);
  LW(8011A874, t0, 116, sp);
  MOVE(8011A878, a1, s2);
  LW(8011A87C, v1, 4, t0);
  SLL(8011A880, v0, v0, 2);
  ADDU(8011A884, v1, v0, v1);
  SW(8011A888, v1, 20, s2);
  LW(8011A88C, v0, 1, s0);
  LW(8011A890, a3, 52, sp);
  MOVE(8011A894, a2, zero);
  SW(8011A898, v0, 16, s2);
  LUI(8011A89C, v0, 0x801B);
  LBU(8011A8A0, v0, -0x3244, v0);
  LBU(8011A8A4, v1, 0, s0);
  SLL(8011A8A8, v0, v0, 1);
  OR(8011A8AC, v1, v1, v0);
  JAL(8011A8B0, 8010DB54, SB(8011A8B4, v1, 19, s2));
XL_BLOCK(8011A8B8) // the chain's packet pointer
  MOVE(8011A8B8, s6, v0);
XL_BLOCK(8011A8BC) // loop tail
  ADDIU(8011A8BC, s5, s5, 1);
  SLTU(8011A8C0, v0, s5, fp);
  BNE(8011A8C4, v0, zero, 8011A784, ADDIU(8011A8C8, s0, s0, 16));
XL_BLOCK(8011A8CC) // exit: the packet pointer
  MOVE(8011A8CC, v0, s6);
  LW(8011A8D0, ra, 92, sp);
  LW(8011A8D4, fp, 88, sp);
  LW(8011A8D8, s7, 84, sp);
  LW(8011A8DC, s6, 80, sp);
  LW(8011A8E0, s5, 76, sp);
  LW(8011A8E4, s4, 72, sp);
  LW(8011A8E8, s3, 68, sp);
  LW(8011A8EC, s2, 64, sp);
  LW(8011A8F0, s1, 60, sp);
  LW(8011A8F4, s0, 56, sp);
  JR(8011A8F8, ra, ADDIU(8011A8FC, sp, sp, 96));
XL_END
