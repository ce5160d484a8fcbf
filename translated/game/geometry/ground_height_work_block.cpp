// The ground-height lookup that keeps its working values in guest globals.
#include "translated/kit/xl_kit.h"

// The same lookup with every working value in the work block at 0x8013BBB8
// (s7: column and row words, cell, count, first, the offsets from A, the
// result, the cell, list and triangle addresses, the copies from +48) and
// the matrices' block at 0x80184728 (fp: diagonal, E +16, D +48, product
// +80). Returns the result word and publishes no attribute bytes.
// Frame: 56 bytes, s0-s7 +16.., fp +48, ra +52.
XL_GAME_FN(800F0FC0, 34, (800F1048, 5), (800F105C, 1), (800F1060, 3), (800F106C, 2), (800F1074, 1),
          (800F1078, 7), (800F1094, 7), (800F10B0, 5), (800F10C4, 1), (800F10C8, 3), (800F10D4, 2),
          (800F10DC, 1), (800F10E0, 7), (800F10FC, 26), (800F1164, 2), (800F116C, 21), (800F11C0, 1),
          (800F11C4, 3), (800F11D0, 2), (800F11D8, 1), (800F11DC, 16), (800F121C, 3), (800F1228, 103),
          (800F13C4, 7), (800F13E0, 2), (800F13E8, 2), (800F13F0, 4), (800F1400, 18))
XL_BLOCK(800F0FC0)
  ADDIU(800F0FC0, sp, sp, -56);
  // s7 and fp serve as base pointers to the two global blocks, so they are saved along with the
  // other registers that must survive the matrix call.
  SW(800F0FC4, s0, 16, sp);
  SW(800F0FC8, s1, 20, sp);
  SW(800F0FCC, s2, 24, sp);
  SW(800F0FD0, s3, 28, sp);
  SW(800F0FD4, s4, 32, sp);
  SW(800F0FD8, s5, 36, sp);
  SW(800F0FDC, s6, 40, sp);
  SW(800F0FE0, s7, 44, sp);
  SW(800F0FE4, fp, 48, sp);
  SW(800F0FE8, ra, 52, sp);
  MOVE(800F0FEC, s0, a0);
  MOVE(800F0FF0, s1, a1);
  MOVE(800F0FF4, s2, a2);
  LUI(800F0FF8, s7, 0x8014);
  // 0x80140000 - 0x4448 gives 0x8013BBB8. The address is fixed, so each call overwrites what the
  // previous one left there.
  ADDIU(800F0FFC, s7, s7, -0x4448); // the work block
  LUI(800F1000, fp, 0x8018);
  ADDIU(800F1004, fp, fp, 0x4728); // diagonal, E, D, product
  SW(800F1008, zero, 0, s2);
  // Zeroed first because the exit loads its return value from this word: an outside position or a
  // miss then returns 0 without writing it again.
  SW(800F100C, zero, 28, s7); // the result word
  LUI(800F1010, s3, 0x8018);
  ADDIU(800F1014, s3, s3, -0x06F0); // the grid header
  LW(800F1018, v0, 0, s0);
  LH(800F101C, v1, 6, s3);
  NOP(800F1020);
  NOP(800F1024);
  NOP(800F1028);
  NOP(800F102C);
  NOP(800F1030);
  NOP(800F1034);
  ADDU(800F1038, v0, v0, v1);
  // This word has two meanings over time. If gx is negative the lookup leaves with gx itself still
  // stored here, not a column.
  SW(800F103C, v0, 0, s7); // gx, then the column
  // Testing the sign before dividing keeps small negative offsets out of column 0, where
  // truncation would put them: with size 100, -20 doubled is -40, and -40 / 100 is 0.
  BLTZ(800F1040, v0, 800F121C, SLL(800F1044, v0, v0, 1));
XL_BLOCK(800F1048)
  LH(800F1048, v1, 4, s3);
  NOP(800F104C);
  DIV(800F1050, v0, v1);
  BNE(800F1054, v1, zero, 800F1060, NOP(800F1058));
XL_BLOCK(800F105C)
  STEP(800F105C, 7);
XL_BLOCK(800F1060)
  LI(800F1060, at, -1);
  // The compare uses at = -1; the delay slot then replaces it with 0x80000000 for the overflow
  // test on the doubled dividend.
  BNE(800F1064, v1, at, 800F1078, LUI(800F1068, at, 0x8000));
XL_BLOCK(800F106C)
  BNE(800F106C, v0, at, 800F1078, NOP(800F1070));
XL_BLOCK(800F1074)
  STEP(800F1074, 6);
XL_BLOCK(800F1078)
  MFLO(800F1078, v0);
  // Stored before the range check, so a column past the grid's last one remains readable after an
  // outside exit.
  SW(800F107C, v0, 0, s7);
  LH(800F1080, v1, 0, s3);
  NOP(800F1084);
  SLT(800F1088, v1, v0, v1);
  BEQ(800F108C, v1, zero, 800F121C, NOP(800F1090));
XL_BLOCK(800F1094)
  LH(800F1094, v0, 8, s3);
  LW(800F1098, v1, 8, s0);
  NOP(800F109C);
  SUBU(800F10A0, v0, v0, v1);
  // First write of the row word in this call. When the column test fails, the word still holds the
  // value from before the call.
  SW(800F10A4, v0, 4, s7); // gz, then the row
  BLTZ(800F10A8, v0, 800F121C, SLL(800F10AC, v0, v0, 1));
XL_BLOCK(800F10B0)
  LH(800F10B0, v1, 4, s3);
  NOP(800F10B4);
  DIV(800F10B8, v0, v1);
  BNE(800F10BC, v1, zero, 800F10C8, NOP(800F10C0));
XL_BLOCK(800F10C4)
  STEP(800F10C4, 7);
XL_BLOCK(800F10C8)
  LI(800F10C8, at, -1);
  BNE(800F10CC, v1, at, 800F10E0, LUI(800F10D0, at, 0x8000));
XL_BLOCK(800F10D4)
  BNE(800F10D4, v0, at, 800F10E0, NOP(800F10D8));
XL_BLOCK(800F10DC)
  STEP(800F10DC, 6);
XL_BLOCK(800F10E0)
  MFLO(800F10E0, v0);
  // As with the column, the row is stored ahead of its limit check.
  SW(800F10E4, v0, 4, s7);
  LH(800F10E8, v1, 2, s3);
  NOP(800F10EC);
  SLT(800F10F0, v1, v0, v1);
  BEQ(800F10F4, v1, zero, 800F121C, NOP(800F10F8));
// The index is column + row * columns: with 20 columns, row 3 and column 7 give cell 67, and its
// record lies 268 bytes into the cell table.
XL_BLOCK(800F10FC) // the cell, its record, first, count and list pointer
  LW(800F10FC, v0, 4, s7);
  LH(800F1100, v1, 0, s3);
  NOP(800F1104);
  MULT(800F1108, v0, v1);
  LW(800F110C, a0, 0, s7);
  MFLO(800F1110, v0);
  ADDU(800F1114, v0, a0, v0);
  SW(800F1118, v0, 8, s7);
  LUI(800F111C, v1, 0x8014);
  LW(800F1120, v1, -0x44FC, v1);
  NOP(800F1124);
  SLL(800F1128, a0, v0, 2);
  ADDU(800F112C, v1, v1, a0);
  SW(800F1130, v1, 32, s7);
  LH(800F1134, a0, 0, v1);
  LH(800F1138, a1, 2, v1);
  // The first index and the count are widened to words here. The index is then doubled for
  // half-word list entries, so a first index of 40 starts 80 bytes into the list table.
  SW(800F113C, a0, 16, s7);
  SW(800F1140, a1, 12, s7);
  LUI(800F1144, v1, 0x8014);
  LW(800F1148, v1, -0x44F8, v1);
  NOP(800F114C);
  SLL(800F1150, a0, a0, 1);
  ADDU(800F1154, s5, v1, a0);
  SW(800F1158, s5, 36, s7);
  // s4 gets the count in the delay slot and is the copy that counts down; the word at +12 keeps
  // the total. An empty cell exits with the result and the outside flag both 0.
  BLEZ(800F115C, a1, 800F1400, MOVE(800F1160, s4, a1));
XL_BLOCK(800F1164)
  J(800F1164, 800F1228, NOP(800F1168));
// Reached on the first triangle that passes. The height comes from that triangle's plane, using
// the vertex A and normal copies in the work block.
XL_BLOCK(800F116C) // the height into the result word
  LW(800F116C, v0, 0, s0);
  LH(800F1170, v1, 48, s7);
  LW(800F1174, a0, 8, s0);
  LH(800F1178, a1, 52, s7);
  SUBU(800F117C, v0, v0, v1);
  SUBU(800F1180, a0, a0, a1);
  // The x and z offsets from A are kept at +20 and +24, and nothing else writes these words, so
  // after a miss they are left from before the call.
  SW(800F1184, v0, 20, s7);
  SW(800F1188, a0, 24, s7);
  LH(800F118C, v1, 72, s7);
  LH(800F1190, a1, 76, s7);
  MULT(800F1194, v1, v0);
  MFLO(800F1198, v0);
  NOP(800F119C);
  NOP(800F11A0);
  MULT(800F11A4, a1, a0);
  MFLO(800F11A8, a0);
  LH(800F11AC, a1, 74, s7);
  ADDU(800F11B0, v0, v0, a0);
  // The quotient truncates toward zero, not down: -7000 / 4000 gives -1, so the height becomes A.y
  // + 1.
  DIV(800F11B4, v0, a1);
  BNE(800F11B8, a1, zero, 800F11C4, NOP(800F11BC));
XL_BLOCK(800F11C0)
  STEP(800F11C0, 7);
XL_BLOCK(800F11C4)
  LI(800F11C4, at, -1);
  BNE(800F11C8, a1, at, 800F11DC, LUI(800F11CC, at, 0x8000));
XL_BLOCK(800F11D0)
  BNE(800F11D0, v0, at, 800F11DC, NOP(800F11D4));
XL_BLOCK(800F11D8)
  STEP(800F11D8, 6);
XL_BLOCK(800F11DC)
  MFLO(800F11DC, v0);
  LH(800F11E0, v1, 50, s7);
  NOP(800F11E4);
  SUBU(800F11E8, v0, v1, v0);
  // Writing the word is what returns the height, since the exit reloads v0 from it.
  SW(800F11EC, v0, 28, s7);
  // Each component widens from a signed half-word to a word of the caller's three-word buffer,
  // which is written on a hit and on no other path.
  LH(800F11F0, v1, 72, s7); // the normal out
  NOP(800F11F4);
  SW(800F11F8, v1, 0, s1);
  LH(800F11FC, v1, 74, s7);
  NOP(800F1200);
  SW(800F1204, v1, 4, s1);
  LH(800F1208, v1, 76, s7);
  NOP(800F120C);
  SW(800F1210, v1, 8, s1);
  J(800F1214, 800F1400, NOP(800F1218));
// The flag is set in the jump's delay slot. v0 holds 1 at this point, but the exit replaces it
// with the zeroed result word.
XL_BLOCK(800F121C)
  LI(800F121C, v0, 1);
  J(800F1220, 800F1400, SW(800F1224, v0, 0, s2));
// Every pass overwrites the same copies, so after a hit they describe the hit triangle and after a
// full miss the last one tested.
XL_BLOCK(800F1228) // the triangle, its vertices and normal, copied into the work block
  LH(800F1228, v0, 0, s5);
  LUI(800F122C, v1, 0x8014);
  LW(800F1230, v1, -0x47E4, v1);
  NOP(800F1234);
  SLL(800F1238, v0, v0, 4);
  ADDU(800F123C, s6, v1, v0);
  SW(800F1240, s6, 40, s7);
  LUI(800F1244, a3, 0x8014);
  LW(800F1248, a3, -0x47C8, a3);
  NOP(800F124C);
  LHU(800F1250, v0, 10, s6);
  NOP(800F1254);
  SLL(800F1258, v0, v0, 3);
  ADDU(800F125C, v0, a3, v0);
  // Unaligned load and store pairs move all 8 bytes of a record, so the half-word after z is
  // copied too.
  LWL(800F1260, t0, 3, v0);
  LWR(800F1264, t0, 0, v0);
  LWL(800F1268, t1, 7, v0);
  LWR(800F126C, t1, 4, v0);
  SWL(800F1270, t0, 51, s7);
  SWR(800F1274, t0, 48, s7);
  SWL(800F1278, t1, 55, s7);
  SWR(800F127C, t1, 52, s7);
  LHU(800F1280, v0, 12, s6);
  NOP(800F1284);
  SLL(800F1288, v0, v0, 3);
  ADDU(800F128C, v0, a3, v0);
  LWL(800F1290, t0, 3, v0);
  LWR(800F1294, t0, 0, v0);
  LWL(800F1298, t1, 7, v0);
  LWR(800F129C, t1, 4, v0);
  SWL(800F12A0, t0, 59, s7);
  SWR(800F12A4, t0, 56, s7);
  SWL(800F12A8, t1, 63, s7);
  SWR(800F12AC, t1, 60, s7);
  LHU(800F12B0, v0, 14, s6);
  NOP(800F12B4);
  SLL(800F12B8, v0, v0, 3);
  ADDU(800F12BC, v0, a3, v0);
  LWL(800F12C0, t0, 3, v0);
  LWR(800F12C4, t0, 0, v0);
  LWL(800F12C8, t1, 7, v0);
  LWR(800F12CC, t1, 4, v0);
  SWL(800F12D0, t0, 67, s7);
  SWR(800F12D4, t0, 64, s7);
  SWL(800F12D8, t1, 71, s7);
  SWR(800F12DC, t1, 68, s7);
  LUI(800F12E0, a3, 0x8014);
  LW(800F12E4, a3, -0x47D8, a3);
  NOP(800F12E8);
  LHU(800F12EC, v0, 8, s6);
  NOP(800F12F0);
  SLL(800F12F4, v0, v0, 3);
  ADDU(800F12F8, v0, a3, v0);
  LWL(800F12FC, t0, 3, v0);
  LWR(800F1300, t0, 0, v0);
  LWL(800F1304, t1, 7, v0);
  LWR(800F1308, t1, 4, v0);
  SWL(800F130C, t0, 75, s7);
  SWR(800F1310, t0, 72, s7);
  SWL(800F1314, t1, 79, s7);
  SWR(800F1318, t1, 76, s7);
  // The coordinates are read back from the copies with sign extension: A in t0 and t1, B in t2 and
  // t3, C in t4 and t5, as x and z. Heights play no part in the containment test.
  LH(800F131C, t0, 48, s7); // E
  LH(800F1320, t1, 52, s7);
  LH(800F1324, t2, 56, s7);
  LH(800F1328, t3, 60, s7);
  LH(800F132C, t4, 64, s7);
  LH(800F1330, t5, 68, s7);
  SUBU(800F1334, v0, t3, t1);
  SH(800F1338, v0, 16, fp);
  SH(800F133C, zero, 18, fp);
  SUBU(800F1340, v0, t2, t0);
  SH(800F1344, v0, 20, fp);
  SUBU(800F1348, v0, t5, t3);
  SH(800F134C, v0, 22, fp);
  SH(800F1350, zero, 24, fp);
  SUBU(800F1354, v0, t4, t2);
  SH(800F1358, v0, 26, fp);
  SUBU(800F135C, v0, t1, t5);
  SH(800F1360, v0, 28, fp);
  SH(800F1364, zero, 30, fp);
  SUBU(800F1368, v0, t0, t4);
  SH(800F136C, v0, 32, fp);
  // The first row of D holds x minus each vertex's x and the last row each vertex's z minus z.
  // Column i therefore belongs to the vertex where edge i starts, which is why the diagonal
  // carries the three edge tests.
  LH(800F1370, a0, 0, s0); // D
  LH(800F1374, a1, 8, s0);
  SUBU(800F1378, v0, a0, t0);
  SH(800F137C, v0, 48, fp);
  SUBU(800F1380, v0, a0, t2);
  SH(800F1384, v0, 50, fp);
  SUBU(800F1388, v0, a0, t4);
  SH(800F138C, v0, 52, fp);
  // The zero middle row matches the zero middle column of E, so the second term of each product
  // entry vanishes.
  SH(800F1390, zero, 54, fp);
  SH(800F1394, zero, 56, fp);
  SH(800F1398, zero, 58, fp);
  SUBU(800F139C, v0, t1, a1);
  SH(800F13A0, v0, 60, fp);
  SUBU(800F13A4, v0, t3, a1);
  SH(800F13A8, v0, 62, fp);
  SUBU(800F13AC, v0, t5, a1);
  SH(800F13B0, v0, 64, fp);
  // The three matrices start 32 bytes apart and take 18 bytes each, so the call's output does not
  // overlap its inputs.
  ADDIU(800F13B4, a0, fp, 16);
  ADDIU(800F13B8, a1, fp, 48);
  JAL(800F13BC, 8010B4EC, ADDIU(800F13C0, a2, fp, 80));
// Entries 0, 4 and 8 of the product are widened to words at the start of the block, where they
// stay until the next triangle is tested.
XL_BLOCK(800F13C4) // the diagonal kept in its block
  LH(800F13C4, v0, 80, fp);
  LH(800F13C8, v1, 88, fp);
  LH(800F13CC, a0, 96, fp);
  SW(800F13D0, v0, 0, fp);
  SW(800F13D4, v1, 4, fp);
  // The third value is stored in the delay slot, so the block gets all three even when the first
  // one already rejects the triangle.
  BLTZ(800F13D8, v0, 800F13F0, SW(800F13DC, a0, 8, fp));
XL_BLOCK(800F13E0)
  BLTZ(800F13E0, v1, 800F13F0, NOP(800F13E4));
// Zero counts as inside, so edges and corners belong to the triangle. Its vertices must run in the
// order that makes inner points positive; the reverse order gives negative values for them.
XL_BLOCK(800F13E8)
  BGEZ(800F13E8, a0, 800F116C, NOP(800F13EC));
XL_BLOCK(800F13F0) // the list pointer advances past a miss
  ADDIU(800F13F0, s4, s4, -1);
  ADDIU(800F13F4, s5, s5, 2);
  // The advanced pointer is written back even on the last pass: after a full miss the word at +36
  // points just past the cell's entries, and after a hit it points at the matching entry.
  BGTZ(800F13F8, s4, 800F1228, SW(800F13FC, s5, 36, s7));
// All paths meet here. The result must be loaded before s7 is restored, because s7 is its base
// address.
XL_BLOCK(800F1400) // the result word
  LW(800F1400, v0, 28, s7);
  NOP(800F1404);
  NOP(800F1408);
  NOP(800F140C);
  NOP(800F1410);
  NOP(800F1414);
  LW(800F1418, ra, 52, sp);
  LW(800F141C, fp, 48, sp);
  LW(800F1420, s7, 44, sp);
  LW(800F1424, s6, 40, sp);
  LW(800F1428, s5, 36, sp);
  LW(800F142C, s4, 32, sp);
  LW(800F1430, s3, 28, sp);
  LW(800F1434, s2, 24, sp);
  LW(800F1438, s1, 20, sp);
  LW(800F143C, s0, 16, sp);
  JR(800F1440, ra, ADDIU(800F1444, sp, sp, 56));
XL_END
