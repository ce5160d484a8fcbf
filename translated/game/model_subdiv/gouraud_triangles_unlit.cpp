// The gouraud triangle renderers without light calculation: each visible
// triangle's corners, depths, ordering-table entry, command byte and colours
// go to the work area, then the gouraud level chain draws it. The frame
// and each function's values: translated/game/model_subdiv/guest_game_model_subdiv_frame.h.
#include "translated/kit/xl_kit.h"

// One colour word for all three corners; the normal array and indices are
// never read. a0: records (20 bytes), a1: vertices, a2: normals, a3: p;
// sp+16: count (read at every tail), shift, header (kept in fp), work area.
XL_GAME_FN(8011BAAC, 26, (8011BB14, 1), (8011BB18, 48), (8011BBD8, 2), (8011BBE0, 3), (8011BBEC, 26), (8011BC54, 1), (8011BC58, 5), (8011BC6C, 13))
XL_BLOCK(8011BAAC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011BAAC, sp, sp, -96);
  SW(8011BAB0, s5, 76, sp);
  LW(8011BAB4, s5, 124, sp);
  SW(8011BAB8, s6, 80, sp);
  MOVE(8011BABC, s6, a3);
  SW(8011BAC0, s7, 84, sp);
  MOVE(8011BAC4, s7, a1);
  SW(8011BAC8, fp, 88, sp);
  LW(8011BACC, fp, 120, sp);
  SW(8011BAD0, s4, 72, sp);
  MOVE(8011BAD4, s4, zero);
  SW(8011BAD8, ra, 92, sp);
  SW(8011BADC, s3, 68, sp);
  ADDIU(8011BAE0, s3, s5, 24);
  SW(8011BAE4, s2, 64, sp);
  ADDIU(8011BAE8, s2, s5, 48);
  SW(8011BAEC, s1, 60, sp);
  ADDIU(8011BAF0, s1, s5, 72);
  SW(8011BAF4, s0, 56, sp);
  LW(8011BAF8, v1, 112, sp);
  SW(8011BAFC, s3, 168, s5);
  SW(8011BB00, s2, 172, s5);
  SW(8011BB04, s1, 176, s5);
  ADDIU(8011BB08, v0, s5, 96);
  BEQ(8011BB0C, v1, zero, 8011BC6C, SW(8011BB10, v0, 52, sp));
XL_BLOCK(8011BB14) // the record cursor
  ADDIU(8011BB14, s0, a0, 4);
XL_BLOCK(8011BB18) // loop head: the three corners copied, the transform
  LHU(8011BB18, v0, 6, s0);
  LHU(8011BB1C, v1, 10, s0);
  LHU(8011BB20, t2, 14, s0);
  SLL(8011BB24, v0, v0, 3);
  SLL(8011BB28, v1, v1, 3);
  SLL(8011BB2C, t2, t2, 3);
  ADDU(8011BB30, v0, s7, v0);
  ADDU(8011BB34, v1, s7, v1);
  ADDU(8011BB38, t2, s7, t2);
  LWL(8011BB3C, t0, 3, v0);
  LWR(8011BB40, t0, 0, v0);
  LWL(8011BB44, t1, 7, v0);
  LWR(8011BB48, t1, 4, v0);
  SWL(8011BB4C, t0, 3, s3);
  SWR(8011BB50, t0, 0, s3);
  SWL(8011BB54, t1, 7, s3);
  SWR(8011BB58, t1, 4, s3);
  LWL(8011BB5C, t0, 3, v1);
  LWR(8011BB60, t0, 0, v1);
  LWL(8011BB64, t1, 7, v1);
  LWR(8011BB68, t1, 4, v1);
  SWL(8011BB6C, t0, 3, s2);
  SWR(8011BB70, t0, 0, s2);
  SWL(8011BB74, t1, 7, s2);
  SWR(8011BB78, t1, 4, s2);
  LWL(8011BB7C, t0, 3, t2);
  LWR(8011BB80, t0, 0, t2);
  LWL(8011BB84, t1, 7, t2);
  LWR(8011BB88, t1, 4, t2);
  SWL(8011BB8C, t0, 3, s1);
  SWR(8011BB90, t0, 0, s1);
  SWL(8011BB94, t1, 7, s1);
  SWR(8011BB98, t1, 4, s1);
  ADDIU(8011BB9C, a3, s3, 16);
  ADDIU(8011BBA0, t0, s2, 16);
  SW(8011BBA4, t0, 16, sp);
  ADDIU(8011BBA8, t0, s1, 16);
  SW(8011BBAC, t0, 20, sp);
  ADDIU(8011BBB0, t0, sp, 40);
  SW(8011BBB4, t0, 24, sp);
  ADDIU(8011BBB8, t0, sp, 44);
  SW(8011BBBC, t0, 28, sp);
  ADDIU(8011BBC0, t0, sp, 48);
  SW(8011BBC4, t0, 32, sp);
  MOVE(8011BBC8, a0, s3);
  MOVE(8011BBCC, a1, s2);
  JAL(8011BBD0, 8010CD1C, MOVE(8011BBD4, a2, s1));
XL_BLOCK(8011BBD8) // facing: 0 or less skips the triangle
  BLEZ(8011BBD8, v0, 8011BC58, ADDIU(8011BBDC, a0, s3, 20));
XL_BLOCK(8011BBE0) // the screen depths
  ADDIU(8011BBE0, a1, s2, 20);
  JAL(8011BBE4, 8010CCFC, ADDIU(8011BBE8, a2, s1, 20));
XL_BLOCK(8011BBEC) // ordering-table slot, command byte, the fields, the level chain
  LW(8011BBEC, t1, 116, sp);
  LHU(8011BBF0, v0, 44, sp);
  LW(8011BBF4, v1, 8, fp);
  LW(8011BBF8, t0, 4, fp);
  SUBU(8011BBFC, v0, v0, v1);
  SRLV(8011BC00, v0, v0, t1);
  SLL(8011BC04, v0, v0, 2);
  ADDU(8011BC08, v0, t0, v0);
  SW(8011BC0C, v0, 20, s5);
  LUI(8011BC10, t2, 0x801B);
  LW(8011BC14, t2, -0x3244, t2);
  LBU(8011BC18, v1, -1, s0);
  SLL(8011BC1C, t2, t2, 1);
  OR(8011BC20, v1, v1, t2);
  SB(8011BC24, v1, 19, s5);
  LW(8011BC28, t3, 0, s0);
  LW(8011BC2C, t4, 0, s0);
  SW(8011BC30, t3, 12, s3);
  LW(8011BC34, t5, 0, s0);
  SW(8011BC38, t4, 12, s2);
  MOVE(8011BC3C, a0, s6);
  MOVE(8011BC40, a1, s5);
  MOVE(8011BC44, a2, zero);
  LW(8011BC48, a3, 52, sp);
  JAL(8011BC4C, 8010E2C4, SW(8011BC50, t5, 12, s1));
XL_BLOCK(8011BC54) // the chain's packet pointer
  MOVE(8011BC54, s6, v0);
XL_BLOCK(8011BC58) // loop tail
  LW(8011BC58, v1, 112, sp);
  ADDIU(8011BC5C, s4, s4, 1);
  SLTU(8011BC60, v0, s4, v1);
  BNE(8011BC64, v0, zero, 8011BB18, ADDIU(8011BC68, s0, s0, 20));
XL_BLOCK(8011BC6C) // exit: the packet pointer
  MOVE(8011BC6C, v0, s6);
  LW(8011BC70, ra, 92, sp);
  LW(8011BC74, fp, 88, sp);
  LW(8011BC78, s7, 84, sp);
  LW(8011BC7C, s6, 80, sp);
  LW(8011BC80, s5, 76, sp);
  LW(8011BC84, s4, 72, sp);
  LW(8011BC88, s3, 68, sp);
  LW(8011BC8C, s2, 64, sp);
  LW(8011BC90, s1, 60, sp);
  LW(8011BC94, s0, 56, sp);
  JR(8011BC98, ra, ADDIU(8011BC9C, sp, sp, 96));
XL_END

// A colour word per corner, records without normals (24 bytes). a0:
// records, a1: vertices, a2: p, a3: count (kept in fp); sp+16: shift and
// header, read again for every visible triangle, work area.
XL_GAME_FN(8011BCAC, 25, (8011BD10, 1), (8011BD14, 48), (8011BDD4, 2), (8011BDDC, 3), (8011BDE8, 29), (8011BE5C, 1), (8011BE60, 4), (8011BE70, 13))
XL_BLOCK(8011BCAC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011BCAC, sp, sp, -96);
  SW(8011BCB0, s5, 76, sp);
  LW(8011BCB4, s5, 120, sp);
  SW(8011BCB8, s6, 80, sp);
  MOVE(8011BCBC, s6, a2);
  SW(8011BCC0, s7, 84, sp);
  MOVE(8011BCC4, s7, a1);
  SW(8011BCC8, fp, 88, sp);
  MOVE(8011BCCC, fp, a3);
  SW(8011BCD0, s4, 72, sp);
  MOVE(8011BCD4, s4, zero);
  SW(8011BCD8, ra, 92, sp);
  SW(8011BCDC, s3, 68, sp);
  ADDIU(8011BCE0, s3, s5, 24);
  SW(8011BCE4, s2, 64, sp);
  ADDIU(8011BCE8, s2, s5, 48);
  SW(8011BCEC, s1, 60, sp);
  ADDIU(8011BCF0, s1, s5, 72);
  SW(8011BCF4, s0, 56, sp);
  SW(8011BCF8, s3, 168, s5);
  SW(8011BCFC, s2, 172, s5);
  SW(8011BD00, s1, 176, s5);
  ADDIU(8011BD04, v0, s5, 96);
  BEQ(8011BD08, a3, zero, 8011BE70, SW(8011BD0C, v0, 52, sp));
XL_BLOCK(8011BD10) // the record cursor
  ADDIU(8011BD10, s0, a0, 12);
XL_BLOCK(8011BD14) // loop head: the three corners copied, the transform
  LHU(8011BD14, v0, 4, s0);
  LHU(8011BD18, v1, 6, s0);
  LHU(8011BD1C, t2, 8, s0);
  SLL(8011BD20, v0, v0, 3);
  SLL(8011BD24, v1, v1, 3);
  SLL(8011BD28, t2, t2, 3);
  ADDU(8011BD2C, v0, s7, v0);
  ADDU(8011BD30, v1, s7, v1);
  ADDU(8011BD34, t2, s7, t2);
  LWL(8011BD38, t0, 3, v0);
  LWR(8011BD3C, t0, 0, v0);
  LWL(8011BD40, t1, 7, v0);
  LWR(8011BD44, t1, 4, v0);
  SWL(8011BD48, t0, 3, s3);
  SWR(8011BD4C, t0, 0, s3);
  SWL(8011BD50, t1, 7, s3);
  SWR(8011BD54, t1, 4, s3);
  LWL(8011BD58, t0, 3, v1);
  LWR(8011BD5C, t0, 0, v1);
  LWL(8011BD60, t1, 7, v1);
  LWR(8011BD64, t1, 4, v1);
  SWL(8011BD68, t0, 3, s2);
  SWR(8011BD6C, t0, 0, s2);
  SWL(8011BD70, t1, 7, s2);
  SWR(8011BD74, t1, 4, s2);
  LWL(8011BD78, t0, 3, t2);
  LWR(8011BD7C, t0, 0, t2);
  LWL(8011BD80, t1, 7, t2);
  LWR(8011BD84, t1, 4, t2);
  SWL(8011BD88, t0, 3, s1);
  SWR(8011BD8C, t0, 0, s1);
  SWL(8011BD90, t1, 7, s1);
  SWR(8011BD94, t1, 4, s1);
  ADDIU(8011BD98, a3, s3, 16);
  ADDIU(8011BD9C, t0, s2, 16);
  SW(8011BDA0, t0, 16, sp);
  ADDIU(8011BDA4, t0, s1, 16);
  SW(8011BDA8, t0, 20, sp);
  ADDIU(8011BDAC, t0, sp, 40);
  SW(8011BDB0, t0, 24, sp);
  ADDIU(8011BDB4, t0, sp, 44);
  SW(8011BDB8, t0, 28, sp);
  ADDIU(8011BDBC, t0, sp, 48);
  SW(8011BDC0, t0, 32, sp);
  MOVE(8011BDC4, a0, s3);
  MOVE(8011BDC8, a1, s2);
  JAL(8011BDCC, 8010CD1C, MOVE(8011BDD0, a2, s1));
XL_BLOCK(8011BDD4) // facing: 0 or less skips the triangle
  BLEZ(8011BDD4, v0, 8011BE60, ADDIU(8011BDD8, a0, s3, 20));
XL_BLOCK(8011BDDC) // the screen depths
  ADDIU(8011BDDC, a1, s2, 20);
  JAL(8011BDE0, 8010CCFC, ADDIU(8011BDE4, a2, s1, 20));
XL_BLOCK(8011BDE8) // ordering-table slot, command byte, the fields, the level chain
  LW(8011BDE8, t6, 116, sp);
  LW(8011BDEC, t1, 112, sp);
  LHU(8011BDF0, v0, 44, sp);
  LW(8011BDF4, v1, 8, t6);
  LW(8011BDF8, t0, 4, t6);
  NOP(8011BDFC);
  SUBU(8011BE00, v0, v0, v1);
  SRLV(8011BE04, v0, v0, t1);
  SLL(8011BE08, v0, v0, 2);
  ADDU(8011BE0C, v0, t0, v0);
  NOP(8011BE10);
  SW(8011BE14, v0, 20, s5);
  LUI(8011BE18, t2, 0x801B);
  LW(8011BE1C, t2, -0x3244, t2);
  LBU(8011BE20, v1, -9, s0);
  SLL(8011BE24, t2, t2, 1);
  OR(8011BE28, v1, v1, t2);
  SB(8011BE2C, v1, 19, s5);
  LW(8011BE30, t3, -8, s0);
  LW(8011BE34, t4, -4, s0);
  SW(8011BE38, t3, 12, s3);
  LW(8011BE3C, t5, 0, s0);
  SW(8011BE40, t4, 12, s2);
  MOVE(8011BE44, a0, s6);
  MOVE(8011BE48, a1, s5);
  MOVE(8011BE4C, a2, zero);
  LW(8011BE50, a3, 52, sp);
  JAL(8011BE54, 8010E2C4, SW(8011BE58, t5, 12, s1));
XL_BLOCK(8011BE5C) // the chain's packet pointer
  MOVE(8011BE5C, s6, v0);
XL_BLOCK(8011BE60) // loop tail
  ADDIU(8011BE60, s4, s4, 1);
  SLTU(8011BE64, v0, s4, fp);
  BNE(8011BE68, v0, zero, 8011BD14, ADDIU(8011BE6C, s0, s0, 24));
XL_BLOCK(8011BE70) // exit: the packet pointer
  MOVE(8011BE70, v0, s6);
  LW(8011BE74, ra, 92, sp);
  LW(8011BE78, fp, 88, sp);
  LW(8011BE7C, s7, 84, sp);
  LW(8011BE80, s6, 80, sp);
  LW(8011BE84, s5, 76, sp);
  LW(8011BE88, s4, 72, sp);
  LW(8011BE8C, s3, 68, sp);
  LW(8011BE90, s2, 64, sp);
  LW(8011BE94, s1, 60, sp);
  LW(8011BE98, s0, 56, sp);
  JR(8011BE9C, ra, ADDIU(8011BEA0, sp, sp, 96));
XL_END
