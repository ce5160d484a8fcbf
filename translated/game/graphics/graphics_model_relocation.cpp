// The loading screens' model blocks: their object records' list offsets
// turned into addresses in place, once per block.
#include "translated/kit/xl_kit.h"

// a0 = the block's flags word. A block already marked is left alone; the
// mark is set before the first record, even with no records. The three
// list offsets of every record are relative to the first record.
XL_GAME_FN(8011353C, 5, (80113550, 6), (80113568, 15), (801135A4, 2))
XL_BLOCK(8011353C)
  LW(8011353C, v0, 0, a0);  // model_flags
  NOP(80113540);
  ANDI(80113544, v1, v0, 1);
  BNE(80113548, v1, zero, 801135A4, ORI(8011354C, v0, v0, 1));
XL_BLOCK(80113550)
  SW(80113550, v0, 0, a0);
  LW(80113554, t0, 4, a0);  // object_count, signed
  ADDIU(80113558, t1, a0, 8);  // base: the first record
  MOVE(8011355C, t2, zero);
  BLEZ(80113560, t0, 801135A4, MOVE(80113564, a1, t1));
XL_BLOCK(80113568) // one record a turn
  LW(80113568, v0, 0, a1);  // vertex_list
  NOP(8011356C);
  ADDU(80113570, v0, v0, t1);
  SW(80113574, v0, 0, a1);
  LW(80113578, v0, 16, a1);  // primitive_list
  NOP(8011357C);
  ADDU(80113580, v0, v0, t1);
  SW(80113584, v0, 16, a1);
  LW(80113588, v0, 8, a1);  // normal_list
  ADDIU(8011358C, t2, t2, 1);
  ADDU(80113590, v0, v0, t1);
  SW(80113594, v0, 8, a1);
  SLT(80113598, at, t2, t0);
  BNE(8011359C, at, zero, 80113568, ADDIU(801135A0, a1, a1, 28));
XL_BLOCK(801135A4)
  JR(801135A4, ra, NOP(801135A8));
XL_END
