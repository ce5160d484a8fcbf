// The gouraud quad's split stage and packet writer.
#include "translated/kit/xl_kit.h"

// Split stage: the four edge midpoints and the centre of the corners' sum,
// their colours, their transform in two RTPTs, then either the four
// sub-quads through the head one level down or, at the last level, their
// four packets. The level count and the room left in the scratchpad are
// checked as in the flat chain. The colour bytes are worked four lanes to
// a word: a lane's midpoint is (a & b) + ((a ^ b) >> 1 without the bit
// from the lane above), and the centre is the midpoint of the two edge
// midpoints plus one where the sum of four had both halvings' dropped bits
// and the last halving's; SWL writes bytes +0x0C-+0x0E and leaves +0x0F.
XL_GAME_FN(8010F67C, 6, (8010F694, 128), (8010F894, 2), (8010F89C, 9), (8010F8C0, 6), (8010F8D8, 6), (8010F8F0, 6), (8010F908, 2), (8010F910, 2), (8010F918, 16), (8010F958, 10), (8010F980, 10), (8010F9A8, 10), (8010F9D0, 6))
XL_BLOCK(8010F67C)
  LW(8010F67C, t8, 0, a1);
  NOP(8010F680);
  ADDIU(8010F684, t8, t8, -1);
  SLTIU(8010F688, at, t8, 7);
  BEQ(8010F68C, at, zero, 8010F910, LH(8010F690, t4, 0, t0)); // a level count outside 1-7 draws nothing
XL_BLOCK(8010F694) // M02, M13, M01, M23 and the centre (c0 + c1 + c2 + c3) >> 2, x, y, z
  LH(8010F694, t5, 0, t1);
  LH(8010F698, t6, 0, t2);
  LH(8010F69C, t7, 0, t3);
  ADDU(8010F6A0, t9, t6, t4);
  ADDU(8010F6A4, v0, t5, t7);
  SRA(8010F6A8, t9, t9, 1);
  SRA(8010F6AC, v0, v0, 1);
  SH(8010F6B0, v0, 48, a3);
  SH(8010F6B4, t9, 24, a3);
  ADDU(8010F6B8, t5, t5, t4);
  ADDU(8010F6BC, t6, t6, t7);
  ADDU(8010F6C0, t4, t6, t5);
  SRA(8010F6C4, t5, t5, 1);
  SRA(8010F6C8, t6, t6, 1);
  SRA(8010F6CC, t4, t4, 2);
  SH(8010F6D0, t5, 0, a3);
  SH(8010F6D4, t6, 72, a3);
  SH(8010F6D8, t4, 96, a3);
  LH(8010F6DC, t4, 2, t0);
  LH(8010F6E0, t5, 2, t1);
  LH(8010F6E4, t6, 2, t2);
  LH(8010F6E8, t7, 2, t3);
  ADDU(8010F6EC, t9, t6, t4);
  ADDU(8010F6F0, v0, t5, t7);
  SRA(8010F6F4, t9, t9, 1);
  SRA(8010F6F8, v0, v0, 1);
  SH(8010F6FC, v0, 50, a3);
  SH(8010F700, t9, 26, a3);
  ADDU(8010F704, t5, t5, t4);
  ADDU(8010F708, t6, t6, t7);
  ADDU(8010F70C, t4, t6, t5);
  SRA(8010F710, t5, t5, 1);
  SRA(8010F714, t6, t6, 1);
  SRA(8010F718, t4, t4, 2);
  SH(8010F71C, t5, 2, a3);
  SH(8010F720, t6, 74, a3);
  SH(8010F724, t4, 98, a3);
  LH(8010F728, t4, 4, t0);
  LH(8010F72C, t5, 4, t1);
  LH(8010F730, t6, 4, t2);
  LH(8010F734, t7, 4, t3);
  ADDU(8010F738, t9, t6, t4);
  ADDU(8010F73C, v0, t5, t7);
  SRA(8010F740, t9, t9, 1);
  SRA(8010F744, v0, v0, 1);
  SH(8010F748, v0, 52, a3);
  SH(8010F74C, t9, 28, a3);
  ADDU(8010F750, t5, t5, t4);
  ADDU(8010F754, t6, t6, t7);
  ADDU(8010F758, t4, t6, t5);
  SRA(8010F75C, t5, t5, 1);
  SRA(8010F760, t6, t6, 1);
  SRA(8010F764, t4, t4, 2);
  SH(8010F768, t5, 4, a3);
  SH(8010F76C, t6, 76, a3);
  SH(8010F770, t4, 100, a3);
  LWC2(8010F774, VXY0, 0, a3); // M01, M02 and the centre
  LWC2(8010F778, VZ0, 4, a3);
  LWC2(8010F77C, VXY1, 24, a3);
  LWC2(8010F780, VZ1, 28, a3);
  LWC2(8010F784, VXY2, 96, a3);
  LWC2(8010F788, VZ2, 100, a3);
  COP2(8010F78C, RTPT, 0x280030);
  LUI(8010F790, t9, 0xFEFE); // colour words: red, green and blue as byte lanes
  ORI(8010F794, t9, t9, 0xFEFE);
  LW(8010F798, t4, 12, t0);
  LW(8010F79C, t6, 12, t2);
  LW(8010F7A0, t5, 12, t1);
  LW(8010F7A4, t7, 12, t3);
  NOP(8010F7A8);
  XOR(8010F7AC, at, t5, t7);
  AND(8010F7B0, at, at, t9);
  SRL(8010F7B4, at, at, 1);
  AND(8010F7B8, v0, t5, t7);
  ADDU(8010F7BC, v0, v0, at);
  SLL(8010F7C0, v0, v0, 8);
  SWL(8010F7C4, v0, 62, a3);
  XOR(8010F7C8, at, t4, t6);
  AND(8010F7CC, at, at, t9);
  SRL(8010F7D0, at, at, 1);
  AND(8010F7D4, v0, t4, t6);
  ADDU(8010F7D8, v0, v0, at);
  SLL(8010F7DC, v0, v0, 8);
  SWL(8010F7E0, v0, 38, a3);
  XOR(8010F7E4, v0, t4, t5);
  AND(8010F7E8, at, v0, t9);
  SRL(8010F7EC, at, at, 1);
  AND(8010F7F0, t4, t4, t5);
  ADDU(8010F7F4, t4, t4, at);
  SLL(8010F7F8, at, t4, 8);
  SWL(8010F7FC, at, 14, a3);
  SWC2(8010F800, SXY0, 16, a3);
  SWC2(8010F804, SXY1, 40, a3);
  SWC2(8010F808, SXY2, 112, a3);
  SWC2(8010F80C, SZ1, 20, a3);
  SWC2(8010F810, SZ2, 44, a3);
  SWC2(8010F814, SZ3, 116, a3);
  LWC2(8010F818, VXY0, 48, a3); // M13 and M23; the third slot keeps the centre
  LWC2(8010F81C, VZ0, 52, a3);
  LWC2(8010F820, VXY1, 72, a3);
  LWC2(8010F824, VZ1, 76, a3);
  COP2(8010F828, RTPT, 0x280030);
  XOR(8010F82C, t5, t6, t7);
  AND(8010F830, at, t5, t9);
  SRL(8010F834, at, at, 1);
  AND(8010F838, t6, t6, t7);
  ADDU(8010F83C, t6, t6, at);
  SLL(8010F840, at, t6, 8);
  SWL(8010F844, at, 86, a3);
  XOR(8010F848, t7, t4, t6); // centre: half of M01 + M23, one more where all three halvings dropped a bit
  AND(8010F84C, at, t7, t9);
  SRL(8010F850, at, at, 1);
  AND(8010F854, v1, t4, t6);
  ADDU(8010F858, v1, v1, at);
  AND(8010F85C, t5, t5, v0);
  AND(8010F860, t5, t5, t7);
  LUI(8010F864, at, 0x0101);
  ORI(8010F868, at, at, 0x101);
  AND(8010F86C, t5, t5, at);
  ADDU(8010F870, v1, v1, t5);
  SLL(8010F874, at, v1, 8);
  SWL(8010F878, at, 110, a3);
  LUI(8010F87C, at, 0x1F80); // v1: the next frame would end in the 1 KiB past the scratchpad
  SUBU(8010F880, v1, a3, at);
  ADDIU(8010F884, v1, v1, -745);
  SLTIU(8010F888, v1, v1, 1024);
  BEQ(8010F88C, a2, t8, 8010F89C, ADDIU(8010F890, a2, a2, 1)); // the last level
XL_BLOCK(8010F894)
  BEQ(8010F894, v1, zero, 8010F918, NOP(8010F898)); // room for the next frame: descend
XL_BLOCK(8010F89C) // last level: M13 and M23 get their screen words, then four packets
  MOVE(8010F89C, v1, ra);
  SWC2(8010F8A0, SXY0, 64, a3);
  SWC2(8010F8A4, SXY1, 88, a3);
  LW(8010F8A8, t0, 120, a3);
  MOVE(8010F8AC, t1, a3);
  ADDIU(8010F8B0, t2, a3, 24);
  ADDIU(8010F8B4, t3, a3, 96);
  JAL(8010F8B8, 8010F9E8, NOP(8010F8BC)); // (c0, M01, M02, C)
XL_BLOCK(8010F8C0)
  LW(8010F8C0, t0, 124, a3);
  ADDIU(8010F8C4, t1, a3, 48);
  MOVE(8010F8C8, t2, a3);
  ADDIU(8010F8CC, t3, a3, 96);
  JAL(8010F8D0, 8010F9E8, NOP(8010F8D4)); // (c1, M13, M01, C)
XL_BLOCK(8010F8D8)
  LW(8010F8D8, t0, 128, a3);
  ADDIU(8010F8DC, t1, a3, 24);
  ADDIU(8010F8E0, t2, a3, 72);
  ADDIU(8010F8E4, t3, a3, 96);
  JAL(8010F8E8, 8010F9E8, NOP(8010F8EC)); // (c2, M02, M23, C)
XL_BLOCK(8010F8F0)
  LW(8010F8F0, t0, 132, a3);
  ADDIU(8010F8F4, t1, a3, 72);
  ADDIU(8010F8F8, t2, a3, 48);
  ADDIU(8010F8FC, t3, a3, 96);
  JAL(8010F900, 8010F9E8, NOP(8010F904)); // (c3, M23, M13, C)
XL_BLOCK(8010F908)
  MOVE(8010F908, ra, v1);
  ADDIU(8010F90C, a2, a2, -1);
XL_BLOCK(8010F910)
  JR(8010F910, ra, MOVE(8010F914, v0, a0));
XL_BLOCK(8010F918) // descend: the next frame keeps ra; M13 and M23 get screen word and depth
  ADDIU(8010F918, a3, a3, 140);
  SW(8010F91C, ra, 136, a3);
  LW(8010F920, t7, -20, a3);
  ADDIU(8010F924, t9, a3, -140);
  ADDIU(8010F928, v0, a3, -116);
  ADDIU(8010F92C, v1, a3, -44);
  SW(8010F930, t7, 120, a3);
  SW(8010F934, t9, 124, a3);
  SW(8010F938, v0, 128, a3);
  SW(8010F93C, v1, 132, a3);
  SWC2(8010F940, SXY0, -76, a3);
  SWC2(8010F944, SXY1, -52, a3);
  SWC2(8010F948, SZ1, -72, a3);
  SWC2(8010F94C, SZ2, -48, a3);
  JAL(8010F950, 8010F514, NOP(8010F954)); // (c0, M01, M02, C)
XL_BLOCK(8010F958)
  LW(8010F958, t7, -16, a3);
  ADDIU(8010F95C, t9, a3, -92);
  ADDIU(8010F960, v0, a3, -140);
  ADDIU(8010F964, v1, a3, -44);
  SW(8010F968, t7, 120, a3);
  SW(8010F96C, t9, 124, a3);
  SW(8010F970, v0, 128, a3);
  SW(8010F974, v1, 132, a3);
  JAL(8010F978, 8010F514, NOP(8010F97C)); // (c1, M13, M01, C)
XL_BLOCK(8010F980)
  LW(8010F980, t7, -12, a3);
  ADDIU(8010F984, t9, a3, -116);
  ADDIU(8010F988, v0, a3, -68);
  ADDIU(8010F98C, v1, a3, -44);
  SW(8010F990, t7, 120, a3);
  SW(8010F994, t9, 124, a3);
  SW(8010F998, v0, 128, a3);
  SW(8010F99C, v1, 132, a3);
  JAL(8010F9A0, 8010F514, NOP(8010F9A4)); // (c2, M02, M23, C)
XL_BLOCK(8010F9A8)
  LW(8010F9A8, t7, -8, a3);
  ADDIU(8010F9AC, t9, a3, -68);
  ADDIU(8010F9B0, v0, a3, -92);
  ADDIU(8010F9B4, v1, a3, -44);
  SW(8010F9B8, t7, 120, a3);
  SW(8010F9BC, t9, 124, a3);
  SW(8010F9C0, v0, 128, a3);
  SW(8010F9C4, v1, 132, a3);
  JAL(8010F9C8, 8010F514, NOP(8010F9CC)); // (c3, M23, M13, C)
XL_BLOCK(8010F9D0)
  LW(8010F9D0, ra, 136, a3);
  NOP(8010F9D4);
  ADDIU(8010F9D8, a3, a3, -140);
  ADDIU(8010F9DC, a2, a2, -1);
  JR(8010F9E0, ra, MOVE(8010F9E4, v0, a0));
XL_END

// Packet writer: one gouraud quad at a0 (t0-t3 its corners), linked in
// front of the entry's list. Corner 0's colour word carries the command
// byte; the other corners' go out with whatever top byte their records hold.
XL_GAME_FN(8010F9E8, 29)
XL_BLOCK(8010F9E8)
  LBU(8010F9E8, t4, 19, a1);
  LW(8010F9EC, t5, 16, t0);
  SB(8010F9F0, t4, 15, t0); // the command byte goes out in corner 0's colour word
  LW(8010F9F4, t4, 12, t0);
  LW(8010F9F8, t6, 12, t1);
  LW(8010F9FC, t7, 16, t1);
  SW(8010FA00, t4, 4, a0);
  SW(8010FA04, t5, 8, a0);
  SW(8010FA08, t6, 12, a0);
  SW(8010FA0C, t7, 16, a0);
  LW(8010FA10, t4, 12, t2);
  LW(8010FA14, t5, 16, t2);
  LW(8010FA18, t6, 12, t3);
  LW(8010FA1C, t7, 16, t3);
  SW(8010FA20, t4, 20, a0);
  SW(8010FA24, t5, 24, a0);
  SW(8010FA28, t6, 28, a0);
  SW(8010FA2C, t7, 32, a0);
  LW(8010FA30, t9, 20, a1);
  NOP(8010FA34);
  SLL(8010FA38, t4, a0, 8);
  SRL(8010FA3C, t4, t4, 8);
  LW(8010FA40, t5, 0, t9);
  LUI(8010FA44, t6, 0x0800);
  SW(8010FA48, t4, 0, t9);
  OR(8010FA4C, t5, t5, t6);
  SW(8010FA50, t5, 0, a0);
  JR(8010FA54, ra, ADDIU(8010FA58, a0, a0, 36));
XL_END
