// The lit flat textured quad renderers of subdivided models: each front
// face's corners, screen words, one lit colour, depths, ordering-table entry,
// command byte, clut, texture page and uv words go to the work area, then
// the flat textured quad level chain splits and draws it.
#include "translated/kit/xl_kit.h"

// a0: records (32 bytes: code +3, uv words +4..+16 with the clut at +6 and
// the texture page at +10, normal +20, corners +22..+28; the cursor is
// record + 16), a1: vertices, a2: normals (kept at sp+64), a3: p; sp+16:
// count (read at every tail), shift, header, work area. Frame words: +48
// corner 3's cue factor, +52 OTZ, +56 flag, +60 the template 0x2C808080
// the light routine lights, +68 level 0.
XL_GAME_FN(8011D17C, 32, (8011D1FC, 1), (8011D200, 63), (8011D2FC, 2), (8011D304, 4), (8011D314, 7), (8011D330, 38), (8011D3C8, 1), (8011D3CC, 5), (8011D3E0, 13))
XL_BLOCK(8011D17C) // the frame, the template word, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011D17C, sp, sp, -112);
  SW(8011D180, s6, 96, sp);
  MOVE(8011D184, s6, a1);
  SW(8011D188, fp, 104, sp);
  MOVE(8011D18C, fp, a3);
  SW(8011D190, s1, 76, sp);
  LW(8011D194, s1, 140, sp);
  SW(8011D198, ra, 108, sp);
  SW(8011D19C, s7, 100, sp);
  SW(8011D1A0, s5, 92, sp);
  SW(8011D1A4, s4, 88, sp);
  SW(8011D1A8, s3, 84, sp);
  SW(8011D1AC, s2, 80, sp);
  SW(8011D1B0, s0, 72, sp);
  SW(8011D1B4, a2, 64, sp);
  LUI(8011D1B8, t0, 0x2C80);
  ORI(8011D1BC, t0, t0, 0x8080);
  SW(8011D1C0, t0, 60, sp);
  ADDIU(8011D1C4, s5, s1, 24);
  ADDIU(8011D1C8, s4, s1, 48);
  ADDIU(8011D1CC, s3, s1, 72);
  ADDIU(8011D1D0, s2, s1, 96);
  SW(8011D1D4, s5, 240, s1);
  SW(8011D1D8, s4, 244, s1);
  SW(8011D1DC, s3, 248, s1);
  SW(8011D1E0, s2, 252, s1);
  ADDIU(8011D1E4, t0, s1, 120);
  SW(8011D1E8, t0, 68, sp);
  LW(8011D1EC, v0, 128, sp);
  NOP(8011D1F0);
  BEQ(8011D1F4, v0, zero, 8011D3E0, MOVE(8011D1F8, s7, zero));
XL_BLOCK(8011D1FC) // the record cursor
  ADDIU(8011D1FC, s0, a0, 16);
XL_BLOCK(8011D200) // loop head: the four corners copied, the transform
  LHU(8011D200, v0, 6, s0);
  MOVE(8011D204, a0, s5);
  SLL(8011D208, v0, v0, 3);
  ADDU(8011D20C, v0, v0, s6);
  LWL(8011D210, v1, 3, v0);
  LWR(8011D214, v1, 0, v0);
  LWL(8011D218, t0, 7, v0);
  LWR(8011D21C, t0, 4, v0);
  SWL(8011D220, v1, 3, s5);
  SWR(8011D224, v1, 0, s5);
  SWL(8011D228, t0, 7, s5);
  SWR(8011D22C, t0, 4, s5);
  LHU(8011D230, v0, 8, s0);
  MOVE(8011D234, a1, s4);
  SLL(8011D238, v0, v0, 3);
  ADDU(8011D23C, v0, v0, s6);
  LWL(8011D240, v1, 3, v0);
  LWR(8011D244, v1, 0, v0);
  LWL(8011D248, t0, 7, v0);
  LWR(8011D24C, t0, 4, v0);
  SWL(8011D250, v1, 3, s4);
  SWR(8011D254, v1, 0, s4);
  SWL(8011D258, t0, 7, s4);
  SWR(8011D25C, t0, 4, s4);
  LHU(8011D260, v0, 10, s0);
  MOVE(8011D264, a2, s3);
  SLL(8011D268, v0, v0, 3);
  ADDU(8011D26C, v0, v0, s6);
  LWL(8011D270, v1, 3, v0);
  LWR(8011D274, v1, 0, v0);
  LWL(8011D278, t0, 7, v0);
  LWR(8011D27C, t0, 4, v0);
  SWL(8011D280, v1, 3, s3);
  SWR(8011D284, v1, 0, s3);
  SWL(8011D288, t0, 7, s3);
  SWR(8011D28C, t0, 4, s3);
  LHU(8011D290, v0, 12, s0);
  MOVE(8011D294, a3, s2);
  SLL(8011D298, v0, v0, 3);
  ADDU(8011D29C, v0, v0, s6);
  LWL(8011D2A0, v1, 3, v0);
  LWR(8011D2A4, v1, 0, v0);
  LWL(8011D2A8, t0, 7, v0);
  LWR(8011D2AC, t0, 4, v0);
  SWL(8011D2B0, v1, 3, s2);
  SWR(8011D2B4, v1, 0, s2);
  SWL(8011D2B8, t0, 7, s2);
  SWR(8011D2BC, t0, 4, s2);
  ADDIU(8011D2C0, v0, s5, 16);
  SW(8011D2C4, v0, 16, sp);
  ADDIU(8011D2C8, v0, s4, 16);
  SW(8011D2CC, v0, 20, sp);
  ADDIU(8011D2D0, v0, s3, 16);
  SW(8011D2D4, v0, 24, sp);
  ADDIU(8011D2D8, v0, s2, 16);
  SW(8011D2DC, v0, 28, sp);
  ADDIU(8011D2E0, v0, sp, 48);
  SW(8011D2E4, v0, 32, sp);
  ADDIU(8011D2E8, v0, sp, 52);
  SW(8011D2EC, v0, 36, sp);
  ADDIU(8011D2F0, v0, sp, 56);
  JAL(8011D2F4, 8010D46C, SW(8011D2F8, v0, 40, sp));
XL_BLOCK(8011D2FC) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011D2FC, v0, 8011D3CC, ADDIU(8011D300, a0, s5, 20));
XL_BLOCK(8011D304) // the screen depths
  ADDIU(8011D304, a1, s4, 20);
  ADDIU(8011D308, a2, s3, 20);
  JAL(8011D30C, 8010D44C, ADDIU(8011D310, a3, s2, 20));
XL_BLOCK(8011D314) // the template colour lit by the normal into the work area
  LHU(8011D314, v0, 4, s0);
  LW(8011D318, t1, 64, sp);
  ADDIU(8011D31C, a2, s1, 16);
  SLL(8011D320, v0, v0, 3);
  ADDU(8011D324, a0, t1, v0);
  JAL(8011D328, 8010BED0, ADDIU(8011D32C, a1, sp, 60));
XL_BLOCK(8011D330) // ordering-table slot (unbounded), command byte, clut, texture page, the four uv words, the level chain
  LW(8011D330, t0, 136, sp);
  LHU(8011D334, v0, 52, sp);
  LW(8011D338, v1, 8, t0);
  LW(8011D33C, t3, 132, sp);
  SUBU(8011D340, v0, v0, v1);
  SRLV(8011D344, v0, v0, t3);
  LW(8011D348, t0, 136, sp);
  LUI(8011D34C, t1, 0x801B);
  LW(8011D350, v1, 4, t0);
  SLL(8011D354, v0, v0, 2);
  ADDU(8011D358, v1, v1, v0);
  LBU(8011D35C, t1, -0x3244, t1);
  SW(8011D360, v1, 20, s1);
  LBU(8011D364, v1, -13, s0);
  SLL(8011D368, t1, t1, 1);
  OR(8011D36C, v1, v1, t1);
  SB(8011D370, v1, 19, s1);
  LHU(8011D374, v0, -10, s0);
  LHU(8011D378, v1, -6, s0);
  SH(8011D37C, v0, 12, s1);
  SH(8011D380, v1, 14, s1);
  LW(8011D384, v0, -12, s0);
  NOP(8011D388);
  SW(8011D38C, v0, 8, s5);
  LW(8011D390, v0, -8, s0);
  NOP(8011D394);
  SW(8011D398, v0, 8, s4);
  LW(8011D39C, v0, -4, s0);
  NOP(8011D3A0);
  SW(8011D3A4, v0, 8, s3);
  LW(8011D3A8, v0, 0, s0);
  NOP(8011D3AC);
  SW(8011D3B0, v0, 8, s2);
  LW(8011D3B4, a3, 68, sp);
  MOVE(8011D3B8, a0, fp);
  MOVE(8011D3BC, a1, s1);
  JAL(8011D3C0, 8010EFF4, MOVE(8011D3C4, a2, zero));
XL_BLOCK(8011D3C8) // the chain's packet pointer
  MOVE(8011D3C8, fp, v0);
XL_BLOCK(8011D3CC) // loop tail
  LW(8011D3CC, v1, 128, sp);
  ADDIU(8011D3D0, s7, s7, 1);
  SLTU(8011D3D4, v0, s7, v1);
  BNE(8011D3D8, v0, zero, 8011D200, ADDIU(8011D3DC, s0, s0, 32));
XL_BLOCK(8011D3E0) // exit: the packet pointer
  MOVE(8011D3E0, v0, fp);
  LW(8011D3E4, ra, 108, sp);
  LW(8011D3E8, fp, 104, sp);
  LW(8011D3EC, s7, 100, sp);
  LW(8011D3F0, s6, 96, sp);
  LW(8011D3F4, s5, 92, sp);
  LW(8011D3F8, s4, 88, sp);
  LW(8011D3FC, s3, 84, sp);
  LW(8011D400, s2, 80, sp);
  LW(8011D404, s1, 76, sp);
  LW(8011D408, s0, 72, sp);
  JR(8011D40C, ra, ADDIU(8011D410, sp, sp, 112));
XL_END

// The same with the depth-cued light: the whole quad cued by corner 3.
XL_GAME_FN(8011D41C, 32, (8011D49C, 1), (8011D4A0, 63), (8011D59C, 2), (8011D5A4, 4), (8011D5B4, 8), (8011D5D4, 38), (8011D66C, 1), (8011D670, 5), (8011D684, 13))
XL_BLOCK(8011D41C) // the frame, the template word, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011D41C, sp, sp, -112);
  SW(8011D420, s6, 96, sp);
  MOVE(8011D424, s6, a1);
  SW(8011D428, fp, 104, sp);
  MOVE(8011D42C, fp, a3);
  SW(8011D430, s1, 76, sp);
  LW(8011D434, s1, 140, sp);
  SW(8011D438, ra, 108, sp);
  SW(8011D43C, s7, 100, sp);
  SW(8011D440, s5, 92, sp);
  SW(8011D444, s4, 88, sp);
  SW(8011D448, s3, 84, sp);
  SW(8011D44C, s2, 80, sp);
  SW(8011D450, s0, 72, sp);
  SW(8011D454, a2, 64, sp);
  LUI(8011D458, t0, 0x2C80);
  ORI(8011D45C, t0, t0, 0x8080);
  SW(8011D460, t0, 60, sp);
  ADDIU(8011D464, s5, s1, 24);
  ADDIU(8011D468, s4, s1, 48);
  ADDIU(8011D46C, s3, s1, 72);
  ADDIU(8011D470, s2, s1, 96);
  SW(8011D474, s5, 240, s1);
  SW(8011D478, s4, 244, s1);
  SW(8011D47C, s3, 248, s1);
  SW(8011D480, s2, 252, s1);
  ADDIU(8011D484, t0, s1, 120);
  SW(8011D488, t0, 68, sp);
  LW(8011D48C, v0, 128, sp);
  NOP(8011D490);
  BEQ(8011D494, v0, zero, 8011D684, MOVE(8011D498, s7, zero));
XL_BLOCK(8011D49C) // the record cursor
  ADDIU(8011D49C, s0, a0, 16);
XL_BLOCK(8011D4A0) // loop head: the four corners copied, the transform
  LHU(8011D4A0, v0, 6, s0);
  MOVE(8011D4A4, a0, s5);
  SLL(8011D4A8, v0, v0, 3);
  ADDU(8011D4AC, v0, v0, s6);
  LWL(8011D4B0, v1, 3, v0);
  LWR(8011D4B4, v1, 0, v0);
  LWL(8011D4B8, t0, 7, v0);
  LWR(8011D4BC, t0, 4, v0);
  SWL(8011D4C0, v1, 3, s5);
  SWR(8011D4C4, v1, 0, s5);
  SWL(8011D4C8, t0, 7, s5);
  SWR(8011D4CC, t0, 4, s5);
  LHU(8011D4D0, v0, 8, s0);
  MOVE(8011D4D4, a1, s4);
  SLL(8011D4D8, v0, v0, 3);
  ADDU(8011D4DC, v0, v0, s6);
  LWL(8011D4E0, v1, 3, v0);
  LWR(8011D4E4, v1, 0, v0);
  LWL(8011D4E8, t0, 7, v0);
  LWR(8011D4EC, t0, 4, v0);
  SWL(8011D4F0, v1, 3, s4);
  SWR(8011D4F4, v1, 0, s4);
  SWL(8011D4F8, t0, 7, s4);
  SWR(8011D4FC, t0, 4, s4);
  LHU(8011D500, v0, 10, s0);
  MOVE(8011D504, a2, s3);
  SLL(8011D508, v0, v0, 3);
  ADDU(8011D50C, v0, v0, s6);
  LWL(8011D510, v1, 3, v0);
  LWR(8011D514, v1, 0, v0);
  LWL(8011D518, t0, 7, v0);
  LWR(8011D51C, t0, 4, v0);
  SWL(8011D520, v1, 3, s3);
  SWR(8011D524, v1, 0, s3);
  SWL(8011D528, t0, 7, s3);
  SWR(8011D52C, t0, 4, s3);
  LHU(8011D530, v0, 12, s0);
  MOVE(8011D534, a3, s2);
  SLL(8011D538, v0, v0, 3);
  ADDU(8011D53C, v0, v0, s6);
  LWL(8011D540, v1, 3, v0);
  LWR(8011D544, v1, 0, v0);
  LWL(8011D548, t0, 7, v0);
  LWR(8011D54C, t0, 4, v0);
  SWL(8011D550, v1, 3, s2);
  SWR(8011D554, v1, 0, s2);
  SWL(8011D558, t0, 7, s2);
  SWR(8011D55C, t0, 4, s2);
  ADDIU(8011D560, v0, s5, 16);
  SW(8011D564, v0, 16, sp);
  ADDIU(8011D568, v0, s4, 16);
  SW(8011D56C, v0, 20, sp);
  ADDIU(8011D570, v0, s3, 16);
  SW(8011D574, v0, 24, sp);
  ADDIU(8011D578, v0, s2, 16);
  SW(8011D57C, v0, 28, sp);
  ADDIU(8011D580, v0, sp, 48);
  SW(8011D584, v0, 32, sp);
  ADDIU(8011D588, v0, sp, 52);
  SW(8011D58C, v0, 36, sp);
  ADDIU(8011D590, v0, sp, 56);
  JAL(8011D594, 8010D46C, SW(8011D598, v0, 40, sp));
XL_BLOCK(8011D59C) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011D59C, v0, 8011D670, ADDIU(8011D5A0, a0, s5, 20));
XL_BLOCK(8011D5A4) // the screen depths
  ADDIU(8011D5A4, a1, s4, 20);
  ADDIU(8011D5A8, a2, s3, 20);
  JAL(8011D5AC, 8010D44C, ADDIU(8011D5B0, a3, s2, 20));
XL_BLOCK(8011D5B4) // the template colour lit and cued by corner 3's factor into the work area
  LHU(8011D5B4, v0, 4, s0);
  LW(8011D5B8, t1, 64, sp);
  ADDIU(8011D5BC, a3, s1, 16);
  SLL(8011D5C0, v0, v0, 3);
  LW(8011D5C4, a2, 48, sp);
  ADDU(8011D5C8, a0, t1, v0);
  JAL(8011D5CC, 8010BE64, ADDIU(8011D5D0, a1, sp, 60));
XL_BLOCK(8011D5D4) // ordering-table slot (unbounded), command byte, clut, texture page, the four uv words, the level chain
  LW(8011D5D4, t0, 136, sp);
  LHU(8011D5D8, v0, 52, sp);
  LW(8011D5DC, v1, 8, t0);
  LW(8011D5E0, t3, 132, sp);
  SUBU(8011D5E4, v0, v0, v1);
  SRLV(8011D5E8, v0, v0, t3);
  LW(8011D5EC, t0, 136, sp);
  LUI(8011D5F0, t1, 0x801B);
  LW(8011D5F4, v1, 4, t0);
  SLL(8011D5F8, v0, v0, 2);
  ADDU(8011D5FC, v1, v1, v0);
  LBU(8011D600, t1, -0x3244, t1);
  SW(8011D604, v1, 20, s1);
  LBU(8011D608, v1, -13, s0);
  SLL(8011D60C, t1, t1, 1);
  OR(8011D610, v1, v1, t1);
  SB(8011D614, v1, 19, s1);
  LHU(8011D618, v0, -10, s0);
  LHU(8011D61C, v1, -6, s0);
  SH(8011D620, v0, 12, s1);
  SH(8011D624, v1, 14, s1);
  LW(8011D628, v0, -12, s0);
  NOP(8011D62C);
  SW(8011D630, v0, 8, s5);
  LW(8011D634, v0, -8, s0);
  NOP(8011D638);
  SW(8011D63C, v0, 8, s4);
  LW(8011D640, v0, -4, s0);
  NOP(8011D644);
  SW(8011D648, v0, 8, s3);
  LW(8011D64C, v0, 0, s0);
  NOP(8011D650);
  SW(8011D654, v0, 8, s2);
  LW(8011D658, a3, 68, sp);
  MOVE(8011D65C, a0, fp);
  MOVE(8011D660, a1, s1);
  JAL(8011D664, 8010EFF4, MOVE(8011D668, a2, zero));
XL_BLOCK(8011D66C) // the chain's packet pointer
  MOVE(8011D66C, fp, v0);
XL_BLOCK(8011D670) // loop tail
  LW(8011D670, v1, 128, sp);
  ADDIU(8011D674, s7, s7, 1);
  SLTU(8011D678, v0, s7, v1);
  BNE(8011D67C, v0, zero, 8011D4A0, ADDIU(8011D680, s0, s0, 32));
XL_BLOCK(8011D684) // exit: the packet pointer
  MOVE(8011D684, v0, fp);
  LW(8011D688, ra, 108, sp);
  LW(8011D68C, fp, 104, sp);
  LW(8011D690, s7, 100, sp);
  LW(8011D694, s6, 96, sp);
  LW(8011D698, s5, 92, sp);
  LW(8011D69C, s4, 88, sp);
  LW(8011D6A0, s3, 84, sp);
  LW(8011D6A4, s2, 80, sp);
  LW(8011D6A8, s1, 76, sp);
  LW(8011D6AC, s0, 72, sp);
  JR(8011D6B0, ra, ADDIU(8011D6B4, sp, sp, 112));
XL_END
