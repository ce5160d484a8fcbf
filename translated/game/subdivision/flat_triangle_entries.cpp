// The flat and flat textured triangle entries: each copies its triangle
// into the work area, drops it unless it faces the camera, completes the
// header and hands it to its kind's level chain.
#include "translated/kit/xl_kit.h"

// Flat triangle: copy, transform, drop a back face, run the flat chain.
XL_GAME_FN(8010CBAC, 57, (8010CC90, 2), (8010CC98, 4), (8010CCA8, 13), (8010CCDC, 5))
XL_BLOCK(8010CBAC) // frame, the root node's corner pointers, the vertex copies, the transform
  ADDIU(8010CBAC, sp, sp, -0x40);
  SW(8010CBB0, s0, 0x30, sp);
  LW(8010CBB4, s0, 0x58, sp);
  SW(8010CBB8, s1, 0x34, sp);
  MOVE(8010CBBC, s1, a3);
  SW(8010CBC0, ra, 0x38, sp);
  ADDIU(8010CBC4, t0, s0, 0x18);
  ADDIU(8010CBC8, t1, s0, 0x30);
  ADDIU(8010CBCC, t2, s0, 0x48);
  SW(8010CBD0, t0, 0xA8, s0);
  SW(8010CBD4, t1, 0xAC, s0);
  SW(8010CBD8, t2, 0xB0, s0);
  LWL(8010CBDC, t3, 3, a0);
  LWR(8010CBE0, t3, 0, a0);
  NOP(8010CBE4);
  SWL(8010CBE8, t3, 0x1B, s0);
  SWR(8010CBEC, t3, 0x18, s0);
  LWL(8010CBF0, t3, 7, a0);
  LWR(8010CBF4, t3, 4, a0);
  NOP(8010CBF8);
  SWL(8010CBFC, t3, 0x1F, s0);
  SWR(8010CC00, t3, 0x1C, s0);
  LWL(8010CC04, t3, 3, a1);
  LWR(8010CC08, t3, 0, a1);
  NOP(8010CC0C);
  SWL(8010CC10, t3, 0x33, s0);
  SWR(8010CC14, t3, 0x30, s0);
  LWL(8010CC18, t3, 7, a1);
  LWR(8010CC1C, t3, 4, a1);
  NOP(8010CC20);
  SWL(8010CC24, t3, 0x37, s0);
  SWR(8010CC28, t3, 0x34, s0);
  LWL(8010CC2C, t3, 3, a2);
  LWR(8010CC30, t3, 0, a2);
  NOP(8010CC34);
  SWL(8010CC38, t3, 0x4B, s0);
  SWR(8010CC3C, t3, 0x48, s0);
  LWL(8010CC40, t3, 7, a2);
  LWR(8010CC44, t3, 4, a2);
  NOP(8010CC48);
  SWL(8010CC4C, t3, 0x4F, s0);
  SWR(8010CC50, t3, 0x4C, s0);
  ADDIU(8010CC54, t5, s0, 0x40);
  SW(8010CC58, t5, 0x10, sp);
  ADDIU(8010CC5C, t5, s0, 0x58);
  SW(8010CC60, t5, 0x14, sp);
  ADDIU(8010CC64, t5, sp, 0x24);
  SW(8010CC68, t5, 0x18, sp);
  ADDIU(8010CC6C, t5, sp, 0x28);
  SW(8010CC70, t5, 0x1C, sp);
  ADDIU(8010CC74, t5, sp, 0x2C);
  SW(8010CC78, t5, 0x20, sp);
  MOVE(8010CC7C, a0, t0);
  MOVE(8010CC80, a1, t1);
  MOVE(8010CC84, a2, t2);
  JAL(8010CC88, 8010CD1C, ADDIU(8010CC8C, a3, s0, 0x28));
XL_BLOCK(8010CC90) // a back face returns the primitive pointer
  BLEZ(8010CC90, v0, 8010CCDC, LW(8010CC94, v0, 0x50, sp));
XL_BLOCK(8010CC98) // the depths
  ADDIU(8010CC98, a0, s0, 0x2C);
  ADDIU(8010CC9C, a1, s0, 0x44);
  JAL(8010CCA0, 8010CCFC, ADDIU(8010CCA4, a2, s0, 0x5C));
XL_BLOCK(8010CCA8) // ot_entry, the colour word, the chain
  LW(8010CCA8, t7, 0x54, sp);
  NOP(8010CCAC);
  SW(8010CCB0, t7, 0x14, s0);
  LWL(8010CCB4, t6, 3, s1);
  LWR(8010CCB8, t6, 0, s1);
  NOP(8010CCBC);
  SWL(8010CCC0, t6, 0x13, s0);
  SWR(8010CCC4, t6, 0x10, s0);
  LW(8010CCC8, a0, 0x50, sp);
  MOVE(8010CCCC, a1, s0);
  MOVE(8010CCD0, a2, zero);
  JAL(8010CCD4, 8010DB54, ADDIU(8010CCD8, a3, s0, 0x60));
XL_BLOCK(8010CCDC) // return the chain's pointer
  LW(8010CCDC, ra, 0x38, sp);
  LW(8010CCE0, s1, 0x34, sp);
  LW(8010CCE4, s0, 0x30, sp);
  JR(8010CCE8, ra, ADDIU(8010CCEC, sp, sp, 0x40));
XL_END

// Flat textured triangle: as the flat one, with the clut, the texture page and the texture words.
XL_GAME_FN(8010CDAC, 57, (8010CE90, 2), (8010CE98, 4), (8010CEA8, 38), (8010CF40, 5))
XL_BLOCK(8010CDAC) // frame, the root node's corner pointers, the vertex copies, the transform
  ADDIU(8010CDAC, sp, sp, -0x40);
  SW(8010CDB0, s0, 0x30, sp);
  LW(8010CDB4, s0, 0x64, sp);
  SW(8010CDB8, s1, 0x34, sp);
  MOVE(8010CDBC, s1, a3);
  SW(8010CDC0, ra, 0x38, sp);
  ADDIU(8010CDC4, t0, s0, 0x18);
  ADDIU(8010CDC8, t1, s0, 0x30);
  ADDIU(8010CDCC, t2, s0, 0x48);
  SW(8010CDD0, t0, 0xA8, s0);
  SW(8010CDD4, t1, 0xAC, s0);
  SW(8010CDD8, t2, 0xB0, s0);
  LWL(8010CDDC, t3, 3, a0);
  LWR(8010CDE0, t3, 0, a0);
  NOP(8010CDE4);
  SWL(8010CDE8, t3, 0x1B, s0);
  SWR(8010CDEC, t3, 0x18, s0);
  LWL(8010CDF0, t3, 7, a0);
  LWR(8010CDF4, t3, 4, a0);
  NOP(8010CDF8);
  SWL(8010CDFC, t3, 0x1F, s0);
  SWR(8010CE00, t3, 0x1C, s0);
  LWL(8010CE04, t3, 3, a1);
  LWR(8010CE08, t3, 0, a1);
  NOP(8010CE0C);
  SWL(8010CE10, t3, 0x33, s0);
  SWR(8010CE14, t3, 0x30, s0);
  LWL(8010CE18, t3, 7, a1);
  LWR(8010CE1C, t3, 4, a1);
  NOP(8010CE20);
  SWL(8010CE24, t3, 0x37, s0);
  SWR(8010CE28, t3, 0x34, s0);
  LWL(8010CE2C, t3, 3, a2);
  LWR(8010CE30, t3, 0, a2);
  NOP(8010CE34);
  SWL(8010CE38, t3, 0x4B, s0);
  SWR(8010CE3C, t3, 0x48, s0);
  LWL(8010CE40, t3, 7, a2);
  LWR(8010CE44, t3, 4, a2);
  NOP(8010CE48);
  SWL(8010CE4C, t3, 0x4F, s0);
  SWR(8010CE50, t3, 0x4C, s0);
  ADDIU(8010CE54, t5, s0, 0x40);
  SW(8010CE58, t5, 0x10, sp);
  ADDIU(8010CE5C, t5, s0, 0x58);
  SW(8010CE60, t5, 0x14, sp);
  ADDIU(8010CE64, t5, sp, 0x24);
  SW(8010CE68, t5, 0x18, sp);
  ADDIU(8010CE6C, t5, sp, 0x28);
  SW(8010CE70, t5, 0x1C, sp);
  ADDIU(8010CE74, t5, sp, 0x2C);
  SW(8010CE78, t5, 0x20, sp);
  MOVE(8010CE7C, a0, t0);
  MOVE(8010CE80, a1, t1);
  MOVE(8010CE84, a2, t2);
  JAL(8010CE88, 8010CD1C, ADDIU(8010CE8C, a3, s0, 0x28));
XL_BLOCK(8010CE90) // a back face returns the primitive pointer
  BLEZ(8010CE90, v0, 8010CF40, LW(8010CE94, v0, 0x5C, sp));
XL_BLOCK(8010CE98) // the depths
  ADDIU(8010CE98, a0, s0, 0x2C);
  ADDIU(8010CE9C, a1, s0, 0x44);
  JAL(8010CEA0, 8010CCFC, ADDIU(8010CEA4, a2, s0, 0x5C));
XL_BLOCK(8010CEA8) // ot_entry, the colour word, clut and texture page, the texture words, the chain
  LW(8010CEA8, t7, 0x60, sp);
  NOP(8010CEAC);
  SW(8010CEB0, t7, 0x14, s0);
  LW(8010CEB4, t6, 0x58, sp);
  NOP(8010CEB8);
  LWL(8010CEBC, t7, 3, t6);
  LWR(8010CEC0, t7, 0, t6);
  NOP(8010CEC4);
  SWL(8010CEC8, t7, 0x13, s0);
  SWR(8010CECC, t7, 0x10, s0);
  LHU(8010CED0, t7, 2, s1);
  NOP(8010CED4);
  SH(8010CED8, t7, 0xC, s0);
  LW(8010CEDC, t8, 0x50, sp);
  NOP(8010CEE0);
  LHU(8010CEE4, t7, 2, t8);
  NOP(8010CEE8);
  SH(8010CEEC, t7, 0xE, s0);
  LW(8010CEF0, t7, 0, s1);
  NOP(8010CEF4);
  SW(8010CEF8, t7, 0x20, s0);
  LW(8010CEFC, t7, 0, t8);
  NOP(8010CF00);
  SW(8010CF04, t7, 0x38, s0);
  LW(8010CF08, t9, 0x54, sp);
  NOP(8010CF0C);
  LW(8010CF10, t7, 0, t9);
  NOP(8010CF14);
  SW(8010CF18, t7, 0x50, s0);
  NOP(8010CF1C);
  NOP(8010CF20);
  NOP(8010CF24);
  NOP(8010CF28);
  LW(8010CF2C, a0, 0x5C, sp);
  MOVE(8010CF30, a1, s0);
  MOVE(8010CF34, a2, zero);
  JAL(8010CF38, 8010DEC4, ADDIU(8010CF3C, a3, s0, 0x60));
XL_BLOCK(8010CF40) // return the chain's pointer
  LW(8010CF40, ra, 0x38, sp);
  LW(8010CF44, s1, 0x34, sp);
  LW(8010CF48, s0, 0x30, sp);
  JR(8010CF4C, ra, ADDIU(8010CF50, sp, sp, 0x40));
XL_END
