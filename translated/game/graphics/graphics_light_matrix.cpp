// The GTE light matrix in a model's own space: light_matrix (one world
// light direction a row) times the model's local-to-world rotation.
#include "translated/kit/xl_kit.h"

// L = light_matrix W for W at a0, computed on the rotation registers,
// which the matrix stack keeps around the product.
XL_GAME_FN(80112EC4, 24, (80112F24, 3), (80112F30, 2), (80112F38, 3), (80112F44, 5))
XL_BLOCK(80112EC4)
  ADDIU(80112EC4, sp, sp, -64);
  SW(80112EC8, s0, 48, sp);
  SW(80112ECC, ra, 52, sp);
  MOVE(80112ED0, s0, a0);
  LUI(80112ED4, v0, 0x801B);
  ADDIU(80112ED8, v0, v0, -0x3338);  // light_matrix
  LW(80112EDC, t0, 0, v0);
  LW(80112EE0, t1, 4, v0);
  LW(80112EE4, t2, 8, v0);
  LW(80112EE8, t3, 12, v0);
  SW(80112EEC, t0, 16, sp);
  SW(80112EF0, t1, 20, sp);
  SW(80112EF4, t2, 24, sp);
  SW(80112EF8, t3, 28, sp);
  LW(80112EFC, t0, 16, v0);
  LW(80112F00, t1, 20, v0);
  LW(80112F04, t2, 24, v0);
  LW(80112F08, t3, 28, v0);
  SW(80112F0C, t0, 32, sp);
  SW(80112F10, t1, 36, sp);
  SW(80112F14, t2, 40, sp);
  SW(80112F18, t3, 44, sp);
  JAL(80112F1C, 801131BC, NOP(80112F20));
XL_BLOCK(80112F24)
  ADDIU(80112F24, a0, sp, 16);
  JAL(80112F28, 8010B8EC, MOVE(80112F2C, a1, s0));
XL_BLOCK(80112F30)
  JAL(80112F30, 80113260, NOP(80112F34));
XL_BLOCK(80112F38)
  ADDIU(80112F38, a0, sp, 16);
  JAL(80112F3C, 8010BC1C, NOP(80112F40));
XL_BLOCK(80112F44)
  LW(80112F44, s0, 48, sp);
  LW(80112F48, ra, 52, sp);
  NOP(80112F4C);
  JR(80112F50, ra, ADDIU(80112F54, sp, sp, 64));
XL_END

// W = light_matrix W in place and L = W; the rotation registers are left
// holding light_matrix.
XL_GAME_FN(80112F58, 6, (80112F70, 2), (80112F78, 4))
XL_BLOCK(80112F58)
  ADDIU(80112F58, sp, sp, -24);
  SW(80112F5C, ra, 16, sp);
  MOVE(80112F60, a1, a0);
  LUI(80112F64, a0, 0x801B);
  JAL(80112F68, 8011330C, ADDIU(80112F6C, a0, a0, -0x3338));
XL_BLOCK(80112F70)
  JAL(80112F70, 8010BC1C, MOVE(80112F74, a0, v0));
XL_BLOCK(80112F78)
  LW(80112F78, ra, 16, sp);
  NOP(80112F7C);
  JR(80112F80, ra, ADDIU(80112F84, sp, sp, 24));
XL_END
