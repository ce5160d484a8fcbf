// GPU library display environment: read-back and interlace field.
#include "translated/kit/xl_kit.h"

// The last display environment applied, copied out.
XL_GAME_FN(80123050, 8, (80123070, 5))
XL_BLOCK(80123050)
  ADDIU(80123050, sp, sp, -24);
  SW(80123054, s0, 16, sp);
  MOVE(80123058, s0, a0);
  SW(8012305C, ra, 20, sp);
  LUI(80123060, a1, 0x8014);
  ADDIU(80123064, a1, a1, -23160);
  JAL(80123068, 8012829C, LI(8012306C, a2, 20));
XL_BLOCK(80123070)
  MOVE(80123070, v0, s0);
  LW(80123074, ra, 20, sp);
  LW(80123078, s0, 16, sp);
  JR(8012307C, ra, ADDIU(80123080, sp, sp, 24));
XL_END

// The interlace field bit of the GPU status.
XL_GAME_FN(80123084, 8, (801230A4, 4))
XL_BLOCK(80123084)
  LUI(80123084, v0, 0x8014);
  LW(80123088, v0, -23276, v0);
  NOP(8012308C);
  LW(80123090, v0, 56, v0);
  ADDIU(80123094, sp, sp, -24);
  SW(80123098, ra, 16, sp);
  JALR(8012309C, ra, v0, NOP(801230A0));
XL_BLOCK(801230A4)
  LW(801230A4, ra, 16, sp);
  SRL(801230A8, v0, v0, 31);
  JR(801230AC, ra, ADDIU(801230B0, sp, sp, 24));
XL_END
