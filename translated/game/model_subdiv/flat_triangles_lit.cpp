// The lit flat triangle renderers of subdivided models: each front face's
// vertices, screen words, one lit colour, depths, ordering-table entry and
// command byte go to the work area, then the flat level chain splits and
// draws it. The record's fourth colour byte never reaches a packet: the
// command byte replaces it at +19.
#include "translated/kit/xl_kit.h"

// a0: records (16 bytes: code +3, colour +4, normal +8, vertices +10..+14),
// a1: vertices, a2: normals (kept at sp+72), a3: p; sp+16: count (read at
// every tail), shift, header, work area. Frame words: +64 OTZ, +68 flag,
// +76 work area + 96. The face normal is passed three times.
XL_GAME_FN(80119F0C, 28, (80119F7C, 1), (80119F80, 65), (8011A084, 2), (8011A08C, 3), (8011A098, 22), (8011A0F0, 1), (8011A0F4, 6), (8011A10C, 13))
XL_BLOCK(80119F0C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(80119F0C, sp, sp, -120);
  SW(80119F10, s3, 92, sp);
  LW(80119F14, s3, 148, sp);
  SW(80119F18, s7, 108, sp);
  MOVE(80119F1C, s7, a0);
  SW(80119F20, fp, 112, sp);
  MOVE(80119F24, fp, a1);
  SW(80119F28, s6, 104, sp);
  MOVE(80119F2C, s6, a3);
  SW(80119F30, ra, 116, sp);
  SW(80119F34, s5, 100, sp);
  SW(80119F38, s4, 96, sp);
  SW(80119F3C, s2, 88, sp);
  SW(80119F40, s1, 84, sp);
  SW(80119F44, s0, 80, sp);
  SW(80119F48, a2, 72, sp);
  ADDIU(80119F4C, s4, s3, 24);
  ADDIU(80119F50, s2, s3, 48);
  ADDIU(80119F54, s1, s3, 72);
  ADDIU(80119F58, t0, s3, 96);
  SW(80119F5C, s4, 168, s3);
  SW(80119F60, s2, 172, s3);
  SW(80119F64, s1, 176, s3);
  SW(80119F68, t0, 76, sp);
  LW(80119F6C, t0, 136, sp);
  NOP(80119F70);
  BEQ(80119F74, t0, zero, 8011A10C, MOVE(80119F78, s5, zero));
XL_BLOCK(80119F7C) // the record cursor
  ADDIU(80119F7C, s0, a0, 3);
XL_BLOCK(80119F80) // loop head: the three vertices copied, the lit helper
  LHU(80119F80, v0, 7, s0);
  NOP(80119F84);
  SLL(80119F88, v0, v0, 3);
  ADDU(80119F8C, v0, v0, fp);
  LWL(80119F90, v1, 3, v0);
  LWR(80119F94, v1, 0, v0);
  LWL(80119F98, a0, 7, v0);
  LWR(80119F9C, a0, 4, v0);
  SWL(80119FA0, v1, 3, s4);
  SWR(80119FA4, v1, 0, s4);
  SWL(80119FA8, a0, 7, s4);
  SWR(80119FAC, a0, 4, s4);
  LHU(80119FB0, v0, 9, s0);
  MOVE(80119FB4, a0, s4);
  SLL(80119FB8, v0, v0, 3);
  ADDU(80119FBC, v0, v0, fp);
  LWL(80119FC0, v1, 3, v0);
  LWR(80119FC4, v1, 0, v0);
  LWL(80119FC8, a1, 7, v0);
  LWR(80119FCC, a1, 4, v0);
  SWL(80119FD0, v1, 3, s2);
  SWR(80119FD4, v1, 0, s2);
  SWL(80119FD8, a1, 7, s2);
  SWR(80119FDC, a1, 4, s2);
  LHU(80119FE0, v0, 11, s0);
  MOVE(80119FE4, a1, s2);
  SLL(80119FE8, v0, v0, 3);
  ADDU(80119FEC, v0, v0, fp);
  LWL(80119FF0, v1, 3, v0);
  LWR(80119FF4, v1, 0, v0);
  LWL(80119FF8, a2, 7, v0);
  LWR(80119FFC, a2, 4, v0);
  SWL(8011A000, v1, 3, s1);
  SWR(8011A004, v1, 0, s1);
  SWL(8011A008, a2, 7, s1);
  SWR(8011A00C, a2, 4, s1);
  MOVE(8011A010, a2, s1);
  LHU(8011A014, a3, 5, s0);
  LW(8011A018, t0, 72, sp);
  SLL(8011A01C, a3, a3, 3);
  ADDU(8011A020, a3, a3, t0);
  SW(8011A024, a3, 16, sp);
  LHU(8011A028, v1, 5, s0);
  ADDIU(8011A02C, v0, s7, 4);
  SW(8011A030, v0, 24, sp);
  ADDIU(8011A034, v0, s4, 16);
  SW(8011A038, v0, 28, sp);
  ADDIU(8011A03C, v0, s2, 16);
  SW(8011A040, v0, 32, sp);
  ADDIU(8011A044, v0, s1, 16);
  SW(8011A048, v0, 36, sp);
  ADDIU(8011A04C, v0, s3, 16);
  SW(8011A050, v0, 40, sp);
  ADDIU(8011A054, v0, s3, 60);
  SW(8011A058, v0, 44, sp);
  ADDIU(8011A05C, v0, s3, 84);
  SW(8011A060, v0, 48, sp);
  ADDIU(8011A064, v0, sp, 64);
  SW(8011A068, v0, 52, sp);
  ADDIU(8011A06C, v0, sp, 68);
  SW(8011A070, v0, 56, sp);
  SLL(8011A074, v1, v1, 3);
  ADDU(8011A078, v1, v1, t0);
  JAL(8011A07C, 8011A14C, SW(8011A080, v1, 20, sp));
XL_BLOCK(8011A084) // facing: 0 or less skips the triangle
  BLEZ(8011A084, v0, 8011A0F4, ADDIU(8011A088, a0, s4, 20));
XL_BLOCK(8011A08C) // the screen depths
  ADDIU(8011A08C, a1, s2, 20);
  JAL(8011A090, 8010CCFC, ADDIU(8011A094, a2, s1, 20));
XL_BLOCK(8011A098) // ordering-table slot (unbounded), command byte, the flat level chain
  MOVE(8011A098, a0, s6);
  MOVE(8011A09C, a1, s3);
  LW(8011A0A0, t0, 144, sp);
  LHU(8011A0A4, v0, 64, sp);
  LW(8011A0A8, v1, 8, t0);
  LW(8011A0AC, t0, 140, sp);
  SUBU(8011A0B0, v0, v0, v1);
  SRLV(8011A0B4, v0, v0, t0);
  LW(8011A0B8, t0, 144, sp);
  LW(8011A0BC, a3, 76, sp);
  LW(8011A0C0, v1, 4, t0);
  SLL(8011A0C4, v0, v0, 2);
  ADDU(8011A0C8, v1, v1, v0);
  LUI(8011A0CC, v0, 0x801B);
  LBU(8011A0D0, v0, -0x3244, v0);
  MOVE(8011A0D4, a2, zero);
  SW(8011A0D8, v1, 20, s3);
  LBU(8011A0DC, v1, 0, s0);
  SLL(8011A0E0, v0, v0, 1);
  OR(8011A0E4, v1, v1, v0);
  JAL(8011A0E8, 8010DB54, SB(8011A0EC, v1, 19, s3));
XL_BLOCK(8011A0F0) // the chain's packet pointer
  MOVE(8011A0F0, s6, v0);
XL_BLOCK(8011A0F4) // loop tail
  ADDIU(8011A0F4, s0, s0, 16);
  LW(8011A0F8, t0, 136, sp);
  ADDIU(8011A0FC, s5, s5, 1);
  SLTU(8011A100, v0, s5, t0);
  BNE(8011A104, v0, zero, 80119F80, ADDIU(8011A108, s7, s7, 16));
XL_BLOCK(8011A10C) // exit: the packet pointer
  MOVE(8011A10C, v0, s6);
  LW(8011A110, ra, 116, sp);
  LW(8011A114, fp, 112, sp);
  LW(8011A118, s7, 108, sp);
  LW(8011A11C, s6, 104, sp);
  LW(8011A120, s5, 100, sp);
  LW(8011A124, s4, 96, sp);
  LW(8011A128, s3, 92, sp);
  LW(8011A12C, s2, 88, sp);
  LW(8011A130, s1, 84, sp);
  LW(8011A134, s0, 80, sp);
  JR(8011A138, ra, ADDIU(8011A13C, sp, sp, 120));
XL_END

// The same with the depth-cued helper: one colour cued by vertex 2's depth.
XL_GAME_FN(8011A21C, 28, (8011A28C, 1), (8011A290, 65), (8011A394, 2), (8011A39C, 3), (8011A3A8, 22), (8011A400, 1), (8011A404, 6), (8011A41C, 13))
XL_BLOCK(8011A21C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011A21C, sp, sp, -120);
  SW(8011A220, s3, 92, sp);
  LW(8011A224, s3, 148, sp);
  SW(8011A228, s7, 108, sp);
  MOVE(8011A22C, s7, a0);
  SW(8011A230, fp, 112, sp);
  MOVE(8011A234, fp, a1);
  SW(8011A238, s6, 104, sp);
  MOVE(8011A23C, s6, a3);
  SW(8011A240, ra, 116, sp);
  SW(8011A244, s5, 100, sp);
  SW(8011A248, s4, 96, sp);
  SW(8011A24C, s2, 88, sp);
  SW(8011A250, s1, 84, sp);
  SW(8011A254, s0, 80, sp);
  SW(8011A258, a2, 72, sp);
  ADDIU(8011A25C, s4, s3, 24);
  ADDIU(8011A260, s2, s3, 48);
  ADDIU(8011A264, s1, s3, 72);
  ADDIU(8011A268, t0, s3, 96);
  SW(8011A26C, s4, 168, s3);
  SW(8011A270, s2, 172, s3);
  SW(8011A274, s1, 176, s3);
  SW(8011A278, t0, 76, sp);
  LW(8011A27C, t0, 136, sp);
  NOP(8011A280);
  BEQ(8011A284, t0, zero, 8011A41C, MOVE(8011A288, s5, zero));
XL_BLOCK(8011A28C) // the record cursor
  ADDIU(8011A28C, s0, a0, 3);
XL_BLOCK(8011A290) // loop head: the three vertices copied, the lit helper
  LHU(8011A290, v0, 7, s0);
  NOP(8011A294);
  SLL(8011A298, v0, v0, 3);
  ADDU(8011A29C, v0, v0, fp);
  LWL(8011A2A0, v1, 3, v0);
  LWR(8011A2A4, v1, 0, v0);
  LWL(8011A2A8, a0, 7, v0);
  LWR(8011A2AC, a0, 4, v0);
  SWL(8011A2B0, v1, 3, s4);
  SWR(8011A2B4, v1, 0, s4);
  SWL(8011A2B8, a0, 7, s4);
  SWR(8011A2BC, a0, 4, s4);
  LHU(8011A2C0, v0, 9, s0);
  MOVE(8011A2C4, a0, s4);
  SLL(8011A2C8, v0, v0, 3);
  ADDU(8011A2CC, v0, v0, fp);
  LWL(8011A2D0, v1, 3, v0);
  LWR(8011A2D4, v1, 0, v0);
  LWL(8011A2D8, a1, 7, v0);
  LWR(8011A2DC, a1, 4, v0);
  SWL(8011A2E0, v1, 3, s2);
  SWR(8011A2E4, v1, 0, s2);
  SWL(8011A2E8, a1, 7, s2);
  SWR(8011A2EC, a1, 4, s2);
  LHU(8011A2F0, v0, 11, s0);
  MOVE(8011A2F4, a1, s2);
  SLL(8011A2F8, v0, v0, 3);
  ADDU(8011A2FC, v0, v0, fp);
  LWL(8011A300, v1, 3, v0);
  LWR(8011A304, v1, 0, v0);
  LWL(8011A308, a2, 7, v0);
  LWR(8011A30C, a2, 4, v0);
  SWL(8011A310, v1, 3, s1);
  SWR(8011A314, v1, 0, s1);
  SWL(8011A318, a2, 7, s1);
  SWR(8011A31C, a2, 4, s1);
  MOVE(8011A320, a2, s1);
  LHU(8011A324, a3, 5, s0);
  LW(8011A328, t0, 72, sp);
  SLL(8011A32C, a3, a3, 3);
  ADDU(8011A330, a3, a3, t0);
  SW(8011A334, a3, 16, sp);
  LHU(8011A338, v1, 5, s0);
  ADDIU(8011A33C, v0, s7, 4);
  SW(8011A340, v0, 24, sp);
  ADDIU(8011A344, v0, s4, 16);
  SW(8011A348, v0, 28, sp);
  ADDIU(8011A34C, v0, s2, 16);
  SW(8011A350, v0, 32, sp);
  ADDIU(8011A354, v0, s1, 16);
  SW(8011A358, v0, 36, sp);
  ADDIU(8011A35C, v0, s3, 16);
  SW(8011A360, v0, 40, sp);
  ADDIU(8011A364, v0, s3, 60);
  SW(8011A368, v0, 44, sp);
  ADDIU(8011A36C, v0, s3, 84);
  SW(8011A370, v0, 48, sp);
  ADDIU(8011A374, v0, sp, 64);
  SW(8011A378, v0, 52, sp);
  ADDIU(8011A37C, v0, sp, 68);
  SW(8011A380, v0, 56, sp);
  SLL(8011A384, v1, v1, 3);
  ADDU(8011A388, v1, v1, t0);
  JAL(8011A38C, 8011A45C, SW(8011A390, v1, 20, sp));
XL_BLOCK(8011A394) // facing: 0 or less skips the triangle
  BLEZ(8011A394, v0, 8011A404, ADDIU(8011A398, a0, s4, 20));
XL_BLOCK(8011A39C) // the screen depths
  ADDIU(8011A39C, a1, s2, 20);
  JAL(8011A3A0, 8010CCFC, ADDIU(8011A3A4, a2, s1, 20));
XL_BLOCK(8011A3A8) // ordering-table slot (unbounded), command byte, the flat level chain
  MOVE(8011A3A8, a0, s6);
  MOVE(8011A3AC, a1, s3);
  LW(8011A3B0, t0, 144, sp);
  LHU(8011A3B4, v0, 64, sp);
  LW(8011A3B8, v1, 8, t0);
  LW(8011A3BC, t0, 140, sp);
  SUBU(8011A3C0, v0, v0, v1);
  SRLV(8011A3C4, v0, v0, t0);
  LW(8011A3C8, t0, 144, sp);
  LW(8011A3CC, a3, 76, sp);
  LW(8011A3D0, v1, 4, t0);
  SLL(8011A3D4, v0, v0, 2);
  ADDU(8011A3D8, v1, v1, v0);
  LUI(8011A3DC, v0, 0x801B);
  LBU(8011A3E0, v0, -0x3244, v0);
  MOVE(8011A3E4, a2, zero);
  SW(8011A3E8, v1, 20, s3);
  LBU(8011A3EC, v1, 0, s0);
  SLL(8011A3F0, v0, v0, 1);
  OR(8011A3F4, v1, v1, v0);
  JAL(8011A3F8, 8010DB54, SB(8011A3FC, v1, 19, s3));
XL_BLOCK(8011A400) // the chain's packet pointer
  MOVE(8011A400, s6, v0);
XL_BLOCK(8011A404) // loop tail
  ADDIU(8011A404, s0, s0, 16);
  LW(8011A408, t0, 136, sp);
  ADDIU(8011A40C, s5, s5, 1);
  SLTU(8011A410, v0, s5, t0);
  BNE(8011A414, v0, zero, 8011A290, ADDIU(8011A418, s7, s7, 16));
XL_BLOCK(8011A41C) // exit: the packet pointer
  MOVE(8011A41C, v0, s6);
  LW(8011A420, ra, 116, sp);
  LW(8011A424, fp, 112, sp);
  LW(8011A428, s7, 108, sp);
  LW(8011A42C, s6, 104, sp);
  LW(8011A430, s5, 100, sp);
  LW(8011A434, s4, 96, sp);
  LW(8011A438, s3, 92, sp);
  LW(8011A43C, s2, 88, sp);
  LW(8011A440, s1, 84, sp);
  LW(8011A444, s0, 80, sp);
  JR(8011A448, ra, ADDIU(8011A44C, sp, sp, 120));
XL_END
