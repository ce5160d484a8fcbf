// The unlit flat-textured triangle renderers of subdivided models. Bit 1
// of a record's flag byte makes it two-sided: transformed with no facing
// test. The vertices, screen words, depths, ordering-table entry, colour,
// command byte, CLUT, page and texture words go to the work area, then the
// flat-textured level chain draws it.
#include "translated/kit/xl_kit.h"

// a0: records (24 bytes: flag +2, code +3, texture words +4..+12, normal
// +16 never read, vertices +18..+22), a1: vertices, a2: never read, a3: p;
// sp+16: count (read at every tail), shift, header (kept in s7), work area.
// Every split triangle gets 0x808080 from the base colour word at sp+52. Frame
// words: +40 IR0, +44 OTZ, +48 flag, +56 work area + 96, +60..+72 the call
// addresses formed once per call.
XL_GAME_FN(8011AFCC, 29, (8011B040, 9), (8011B064, 41), (8011B108, 14), (8011B140, 2), (8011B148, 3), (8011B154, 13), (8011B188, 4), (8011B198, 2), (8011B1A0, 34), (8011B228, 1), (8011B22C, 5), (8011B240, 13))
XL_BLOCK(8011AFCC) // the frame, frame word +52, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011AFCC, sp, sp, -120);
  SW(8011AFD0, fp, 112, sp);
  MOVE(8011AFD4, fp, a1);
  SW(8011AFD8, s5, 100, sp);
  MOVE(8011AFDC, s5, a3);
  LUI(8011AFE0, t0, 0x2480);
  SW(8011AFE4, s1, 84, sp);
  LW(8011AFE8, s1, 148, sp);
  ORI(8011AFEC, t0, t0, 0x8080);
  SW(8011AFF0, s6, 104, sp);
  SW(8011AFF4, ra, 116, sp);
  SW(8011AFF8, s7, 108, sp);
  SW(8011AFFC, s4, 96, sp);
  SW(8011B000, s3, 92, sp);
  SW(8011B004, s2, 88, sp);
  SW(8011B008, s0, 80, sp);
  SW(8011B00C, t0, 52, sp);
  ADDIU(8011B010, s2, s1, 24);
  ADDIU(8011B014, s4, s1, 48);
  ADDIU(8011B018, s3, s1, 72);
  ADDIU(8011B01C, t0, s1, 96);
  SW(8011B020, s2, 168, s1);
  SW(8011B024, s4, 172, s1);
  SW(8011B028, s3, 176, s1);
  SW(8011B02C, t0, 56, sp);
  LW(8011B030, t0, 136, sp);
  LW(8011B034, s7, 144, sp);
  BEQ(8011B038, t0, zero, 8011B240, MOVE(8011B03C, s6, zero));
XL_BLOCK(8011B040) // the call addresses kept in the frame, the record cursor
  ADDIU(8011B040, t0, s1, 64);
  SW(8011B044, t0, 60, sp);
  ADDIU(8011B048, t0, s1, 88);
  SW(8011B04C, t0, 64, sp);
  ADDIU(8011B050, t0, sp, 40);
  SW(8011B054, t0, 72, sp);
  ADDIU(8011B058, t0, sp, 48);
  ADDIU(8011B05C, s0, a0, 12);
  SW(8011B060, t0, 68, sp);
XL_BLOCK(8011B064) // loop head: the three vertices copied, bit 1 of the flag byte picks the path
  LHU(8011B064, v0, 6, s0);
  NOP(8011B068);
  SLL(8011B06C, v0, v0, 3);
  ADDU(8011B070, v0, v0, fp);
  LWL(8011B074, v1, 3, v0);
  LWR(8011B078, v1, 0, v0);
  LWL(8011B07C, a0, 7, v0);
  LWR(8011B080, a0, 4, v0);
  SWL(8011B084, v1, 3, s2);
  SWR(8011B088, v1, 0, s2);
  SWL(8011B08C, a0, 7, s2);
  SWR(8011B090, a0, 4, s2);
  LHU(8011B094, v0, 8, s0);
  NOP(8011B098);
  SLL(8011B09C, v0, v0, 3);
  ADDU(8011B0A0, v0, v0, fp);
  LWL(8011B0A4, v1, 3, v0);
  LWR(8011B0A8, v1, 0, v0);
  LWL(8011B0AC, a0, 7, v0);
  LWR(8011B0B0, a0, 4, v0);
  SWL(8011B0B4, v1, 3, s4);
  SWR(8011B0B8, v1, 0, s4);
  SWL(8011B0BC, a0, 7, s4);
  SWR(8011B0C0, a0, 4, s4);
  LHU(8011B0C4, v0, 10, s0);
  NOP(8011B0C8);
  SLL(8011B0CC, v0, v0, 3);
  ADDU(8011B0D0, v0, v0, fp);
  LWL(8011B0D4, v1, 3, v0);
  LWR(8011B0D8, v1, 0, v0);
  LWL(8011B0DC, a0, 7, v0);
  LWR(8011B0E0, a0, 4, v0);
  SWL(8011B0E4, v1, 3, s3);
  SWR(8011B0E8, v1, 0, s3);
  SWL(8011B0EC, a0, 7, s3);
  SWR(8011B0F0, a0, 4, s3);
  LBU(8011B0F4, v0, -10, s0);
  NOP(8011B0F8);
  ANDI(8011B0FC, v0, v0, 2);
  BNE(8011B100, v0, zero, 8011B154, MOVE(8011B104, a0, s2));
XL_BLOCK(8011B108) // one-sided: the transform with its facing test
  LW(8011B108, t0, 60, sp);
  MOVE(8011B10C, a1, s4);
  SW(8011B110, t0, 16, sp);
  LW(8011B114, t0, 64, sp);
  MOVE(8011B118, a2, s3);
  SW(8011B11C, t0, 20, sp);
  LW(8011B120, t0, 72, sp);
  ADDIU(8011B124, a3, s2, 16);
  SW(8011B128, t0, 24, sp);
  LW(8011B12C, t0, 68, sp);
  ADDIU(8011B130, v0, sp, 44);
  SW(8011B134, v0, 28, sp);
  JAL(8011B138, 8010CD1C, SW(8011B13C, t0, 32, sp));
XL_BLOCK(8011B140) // facing: 0 or less skips the triangle
  BLEZ(8011B140, v0, 8011B22C, ADDIU(8011B144, a0, s2, 20));
XL_BLOCK(8011B148) // front face: on to the depths
  ADDIU(8011B148, a1, s4, 20);
  J(8011B14C, 8011B198, ADDIU(8011B150, a2, s3, 20));
XL_BLOCK(8011B154) // two-sided: transform only, no facing test
  LW(8011B154, t0, 60, sp);
  NOP(8011B158);
  SW(8011B15C, t0, 16, sp);
  LW(8011B160, t0, 64, sp);
  MOVE(8011B164, a1, s4);
  SW(8011B168, t0, 20, sp);
  LW(8011B16C, t0, 72, sp);
  MOVE(8011B170, a2, s3);
  SW(8011B174, t0, 24, sp);
  LW(8011B178, t0, 68, sp);
  ADDIU(8011B17C, a3, s2, 16);
  JAL(8011B180, 8011AC3C, SW(8011B184, t0, 28, sp));
XL_BLOCK(8011B188) // the depth addresses, the OTZ's low half
  ADDIU(8011B188, a0, s2, 20);
  ADDIU(8011B18C, a1, s4, 20);
  ADDIU(8011B190, a2, s3, 20);
  SH(8011B194, v0, 44, sp);
XL_BLOCK(8011B198) // the screen depths
  JAL(8011B198, 8010CCFC, NOP(8011B19C));
XL_BLOCK(8011B1A0) // the base colour, ordering-table slot (unbounded), command byte, CLUT, page, texture words, the chain
  LW(8011B1A0, t0, 52, sp);
  LHU(8011B1A4, v0, 44, sp);
  LW(8011B1A8, a0, 8, s7);
  LW(8011B1AC, v1, 4, s7);
  SW(8011B1B0, t0, 16, s1);
  LW(8011B1B4, t0, 140, sp);
  SUBU(8011B1B8, v0, v0, a0);
  SRLV(8011B1BC, v0, v0, t0);
  SLL(8011B1C0, v0, v0, 2);
  ADDU(8011B1C4, v1, v1, v0);
  LUI(8011B1C8, v0, 0x801B);
  LBU(8011B1CC, v0, -0x3244, v0);
  SW(8011B1D0, v1, 20, s1);
  LBU(8011B1D4, v1, -9, s0);
  SLL(8011B1D8, v0, v0, 1);
  OR(8011B1DC, v1, v1, v0);
  SB(8011B1E0, v1, 19, s1);
  LHU(8011B1E4, v0, -6, s0);
  NOP(8011B1E8);
  SH(8011B1EC, v0, 12, s1);
  LHU(8011B1F0, v0, -2, s0);
  NOP(8011B1F4);
  SH(8011B1F8, v0, 14, s1);
  LW(8011B1FC, v0, -8, s0);
  MOVE(8011B200, a1, s1);
  SW(8011B204, v0, 32, s1);
  LW(8011B208, v0, -4, s0);
  MOVE(8011B20C, a2, zero);
  SW(8011B210, v0, 56, s1);
  LW(8011B214, v0, 0, s0);
  LW(8011B218, a3, 56, sp);
  MOVE(8011B21C, a0, s5);
  JAL(8011B220, 8010DEC4, SW(8011B224, v0, 80, s1));
XL_BLOCK(8011B228) // the chain's packet pointer
  MOVE(8011B228, s5, v0);
XL_BLOCK(8011B22C) // loop tail
  LW(8011B22C, t0, 136, sp);
  ADDIU(8011B230, s6, s6, 1);
  SLTU(8011B234, v0, s6, t0);
  BNE(8011B238, v0, zero, 8011B064, ADDIU(8011B23C, s0, s0, 24));
XL_BLOCK(8011B240) // exit: the packet pointer
  MOVE(8011B240, v0, s5);
  LW(8011B244, ra, 116, sp);
  LW(8011B248, fp, 112, sp);
  LW(8011B24C, s7, 108, sp);
  LW(8011B250, s6, 104, sp);
  LW(8011B254, s5, 100, sp);
  LW(8011B258, s4, 96, sp);
  LW(8011B25C, s3, 92, sp);
  LW(8011B260, s2, 88, sp);
  LW(8011B264, s1, 84, sp);
  LW(8011B268, s0, 80, sp);
  JR(8011B26C, ra, ADDIU(8011B270, sp, sp, 120));
XL_END

// Records with a colour word (28 bytes: vertices +20..+24, colour +16);
// bit 0 of the command byte (raw texture) is cleared so the colour always
// blends. a0: records, a1: vertices, a2: p, a3: count (kept at sp+52);
// sp+16: shift, header, work area.
XL_GAME_FN(8011B27C, 27, (8011B2E8, 9), (8011B30C, 41), (8011B3B0, 14), (8011B3E8, 2), (8011B3F0, 3), (8011B3FC, 13), (8011B430, 4), (8011B440, 2), (8011B448, 36), (8011B4D8, 1), (8011B4DC, 5), (8011B4F0, 13))
XL_BLOCK(8011B27C) // the frame, frame word +52, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011B27C, sp, sp, -120);
  SW(8011B280, s1, 84, sp);
  LW(8011B284, s1, 144, sp);
  SW(8011B288, fp, 112, sp);
  MOVE(8011B28C, fp, a1);
  SW(8011B290, s5, 100, sp);
  MOVE(8011B294, s5, a2);
  SW(8011B298, s6, 104, sp);
  SW(8011B29C, ra, 116, sp);
  SW(8011B2A0, s7, 108, sp);
  SW(8011B2A4, s4, 96, sp);
  SW(8011B2A8, s3, 92, sp);
  SW(8011B2AC, s2, 88, sp);
  SW(8011B2B0, s0, 80, sp);
  SW(8011B2B4, a3, 52, sp);
  ADDIU(8011B2B8, s2, s1, 24);
  ADDIU(8011B2BC, s4, s1, 48);
  ADDIU(8011B2C0, s3, s1, 72);
  ADDIU(8011B2C4, t0, s1, 96);
  SW(8011B2C8, s2, 168, s1);
  SW(8011B2CC, s4, 172, s1);
  SW(8011B2D0, s3, 176, s1);
  SW(8011B2D4, t0, 56, sp);
  LW(8011B2D8, t0, 52, sp);
  LW(8011B2DC, s7, 140, sp);
  BEQ(8011B2E0, t0, zero, 8011B4F0, MOVE(8011B2E4, s6, zero));
XL_BLOCK(8011B2E8) // the call addresses kept in the frame, the record cursor
  ADDIU(8011B2E8, t0, s1, 64);
  SW(8011B2EC, t0, 60, sp);
  ADDIU(8011B2F0, t0, s1, 88);
  SW(8011B2F4, t0, 64, sp);
  ADDIU(8011B2F8, t0, sp, 40);
  SW(8011B2FC, t0, 72, sp);
  ADDIU(8011B300, t0, sp, 48);
  ADDIU(8011B304, s0, a0, 12);
  SW(8011B308, t0, 68, sp);
XL_BLOCK(8011B30C) // loop head: the three vertices copied, bit 1 of the flag byte picks the path
  LHU(8011B30C, v0, 8, s0);
  NOP(8011B310);
  SLL(8011B314, v0, v0, 3);
  ADDU(8011B318, v0, v0, fp);
  LWL(8011B31C, v1, 3, v0);
  LWR(8011B320, v1, 0, v0);
  LWL(8011B324, a0, 7, v0);
  LWR(8011B328, a0, 4, v0);
  SWL(8011B32C, v1, 3, s2);
  SWR(8011B330, v1, 0, s2);
  SWL(8011B334, a0, 7, s2);
  SWR(8011B338, a0, 4, s2);
  LHU(8011B33C, v0, 10, s0);
  NOP(8011B340);
  SLL(8011B344, v0, v0, 3);
  ADDU(8011B348, v0, v0, fp);
  LWL(8011B34C, v1, 3, v0);
  LWR(8011B350, v1, 0, v0);
  LWL(8011B354, a0, 7, v0);
  LWR(8011B358, a0, 4, v0);
  SWL(8011B35C, v1, 3, s4);
  SWR(8011B360, v1, 0, s4);
  SWL(8011B364, a0, 7, s4);
  SWR(8011B368, a0, 4, s4);
  LHU(8011B36C, v0, 12, s0);
  NOP(8011B370);
  SLL(8011B374, v0, v0, 3);
  ADDU(8011B378, v0, v0, fp);
  LWL(8011B37C, v1, 3, v0);
  LWR(8011B380, v1, 0, v0);
  LWL(8011B384, a0, 7, v0);
  LWR(8011B388, a0, 4, v0);
  SWL(8011B38C, v1, 3, s3);
  SWR(8011B390, v1, 0, s3);
  SWL(8011B394, a0, 7, s3);
  SWR(8011B398, a0, 4, s3);
  LBU(8011B39C, v0, -10, s0);
  NOP(8011B3A0);
  ANDI(8011B3A4, v0, v0, 2);
  BNE(8011B3A8, v0, zero, 8011B3FC, MOVE(8011B3AC, a0, s2));
XL_BLOCK(8011B3B0) // one-sided: the transform with its facing test
  LW(8011B3B0, t0, 60, sp);
  MOVE(8011B3B4, a1, s4);
  SW(8011B3B8, t0, 16, sp);
  LW(8011B3BC, t0, 64, sp);
  MOVE(8011B3C0, a2, s3);
  SW(8011B3C4, t0, 20, sp);
  LW(8011B3C8, t0, 72, sp);
  ADDIU(8011B3CC, a3, s2, 16);
  SW(8011B3D0, t0, 24, sp);
  LW(8011B3D4, t0, 68, sp);
  ADDIU(8011B3D8, v0, sp, 44);
  SW(8011B3DC, v0, 28, sp);
  JAL(8011B3E0, 8010CD1C, SW(8011B3E4, t0, 32, sp));
XL_BLOCK(8011B3E8) // facing: 0 or less skips the triangle
  BLEZ(8011B3E8, v0, 8011B4DC, ADDIU(8011B3EC, a0, s2, 20));
XL_BLOCK(8011B3F0) // front face: on to the depths
  ADDIU(8011B3F0, a1, s4, 20);
  J(8011B3F4, 8011B440, ADDIU(8011B3F8, a2, s3, 20));
XL_BLOCK(8011B3FC) // two-sided: transform only, no facing test
  LW(8011B3FC, t0, 60, sp);
  NOP(8011B400);
  SW(8011B404, t0, 16, sp);
  LW(8011B408, t0, 64, sp);
  MOVE(8011B40C, a1, s4);
  SW(8011B410, t0, 20, sp);
  LW(8011B414, t0, 72, sp);
  MOVE(8011B418, a2, s3);
  SW(8011B41C, t0, 24, sp);
  LW(8011B420, t0, 68, sp);
  ADDIU(8011B424, a3, s2, 16);
  JAL(8011B428, 8011AC3C, SW(8011B42C, t0, 28, sp));
XL_BLOCK(8011B430) // the depth addresses, the OTZ's low half
  ADDIU(8011B430, a0, s2, 20);
  ADDIU(8011B434, a1, s4, 20);
  ADDIU(8011B438, a2, s3, 20);
  SH(8011B43C, v0, 44, sp);
XL_BLOCK(8011B440) // the screen depths
  JAL(8011B440, 8010CCFC, NOP(8011B444));
XL_BLOCK(8011B448) // ordering-table slot (unbounded), the record's colour, command byte without bit 0, CLUT, page, texture words, the chain
  LHU(8011B448, v0, 44, sp);
  LW(8011B44C, v1, 8, s7);
  LW(8011B450, t0, 136, sp);
  NOP(8011B454);
  SUBU(8011B458, v0, v0, v1);
  SRLV(8011B45C, v0, v0, t0);
  LW(8011B460, v1, 4, s7);
  SLL(8011B464, v0, v0, 2);
  ADDU(8011B468, v1, v1, v0);
  SW(8011B46C, v1, 20, s1);
  LW(8011B470, v0, 4, s0);
  LUI(8011B474, v1, 0x801B);
  SW(8011B478, v0, 16, s1);
  LBU(8011B47C, v1, -0x3244, v1);
  LBU(8011B480, v0, -9, s0);
  SLL(8011B484, v1, v1, 1);
  ANDI(8011B488, v0, v0, 0xFE);
  OR(8011B48C, v1, v1, v0);
  SB(8011B490, v1, 19, s1);
  LHU(8011B494, v0, -6, s0);
  NOP(8011B498);
  SH(8011B49C, v0, 12, s1);
  LHU(8011B4A0, v0, -2, s0);
  NOP(8011B4A4);
  SH(8011B4A8, v0, 14, s1);
  LW(8011B4AC, v0, -8, s0);
  MOVE(8011B4B0, a0, s5);
  SW(8011B4B4, v0, 32, s1);
  LW(8011B4B8, v0, -4, s0);
  MOVE(8011B4BC, a1, s1);
  SW(8011B4C0, v0, 56, s1);
  LW(8011B4C4, v0, 0, s0);
  LW(8011B4C8, a3, 56, sp);
  MOVE(8011B4CC, a2, zero);
  JAL(8011B4D0, 8010DEC4, SW(8011B4D4, v0, 80, s1));
XL_BLOCK(8011B4D8) // the chain's packet pointer
  MOVE(8011B4D8, s5, v0);
XL_BLOCK(8011B4DC) // loop tail
  LW(8011B4DC, t0, 52, sp);
  ADDIU(8011B4E0, s6, s6, 1);
  SLTU(8011B4E4, v0, s6, t0);
  BNE(8011B4E8, v0, zero, 8011B30C, ADDIU(8011B4EC, s0, s0, 28));
XL_BLOCK(8011B4F0) // exit: the packet pointer
  MOVE(8011B4F0, v0, s5);
  LW(8011B4F4, ra, 116, sp);
  LW(8011B4F8, fp, 112, sp);
  LW(8011B4FC, s7, 108, sp);
  LW(8011B500, s6, 104, sp);
  LW(8011B504, s5, 100, sp);
  LW(8011B508, s4, 96, sp);
  LW(8011B50C, s3, 92, sp);
  LW(8011B510, s2, 88, sp);
  LW(8011B514, s1, 84, sp);
  LW(8011B518, s0, 80, sp);
  JR(8011B51C, ra, ADDIU(8011B520, sp, sp, 120));
XL_END
