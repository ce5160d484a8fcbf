// The flat textured quad's split stage.
#include "translated/kit/xl_kit.h"

// Split stage: the four edge midpoints and the centre of the corners' sum,
// their u and v, their transform in two RTPTs, then either the four
// sub-quads through the head one level down or, at the last level, their
// four packets. The head refuses a level count outside 1-7; a descent whose
// next frame would end past the scratchpad draws this level instead: seven
// levels from its base would need 0x44C bytes, and the stack lives at its top.
XL_GAME_FN(8010F15C, 117, (8010F330, 9), (8010F354, 6), (8010F36C, 6), (8010F384, 6), (8010F39C, 4),
           (8010F3AC, 16), (8010F3EC, 10), (8010F414, 10), (8010F43C, 10), (8010F464, 6))
XL_BLOCK(8010F15C) // M13, M02, then M01, M23 and the centre (c0 + c1 + c2 + c3) >> 2: x, y, z
  LH(8010F15C, t4, 0, t0);
  LH(8010F160, t5, 0, t1);
  LH(8010F164, t6, 0, t2);
  LH(8010F168, t7, 0, t3);
  ADDU(8010F16C, t8, t6, t4);
  ADDU(8010F170, t9, t5, t7);
  SRA(8010F174, t8, t8, 1);
  SRA(8010F178, t9, t9, 1);
  SH(8010F17C, t9, 48, a3);
  SH(8010F180, t8, 24, a3);
  ADDU(8010F184, t5, t5, t4);
  ADDU(8010F188, t6, t6, t7);
  ADDU(8010F18C, t4, t6, t5);
  SRA(8010F190, t5, t5, 1);
  SRA(8010F194, t6, t6, 1);
  SRA(8010F198, t4, t4, 2);
  SH(8010F19C, t5, 0, a3);
  SH(8010F1A0, t6, 72, a3);
  SH(8010F1A4, t4, 96, a3);
  LH(8010F1A8, t4, 2, t0);
  LH(8010F1AC, t5, 2, t1);
  LH(8010F1B0, t6, 2, t2);
  LH(8010F1B4, t7, 2, t3);
  ADDU(8010F1B8, t8, t6, t4);
  ADDU(8010F1BC, t9, t5, t7);
  SRA(8010F1C0, t8, t8, 1);
  SRA(8010F1C4, t9, t9, 1);
  SH(8010F1C8, t9, 50, a3);
  SH(8010F1CC, t8, 26, a3);
  ADDU(8010F1D0, t5, t5, t4);
  ADDU(8010F1D4, t6, t6, t7);
  ADDU(8010F1D8, t4, t6, t5);
  SRA(8010F1DC, t5, t5, 1);
  SRA(8010F1E0, t6, t6, 1);
  SRA(8010F1E4, t4, t4, 2);
  SH(8010F1E8, t5, 2, a3);
  SH(8010F1EC, t6, 74, a3);
  SH(8010F1F0, t4, 98, a3);
  LH(8010F1F4, t4, 4, t0);
  LH(8010F1F8, t5, 4, t1);
  LH(8010F1FC, t6, 4, t2);
  LH(8010F200, t7, 4, t3);
  ADDU(8010F204, t8, t6, t4);
  ADDU(8010F208, t9, t5, t7);
  SRA(8010F20C, t8, t8, 1);
  SRA(8010F210, t9, t9, 1);
  SH(8010F214, t9, 52, a3);
  SH(8010F218, t8, 28, a3);
  ADDU(8010F21C, t5, t5, t4);
  ADDU(8010F220, t6, t6, t7);
  ADDU(8010F224, t4, t6, t5);
  SRA(8010F228, t5, t5, 1);
  SRA(8010F22C, t6, t6, 1);
  SRA(8010F230, t4, t4, 2);
  SH(8010F234, t5, 4, a3);
  SH(8010F238, t6, 76, a3);
  SH(8010F23C, t4, 100, a3);
  // M01, M02 and the centre through the GTE; u covers its time
  LWC2(8010F240, VXY0, 0, a3);
  LWC2(8010F244, VZ0, 4, a3);
  LWC2(8010F248, VXY1, 24, a3);
  LWC2(8010F24C, VZ1, 28, a3);
  LWC2(8010F250, VXY2, 96, a3);
  LWC2(8010F254, VZ2, 100, a3);
  COP2(8010F258, RTPT, 0x280030);
  LBU(8010F25C, t4, 8, t0);
  LBU(8010F260, t5, 8, t1);
  LBU(8010F264, t6, 8, t2);
  LBU(8010F268, t7, 8, t3);
  ADDU(8010F26C, t8, t6, t4);
  ADDU(8010F270, t9, t5, t7);
  SRL(8010F274, t8, t8, 1);
  SRL(8010F278, t9, t9, 1);
  SB(8010F27C, t9, 56, a3);
  SB(8010F280, t8, 32, a3);
  ADDU(8010F284, t5, t5, t4);
  ADDU(8010F288, t6, t6, t7);
  ADDU(8010F28C, t4, t6, t5);
  SRL(8010F290, t5, t5, 1);
  SRL(8010F294, t6, t6, 1);
  SRL(8010F298, t4, t4, 2);
  SB(8010F29C, t5, 8, a3);
  SB(8010F2A0, t6, 80, a3);
  SB(8010F2A4, t4, 104, a3);
  SWC2(8010F2A8, SXY0, 16, a3);
  SWC2(8010F2AC, SXY1, 40, a3);
  SWC2(8010F2B0, SXY2, 112, a3);
  SWC2(8010F2B4, SZ1, 20, a3);
  SWC2(8010F2B8, SZ2, 44, a3);
  SWC2(8010F2BC, SZ3, 116, a3);
  // M13 and M23 through the GTE (the third slot still holds C); v covers its time
  LWC2(8010F2C0, VXY0, 48, a3);
  LWC2(8010F2C4, VZ0, 52, a3);
  LWC2(8010F2C8, VXY1, 72, a3);
  LWC2(8010F2CC, VZ1, 76, a3);
  COP2(8010F2D0, RTPT, 0x280030);
  LBU(8010F2D4, t4, 9, t0);
  LBU(8010F2D8, t5, 9, t1);
  LBU(8010F2DC, t6, 9, t2);
  LBU(8010F2E0, t7, 9, t3);
  ADDU(8010F2E4, t8, t6, t4);
  ADDU(8010F2E8, t9, t5, t7);
  SRL(8010F2EC, t8, t8, 1);
  SRL(8010F2F0, t9, t9, 1);
  SB(8010F2F4, t9, 57, a3);
  SB(8010F2F8, t8, 33, a3);
  ADDU(8010F2FC, t5, t5, t4);
  ADDU(8010F300, t6, t6, t7);
  ADDU(8010F304, t4, t6, t5);
  SRL(8010F308, t5, t5, 1);
  SRL(8010F30C, t6, t6, 1);
  SRL(8010F310, t4, t4, 2);
  SB(8010F314, t5, 9, a3);
  SB(8010F318, t6, 81, a3);
  SB(8010F31C, t4, 105, a3);
  LW(8010F320, t4, 0, a1);
  ADDIU(8010F324, a2, a2, 1);
  BNE(8010F328, a2, t4, 8010F3AC, NOP(8010F32C)); // not yet the last level: descend
XL_BLOCK(8010F330) // last level: M13 and M23 get their screen words, then four packets
  MOVE(8010F330, v1, ra);
  SWC2(8010F334, SXY0, 64, a3);
  SWC2(8010F338, SXY1, 88, a3);
  LW(8010F33C, t0, 120, a3);
  MOVE(8010F340, t1, a3);
  ADDIU(8010F344, t2, a3, 24);
  ADDIU(8010F348, t3, a3, 96);
  JAL(8010F34C, 8010F47C, NOP(8010F350)); // (c0, M01, M02, C)
XL_BLOCK(8010F354)
  LW(8010F354, t0, 124, a3);
  ADDIU(8010F358, t1, a3, 48);
  MOVE(8010F35C, t2, a3);
  ADDIU(8010F360, t3, a3, 96);
  JAL(8010F364, 8010F47C, NOP(8010F368)); // (c1, M13, M01, C)
XL_BLOCK(8010F36C)
  LW(8010F36C, t0, 128, a3);
  ADDIU(8010F370, t1, a3, 24);
  ADDIU(8010F374, t2, a3, 72);
  ADDIU(8010F378, t3, a3, 96);
  JAL(8010F37C, 8010F47C, NOP(8010F380)); // (c2, M02, M23, C)
XL_BLOCK(8010F384)
  LW(8010F384, t0, 132, a3);
  ADDIU(8010F388, t1, a3, 72);
  ADDIU(8010F38C, t2, a3, 48);
  ADDIU(8010F390, t3, a3, 96);
  JAL(8010F394, 8010F47C, NOP(8010F398)); // (c3, M23, M13, C)
XL_BLOCK(8010F39C)
  MOVE(8010F39C, ra, v1);
  ADDIU(8010F3A0, a2, a2, -1);
  JR(8010F3A4, ra, MOVE(8010F3A8, v0, a0));
XL_BLOCK(8010F3AC) // descend: the next frame keeps ra; M13 and M23 get screen word and depth
  XL_GUARD_SCRATCH_PAST(8010F330, a1, a3, 0x118);
  ADDIU(8010F3AC, a3, a3, 140);
  SW(8010F3B0, ra, 136, a3);
  LW(8010F3B4, t7, -20, a3);
  ADDIU(8010F3B8, t9, a3, -140);
  ADDIU(8010F3BC, v0, a3, -116);
  ADDIU(8010F3C0, v1, a3, -44);
  SW(8010F3C4, t7, 120, a3);
  SW(8010F3C8, t9, 124, a3);
  SW(8010F3CC, v0, 128, a3);
  SW(8010F3D0, v1, 132, a3);
  SWC2(8010F3D4, SXY0, -76, a3);
  SWC2(8010F3D8, SXY1, -52, a3);
  SWC2(8010F3DC, SZ1, -72, a3);
  SWC2(8010F3E0, SZ2, -48, a3);
  JAL(8010F3E4, 8010EFF4, NOP(8010F3E8)); // (c0, M01, M02, C)
XL_BLOCK(8010F3EC)
  LW(8010F3EC, t7, -16, a3);
  ADDIU(8010F3F0, t9, a3, -92);
  ADDIU(8010F3F4, v0, a3, -140);
  ADDIU(8010F3F8, v1, a3, -44);
  SW(8010F3FC, t7, 120, a3);
  SW(8010F400, t9, 124, a3);
  SW(8010F404, v0, 128, a3);
  SW(8010F408, v1, 132, a3);
  JAL(8010F40C, 8010EFF4, NOP(8010F410)); // (c1, M13, M01, C)
XL_BLOCK(8010F414)
  LW(8010F414, t7, -12, a3);
  ADDIU(8010F418, t9, a3, -116);
  ADDIU(8010F41C, v0, a3, -68);
  ADDIU(8010F420, v1, a3, -44);
  SW(8010F424, t7, 120, a3);
  SW(8010F428, t9, 124, a3);
  SW(8010F42C, v0, 128, a3);
  SW(8010F430, v1, 132, a3);
  JAL(8010F434, 8010EFF4, NOP(8010F438)); // (c2, M02, M23, C)
XL_BLOCK(8010F43C)
  LW(8010F43C, t7, -8, a3);
  ADDIU(8010F440, t9, a3, -68);
  ADDIU(8010F444, v0, a3, -92);
  ADDIU(8010F448, v1, a3, -44);
  SW(8010F44C, t7, 120, a3);
  SW(8010F450, t9, 124, a3);
  SW(8010F454, v0, 128, a3);
  SW(8010F458, v1, 132, a3);
  JAL(8010F45C, 8010EFF4, NOP(8010F460)); // (c3, M23, M13, C)
XL_BLOCK(8010F464)
  LW(8010F464, ra, 136, a3);
  NOP(8010F468);
  ADDIU(8010F46C, a3, a3, -140);
  ADDIU(8010F470, a2, a2, -1);
  JR(8010F474, ra, MOVE(8010F478, v0, a0));
XL_END
