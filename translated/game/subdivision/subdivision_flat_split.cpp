// The flat triangle's split stage and packet writer, and the entry stub of
// the flat textured kind, which stands at the end of this chain's text.
#include "translated/kit/xl_kit.h"

// Split stage: the three midpoints, their transform, then either the four
// pieces through the head one level down or, at the last level, the four
// packets. The head refuses a level count outside 1-7 (with 0 the guest
// would descend without end through the scratchpad); a descent whose next
// node would end past the scratchpad draws this level instead.
XL_GAME_FN(8010DC84, 47, (8010DD40, 10), (8010DD68, 5), (8010DD7C, 5), (8010DD90, 5),
           (8010DDA4, 4), (8010DDB4, 16), (8010DDF4, 8), (8010DE14, 8), (8010DE34, 8),
           (8010DE54, 6))
XL_BLOCK(8010DC84) // x, y, z: (c0 + c1) >> 1, (c1 + c2) >> 1, (c2 + c0) >> 1
  LH(8010DC84, t4, 0, t0);
  LH(8010DC88, t5, 0, t1);
  LH(8010DC8C, t6, 0, t2);
  ADDU(8010DC90, t7, t4, t5);
  ADDU(8010DC94, t9, t5, t6);
  ADDU(8010DC98, v0, t6, t4);
  SRA(8010DC9C, t7, t7, 1);
  SRA(8010DCA0, t9, t9, 1);
  SRA(8010DCA4, v0, v0, 1);
  SH(8010DCA8, t7, 0, a3);
  SH(8010DCAC, t9, 24, a3);
  SH(8010DCB0, v0, 48, a3);
  LH(8010DCB4, t4, 2, t0);
  LH(8010DCB8, t5, 2, t1);
  LH(8010DCBC, t6, 2, t2);
  ADDU(8010DCC0, t7, t4, t5);
  ADDU(8010DCC4, t9, t5, t6);
  ADDU(8010DCC8, v0, t6, t4);
  SRA(8010DCCC, t7, t7, 1);
  SRA(8010DCD0, t9, t9, 1);
  SRA(8010DCD4, v0, v0, 1);
  SH(8010DCD8, t7, 2, a3);
  SH(8010DCDC, t9, 26, a3);
  SH(8010DCE0, v0, 50, a3);
  LH(8010DCE4, t4, 4, t0);
  LH(8010DCE8, t5, 4, t1);
  LH(8010DCEC, t6, 4, t2);
  ADDU(8010DCF0, t7, t4, t5);
  ADDU(8010DCF4, t9, t5, t6);
  ADDU(8010DCF8, v0, t6, t4);
  SRA(8010DCFC, t7, t7, 1);
  SRA(8010DD00, t9, t9, 1);
  SRA(8010DD04, v0, v0, 1);
  SH(8010DD08, t7, 4, a3);
  SH(8010DD0C, t9, 28, a3);
  SH(8010DD10, v0, 52, a3);
  LWC2(8010DD14, VXY0, 0, a3);
  LWC2(8010DD18, VZ0, 4, a3);
  LWC2(8010DD1C, VXY1, 24, a3);
  LWC2(8010DD20, VZ1, 28, a3);
  LWC2(8010DD24, VXY2, 48, a3);
  LWC2(8010DD28, VZ2, 52, a3);
  COP2(8010DD2C, RTPT, 0x280030);
  LW(8010DD30, t4, 0, a1);
  ADDIU(8010DD34, a2, a2, 1);
  BNE(8010DD38, a2, t4, 8010DDB4, NOP(8010DD3C)); // not yet the last level: descend
XL_BLOCK(8010DD40) // last level: the screen words only, then four packets
  MOVE(8010DD40, v1, ra);
  SWC2(8010DD44, SXY0, 16, a3);
  SWC2(8010DD48, SXY1, 40, a3);
  SWC2(8010DD4C, SXY2, 64, a3);
  LW(8010DD50, t0, 76, a3);
  ADDIU(8010DD54, t1, a3, 24);
  MOVE(8010DD58, t2, a3);
  NOP(8010DD5C);
  JAL(8010DD60, 8010DE6C, NOP(8010DD64)); // (c1, m12, m01)
XL_BLOCK(8010DD68)
  MOVE(8010DD68, t0, a3);
  ADDIU(8010DD6C, t1, a3, 24);
  ADDIU(8010DD70, t2, a3, 48);
  JAL(8010DD74, 8010DE6C, NOP(8010DD78)); // (m01, m12, m20)
XL_BLOCK(8010DD7C)
  LW(8010DD7C, t0, 72, a3);
  MOVE(8010DD80, t1, a3);
  ADDIU(8010DD84, t2, a3, 48);
  JAL(8010DD88, 8010DE6C, NOP(8010DD8C)); // (c0, m01, m20)
XL_BLOCK(8010DD90)
  LW(8010DD90, t0, 80, a3);
  ADDIU(8010DD94, t1, a3, 48);
  ADDIU(8010DD98, t2, a3, 24);
  JAL(8010DD9C, 8010DE6C, NOP(8010DDA0)); // (c2, m20, m12)
XL_BLOCK(8010DDA4)
  MOVE(8010DDA4, ra, v1);
  ADDIU(8010DDA8, a2, a2, -1);
  JR(8010DDAC, ra, MOVE(8010DDB0, v0, a0));
XL_BLOCK(8010DDB4) // descend: the next node keeps ra; the midpoints get depth and screen word
  XL_GUARD_SCRATCH_PAST(8010DD40, a1, a3, 0xB0);
  ADDIU(8010DDB4, a3, a3, 88);
  SW(8010DDB8, ra, 84, a3);
  SWC2(8010DDBC, SZ1, -68, a3);
  SWC2(8010DDC0, SZ2, -44, a3);
  SWC2(8010DDC4, SZ3, -20, a3);
  SWC2(8010DDC8, SXY0, -72, a3);
  SWC2(8010DDCC, SXY1, -48, a3);
  SWC2(8010DDD0, SXY2, -24, a3);
  LW(8010DDD4, t7, -16, a3);
  ADDIU(8010DDD8, t9, a3, -88);
  ADDIU(8010DDDC, v0, a3, -40);
  SW(8010DDE0, t7, 72, a3);
  SW(8010DDE4, t9, 76, a3);
  SW(8010DDE8, v0, 80, a3);
  JAL(8010DDEC, 8010DB54, NOP(8010DDF0)); // (c0, m01, m20)
XL_BLOCK(8010DDF4)
  LW(8010DDF4, t7, -12, a3);
  ADDIU(8010DDF8, t9, a3, -64);
  ADDIU(8010DDFC, v0, a3, -88);
  SW(8010DE00, t7, 72, a3);
  SW(8010DE04, t9, 76, a3);
  SW(8010DE08, v0, 80, a3);
  JAL(8010DE0C, 8010DB54, NOP(8010DE10)); // (c1, m12, m01)
XL_BLOCK(8010DE14)
  LW(8010DE14, t7, -8, a3);
  ADDIU(8010DE18, t9, a3, -40);
  ADDIU(8010DE1C, v0, a3, -64);
  SW(8010DE20, t7, 72, a3);
  SW(8010DE24, t9, 76, a3);
  SW(8010DE28, v0, 80, a3);
  JAL(8010DE2C, 8010DB54, NOP(8010DE30)); // (c2, m20, m12)
XL_BLOCK(8010DE34)
  ADDIU(8010DE34, t7, a3, -88);
  ADDIU(8010DE38, t9, a3, -64);
  ADDIU(8010DE3C, v0, a3, -40);
  SW(8010DE40, t7, 72, a3);
  SW(8010DE44, t9, 76, a3);
  SW(8010DE48, v0, 80, a3);
  JAL(8010DE4C, 8010DB54, NOP(8010DE50)); // (m01, m12, m20)
XL_BLOCK(8010DE54)
  LW(8010DE54, ra, 84, a3);
  NOP(8010DE58);
  ADDIU(8010DE5C, a3, a3, -88);
  ADDIU(8010DE60, a2, a2, -1);
  JR(8010DE64, ra, MOVE(8010DE68, v0, a0));
XL_END

// Packet writer: one flat triangle at a0 (t0, t1, t2 its corners), linked in
// front of the entry's list. The entry's old top byte is kept in the tag.
XL_GAME_FN(8010DE6C, 19)
XL_BLOCK(8010DE6C)
  LW(8010DE6C, t4, 16, a1);
  LW(8010DE70, t5, 16, t0);
  LW(8010DE74, t6, 16, t1);
  LW(8010DE78, t8, 16, t2);
  SW(8010DE7C, t5, 8, a0);
  SW(8010DE80, t6, 12, a0);
  SW(8010DE84, t8, 16, a0);
  SW(8010DE88, t4, 4, a0);
  LW(8010DE8C, t9, 20, a1);
  NOP(8010DE90);
  SLL(8010DE94, t4, a0, 8);
  SRL(8010DE98, t4, t4, 8);
  LW(8010DE9C, t5, 0, t9);
  LUI(8010DEA0, t6, 0x0400);
  SW(8010DEA4, t4, 0, t9);
  OR(8010DEA8, t5, t5, t6);
  SW(8010DEAC, t5, 0, a0);
  JR(8010DEB0, ra, ADDIU(8010DEB4, a0, a0, 20));
XL_END

// The flat textured kind's entry stub: root node, depth 0, on into its head.
XL_GAME_FN(8010DEBC, 2)
XL_BLOCK(8010DEBC)
  ADDIU(8010DEBC, a3, a1, 96);
  MOVE(8010DEC0, a2, zero);
  XL_FALLS_INTO(8010DEC4);
XL_END
