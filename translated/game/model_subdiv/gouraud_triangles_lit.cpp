// The lit gouraud triangle renderers of subdivided models: each front
// face's vertices, screen words, three lit colours, depths, ordering-table
// entry and command byte go to the work area, then the gouraud level chain
// splits and draws it.
#include "translated/kit/xl_kit.h"

// a0: records (20 bytes: code +3, colour +4, normal and vertex index pairs
// at +8..+18), a1: vertices, a2: normals (kept at sp+72), a3: p; sp+16:
// count (read at every tail), shift, header, work area. Frame words: +64
// OTZ, +68 flag, +76 work area + 96.
XL_GAME_FN(8011B52C, 28, (8011B59C, 1), (8011B5A0, 68), (8011B6B0, 2), (8011B6B8, 3), (8011B6C4, 22), (8011B71C, 1), (8011B720, 6), (8011B738, 13))
XL_BLOCK(8011B52C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011B52C, sp, sp, -120);
  SW(8011B530, s5, 100, sp);
  LW(8011B534, s5, 148, sp);
  SW(8011B538, s7, 108, sp);
  MOVE(8011B53C, s7, a0);
  SW(8011B540, fp, 112, sp);
  MOVE(8011B544, fp, a1);
  SW(8011B548, s6, 104, sp);
  MOVE(8011B54C, s6, a3);
  SW(8011B550, ra, 116, sp);
  SW(8011B554, s4, 96, sp);
  SW(8011B558, s3, 92, sp);
  SW(8011B55C, s2, 88, sp);
  SW(8011B560, s1, 84, sp);
  SW(8011B564, s0, 80, sp);
  SW(8011B568, a2, 72, sp);
  ADDIU(8011B56C, s3, s5, 24);
  ADDIU(8011B570, s2, s5, 48);
  ADDIU(8011B574, s1, s5, 72);
  ADDIU(8011B578, t0, s5, 96);
  SW(8011B57C, s3, 168, s5);
  SW(8011B580, s2, 172, s5);
  SW(8011B584, s1, 176, s5);
  SW(8011B588, t0, 76, sp);
  LW(8011B58C, t0, 136, sp);
  NOP(8011B590);
  BEQ(8011B594, t0, zero, 8011B738, MOVE(8011B598, s4, zero));
XL_BLOCK(8011B59C) // the record cursor
  ADDIU(8011B59C, s0, a0, 3);
XL_BLOCK(8011B5A0) // loop head: the three vertices copied, the lit helper with a normal per vertex
  LHU(8011B5A0, v0, 7, s0);
  NOP(8011B5A4);
  SLL(8011B5A8, v0, v0, 3);
  ADDU(8011B5AC, v0, v0, fp);
  LWL(8011B5B0, v1, 3, v0);
  LWR(8011B5B4, v1, 0, v0);
  LWL(8011B5B8, a0, 7, v0);
  LWR(8011B5BC, a0, 4, v0);
  SWL(8011B5C0, v1, 3, s3);
  SWR(8011B5C4, v1, 0, s3);
  SWL(8011B5C8, a0, 7, s3);
  SWR(8011B5CC, a0, 4, s3);
  LHU(8011B5D0, v0, 11, s0);
  MOVE(8011B5D4, a0, s3);
  SLL(8011B5D8, v0, v0, 3);
  ADDU(8011B5DC, v0, v0, fp);
  LWL(8011B5E0, v1, 3, v0);
  LWR(8011B5E4, v1, 0, v0);
  LWL(8011B5E8, a1, 7, v0);
  LWR(8011B5EC, a1, 4, v0);
  SWL(8011B5F0, v1, 3, s2);
  SWR(8011B5F4, v1, 0, s2);
  SWL(8011B5F8, a1, 7, s2);
  SWR(8011B5FC, a1, 4, s2);
  LHU(8011B600, v0, 15, s0);
  MOVE(8011B604, a1, s2);
  SLL(8011B608, v0, v0, 3);
  ADDU(8011B60C, v0, v0, fp);
  LWL(8011B610, v1, 3, v0);
  LWR(8011B614, v1, 0, v0);
  LWL(8011B618, a2, 7, v0);
  LWR(8011B61C, a2, 4, v0);
  SWL(8011B620, v1, 3, s1);
  SWR(8011B624, v1, 0, s1);
  SWL(8011B628, a2, 7, s1);
  SWR(8011B62C, a2, 4, s1);
  MOVE(8011B630, a2, s1);
  LHU(8011B634, a3, 5, s0);
  LHU(8011B638, v0, 9, s0);
  LW(8011B63C, t0, 72, sp);
  SLL(8011B640, a3, a3, 3);
  ADDU(8011B644, a3, a3, t0);
  SLL(8011B648, v0, v0, 3);
  ADDU(8011B64C, v0, v0, t0);
  SW(8011B650, v0, 16, sp);
  LHU(8011B654, v1, 13, s0);
  ADDIU(8011B658, v0, s7, 4);
  SW(8011B65C, v0, 24, sp);
  ADDIU(8011B660, v0, s3, 16);
  SW(8011B664, v0, 28, sp);
  ADDIU(8011B668, v0, s2, 16);
  SW(8011B66C, v0, 32, sp);
  ADDIU(8011B670, v0, s1, 16);
  SW(8011B674, v0, 36, sp);
  ADDIU(8011B678, v0, s3, 12);
  SW(8011B67C, v0, 40, sp);
  ADDIU(8011B680, v0, s2, 12);
  SW(8011B684, v0, 44, sp);
  ADDIU(8011B688, v0, s1, 12);
  SW(8011B68C, v0, 48, sp);
  ADDIU(8011B690, v0, sp, 64);
  SW(8011B694, v0, 52, sp);
  ADDIU(8011B698, v0, sp, 68);
  SW(8011B69C, v0, 56, sp);
  SLL(8011B6A0, v1, v1, 3);
  ADDU(8011B6A4, v1, v1, t0);
  JAL(8011B6A8, 8011A14C, SW(8011B6AC, v1, 20, sp));
XL_BLOCK(8011B6B0) // facing: 0 or less skips the triangle
  BLEZ(8011B6B0, v0, 8011B720, ADDIU(8011B6B4, a0, s3, 20));
XL_BLOCK(8011B6B8) // the screen depths
  ADDIU(8011B6B8, a1, s2, 20);
  JAL(8011B6BC, 8010CCFC, ADDIU(8011B6C0, a2, s1, 20));
XL_BLOCK(8011B6C4) // ordering-table slot (unbounded), command byte, the gouraud level chain
  MOVE(8011B6C4, a0, s6);
  MOVE(8011B6C8, a1, s5);
  LW(8011B6CC, t0, 144, sp);
  LHU(8011B6D0, v0, 64, sp);
  LW(8011B6D4, v1, 8, t0);
  LW(8011B6D8, t0, 140, sp);
  SUBU(8011B6DC, v0, v0, v1);
  SRLV(8011B6E0, v0, v0, t0);
  LW(8011B6E4, t0, 144, sp);
  LW(8011B6E8, a3, 76, sp);
  LW(8011B6EC, v1, 4, t0);
  SLL(8011B6F0, v0, v0, 2);
  ADDU(8011B6F4, v1, v1, v0);
  LUI(8011B6F8, v0, 0x801B);
  LBU(8011B6FC, v0, -0x3244, v0);
  MOVE(8011B700, a2, zero);
  SW(8011B704, v1, 20, s5);
  LBU(8011B708, v1, 0, s0);
  SLL(8011B70C, v0, v0, 1);
  OR(8011B710, v1, v1, v0);
  JAL(8011B714, 8010E2C4, SB(8011B718, v1, 19, s5));
XL_BLOCK(8011B71C) // the chain's packet pointer
  MOVE(8011B71C, s6, v0);
XL_BLOCK(8011B720) // loop tail
  ADDIU(8011B720, s0, s0, 20);
  LW(8011B724, t0, 136, sp);
  ADDIU(8011B728, s4, s4, 1);
  SLTU(8011B72C, v0, s4, t0);
  BNE(8011B730, v0, zero, 8011B5A0, ADDIU(8011B734, s7, s7, 20));
XL_BLOCK(8011B738) // exit: the packet pointer
  MOVE(8011B738, v0, s6);
  LW(8011B73C, ra, 116, sp);
  LW(8011B740, fp, 112, sp);
  LW(8011B744, s7, 108, sp);
  LW(8011B748, s6, 104, sp);
  LW(8011B74C, s5, 100, sp);
  LW(8011B750, s4, 96, sp);
  LW(8011B754, s3, 92, sp);
  LW(8011B758, s2, 88, sp);
  LW(8011B75C, s1, 84, sp);
  LW(8011B760, s0, 80, sp);
  JR(8011B764, ra, ADDIU(8011B768, sp, sp, 120));
XL_END

// The same with the per-vertex helper: each colour cued by its own vertex.
XL_GAME_FN(8011B76C, 28, (8011B7DC, 1), (8011B7E0, 68), (8011B8F0, 2), (8011B8F8, 3), (8011B904, 22), (8011B95C, 1), (8011B960, 6), (8011B978, 13))
XL_BLOCK(8011B76C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011B76C, sp, sp, -120);
  SW(8011B770, s5, 100, sp);
  LW(8011B774, s5, 148, sp);
  SW(8011B778, s7, 108, sp);
  MOVE(8011B77C, s7, a0);
  SW(8011B780, fp, 112, sp);
  MOVE(8011B784, fp, a1);
  SW(8011B788, s6, 104, sp);
  MOVE(8011B78C, s6, a3);
  SW(8011B790, ra, 116, sp);
  SW(8011B794, s4, 96, sp);
  SW(8011B798, s3, 92, sp);
  SW(8011B79C, s2, 88, sp);
  SW(8011B7A0, s1, 84, sp);
  SW(8011B7A4, s0, 80, sp);
  SW(8011B7A8, a2, 72, sp);
  ADDIU(8011B7AC, s3, s5, 24);
  ADDIU(8011B7B0, s2, s5, 48);
  ADDIU(8011B7B4, s1, s5, 72);
  ADDIU(8011B7B8, t0, s5, 96);
  SW(8011B7BC, s3, 168, s5);
  SW(8011B7C0, s2, 172, s5);
  SW(8011B7C4, s1, 176, s5);
  SW(8011B7C8, t0, 76, sp);
  LW(8011B7CC, t0, 136, sp);
  NOP(8011B7D0);
  BEQ(8011B7D4, t0, zero, 8011B978, MOVE(8011B7D8, s4, zero));
XL_BLOCK(8011B7DC) // the record cursor
  ADDIU(8011B7DC, s0, a0, 3);
XL_BLOCK(8011B7E0) // loop head: the three vertices copied, the lit helper with a normal per vertex
  LHU(8011B7E0, v0, 7, s0);
  NOP(8011B7E4);
  SLL(8011B7E8, v0, v0, 3);
  ADDU(8011B7EC, v0, v0, fp);
  LWL(8011B7F0, v1, 3, v0);
  LWR(8011B7F4, v1, 0, v0);
  LWL(8011B7F8, a0, 7, v0);
  LWR(8011B7FC, a0, 4, v0);
  SWL(8011B800, v1, 3, s3);
  SWR(8011B804, v1, 0, s3);
  SWL(8011B808, a0, 7, s3);
  SWR(8011B80C, a0, 4, s3);
  LHU(8011B810, v0, 11, s0);
  MOVE(8011B814, a0, s3);
  SLL(8011B818, v0, v0, 3);
  ADDU(8011B81C, v0, v0, fp);
  LWL(8011B820, v1, 3, v0);
  LWR(8011B824, v1, 0, v0);
  LWL(8011B828, a1, 7, v0);
  LWR(8011B82C, a1, 4, v0);
  SWL(8011B830, v1, 3, s2);
  SWR(8011B834, v1, 0, s2);
  SWL(8011B838, a1, 7, s2);
  SWR(8011B83C, a1, 4, s2);
  LHU(8011B840, v0, 15, s0);
  MOVE(8011B844, a1, s2);
  SLL(8011B848, v0, v0, 3);
  ADDU(8011B84C, v0, v0, fp);
  LWL(8011B850, v1, 3, v0);
  LWR(8011B854, v1, 0, v0);
  LWL(8011B858, a2, 7, v0);
  LWR(8011B85C, a2, 4, v0);
  SWL(8011B860, v1, 3, s1);
  SWR(8011B864, v1, 0, s1);
  SWL(8011B868, a2, 7, s1);
  SWR(8011B86C, a2, 4, s1);
  MOVE(8011B870, a2, s1);
  LHU(8011B874, a3, 5, s0);
  LHU(8011B878, v0, 9, s0);
  LW(8011B87C, t0, 72, sp);
  SLL(8011B880, a3, a3, 3);
  ADDU(8011B884, a3, a3, t0);
  SLL(8011B888, v0, v0, 3);
  ADDU(8011B88C, v0, v0, t0);
  SW(8011B890, v0, 16, sp);
  LHU(8011B894, v1, 13, s0);
  ADDIU(8011B898, v0, s7, 4);
  SW(8011B89C, v0, 24, sp);
  ADDIU(8011B8A0, v0, s3, 16);
  SW(8011B8A4, v0, 28, sp);
  ADDIU(8011B8A8, v0, s2, 16);
  SW(8011B8AC, v0, 32, sp);
  ADDIU(8011B8B0, v0, s1, 16);
  SW(8011B8B4, v0, 36, sp);
  ADDIU(8011B8B8, v0, s3, 12);
  SW(8011B8BC, v0, 40, sp);
  ADDIU(8011B8C0, v0, s2, 12);
  SW(8011B8C4, v0, 44, sp);
  ADDIU(8011B8C8, v0, s1, 12);
  SW(8011B8CC, v0, 48, sp);
  ADDIU(8011B8D0, v0, sp, 64);
  SW(8011B8D4, v0, 52, sp);
  ADDIU(8011B8D8, v0, sp, 68);
  SW(8011B8DC, v0, 56, sp);
  SLL(8011B8E0, v1, v1, 3);
  ADDU(8011B8E4, v1, v1, t0);
  JAL(8011B8E8, 8011B9AC, SW(8011B8EC, v1, 20, sp));
XL_BLOCK(8011B8F0) // facing: 0 or less skips the triangle
  BLEZ(8011B8F0, v0, 8011B960, ADDIU(8011B8F4, a0, s3, 20));
XL_BLOCK(8011B8F8) // the screen depths
  ADDIU(8011B8F8, a1, s2, 20);
  JAL(8011B8FC, 8010CCFC, ADDIU(8011B900, a2, s1, 20));
XL_BLOCK(8011B904) // ordering-table slot (unbounded), command byte, the gouraud level chain
  MOVE(8011B904, a0, s6);
  MOVE(8011B908, a1, s5);
  LW(8011B90C, t0, 144, sp);
  LHU(8011B910, v0, 64, sp);
  LW(8011B914, v1, 8, t0);
  LW(8011B918, t0, 140, sp);
  SUBU(8011B91C, v0, v0, v1);
  SRLV(8011B920, v0, v0, t0);
  LW(8011B924, t0, 144, sp);
  LW(8011B928, a3, 76, sp);
  LW(8011B92C, v1, 4, t0);
  SLL(8011B930, v0, v0, 2);
  ADDU(8011B934, v1, v1, v0);
  LUI(8011B938, v0, 0x801B);
  LBU(8011B93C, v0, -0x3244, v0);
  MOVE(8011B940, a2, zero);
  SW(8011B944, v1, 20, s5);
  LBU(8011B948, v1, 0, s0);
  SLL(8011B94C, v0, v0, 1);
  OR(8011B950, v1, v1, v0);
  JAL(8011B954, 8010E2C4, SB(8011B958, v1, 19, s5));
XL_BLOCK(8011B95C) // the chain's packet pointer
  MOVE(8011B95C, s6, v0);
XL_BLOCK(8011B960) // loop tail
  ADDIU(8011B960, s0, s0, 20);
  LW(8011B964, t0, 136, sp);
  ADDIU(8011B968, s4, s4, 1);
  SLTU(8011B96C, v0, s4, t0);
  BNE(8011B970, v0, zero, 8011B7E0, ADDIU(8011B974, s7, s7, 20));
XL_BLOCK(8011B978) // exit: the packet pointer
  MOVE(8011B978, v0, s6);
  LW(8011B97C, ra, 116, sp);
  LW(8011B980, fp, 112, sp);
  LW(8011B984, s7, 108, sp);
  LW(8011B988, s6, 104, sp);
  LW(8011B98C, s5, 100, sp);
  LW(8011B990, s4, 96, sp);
  LW(8011B994, s3, 92, sp);
  LW(8011B998, s2, 88, sp);
  LW(8011B99C, s1, 84, sp);
  LW(8011B9A0, s0, 80, sp);
  JR(8011B9A4, ra, ADDIU(8011B9A8, sp, sp, 120));
XL_END
