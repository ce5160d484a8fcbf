// Row 0: lit flat triangles, one normal and one colour each; near ones are
// handed to the subdivision library, the rest linked by their farthest vertex.
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/kit/xl_kit.h"

// Walks an array of 16-byte face records, transforms each face's three vertices on the GTE and
// builds a 20-byte flat triangle packet at a3. Faces turned away or wholly outside the window are
// dropped. The others are lit from their single normal, then either passed to 8010CBAC or put at
// the head of an ordering-table list chosen by depth. a3 is the running packet pointer: a dropped
// face leaves it unchanged, so the next face overwrites what was written there, and its final
// value is returned in v0.
XL_GAME_FN(800EA6D4, 40, (800EA774, 1), (800EA778, 25), (800EA7DC, 9), (800EA800, 2), (800EA808, 1), (800EA80C, 5),
           (800EA820, 2), (800EA828, 2), (800EA830, 1), (800EA834, 1), (800EA838, 3), (800EA844, 2), (800EA84C, 6),
           (800EA864, 2), (800EA86C, 1), (800EA870, 5), (800EA884, 2), (800EA88C, 2), (800EA894, 1), (800EA898, 1),
           (800EA89C, 3), (800EA8A8, 2), (800EA8B0, 6), (800EA8C8, 2), (800EA8D0, 2), (800EA8D8, 2), (800EA8E0, 21),
           (800EA934, 6), (800EA94C, 2), (800EA954, 5), (800EA968, 1), (800EA96C, 5), (800EA980, 22), (800EA9D8, 2),
           (800EA9E0, 16), (800EAA20, 5), (800EAA34, 13))
XL_BLOCK(800EA6D4) // the frame, the preset colour, the window, the screen size and the threshold copies
  ADDIU(800EA6D4, sp, sp, -88);
  SW(800EA6D8, fp, 80, sp);
  SW(800EA6DC, s3, 60, sp);
  SW(800EA6E0, s2, 56, sp);
  SW(800EA6E4, s4, 64, sp);
  SW(800EA6E8, s7, 76, sp);
  SW(800EA6EC, ra, 84, sp);
  SW(800EA6F0, s6, 72, sp);
  SW(800EA6F4, s5, 68, sp);
  SW(800EA6F8, s1, 52, sp);
  SW(800EA6FC, s0, 48, sp);
  // a2 brings in the base of the normals but serves as a work register inside the loop, so the
  // base is kept in the caller's argument slot (88 + 8) and reloaded for each face that gets lit.
  SW(800EA700, a2, 96, sp);
  LW(800EA704, fp, 104, sp);
  MOVE(800EA708, s3, a0);
  MOVE(800EA70C, s2, a1);
  LUI(800EA710, s4, 0x1F80);
  LW(800EA714, s7, 112, sp);
  LUI(800EA718, v0, 0x2080);
  ORI(800EA71C, v0, v0, 0x8080);
  MTC2(800EA720, v0, RGBC);
  LUI(800EA724, v0, 0x8014);
  LW(800EA728, s6, -0x47A0, v0);
  LUI(800EA72C, v0, 0x8014);
  LW(800EA730, s5, -0x4770, v0);
  LI(800EA734, v0, 320);
  SW(800EA738, v0, 4, s4);
  LI(800EA73C, v0, 240);
  SW(800EA740, v0, 8, s4);
  LUI(800EA744, v0, 0x8014);
  LW(800EA748, v0, -0x45EC, v0);
  LUI(800EA74C, v1, 0x8014);
  LW(800EA750, v1, -0x45E8, v1);
  LUI(800EA754, a1, 0x8014);
  LW(800EA758, a1, -0x4594, a1);
  SW(800EA75C, v0, 32, sp);
  SW(800EA760, v1, 36, sp);
  SW(800EA764, a1, 40, sp);
  MOVE(800EA768, s1, zero);
  // The loop tests its count only at the bottom, so a count of zero or less has to leave here; v0
  // then returns the packet pointer as it came in.
  BLEZ(800EA76C, fp, 800EAA34, NOP(800EA770));
XL_BLOCK(800EA774)
  ADDIU(800EA774, s0, a0, 14);
// s0 points 14 bytes into the record, so offsets -4, -2 and 0 read the vertex indices at +10, +12
// and +14. Vertices are 8 bytes apart: index 5 reads from s2 + 40.
XL_BLOCK(800EA778) // loop head: RTPT of the three vertices, NCLIP
  LHU(800EA778, v0, -4, s0);
  LHU(800EA77C, v1, -2, s0);
  LHU(800EA780, a0, 0, s0);
  SLL(800EA784, v0, v0, 3);
  ADDU(800EA788, v0, v0, s2);
  SLL(800EA78C, v1, v1, 3);
  ADDU(800EA790, v1, v1, s2);
  SLL(800EA794, a0, a0, 3);
  ADDU(800EA798, a0, a0, s2);
  LWC2(800EA79C, VXY0, 0, v0);
  LWC2(800EA7A0, VZ0, 4, v0);
  LWC2(800EA7A4, VXY1, 0, v1);
  LWC2(800EA7A8, VZ1, 4, v1);
  LWC2(800EA7AC, VXY2, 0, a0);
  LWC2(800EA7B0, VZ2, 4, a0);
  NOP(800EA7B4);
  COP2(800EA7B8, RTPT, 0x280030);
  NOP(800EA7BC);
  NOP(800EA7C0);
  COP2(800EA7C4, NCLIP, 0x1400006);
  NOP(800EA7C8);
  MFC2(800EA7CC, v0, MAC0);
  NOP(800EA7D0);
  // A signed area of zero is dropped too, so edge-on faces never reach the lighting.
  BLEZ(800EA7D4, v0, 800EAA20, NOP(800EA7D8));
XL_BLOCK(800EA7DC) // the screen points into the packet; X0 against X1
  SWC2(800EA7DC, SXY0, 8, a3);
  SWC2(800EA7E0, SXY1, 12, a3);
  SWC2(800EA7E4, SXY2, 16, a3);
  // Reading the points back from the packet gives each X as a sign-extended half-word; Y lies two
  // bytes higher.
  LH(800EA7E8, v0, 8, a3);
  LH(800EA7EC, v1, 12, a3);
  MOVE(800EA7F0, a1, v0);
  SLT(800EA7F4, t0, v1, v0);
  // The delay slot runs on both paths, so the minimum is X0 unless the next block replaces it with
  // X1.
  BEQ(800EA7F8, t0, zero, 800EA808, MOVE(800EA7FC, a0, v0));
XL_BLOCK(800EA800) // X1 < X0: the minimum is X1
  B(800EA800, 800EA80C, MOVE(800EA804, a0, v1));
XL_BLOCK(800EA808) // otherwise the maximum is X1
  MOVE(800EA808, a1, v1);
XL_BLOCK(800EA80C) // X2 against the maximum
  LH(800EA80C, a2, 16, a3);
  NOP(800EA810);
  SLT(800EA814, t0, a1, a2);
  BEQ(800EA818, t0, zero, 800EA828, SLT(800EA81C, t1, a2, a0));
XL_BLOCK(800EA820) // a new maximum is no new minimum
  B(800EA820, 800EA834, MOVE(800EA824, a1, a2));
XL_BLOCK(800EA828) // X2 against the minimum
  BEQ(800EA828, t1, zero, 800EA834, SUBU(800EA82C, t2, zero, s6));
XL_BLOCK(800EA830)
  MOVE(800EA830, a0, a2);
XL_BLOCK(800EA834)
  SUBU(800EA834, t2, zero, s6);
// The window runs from -s6 to s6 and both comparisons are strict, so a face that just touches an
// edge is kept. With s6 = 160, X values 150, 170 and 200 pass because the minimum is 150; 161, 170
// and 200 are dropped.
XL_BLOCK(800EA838) // wholly left, then wholly right of the window
  SLT(800EA838, t0, a1, t2);
  BNE(800EA83C, t0, zero, 800EAA20, SLT(800EA840, t1, s6, a0));
XL_BLOCK(800EA844)
  BNE(800EA844, t1, zero, 800EAA20, NOP(800EA848));
XL_BLOCK(800EA84C) // the same on Y
  LH(800EA84C, v0, 10, a3);
  LH(800EA850, v1, 14, a3);
  MOVE(800EA854, a1, v0);
  SLT(800EA858, t0, v1, v0);
  BEQ(800EA85C, t0, zero, 800EA86C, MOVE(800EA860, a0, v0));
XL_BLOCK(800EA864)
  B(800EA864, 800EA870, MOVE(800EA868, a0, v1));
XL_BLOCK(800EA86C)
  MOVE(800EA86C, a1, v1);
XL_BLOCK(800EA870)
  LH(800EA870, a2, 18, a3);
  NOP(800EA874);
  SLT(800EA878, t0, a1, a2);
  BEQ(800EA87C, t0, zero, 800EA88C, SLT(800EA880, t1, a2, a0));
XL_BLOCK(800EA884)
  B(800EA884, 800EA898, MOVE(800EA888, a1, a2));
XL_BLOCK(800EA88C)
  BEQ(800EA88C, t1, zero, 800EA898, SUBU(800EA890, t2, zero, s5));
XL_BLOCK(800EA894)
  MOVE(800EA894, a0, a2);
XL_BLOCK(800EA898)
  SUBU(800EA898, t2, zero, s5);
XL_BLOCK(800EA89C)
  SLT(800EA89C, t0, a1, t2);
  BNE(800EA8A0, t0, zero, 800EAA20, SLT(800EA8A4, t1, s5, a0));
XL_BLOCK(800EA8A8)
  BNE(800EA8A8, t1, zero, 800EAA20, NOP(800EA8AC));
XL_BLOCK(800EA8B0) // depth: the largest of SZ1-SZ3, over 4
  MFC2(800EA8B0, t0, SZ1);
  MFC2(800EA8B4, v0, SZ2);
  MFC2(800EA8B8, v1, SZ3);
  SLT(800EA8BC, t1, t0, v0);
  BEQ(800EA8C0, t1, zero, 800EA8D0, SLT(800EA8C4, t2, t0, v1));
XL_BLOCK(800EA8C8)
  MOVE(800EA8C8, t0, v0);
  // t0 has just changed, so the comparison with SZ3 from the delay slot no longer holds and is
  // made again. Depths 400, 800 and 600 give t0 = 800 and t2 = 0, and the result is 200.
  SLT(800EA8CC, t2, t0, v1);
XL_BLOCK(800EA8D0)
  BEQ(800EA8D0, t2, zero, 800EA8E0, SRA(800EA8D4, t0, t0, 2));
XL_BLOCK(800EA8D8)
  B(800EA8D8, 800EA8E0, SRA(800EA8DC, t0, v1, 2));
XL_BLOCK(800EA8E0) // NCCS of the record colour on the face normal; the code byte; the game state
  LWC2(800EA8E0, RGBC, 4, s3);
  LHU(800EA8E4, v0, -6, s0);
  LW(800EA8E8, v1, 96, sp);
  SLL(800EA8EC, v0, v0, 3);
  ADDU(800EA8F0, v0, v0, v1);
  // The normal takes the place of vertex 0 in the GTE, so this load must come after RTPT.
  LWC2(800EA8F4, VXY0, 0, v0);
  LWC2(800EA8F8, VZ0, 4, v0);
  NOP(800EA8FC);
  COP2(800EA900, NCCS, 0x108041B);
  LBU(800EA904, v1, -11, s0);
  NOP(800EA908);
  NOP(800EA90C);
  NOP(800EA910);
  SWC2(800EA914, RGB2, 4, a3);
  // The RGB2 store fills all four bytes at +4, so the code byte from record offset +3 must be
  // written after it or it would be lost.
  SB(800EA918, v1, 7, a3);
  LUI(800EA91C, v0, 0x8014);
  LH(800EA920, v0, -0x45B6, v0);
  LI(800EA924, v1, 12);
  LW(800EA928, a0, 40, sp);
  BNE(800EA92C, v0, v1, 800EA954, NOP(800EA930));
XL_BLOCK(800EA934) // game state 12: objects 6..13 stay opaque
  LUI(800EA934, v0, 0x8014);
  LW(800EA938, v0, -0x45D8, v0);
  NOP(800EA93C);
  SLTI(800EA940, v1, v0, 6);
  // Values 5 and 14 both go on to the depth test below; 6 and 13 skip it and keep the record's own
  // code byte.
  BNE(800EA944, v1, zero, 800EA954, SLTI(800EA948, v1, v0, 14));
XL_BLOCK(800EA94C)
  BNE(800EA94C, v1, zero, 800EA96C, NOP(800EA950));
XL_BLOCK(800EA954) // near: the translucent code
  LI(800EA954, v1, 0x22);
  SLT(800EA958, v0, t0, a0);
  NOP(800EA95C);
  BEQ(800EA960, v0, zero, 800EA96C, NOP(800EA964));
XL_BLOCK(800EA968)
  SB(800EA968, v1, 7, a3);
XL_BLOCK(800EA96C) // nearer than the subdivision depth?
  LW(800EA96C, v0, 32, sp);
  NOP(800EA970);
  SLT(800EA974, v0, t0, v0);
  BEQ(800EA978, v0, zero, 800EA9E0, NOP(800EA97C));
// The returned v0 becomes the new a3, so the callee decides how far the packet buffer advances and
// the 20-byte step of the link path is not taken. The entry is the table base plus (depth >>
// shift) * 4: depth 200 with shift 2 selects entry 50, at byte 200.
XL_BLOCK(800EA980) // the subdivision call: vertices, colour word, packet, entry, scratch
  LW(800EA980, t1, 36, sp);
  LI(800EA984, v1, 1);
  SW(800EA988, v1, 0, s4);
  LHU(800EA98C, a0, -4, s0);
  LHU(800EA990, a1, -2, s0);
  LHU(800EA994, a2, 0, s0);
  LW(800EA998, v0, 712, gp);
  LW(800EA99C, v1, 4, s7);
  SW(800EA9A0, a3, 16, sp);
  SRAV(800EA9A4, v0, t0, v0);
  SLL(800EA9A8, v0, v0, 2);
  ADDU(800EA9AC, v0, v1, v0);
  SLL(800EA9B0, a0, a0, 3);
  ADDU(800EA9B4, a0, a0, s2);
  SLL(800EA9B8, a1, a1, 3);
  ADDU(800EA9BC, a1, a1, s2);
  SLL(800EA9C0, a2, a2, 3);
  ADDU(800EA9C4, a2, a2, s2);
  ADDIU(800EA9C8, a3, a3, 4);
  SW(800EA9CC, s4, 24, sp);
  JAL(800EA9D0, 8010CBAC, SW(800EA9D4, v0, 20, sp));
XL_BLOCK(800EA9D8)
  B(800EA9D8, 800EAA20, MOVE(800EA9DC, a3, v0));
// The old entry must be read before it is overwritten, or the packets already in that list would
// be cut off. The top byte 04 counts the words after the tag. With the entry at 0x00100000 and the
// packet at 0x80100020, the tag becomes 0x04100000 and the entry 0x00100020.
XL_BLOCK(800EA9E0) // the link: the tag takes the entry's list, the entry the packet
  LUI(800EA9E0, v0, 0x8014);
  LW(800EA9E4, v0, -0x457C, v0);
  LW(800EA9E8, v1, 4, s7);
  LUI(800EA9EC, a0, 0x00FF);
  SRAV(800EA9F0, v0, t0, v0);
  SLL(800EA9F4, v0, v0, 2);
  ADDU(800EA9F8, v0, v1, v0);
  LW(800EA9FC, v1, 0, v0);
  ORI(800EAA00, a0, a0, 0xFFFF);
  AND(800EAA04, v1, v1, a0);
  LUI(800EAA08, a1, 0x0400);
  OR(800EAA0C, v1, v1, a1);
  SW(800EAA10, v1, 0, a3);
  AND(800EAA14, a1, a3, a0);
  SW(800EAA18, a1, 0, v0);
  ADDIU(800EAA1C, a3, a3, 20);
XL_BLOCK(800EAA20) // loop tail
  ADDIU(800EAA20, s1, s1, 1);
  ADDIU(800EAA24, s0, s0, 16);
  SLT(800EAA28, v0, s1, fp);
  // s3 and s0 address the same record, so both must advance by its 16 bytes, for dropped faces as
  // well.
  BNE(800EAA2C, v0, zero, 800EA778, ADDIU(800EAA30, s3, s3, 16));
XL_BLOCK(800EAA34) // exit
  LW(800EAA34, ra, 84, sp);
  LW(800EAA38, fp, 80, sp);
  LW(800EAA3C, s7, 76, sp);
  LW(800EAA40, s6, 72, sp);
  LW(800EAA44, s5, 68, sp);
  LW(800EAA48, s4, 64, sp);
  LW(800EAA4C, s3, 60, sp);
  LW(800EAA50, s2, 56, sp);
  LW(800EAA54, s1, 52, sp);
  LW(800EAA58, s0, 48, sp);
  MOVE(800EAA5C, v0, a3);
  JR(800EAA60, ra, ADDIU(800EAA64, sp, sp, 88));
XL_END
