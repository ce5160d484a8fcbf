// The gouraud quad renderers without light calculation: each front face's
// corners, screen words, depths, ordering-table entry, command byte and
// corner colours (the record's one word, or four record words) go to the
// work area, then the gouraud quad level chain splits and draws it.
#include "translated/kit/xl_kit.h"

// The record's one colour word (+4) into every corner; the normals are
// never read. a0: records (24 bytes), a1: vertices, a2: normals, a3: p;
// sp+16: count (read at every tail), shift, header, work area. +60: level 0.
XL_GAME_FN(8011E12C, 28, (8011E19C, 1), (8011E1A0, 63), (8011E29C, 2), (8011E2A4, 4), (8011E2B4, 32), (8011E334, 1), (8011E338, 5), (8011E34C, 13))
XL_BLOCK(8011E12C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011E12C, sp, sp, -104);
  SW(8011E130, s5, 84, sp);
  LW(8011E134, s5, 132, sp);
  SW(8011E138, s6, 88, sp);
  MOVE(8011E13C, s6, a1);
  SW(8011E140, fp, 96, sp);
  MOVE(8011E144, fp, a3);
  SW(8011E148, ra, 100, sp);
  SW(8011E14C, s7, 92, sp);
  SW(8011E150, s4, 80, sp);
  SW(8011E154, s3, 76, sp);
  SW(8011E158, s2, 72, sp);
  SW(8011E15C, s1, 68, sp);
  SW(8011E160, s0, 64, sp);
  ADDIU(8011E164, s4, s5, 24);
  ADDIU(8011E168, s3, s5, 48);
  ADDIU(8011E16C, s2, s5, 72);
  ADDIU(8011E170, s1, s5, 96);
  SW(8011E174, s4, 240, s5);
  SW(8011E178, s3, 244, s5);
  SW(8011E17C, s2, 248, s5);
  SW(8011E180, s1, 252, s5);
  ADDIU(8011E184, t0, s5, 120);
  SW(8011E188, t0, 60, sp);
  LW(8011E18C, v0, 120, sp);
  NOP(8011E190);
  BEQ(8011E194, v0, zero, 8011E34C, MOVE(8011E198, s7, zero));
XL_BLOCK(8011E19C) // the record cursor
  ADDIU(8011E19C, s0, a0, 4);
XL_BLOCK(8011E1A0) // loop head: the four corners copied, the transform
  LHU(8011E1A0, v0, 6, s0);
  MOVE(8011E1A4, a0, s4);
  SLL(8011E1A8, v0, v0, 3);
  ADDU(8011E1AC, v0, v0, s6);
  LWL(8011E1B0, v1, 3, v0);
  LWR(8011E1B4, v1, 0, v0);
  LWL(8011E1B8, t0, 7, v0);
  LWR(8011E1BC, t0, 4, v0);
  SWL(8011E1C0, v1, 3, s4);
  SWR(8011E1C4, v1, 0, s4);
  SWL(8011E1C8, t0, 7, s4);
  SWR(8011E1CC, t0, 4, s4);
  LHU(8011E1D0, v0, 10, s0);
  MOVE(8011E1D4, a1, s3);
  SLL(8011E1D8, v0, v0, 3);
  ADDU(8011E1DC, v0, v0, s6);
  LWL(8011E1E0, v1, 3, v0);
  LWR(8011E1E4, v1, 0, v0);
  LWL(8011E1E8, t0, 7, v0);
  LWR(8011E1EC, t0, 4, v0);
  SWL(8011E1F0, v1, 3, s3);
  SWR(8011E1F4, v1, 0, s3);
  SWL(8011E1F8, t0, 7, s3);
  SWR(8011E1FC, t0, 4, s3);
  LHU(8011E200, v0, 14, s0);
  MOVE(8011E204, a2, s2);
  SLL(8011E208, v0, v0, 3);
  ADDU(8011E20C, v0, v0, s6);
  LWL(8011E210, v1, 3, v0);
  LWR(8011E214, v1, 0, v0);
  LWL(8011E218, t0, 7, v0);
  LWR(8011E21C, t0, 4, v0);
  SWL(8011E220, v1, 3, s2);
  SWR(8011E224, v1, 0, s2);
  SWL(8011E228, t0, 7, s2);
  SWR(8011E22C, t0, 4, s2);
  LHU(8011E230, v0, 18, s0);
  MOVE(8011E234, a3, s1);
  SLL(8011E238, v0, v0, 3);
  ADDU(8011E23C, v0, v0, s6);
  LWL(8011E240, v1, 3, v0);
  LWR(8011E244, v1, 0, v0);
  LWL(8011E248, t0, 7, v0);
  LWR(8011E24C, t0, 4, v0);
  SWL(8011E250, v1, 3, s1);
  SWR(8011E254, v1, 0, s1);
  SWL(8011E258, t0, 7, s1);
  SWR(8011E25C, t0, 4, s1);
  ADDIU(8011E260, v0, s4, 16);
  SW(8011E264, v0, 16, sp);
  ADDIU(8011E268, v0, s3, 16);
  SW(8011E26C, v0, 20, sp);
  ADDIU(8011E270, v0, s2, 16);
  SW(8011E274, v0, 24, sp);
  ADDIU(8011E278, v0, s1, 16);
  SW(8011E27C, v0, 28, sp);
  ADDIU(8011E280, v0, sp, 48);
  SW(8011E284, v0, 32, sp);
  ADDIU(8011E288, v0, sp, 52);
  SW(8011E28C, v0, 36, sp);
  ADDIU(8011E290, v0, sp, 56);
  JAL(8011E294, 8010D46C, SW(8011E298, v0, 40, sp));
XL_BLOCK(8011E29C) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011E29C, v0, 8011E338, ADDIU(8011E2A0, a0, s4, 20));
XL_BLOCK(8011E2A4) // the screen depths
  ADDIU(8011E2A4, a1, s3, 20);
  ADDIU(8011E2A8, a2, s2, 20);
  JAL(8011E2AC, 8010D44C, ADDIU(8011E2B0, a3, s1, 20));
XL_BLOCK(8011E2B4) // ordering-table slot (unbounded), command byte, the record's colour word into every corner, the gouraud quad level chain
  MOVE(8011E2B4, a0, fp);
  MOVE(8011E2B8, a1, s5);
  LW(8011E2BC, t0, 128, sp);
  LHU(8011E2C0, v0, 52, sp);
  LW(8011E2C4, v1, 8, t0);
  LW(8011E2C8, t2, 124, sp);
  SUBU(8011E2CC, v0, v0, v1);
  SRLV(8011E2D0, v0, v0, t2);
  LW(8011E2D4, t0, 128, sp);
  LW(8011E2D8, a3, 60, sp);
  LW(8011E2DC, v1, 4, t0);
  SLL(8011E2E0, v0, v0, 2);
  ADDU(8011E2E4, v1, v1, v0);
  LUI(8011E2E8, v0, 0x801B);
  LBU(8011E2EC, v0, -0x3244, v0);
  MOVE(8011E2F0, a2, zero);
  SW(8011E2F4, v1, 20, s5);
  LBU(8011E2F8, v1, -1, s0);
  SLL(8011E2FC, v0, v0, 1);
  OR(8011E300, v1, v1, v0);
  SB(8011E304, v1, 19, s5);
  LW(8011E308, t1, 0, s0);
  NOP(8011E30C);
  SW(8011E310, t1, 12, s4);
  LW(8011E314, t1, 0, s0);
  LW(8011E318, t2, 0, s0);
  SW(8011E31C, t1, 12, s3);
  LW(8011E320, t1, 0, s0);
  SW(8011E324, t2, 12, s2);
  SW(8011E328, t1, 12, s1);
  JAL(8011E32C, 8010F514, NOP(8011E330));
XL_BLOCK(8011E334) // the chain's packet pointer
  MOVE(8011E334, fp, v0);
XL_BLOCK(8011E338) // loop tail
  LW(8011E338, v1, 120, sp);
  ADDIU(8011E33C, s7, s7, 1);
  SLTU(8011E340, v0, s7, v1);
  BNE(8011E344, v0, zero, 8011E1A0, ADDIU(8011E348, s0, s0, 24));
XL_BLOCK(8011E34C) // exit: the packet pointer
  MOVE(8011E34C, v0, fp);
  LW(8011E350, ra, 100, sp);
  LW(8011E354, fp, 96, sp);
  LW(8011E358, s7, 92, sp);
  LW(8011E35C, s6, 88, sp);
  LW(8011E360, s5, 84, sp);
  LW(8011E364, s4, 80, sp);
  LW(8011E368, s3, 76, sp);
  LW(8011E36C, s2, 72, sp);
  LW(8011E370, s1, 68, sp);
  LW(8011E374, s0, 64, sp);
  JR(8011E378, ra, ADDIU(8011E37C, sp, sp, 104));
XL_END

// Four colour words per record (+4..+16, corners +20..+26). a0: records,
// a1: vertices, a2: p, a3: count (kept at +60); sp+16: shift, header, work
// area. +64: level 0.
XL_GAME_FN(8011E38C, 29, (8011E400, 1), (8011E404, 63), (8011E500, 2), (8011E508, 4), (8011E518, 32), (8011E598, 1), (8011E59C, 5), (8011E5B0, 13))
XL_BLOCK(8011E38C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011E38C, sp, sp, -112);
  SW(8011E390, s5, 92, sp);
  LW(8011E394, s5, 136, sp);
  SW(8011E398, s6, 96, sp);
  MOVE(8011E39C, s6, a1);
  SW(8011E3A0, fp, 104, sp);
  MOVE(8011E3A4, fp, a2);
  SW(8011E3A8, ra, 108, sp);
  SW(8011E3AC, s7, 100, sp);
  SW(8011E3B0, s4, 88, sp);
  SW(8011E3B4, s3, 84, sp);
  SW(8011E3B8, s2, 80, sp);
  SW(8011E3BC, s1, 76, sp);
  SW(8011E3C0, s0, 72, sp);
  SW(8011E3C4, a3, 60, sp);
  ADDIU(8011E3C8, s4, s5, 24);
  ADDIU(8011E3CC, s3, s5, 48);
  ADDIU(8011E3D0, s2, s5, 72);
  ADDIU(8011E3D4, s1, s5, 96);
  SW(8011E3D8, s4, 240, s5);
  SW(8011E3DC, s3, 244, s5);
  SW(8011E3E0, s2, 248, s5);
  SW(8011E3E4, s1, 252, s5);
  ADDIU(8011E3E8, t0, s5, 120);
  SW(8011E3EC, t0, 64, sp);
  LW(8011E3F0, v0, 60, sp);
  NOP(8011E3F4);
  BEQ(8011E3F8, v0, zero, 8011E5B0, MOVE(8011E3FC, s7, zero));
XL_BLOCK(8011E400) // the record cursor
  ADDIU(8011E400, s0, a0, 16);
XL_BLOCK(8011E404) // loop head: the four corners copied, the transform
  LHU(8011E404, v0, 4, s0);
  MOVE(8011E408, a0, s4);
  SLL(8011E40C, v0, v0, 3);
  ADDU(8011E410, v0, v0, s6);
  LWL(8011E414, v1, 3, v0);
  LWR(8011E418, v1, 0, v0);
  LWL(8011E41C, t0, 7, v0);
  LWR(8011E420, t0, 4, v0);
  SWL(8011E424, v1, 3, s4);
  SWR(8011E428, v1, 0, s4);
  SWL(8011E42C, t0, 7, s4);
  SWR(8011E430, t0, 4, s4);
  LHU(8011E434, v0, 6, s0);
  MOVE(8011E438, a1, s3);
  SLL(8011E43C, v0, v0, 3);
  ADDU(8011E440, v0, v0, s6);
  LWL(8011E444, v1, 3, v0);
  LWR(8011E448, v1, 0, v0);
  LWL(8011E44C, t0, 7, v0);
  LWR(8011E450, t0, 4, v0);
  SWL(8011E454, v1, 3, s3);
  SWR(8011E458, v1, 0, s3);
  SWL(8011E45C, t0, 7, s3);
  SWR(8011E460, t0, 4, s3);
  LHU(8011E464, v0, 8, s0);
  MOVE(8011E468, a2, s2);
  SLL(8011E46C, v0, v0, 3);
  ADDU(8011E470, v0, v0, s6);
  LWL(8011E474, v1, 3, v0);
  LWR(8011E478, v1, 0, v0);
  LWL(8011E47C, t0, 7, v0);
  LWR(8011E480, t0, 4, v0);
  SWL(8011E484, v1, 3, s2);
  SWR(8011E488, v1, 0, s2);
  SWL(8011E48C, t0, 7, s2);
  SWR(8011E490, t0, 4, s2);
  LHU(8011E494, v0, 10, s0);
  MOVE(8011E498, a3, s1);
  SLL(8011E49C, v0, v0, 3);
  ADDU(8011E4A0, v0, v0, s6);
  LWL(8011E4A4, v1, 3, v0);
  LWR(8011E4A8, v1, 0, v0);
  LWL(8011E4AC, t0, 7, v0);
  LWR(8011E4B0, t0, 4, v0);
  SWL(8011E4B4, v1, 3, s1);
  SWR(8011E4B8, v1, 0, s1);
  SWL(8011E4BC, t0, 7, s1);
  SWR(8011E4C0, t0, 4, s1);
  ADDIU(8011E4C4, v0, s4, 16);
  SW(8011E4C8, v0, 16, sp);
  ADDIU(8011E4CC, v0, s3, 16);
  SW(8011E4D0, v0, 20, sp);
  ADDIU(8011E4D4, v0, s2, 16);
  SW(8011E4D8, v0, 24, sp);
  ADDIU(8011E4DC, v0, s1, 16);
  SW(8011E4E0, v0, 28, sp);
  ADDIU(8011E4E4, v0, sp, 48);
  SW(8011E4E8, v0, 32, sp);
  ADDIU(8011E4EC, v0, sp, 52);
  SW(8011E4F0, v0, 36, sp);
  ADDIU(8011E4F4, v0, sp, 56);
  JAL(8011E4F8, 8010D46C, SW(8011E4FC, v0, 40, sp));
XL_BLOCK(8011E500) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011E500, v0, 8011E59C, ADDIU(8011E504, a0, s4, 20));
XL_BLOCK(8011E508) // the screen depths
  ADDIU(8011E508, a1, s3, 20);
  ADDIU(8011E50C, a2, s2, 20);
  JAL(8011E510, 8010D44C, ADDIU(8011E514, a3, s1, 20));
XL_BLOCK(8011E518) // ordering-table slot (unbounded), command byte, the four record colour words, the gouraud quad level chain
  MOVE(8011E518, a0, fp);
  MOVE(8011E51C, a1, s5);
  LW(8011E520, t0, 132, sp);
  LHU(8011E524, v0, 52, sp);
  LW(8011E528, v1, 8, t0);
  LW(8011E52C, t2, 128, sp);
  SUBU(8011E530, v0, v0, v1);
  SRLV(8011E534, v0, v0, t2);
  LW(8011E538, t0, 132, sp);
  LW(8011E53C, a3, 64, sp);
  LW(8011E540, v1, 4, t0);
  SLL(8011E544, v0, v0, 2);
  ADDU(8011E548, v1, v1, v0);
  LUI(8011E54C, v0, 0x801B);
  LBU(8011E550, v0, -0x3244, v0);
  MOVE(8011E554, a2, zero);
  SW(8011E558, v1, 20, s5);
  LBU(8011E55C, v1, -13, s0);
  SLL(8011E560, v0, v0, 1);
  OR(8011E564, v1, v1, v0);
  SB(8011E568, v1, 19, s5);
  LW(8011E56C, t1, -12, s0);
  NOP(8011E570);
  SW(8011E574, t1, 12, s4);
  LW(8011E578, t1, -8, s0);
  LW(8011E57C, t2, -4, s0);
  SW(8011E580, t1, 12, s3);
  LW(8011E584, t1, 0, s0);
  SW(8011E588, t2, 12, s2);
  SW(8011E58C, t1, 12, s1);
  JAL(8011E590, 8010F514, NOP(8011E594));
XL_BLOCK(8011E598) // the chain's packet pointer
  MOVE(8011E598, fp, v0);
XL_BLOCK(8011E59C) // loop tail
  LW(8011E59C, v1, 60, sp);
  ADDIU(8011E5A0, s7, s7, 1);
  SLTU(8011E5A4, v0, s7, v1);
  BNE(8011E5A8, v0, zero, 8011E404, ADDIU(8011E5AC, s0, s0, 28));
XL_BLOCK(8011E5B0) // exit: the packet pointer
  MOVE(8011E5B0, v0, fp);
  LW(8011E5B4, ra, 108, sp);
  LW(8011E5B8, fp, 104, sp);
  LW(8011E5BC, s7, 100, sp);
  LW(8011E5C0, s6, 96, sp);
  LW(8011E5C4, s5, 92, sp);
  LW(8011E5C8, s4, 88, sp);
  LW(8011E5CC, s3, 84, sp);
  LW(8011E5D0, s2, 80, sp);
  LW(8011E5D4, s1, 76, sp);
  LW(8011E5D8, s0, 72, sp);
  JR(8011E5DC, ra, ADDIU(8011E5E0, sp, sp, 112));
XL_END
