// Textured sprite quads: the dispatch on the transform flag, the quad whose
// corners go through a matrix and the axis-aligned quad.
#include "translated/kit/xl_kit.h"

// Fill the textured quad at a0 from the SpriteQuadRecord a1: through the matrix a2 when its transform
// flag is set, else axis-aligned.
XL_GAME_FN(801116BC, 6, (801116D4, 2), (801116DC, 2), (801116E4, 2), (801116EC, 4))
XL_BLOCK(801116BC)
  ADDIU(801116BC, sp, sp, -24);
  SW(801116C0, ra, 16, sp);
  // The three arguments are left untouched up to either call, so both fillers receive a0, a1 and
  // a2 exactly as the caller passed them.
  LW(801116C4, v0, 24, a1);
  NOP(801116C8);
  BEQ(801116CC, v0, zero, 801116E4, NOP(801116D0));
XL_BLOCK(801116D4)
  JAL(801116D4, 801116FC, NOP(801116D8));
XL_BLOCK(801116DC)
  J(801116DC, 801116EC, NOP(801116E0));
// This filler overwrites a2 with the record address before reading it, so a caller may leave the
// matrix argument unset when the flag is zero.
XL_BLOCK(801116E4)
  JAL(801116E4, 801119C0, NOP(801116E8));
XL_BLOCK(801116EC)
  LW(801116EC, ra, 16, sp);
  NOP(801116F0);
  JR(801116F4, ra, ADDIU(801116F8, sp, sp, 24));
XL_END

// The transformed quad: the four corner offsets times the matrix, plus position and screen offset;
// texels U..U + W - 1, V..V + H - 1, unclamped.
XL_GAME_FN(801116FC, 23, (80111758, 10), (80111780, 10), (801117A8, 6), (801117C0, 10), (801117E8, 10),
           (80111810, 27), (8011187C, 20), (801118CC, 20), (8011191C, 18), (80111964, 23))
XL_BLOCK(801116FC)
  ADDIU(801116FC, sp, sp, -136);
  // Packet, record and matrix move to s2, s1 and s3 because a0 to a2 are loaded afresh for each of
  // the four matrix calls, and by the MIPS calling convention s registers survive a call.
  SW(80111700, s2, 112, sp);
  MOVE(80111704, s2, a0);
  SW(80111708, s1, 108, sp);
  MOVE(8011170C, s1, a1);
  SW(80111710, s3, 116, sp);
  MOVE(80111714, s3, a2);
  SW(80111718, ra, 128, sp);
  SW(8011171C, s5, 124, sp);
  SW(80111720, s4, 120, sp);
  SW(80111724, s0, 104, sp);
  // s5 and s4 become position plus screen offset and are added only to the results of the matrix
  // step. The matrix sees the corner offsets alone, so a rotation turns the quad about its
  // position and not about the screen origin.
  LH(80111728, v1, 10, s1);
  LUI(8011172C, v0, 0x801B);
  LH(80111730, v0, -0x33E4, v0);  // guest_gte_offset_x
  LH(80111734, a0, 12, s1);
  ADDU(80111738, s5, v0, v1);
  LUI(8011173C, v1, 0x801B);
  LH(80111740, v1, -0x33E2, v1);  // guest_gte_offset_y
  LHU(80111744, v0, 22, s1);
  NOP(80111748);
  ANDI(8011174C, v0, v0, 1);
  // The delay slot runs whether or not the branch is taken, so s4 gets its value on both paths.
  BEQ(80111750, v0, zero, 80111780, ADDU(80111754, s4, v1, a0));
// The words at sp + 56 to 68 hold v for vertices 0 to 3, those at sp + 40 to 52 hold u. With V =
// 32 and H = 16 the upper pair (0 and 1) gets 47 and the lower pair 32; unmirrored it is 32 and
// 47.
XL_BLOCK(80111758) // mirrored vertically
  LBU(80111758, v0, 9, s1);
  LH(8011175C, v1, 16, s1);
  NOP(80111760);
  ADDU(80111764, v0, v1, v0);
  ADDIU(80111768, v0, v0, -1);
  SW(8011176C, v0, 60, sp);
  SW(80111770, v0, 56, sp);
  LBU(80111774, v0, 9, s1);
  J(80111778, 801117A8, SW(8011177C, v0, 68, sp));
XL_BLOCK(80111780)
  LBU(80111780, v0, 9, s1);
  NOP(80111784);
  SW(80111788, v0, 60, sp);
  SW(8011178C, v0, 56, sp);
  LBU(80111790, v0, 9, s1);
  LH(80111794, v1, 16, s1);
  NOP(80111798);
  ADDU(8011179C, v0, v0, v1);
  ADDIU(801117A0, v0, v0, -1);
  SW(801117A4, v0, 68, sp);
// Both paths arrive with the lower v in v0, already stored for vertex 3; this store gives vertex 2
// the same value.
XL_BLOCK(801117A8)
  SW(801117A8, v0, 64, sp);
  LHU(801117AC, v0, 22, s1);
  NOP(801117B0);
  ANDI(801117B4, v0, v0, 2);
  BEQ(801117B8, v0, zero, 801117E8, NOP(801117BC));
// The u values pair up by side: vertices 0 and 2 share the left one, 1 and 3 the right one. With U
// = 10 and W = 16 the left side gets 25 and the right side 10.
XL_BLOCK(801117C0) // mirrored horizontally
  LBU(801117C0, v0, 8, s1);
  LH(801117C4, v1, 14, s1);
  NOP(801117C8);
  ADDU(801117CC, v0, v1, v0);
  ADDIU(801117D0, v0, v0, -1);
  SW(801117D4, v0, 48, sp);
  SW(801117D8, v0, 40, sp);
  LBU(801117DC, v0, 8, s1);
  J(801117E0, 80111810, SW(801117E4, v0, 52, sp));
XL_BLOCK(801117E8)
  LBU(801117E8, v0, 8, s1);
  NOP(801117EC);
  SW(801117F0, v0, 48, sp);
  SW(801117F4, v0, 40, sp);
  LBU(801117F8, v0, 8, s1);
  LH(801117FC, v1, 14, s1);
  NOP(80111800);
  ADDU(80111804, v0, v0, v1);
  ADDIU(80111808, v0, v0, -1);
  SW(8011180C, v0, 52, sp);
// The first store completes u for vertex 1 with the value both paths left in v0, so it has to stay
// ahead of the loads that reuse v0.
XL_BLOCK(80111810) // colour, CLUT and page, then vertex 0 from (cx, cy, 0)
  SW(80111810, v0, 44, sp);
  // The record keeps the command code in front of the colour, the packet behind it: record bytes
  // 0, 1, 2, 3 land at packet bytes 3, 0, 1, 2.
  LBU(80111814, v0, 0, s1);
  NOP(80111818);
  SB(8011181C, v0, 3, s2);
  LBU(80111820, v0, 1, s1);
  NOP(80111824);
  SB(80111828, v0, 0, s2);
  LBU(8011182C, v0, 2, s1);
  NOP(80111830);
  SB(80111834, v0, 1, s2);
  LBU(80111838, v0, 3, s1);
  NOP(8011183C);
  SB(80111840, v0, 2, s2);
  LHU(80111844, v0, 4, s1);
  MOVE(80111848, a0, s3);
  SH(8011184C, v0, 18, s2);
  LHU(80111850, v0, 6, s1);
  // The input vector is three half-words at sp + 16, and its z of 0 is written just once for all
  // four calls. The result is read back from sp + 24 (x) and sp + 28 (y).
  ADDIU(80111854, a1, sp, 16);
  SH(80111858, v0, 10, s2);
  LH(8011185C, v0, 18, s1);
  ADDIU(80111860, s0, sp, 24);
  SH(80111864, v0, 16, sp);
  LH(80111868, v0, 20, s1);
  MOVE(8011186C, a2, s0);
  SH(80111870, zero, 20, sp);
  JAL(80111874, 8010B9FC, SH(80111878, v0, 18, sp));
// Each result must be copied out before the next call, which writes to the same place. Going round
// the outline as 0, 1, 3, 2 means that each step rewrites only one coordinate of the input, so the
// sequence relies on the call leaving the vector at sp + 16 unchanged.
XL_BLOCK(8011187C) // vertex 0; vertex 1 from (cx + W, cy)
  LHU(8011187C, v0, 24, sp);
  NOP(80111880);
  // Only the low half of the result enters the sum and only 16 bits are stored, so a coordinate
  // out of range wraps instead of saturating.
  ADDU(80111884, v0, v0, s5);
  SH(80111888, v0, 4, s2);
  LHU(8011188C, v0, 28, sp);
  NOP(80111890);
  ADDU(80111894, v0, v0, s4);
  SH(80111898, v0, 6, s2);
  LBU(8011189C, v0, 40, sp);
  MOVE(801118A0, a0, s3);
  SB(801118A4, v0, 8, s2);
  LBU(801118A8, v0, 56, sp);
  ADDIU(801118AC, a1, sp, 16);
  SB(801118B0, v0, 9, s2);
  LH(801118B4, v0, 18, s1);
  LH(801118B8, v1, 14, s1);
  MOVE(801118BC, a2, s0);
  ADDU(801118C0, v0, v0, v1);
  JAL(801118C4, 8010B9FC, SH(801118C8, v0, 16, sp));
XL_BLOCK(801118CC) // vertex 1; vertex 3 from (cx + W, cy + H)
  LHU(801118CC, v0, 24, sp);
  NOP(801118D0);
  ADDU(801118D4, v0, v0, s5);
  SH(801118D8, v0, 12, s2);
  LHU(801118DC, v0, 28, sp);
  NOP(801118E0);
  ADDU(801118E4, v0, v0, s4);
  SH(801118E8, v0, 14, s2);
  // Just the low byte of the word is taken, so a texel beyond the page wraps: U = 250 with W = 16
  // gives 265, stored as 9.
  LBU(801118EC, v0, 44, sp);
  MOVE(801118F0, a0, s3);
  SB(801118F4, v0, 16, s2);
  LBU(801118F8, v0, 60, sp);
  ADDIU(801118FC, a1, sp, 16);
  SB(80111900, v0, 17, s2);
  LH(80111904, v0, 20, s1);
  LH(80111908, v1, 16, s1);
  MOVE(8011190C, a2, s0);
  ADDU(80111910, v0, v0, v1);
  JAL(80111914, 8010B9FC, SH(80111918, v0, 18, sp));
// The packet keeps its vertices in number order, not in the order of the calls: vertex 3 goes to
// bytes 28 to 33, and vertex 2 fills the gap at 20 to 25 last.
XL_BLOCK(8011191C) // vertex 3; vertex 2 from (cx, cy + H)
  LHU(8011191C, v0, 24, sp);
  NOP(80111920);
  ADDU(80111924, v0, v0, s5);
  SH(80111928, v0, 28, s2);
  LHU(8011192C, v0, 28, sp);
  NOP(80111930);
  ADDU(80111934, v0, v0, s4);
  SH(80111938, v0, 30, s2);
  LBU(8011193C, v0, 52, sp);
  MOVE(80111940, a0, s3);
  SB(80111944, v0, 32, s2);
  LBU(80111948, v0, 68, sp);
  ADDIU(8011194C, a1, sp, 16);
  SB(80111950, v0, 33, s2);
  LH(80111954, v0, 18, s1);
  MOVE(80111958, a2, s0);
  JAL(8011195C, 8010B9FC, SH(80111960, v0, 16, sp));
XL_BLOCK(80111964) // vertex 2
  LHU(80111964, v0, 24, sp);
  NOP(80111968);
  ADDU(8011196C, v0, v0, s5);
  SH(80111970, v0, 20, s2);
  LHU(80111974, v0, 28, sp);
  NOP(80111978);
  ADDU(8011197C, v0, v0, s4);
  SH(80111980, v0, 22, s2);
  LBU(80111984, v0, 48, sp);
  NOP(80111988);
  SB(8011198C, v0, 24, s2);
  LBU(80111990, v0, 64, sp);
  NOP(80111994);
  SB(80111998, v0, 25, s2);
  LW(8011199C, ra, 128, sp);
  LW(801119A0, s5, 124, sp);
  LW(801119A4, s4, 120, sp);
  LW(801119A8, s3, 116, sp);
  LW(801119AC, s2, 112, sp);
  LW(801119B0, s1, 108, sp);
  LW(801119B4, s0, 104, sp);
  JR(801119B8, ra, ADDIU(801119BC, sp, sp, 136));
XL_END

// The axis-aligned quad: corners at position + corner offset + screen offset and W, H further; texels
// U..U + W, V..V + H, clamped to 0..255.
XL_GAME_FN(801119C0, 19, (80111A0C, 10), (80111A34, 8), (80111A54, 7), (80111A70, 10), (80111A98, 8),
           (80111AB8, 5), (80111ACC, 4), (80111ADC, 1), (80111AE0, 4), (80111AF0, 1), (80111AF4, 5),
           (80111B08, 1), (80111B0C, 5), (80111B20, 1), (80111B24, 4), (80111B34, 61))
XL_BLOCK(801119C0)
  ADDIU(801119C0, sp, sp, -64);
  // Packet and record move to a3 and a2 because a0 and a1 are reused for the sums below. No call
  // is made from here on, so ra and these temporaries need no saving.
  MOVE(801119C4, a3, a0);
  MOVE(801119C8, a2, a1);
  LH(801119CC, v1, 10, a2);
  LH(801119D0, v0, 18, a2);
  LUI(801119D4, a1, 0x801B);
  LH(801119D8, a1, -0x33E4, a1);  // guest_gte_offset_x
  LH(801119DC, a0, 12, a2);
  // Without a matrix the corner offset can go straight into the base: t1 and a0 end up as the
  // screen x and y of the top left corner.
  ADDU(801119E0, v1, v0, v1);
  ADDU(801119E4, t1, v1, a1);
  LH(801119E8, v0, 20, a2);
  LUI(801119EC, v1, 0x801B);
  LH(801119F0, v1, -0x33E2, v1);  // guest_gte_offset_y
  ADDU(801119F4, a0, a0, v0);
  LHU(801119F8, v0, 22, a2);
  NOP(801119FC);
  ANDI(80111A00, v0, v0, 1);
  BEQ(80111A04, v0, zero, 80111A34, ADDU(80111A08, a0, a0, v1));
// The far edge lies one texel outside the range here. With V = 32 and H = 16 the edges are 47 and
// 31, unmirrored 32 and 48, so v changes by H over H pixels, one texel per pixel.
XL_BLOCK(80111A0C) // mirrored vertically
  LBU(80111A0C, v0, 9, a2);
  LH(80111A10, v1, 16, a2);
  NOP(80111A14);
  ADDU(80111A18, v0, v0, v1);
  ADDIU(80111A1C, v0, v0, -1);
  SW(80111A20, v0, 20, sp);
  SW(80111A24, v0, 16, sp);
  LBU(80111A28, v0, 9, a2);
  J(80111A2C, 80111A54, ADDIU(80111A30, v0, v0, -1));
XL_BLOCK(80111A34)
  LBU(80111A34, v0, 9, a2);
  NOP(80111A38);
  SW(80111A3C, v0, 20, sp);
  SW(80111A40, v0, 16, sp);
  LBU(80111A44, v0, 9, a2);
  LH(80111A48, v1, 16, a2);
  NOP(80111A4C);
  ADDU(80111A50, v0, v0, v1);
XL_BLOCK(80111A54)
  SW(80111A54, v0, 28, sp);
  SW(80111A58, v0, 24, sp);
  LHU(80111A5C, v0, 22, a2);
  NOP(80111A60);
  ANDI(80111A64, v0, v0, 2);
  BEQ(80111A68, v0, zero, 80111A98, NOP(80111A6C));
// With U = 0 and W = 16 the left edge is 15 and the right edge -1, a value the loop below has to
// catch.
XL_BLOCK(80111A70) // mirrored horizontally
  LBU(80111A70, v0, 8, a2);
  LH(80111A74, v1, 14, a2);
  NOP(80111A78);
  ADDU(80111A7C, v0, v0, v1);
  ADDIU(80111A80, v0, v0, -1);
  SW(80111A84, v0, 8, sp);
  SW(80111A88, v0, 0, sp);
  LBU(80111A8C, v0, 8, a2);
  J(80111A90, 80111AB8, ADDIU(80111A94, v0, v0, -1));
XL_BLOCK(80111A98)
  LBU(80111A98, v0, 8, a2);
  NOP(80111A9C);
  SW(80111AA0, v0, 8, sp);
  SW(80111AA4, v0, 0, sp);
  LBU(80111AA8, v0, 8, a2);
  LH(80111AAC, v1, 14, a2);
  NOP(80111AB0);
  ADDU(80111AB4, v0, v0, v1);
// The four u words start at sp and the four v words at sp + 16, so with v1 at sp + 4 * vertex the
// offsets 0 and 16 reach both coordinates of one vertex.
XL_BLOCK(80111AB8)
  SW(80111AB8, v0, 12, sp);
  SW(80111ABC, v0, 4, sp);
  MOVE(80111AC0, a1, zero);
  LI(80111AC4, t0, 255);
  MOVE(80111AC8, v1, sp);
// The packet has one byte per coordinate. Unclamped, an edge of 256 would be stored as 0 and an
// edge of -1 as 255, and the quad would sweep across nearly the whole page. U = 240 with W = 16
// thus ends at 255.
XL_BLOCK(80111ACC) // clamp u and v of one vertex to 0..255
  LW(80111ACC, v0, 0, v1);
  NOP(80111AD0);
  BGEZ(80111AD4, v0, 80111AE0, NOP(80111AD8));
XL_BLOCK(80111ADC)
  SW(80111ADC, zero, 0, v1);
XL_BLOCK(80111AE0)
  LW(80111AE0, v0, 16, v1);
  NOP(80111AE4);
  BGEZ(80111AE8, v0, 80111AF4, NOP(80111AEC));
XL_BLOCK(80111AF0)
  SW(80111AF0, zero, 16, v1);
XL_BLOCK(80111AF4)
  LW(80111AF4, v0, 0, v1);
  NOP(80111AF8);
  SLTI(80111AFC, v0, v0, 256);
  BNE(80111B00, v0, zero, 80111B0C, NOP(80111B04));
XL_BLOCK(80111B08)
  SW(80111B08, t0, 0, v1);
XL_BLOCK(80111B0C)
  LW(80111B0C, v0, 16, v1);
  NOP(80111B10);
  SLTI(80111B14, v0, v0, 256);
  BNE(80111B18, v0, zero, 80111B24, NOP(80111B1C));
XL_BLOCK(80111B20)
  SW(80111B20, t0, 16, v1);
XL_BLOCK(80111B24)
  ADDIU(80111B24, a1, a1, 1);
  // The counter is raised before the test, which gives four turns. The pointer step in the delay
  // slot also runs on the last turn, but v1 is not read again.
  SLTI(80111B28, v0, a1, 4);
  BNE(80111B2C, v0, zero, 80111ACC, ADDIU(80111B30, v1, v1, 4));
XL_BLOCK(80111B34) // the packet
  LBU(80111B34, v0, 0, a2);
  NOP(80111B38);
  SB(80111B3C, v0, 3, a3);
  LBU(80111B40, v0, 1, a2);
  NOP(80111B44);
  SB(80111B48, v0, 0, a3);
  LBU(80111B4C, v0, 2, a2);
  NOP(80111B50);
  SB(80111B54, v0, 1, a3);
  LBU(80111B58, v0, 3, a2);
  NOP(80111B5C);
  SB(80111B60, v0, 2, a3);
  LHU(80111B64, v0, 4, a2);
  NOP(80111B68);
  SH(80111B6C, v0, 18, a3);
  LHU(80111B70, v0, 6, a2);
  SH(80111B74, t1, 4, a3);
  SH(80111B78, a0, 6, a3);
  SH(80111B7C, v0, 10, a3);
  LBU(80111B80, v0, 0, sp);
  NOP(80111B84);
  SB(80111B88, v0, 8, a3);
  LBU(80111B8C, v0, 16, sp);
  NOP(80111B90);
  SB(80111B94, v0, 9, a3);
  LHU(80111B98, v0, 14, a2);
  SH(80111B9C, a0, 14, a3);
  // W is added to the finished screen x, so the quad is exactly W wide: a left edge of 100 with W
  // = 16 puts vertices 1 and 3 at 116.
  ADDU(80111BA0, v0, t1, v0);
  SH(80111BA4, v0, 12, a3);
  LBU(80111BA8, v0, 4, sp);
  NOP(80111BAC);
  SB(80111BB0, v0, 16, a3);
  LBU(80111BB4, v0, 20, sp);
  // Vertex 2 shares the left edge with vertex 0, so t1 is stored as it is and only its y needs H
  // added.
  SH(80111BB8, t1, 20, a3);
  SB(80111BBC, v0, 17, a3);
  LHU(80111BC0, v0, 16, a2);
  NOP(80111BC4);
  ADDU(80111BC8, v0, a0, v0);
  SH(80111BCC, v0, 22, a3);
  LBU(80111BD0, v0, 8, sp);
  NOP(80111BD4);
  SB(80111BD8, v0, 24, a3);
  LBU(80111BDC, v0, 24, sp);
  NOP(80111BE0);
  SB(80111BE4, v0, 25, a3);
  LHU(80111BE8, v0, 14, a2);
  NOP(80111BEC);
  ADDU(80111BF0, v0, t1, v0);
  SH(80111BF4, v0, 28, a3);
  LHU(80111BF8, v0, 16, a2);
  NOP(80111BFC);
  ADDU(80111C00, v0, a0, v0);
  SH(80111C04, v0, 30, a3);
  LBU(80111C08, v0, 12, sp);
  NOP(80111C0C);
  SB(80111C10, v0, 32, a3);
  LBU(80111C14, v0, 28, sp);
  NOP(80111C18);
  SB(80111C1C, v0, 33, a3);
  JR(80111C20, ra, ADDIU(80111C24, sp, sp, 64));
XL_END

