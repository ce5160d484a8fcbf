// The gouraud textured triangle renderers without light calculation: the
// corners' colour words come from a fixed neutral word or from the record,
// the texture words, CLUT and page from the record.
#include "translated/kit/xl_kit.h"

// 0x34808080 into every corner; normals never read. a0: records (28
// bytes), a1: vertices, a2: normals, a3: p; sp+16: count (read at every
// tail), shift, header, work area.
XL_GAME_FN(8011C3AC, 28, (8011C41C, 1), (8011C420, 48), (8011C4E0, 2), (8011C4E8, 3), (8011C4F4, 38), (8011C58C, 1), (8011C590, 5), (8011C5A4, 13))
XL_BLOCK(8011C3AC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011C3AC, sp, sp, -96);
  SW(8011C3B0, s5, 76, sp);
  LW(8011C3B4, s5, 124, sp);
  SW(8011C3B8, s6, 80, sp);
  MOVE(8011C3BC, s6, a3);
  SW(8011C3C0, s7, 84, sp);
  MOVE(8011C3C4, s7, a1);
  SW(8011C3C8, fp, 88, sp);
  LUI(8011C3CC, fp, 0x3480);
  SW(8011C3D0, s4, 72, sp);
  MOVE(8011C3D4, s4, zero);
  SW(8011C3D8, ra, 92, sp);
  SW(8011C3DC, s3, 68, sp);
  ADDIU(8011C3E0, s3, s5, 24);
  SW(8011C3E4, s2, 64, sp);
  ADDIU(8011C3E8, s2, s5, 48);
  SW(8011C3EC, s1, 60, sp);
  ADDIU(8011C3F0, s1, s5, 72);
  SW(8011C3F4, s0, 56, sp);
  ORI(8011C3F8, fp, fp, 0x8080);
  SW(8011C3FC, s3, 168, s5);
  SW(8011C400, s2, 172, s5);
  SW(8011C404, s1, 176, s5);
  ADDIU(8011C408, v0, s5, 96);
  LW(8011C40C, v1, 112, sp);
  NOP(8011C410);
  BEQ(8011C414, v1, zero, 8011C5A4, SW(8011C418, v0, 52, sp));
XL_BLOCK(8011C41C) // the record cursor
  ADDIU(8011C41C, s0, a0, 12);
XL_BLOCK(8011C420) // loop head: the three corners copied, the transform
  LHU(8011C420, v0, 6, s0);
  LHU(8011C424, v1, 10, s0);
  LHU(8011C428, t2, 14, s0);
  SLL(8011C42C, v0, v0, 3);
  SLL(8011C430, v1, v1, 3);
  SLL(8011C434, t2, t2, 3);
  ADDU(8011C438, v0, s7, v0);
  ADDU(8011C43C, v1, s7, v1);
  ADDU(8011C440, t2, s7, t2);
  LWL(8011C444, t0, 3, v0);
  LWR(8011C448, t0, 0, v0);
  LWL(8011C44C, t1, 7, v0);
  LWR(8011C450, t1, 4, v0);
  SWL(8011C454, t0, 3, s3);
  SWR(8011C458, t0, 0, s3);
  SWL(8011C45C, t1, 7, s3);
  SWR(8011C460, t1, 4, s3);
  LWL(8011C464, t0, 3, v1);
  LWR(8011C468, t0, 0, v1);
  LWL(8011C46C, t1, 7, v1);
  LWR(8011C470, t1, 4, v1);
  SWL(8011C474, t0, 3, s2);
  SWR(8011C478, t0, 0, s2);
  SWL(8011C47C, t1, 7, s2);
  SWR(8011C480, t1, 4, s2);
  LWL(8011C484, t0, 3, t2);
  LWR(8011C488, t0, 0, t2);
  LWL(8011C48C, t1, 7, t2);
  LWR(8011C490, t1, 4, t2);
  SWL(8011C494, t0, 3, s1);
  SWR(8011C498, t0, 0, s1);
  SWL(8011C49C, t1, 7, s1);
  SWR(8011C4A0, t1, 4, s1);
  ADDIU(8011C4A4, a3, s3, 16);
  ADDIU(8011C4A8, t0, s2, 16);
  SW(8011C4AC, t0, 16, sp);
  ADDIU(8011C4B0, t0, s1, 16);
  SW(8011C4B4, t0, 20, sp);
  ADDIU(8011C4B8, t0, sp, 40);
  SW(8011C4BC, t0, 24, sp);
  ADDIU(8011C4C0, t0, sp, 44);
  SW(8011C4C4, t0, 28, sp);
  ADDIU(8011C4C8, t0, sp, 48);
  SW(8011C4CC, t0, 32, sp);
  MOVE(8011C4D0, a0, s3);
  MOVE(8011C4D4, a1, s2);
  JAL(8011C4D8, 8010CD1C, MOVE(8011C4DC, a2, s1));
XL_BLOCK(8011C4E0) // facing: 0 or less skips the triangle
  BLEZ(8011C4E0, v0, 8011C590, ADDIU(8011C4E4, a0, s3, 20));
XL_BLOCK(8011C4E8) // the screen depths
  ADDIU(8011C4E8, a1, s2, 20);
  JAL(8011C4EC, 8010CCFC, ADDIU(8011C4F0, a2, s1, 20));
XL_BLOCK(8011C4F4) // ordering-table slot, command byte, the fields, the level chain
  LW(8011C4F4, t6, 120, sp);
  LW(8011C4F8, t1, 116, sp);
  LHU(8011C4FC, v0, 44, sp);
  LW(8011C500, v1, 8, t6);
  LW(8011C504, t0, 4, t6);
  NOP(8011C508);
  SUBU(8011C50C, v0, v0, v1);
  SRLV(8011C510, v0, v0, t1);
  SLL(8011C514, v0, v0, 2);
  ADDU(8011C518, v0, t0, v0);
  SW(8011C51C, v0, 20, s5);
  LUI(8011C520, t2, 0x801B);
  LW(8011C524, t2, -0x3244, t2);
  LBU(8011C528, v1, -9, s0);
  SLL(8011C52C, t2, t2, 1);
  OR(8011C530, v1, v1, t2);
  SB(8011C534, v1, 19, s5);
  LHU(8011C538, t3, -6, s0);
  LHU(8011C53C, t4, -2, s0);
  NOP(8011C540);
  SH(8011C544, t3, 12, s5);
  SH(8011C548, t4, 14, s5);
  SW(8011C54C, fp, 12, s3);
  SW(8011C550, fp, 12, s2);
  SW(8011C554, fp, 12, s1);
  LW(8011C558, t3, -8, s0);
  LW(8011C55C, t4, -4, s0);
  LW(8011C560, t5, 0, s0);
  SW(8011C564, t3, 8, s3);
  SW(8011C568, t4, 8, s2);
  SW(8011C56C, t5, 8, s1);
  MOVE(8011C570, a0, s6);
  MOVE(8011C574, a1, s5);
  MOVE(8011C578, a2, zero);
  LW(8011C57C, a3, 52, sp);
  NOP(8011C580);
  JAL(8011C584, 8010E6D4, NOP(8011C588));
XL_BLOCK(8011C58C) // the chain's packet pointer
  MOVE(8011C58C, s6, v0);
XL_BLOCK(8011C590) // loop tail
  LW(8011C590, v1, 112, sp);
  ADDIU(8011C594, s4, s4, 1);
  SLTU(8011C598, v0, s4, v1);
  BNE(8011C59C, v0, zero, 8011C420, ADDIU(8011C5A0, s0, s0, 28));
XL_BLOCK(8011C5A4) // exit: the packet pointer
  MOVE(8011C5A4, v0, s6);
  LW(8011C5A8, ra, 92, sp);
  LW(8011C5AC, fp, 88, sp);
  LW(8011C5B0, s7, 84, sp);
  LW(8011C5B4, s6, 80, sp);
  LW(8011C5B8, s5, 76, sp);
  LW(8011C5BC, s4, 72, sp);
  LW(8011C5C0, s3, 68, sp);
  LW(8011C5C4, s2, 64, sp);
  LW(8011C5C8, s1, 60, sp);
  LW(8011C5CC, s0, 56, sp);
  JR(8011C5D0, ra, ADDIU(8011C5D4, sp, sp, 96));
XL_END

// The record's colour word per corner (36-byte records without normals);
// the code's bit 0 is cleared so the texture is always modulated. a0:
// records, a1: vertices, a2: p, a3: count (kept in fp); sp+16: shift,
// header, work area.
XL_GAME_FN(8011C5DC, 25, (8011C640, 1), (8011C644, 48), (8011C704, 2), (8011C70C, 3), (8011C718, 45), (8011C7CC, 1), (8011C7D0, 4), (8011C7E0, 13))
XL_BLOCK(8011C5DC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011C5DC, sp, sp, -96);
  SW(8011C5E0, s5, 76, sp);
  MOVE(8011C5E4, s5, zero);
  SW(8011C5E8, s6, 80, sp);
  MOVE(8011C5EC, s6, a1);
  SW(8011C5F0, s7, 84, sp);
  MOVE(8011C5F4, s7, a2);
  SW(8011C5F8, fp, 88, sp);
  MOVE(8011C5FC, fp, a3);
  SW(8011C600, s4, 72, sp);
  LW(8011C604, s4, 120, sp);
  SW(8011C608, ra, 92, sp);
  SW(8011C60C, s3, 68, sp);
  ADDIU(8011C610, s3, s4, 24);
  SW(8011C614, s2, 64, sp);
  ADDIU(8011C618, s2, s4, 48);
  SW(8011C61C, s1, 60, sp);
  ADDIU(8011C620, s1, s4, 72);
  SW(8011C624, s0, 56, sp);
  SW(8011C628, s3, 168, s4);
  SW(8011C62C, s2, 172, s4);
  SW(8011C630, s1, 176, s4);
  ADDIU(8011C634, v0, s4, 96);
  BEQ(8011C638, a3, zero, 8011C7E0, SW(8011C63C, v0, 52, sp));
XL_BLOCK(8011C640) // the record cursor
  ADDIU(8011C640, s0, a0, 12);
XL_BLOCK(8011C644) // loop head: the three corners copied, the transform
  LHU(8011C644, v0, 16, s0);
  LHU(8011C648, v1, 18, s0);
  LHU(8011C64C, t2, 20, s0);
  SLL(8011C650, v0, v0, 3);
  SLL(8011C654, v1, v1, 3);
  SLL(8011C658, t2, t2, 3);
  ADDU(8011C65C, v0, s6, v0);
  ADDU(8011C660, v1, s6, v1);
  ADDU(8011C664, t2, s6, t2);
  LWL(8011C668, t0, 3, v0);
  LWR(8011C66C, t0, 0, v0);
  LWL(8011C670, t1, 7, v0);
  LWR(8011C674, t1, 4, v0);
  SWL(8011C678, t0, 3, s3);
  SWR(8011C67C, t0, 0, s3);
  SWL(8011C680, t1, 7, s3);
  SWR(8011C684, t1, 4, s3);
  LWL(8011C688, t0, 3, v1);
  LWR(8011C68C, t0, 0, v1);
  LWL(8011C690, t1, 7, v1);
  LWR(8011C694, t1, 4, v1);
  SWL(8011C698, t0, 3, s2);
  SWR(8011C69C, t0, 0, s2);
  SWL(8011C6A0, t1, 7, s2);
  SWR(8011C6A4, t1, 4, s2);
  LWL(8011C6A8, t0, 3, t2);
  LWR(8011C6AC, t0, 0, t2);
  LWL(8011C6B0, t1, 7, t2);
  LWR(8011C6B4, t1, 4, t2);
  SWL(8011C6B8, t0, 3, s1);
  SWR(8011C6BC, t0, 0, s1);
  SWL(8011C6C0, t1, 7, s1);
  SWR(8011C6C4, t1, 4, s1);
  ADDIU(8011C6C8, a3, s3, 16);
  ADDIU(8011C6CC, t0, s2, 16);
  SW(8011C6D0, t0, 16, sp);
  ADDIU(8011C6D4, t0, s1, 16);
  SW(8011C6D8, t0, 20, sp);
  ADDIU(8011C6DC, t0, sp, 40);
  SW(8011C6E0, t0, 24, sp);
  ADDIU(8011C6E4, t0, sp, 44);
  SW(8011C6E8, t0, 28, sp);
  ADDIU(8011C6EC, t0, sp, 48);
  SW(8011C6F0, t0, 32, sp);
  MOVE(8011C6F4, a0, s3);
  MOVE(8011C6F8, a1, s2);
  JAL(8011C6FC, 8010CD1C, MOVE(8011C700, a2, s1));
XL_BLOCK(8011C704) // facing: 0 or less skips the triangle
  BLEZ(8011C704, v0, 8011C7D0, ADDIU(8011C708, a0, s3, 20));
XL_BLOCK(8011C70C) // the screen depths
  ADDIU(8011C70C, a1, s2, 20);
  JAL(8011C710, 8010CCFC, ADDIU(8011C714, a2, s1, 20));
XL_BLOCK(8011C718) // ordering-table slot, command byte, the fields, the level chain
  LW(8011C718, t6, 116, sp);
  LW(8011C71C, t1, 112, sp);
  LHU(8011C720, v0, 44, sp);
  LW(8011C724, v1, 8, t6);
  LW(8011C728, t0, 4, t6);
  NOP(8011C72C);
  SUBU(8011C730, v0, v0, v1);
  SRLV(8011C734, v0, v0, t1);
  SLL(8011C738, v0, v0, 2);
  ADDU(8011C73C, v0, t0, v0);
  SW(8011C740, v0, 20, s4);
  LUI(8011C744, t2, 0x801B);
  LW(8011C748, t2, -0x3244, t2);
  LBU(8011C74C, v1, -9, s0);
  NOP(8011C750);
  ANDI(8011C754, v1, v1, 0xFE);
  SLL(8011C758, t2, t2, 1);
  OR(8011C75C, v1, v1, t2);
  SB(8011C760, v1, 19, s4);
  LHU(8011C764, t3, -6, s0);
  LHU(8011C768, t4, -2, s0);
  NOP(8011C76C);
  SH(8011C770, t3, 12, s4);
  SH(8011C774, t4, 14, s4);
  LW(8011C778, t3, 4, s0);
  LW(8011C77C, t4, 8, s0);
  LW(8011C780, t5, 12, s0);
  NOP(8011C784);
  SW(8011C788, t3, 12, s3);
  SW(8011C78C, t4, 12, s2);
  SW(8011C790, t5, 12, s1);
  LW(8011C794, t3, -8, s0);
  LW(8011C798, t4, -4, s0);
  LW(8011C79C, t5, 0, s0);
  NOP(8011C7A0);
  SW(8011C7A4, t3, 8, s3);
  SW(8011C7A8, t4, 8, s2);
  SW(8011C7AC, t5, 8, s1);
  MOVE(8011C7B0, a0, s7);
  MOVE(8011C7B4, a1, s4);
  MOVE(8011C7B8, a2, zero);
  LW(8011C7BC, a3, 52, sp);
  NOP(8011C7C0);
  JAL(8011C7C4, 8010E6D4, NOP(8011C7C8));
XL_BLOCK(8011C7CC) // the chain's packet pointer
  MOVE(8011C7CC, s7, v0);
XL_BLOCK(8011C7D0) // loop tail
  ADDIU(8011C7D0, s5, s5, 1);
  SLTU(8011C7D4, v0, s5, fp);
  BNE(8011C7D8, v0, zero, 8011C644, ADDIU(8011C7DC, s0, s0, 36));
XL_BLOCK(8011C7E0) // exit: the packet pointer
  MOVE(8011C7E0, v0, s7);
  LW(8011C7E4, ra, 92, sp);
  LW(8011C7E8, fp, 88, sp);
  LW(8011C7EC, s7, 84, sp);
  LW(8011C7F0, s6, 80, sp);
  LW(8011C7F4, s5, 76, sp);
  LW(8011C7F8, s4, 72, sp);
  LW(8011C7FC, s3, 68, sp);
  LW(8011C800, s2, 64, sp);
  LW(8011C804, s1, 60, sp);
  LW(8011C808, s0, 56, sp);
  JR(8011C80C, ra, ADDIU(8011C810, sp, sp, 96));
XL_END
