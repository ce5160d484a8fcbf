// The model-object walker: points a ModelInstance at object n of a loaded
// model and cuts the object's primitive records into runs of equal flag and
// kind bytes, writing each run's length into its first record.
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "translated/kit/xl_kit.h"

// a0: first ModelObjectRecord, a1: ModelInstance, a2: object index.
XL_GAME_SWITCH_FN_SHARED(8011639C, (80116468, 80116474, 8011647C, 80116488, 80116490, 8011649C, 801164AC, 801164B4, 801164BC, 801164C8, 801164D0),
                         (80116404, 80116424, 8011642C, 80116434, 80116440, 80116454), 24,
                         (801163FC, 2), (80116404, 8), (80116424, 2), (8011642C, 2), (80116434, 3), (80116440, 5),
                         (80116454, 5), (80116468, 3), (80116474, 2), (8011647C, 3), (80116488, 2), (80116490, 3),
                         (8011649C, 2), (801164A4, 2), (801164AC, 2), (801164B4, 2), (801164BC, 3), (801164C8, 2),
                         (801164D0, 4), (801164E0, 4), (801164F0, 12))
XL_BLOCK(8011639C) // entry: the frame, the record of object n, its primitives
  ADDIU(8011639C, sp, sp, -0x38);
  SW(801163A0, s0, 0x10, sp);
  SW(801163A4, s1, 0x14, sp);
  SW(801163A8, s2, 0x18, sp);
  SW(801163AC, s3, 0x1C, sp);
  SW(801163B0, s4, 0x20, sp);
  SW(801163B4, s5, 0x24, sp);
  SW(801163B8, s6, 0x28, sp);
  SW(801163BC, s7, 0x2C, sp);
  SW(801163C0, ra, 0x30, sp);
  MOVE(801163C4, s1, zero);
  MOVE(801163C8, s2, zero);
  MOVE(801163CC, s3, zero);
  MOVE(801163D0, s4, zero);
  SLL(801163D4, v0, a2, 3);
  SUBU(801163D8, v0, v0, a2);
  SLL(801163DC, v0, v0, 2);
  ADDU(801163E0, v0, a0, v0);
  SW(801163E4, v0, 8, a1);
  LW(801163E8, s0, 0x10, v0);
  LW(801163EC, s6, 0x14, v0);
  MOVE(801163F0, s5, s0);
  BEQ(801163F4, s6, zero, 801164F0, NOP(801163F8));
XL_BLOCK(801163FC)
  LUI(801163FC, s7, GUEST_HI(guest_group_case_table));
  ADDIU(80116400, s7, s7, GUEST_LO(guest_group_case_table));
XL_END
XL_ALIAS_BODY(8011639C)
XL_BLOCK(80116404) // loop head: this header against the previous one
  LW(80116404, t0, 0, s0);
  NOP(80116408);
  MOVE(8011640C, t1, s3);
  MOVE(80116410, t2, s1);
  SRL(80116414, s3, t0, 0x18);
  SRL(80116418, s1, t0, 0x10);
  BEQ(8011641C, t1, zero, 80116440, ANDI(80116420, t3, s1, 0xFF));
XL_BLOCK(80116424)
  BNE(80116424, s3, t1, 80116434, ANDI(80116428, t4, t2, 0xFF));
XL_BLOCK(8011642C)
  BEQ(8011642C, t3, t4, 80116440, NOP(80116430));
XL_BLOCK(80116434) // a new run: the count of the one before
  SH(80116434, s2, 0, s5);
  MOVE(80116438, s2, zero);
  MOVE(8011643C, s5, s0);
XL_BLOCK(80116440) // the record's size through the case table
  ANDI(80116440, t5, s3, 0xFD);
  ADDIU(80116444, t5, t5, -0x20);
  SLTIU(80116448, t6, t5, 0x1E);
  BEQ(8011644C, t6, zero, 801164D0, SLL(80116450, t5, t5, 2));
XL_BLOCK(80116454)
  ADDU(80116454, t6, s7, t5);
  LW(80116458, t6, 0, t6);
  NOP(8011645C);
  JR_TABLE(80116460, t6, (80116468, 80116474, 8011647C, 80116488, 80116490, 8011649C, 801164AC, 801164B4, 801164BC, 801164C8, 801164D0), NOP(80116464));
XL_BLOCK(80116468) // 16 bytes, 24 with per-vertex colours
  ANDI(80116468, t0, s1, 4);
  BEQ(8011646C, t0, zero, 801164AC, NOP(80116470));
XL_BLOCK(80116474) // 24 bytes
  J(80116474, 801164E0, ADDIU(80116478, s0, s0, 0x18));
XL_BLOCK(8011647C) // 20 bytes, 28 with per-vertex colours
  ANDI(8011647C, t0, s1, 4);
  BEQ(80116480, t0, zero, 801164A4, NOP(80116484));
XL_BLOCK(80116488) // 28 bytes
  J(80116488, 801164E0, ADDIU(8011648C, s0, s0, 0x1C));
XL_BLOCK(80116490) // 20 bytes, 32 with per-vertex colours
  ANDI(80116490, t0, s1, 4);
  BEQ(80116494, t0, zero, 801164A4, NOP(80116498));
XL_BLOCK(8011649C) // 32 bytes
  J(8011649C, 801164E0, ADDIU(801164A0, s0, s0, 0x20));
XL_BLOCK(801164A4) // 20 bytes
  J(801164A4, 801164E0, ADDIU(801164A8, s0, s0, 0x14));
XL_BLOCK(801164AC) // 16 bytes
  J(801164AC, 801164E0, ADDIU(801164B0, s0, s0, 0x10));
XL_BLOCK(801164B4) // 44 bytes
  J(801164B4, 801164E0, ADDIU(801164B8, s0, s0, 0x2C));
XL_BLOCK(801164BC) // 24 bytes, 36 with per-vertex colours
  ANDI(801164BC, t0, s1, 4);
  BEQ(801164C0, t0, zero, 80116474, NOP(801164C4));
XL_BLOCK(801164C8) // 36 bytes
  J(801164C8, 801164E0, ADDIU(801164CC, s0, s0, 0x24));
XL_BLOCK(801164D0) // a kind outside the table: reported, the record not passed
  LUI(801164D0, a0, GUEST_HI(guest_group_report_format));
  MOVE(801164D4, a1, s3);
  JAL(801164D8, 801282DC, ADDIU(801164DC, a0, a0, GUEST_LO(guest_group_report_format)));
XL_BLOCK(801164E0) // loop tail
  ADDIU(801164E0, s4, s4, 1);
  SLTU(801164E4, t0, s4, s6);
  BNE(801164E8, t0, zero, 80116404, ADDIU(801164EC, s2, s2, 1));
XL_BLOCK(801164F0) // the last run's count
  SH(801164F0, s2, 0, s5);
  LW(801164F4, s0, 0x10, sp);
  LW(801164F8, s1, 0x14, sp);
  LW(801164FC, s2, 0x18, sp);
  LW(80116500, s3, 0x1C, sp);
  LW(80116504, s4, 0x20, sp);
  LW(80116508, s5, 0x24, sp);
  LW(8011650C, s6, 0x28, sp);
  LW(80116510, s7, 0x2C, sp);
  LW(80116514, ra, 0x30, sp);
  JR(80116518, ra, ADDIU(8011651C, sp, sp, 0x38));
XL_END
