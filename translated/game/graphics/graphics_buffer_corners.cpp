// Setting up the double buffer: the two corners in VRAM and the
// projection origin at the screen's centre.
#include "translated/kit/xl_kit.h"

// Buffer corners (a0, a1) and (a2, a3), copied while drawing_offset_mode is 0; area and origin re-applied.
XL_GAME_FN(8011341C, 14, (80113454, 10), (8011347C, 6), (80113494, 2), (8011349C, 2), (801134A4, 4))
XL_BLOCK(8011341C)
  ADDIU(8011341C, sp, sp, -24);
  SW(80113420, ra, 16, sp);
  LUI(80113424, v0, 0x801B);
  LH(80113428, v0, -0x33D2, v0);  // drawing_offset_mode
  LUI(8011342C, at, 0x801B);
  SH(80113430, a0, -0x3470, at);  // buffer_x
  LUI(80113434, at, 0x801B);
  SH(80113438, a2, -0x346E, at);
  LUI(8011343C, at, 0x801B);
  SH(80113440, a1, -0x346C, at);  // buffer_y
  LUI(80113444, at, 0x801B);
  SH(80113448, a3, -0x346A, at);
  BNE(8011344C, v0, zero, 8011347C, NOP(80113450));
XL_BLOCK(80113454)
  LUI(80113454, at, 0x801B);
  SH(80113458, a0, -0x3468, at);  // buffer_x_copy
  LUI(8011345C, at, 0x801B);
  SH(80113460, a2, -0x3466, at);
  LUI(80113464, at, 0x801B);
  SH(80113468, a1, -0x3464, at);  // buffer_y_copy
  LUI(8011346C, at, 0x801B);
  SH(80113470, a3, -0x3462, at);
  B(80113474, 80113494, NOP(80113478));
XL_BLOCK(8011347C)
  LUI(8011347C, at, 0x801B);
  SH(80113480, zero, -0x3468, at);
  SH(80113484, zero, -0x3466, at);
  LUI(80113488, at, 0x801B);
  SH(8011348C, zero, -0x3464, at);
  SH(80113490, zero, -0x3462, at);
XL_BLOCK(80113494)
  JAL(80113494, 80112CCC, NOP(80113498));
XL_BLOCK(8011349C)
  JAL(8011349C, 80112B9C, NOP(801134A0));
XL_BLOCK(801134A4)
  LW(801134A4, ra, 16, sp);
  NOP(801134A8);
  JR(801134AC, ra, ADDIU(801134B0, sp, sp, 24));
XL_END

// The projection origin at the screen's centre (halves toward zero), applied; draw_mode 0.
XL_GAME_FN(801134BC, 17, (80113500, 12))
XL_BLOCK(801134BC)
  ADDIU(801134BC, sp, sp, -24);
  SW(801134C0, ra, 16, sp);
  LUI(801134C4, v0, 0x801B);
  LW(801134C8, v0, -0x3350, v0);  // screen_width
  LUI(801134CC, at, 0x801B);
  SRL(801134D0, v1, v0, 31);
  ADDU(801134D4, v0, v0, v1);
  SRA(801134D8, v0, v0, 1);
  SH(801134DC, v0, -0x3460, at);  // origin_offset_x
  LUI(801134E0, v0, 0x801B);
  LW(801134E4, v0, -0x334C, v0);  // screen_height
  LUI(801134E8, at, 0x801B);
  SRL(801134EC, v1, v0, 31);
  ADDU(801134F0, v0, v0, v1);
  SRA(801134F4, v0, v0, 1);
  JAL(801134F8, 80112B9C, SH(801134FC, v0, -0x345E, at));  // origin_offset_y
XL_BLOCK(80113500)
  LI(80113500, v0, 10);
  LUI(80113504, at, 0x801B);
  SW(80113508, v0, -0x3340, at);
  LUI(8011350C, at, 0x801B);
  SW(80113510, zero, -0x3344, at);  // draw_mode
  LI(80113514, v0, 0x3FFF);
  LUI(80113518, at, 0x801B);
  SW(8011351C, v0, -0x3348, at);
  LW(80113520, ra, 16, sp);
  NOP(80113524);
  JR(80113528, ra, ADDIU(8011352C, sp, sp, 24));
XL_END
