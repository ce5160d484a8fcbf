// Puts the game's eight lit renderers into word 0 of the library's renderer rows 0-7.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(800E7CC4, 27)
XL_BLOCK(800E7CC4) // row 0 through the unmoved base, then rows 4, 1, 5, 2, 6, 3, 7
  LUI(800E7CC4, v1, 0x801B);
  LUI(800E7CC8, v0, 0x800F);
  ADDIU(800E7CCC, v0, v0, -0x592C);
  SW(800E7CD0, v0, -0x3238, v1);
  ADDIU(800E7CD4, v1, v1, -0x3238);
  LUI(800E7CD8, v0, 0x800F);
  ADDIU(800E7CDC, v0, v0, -0x5598);
  SW(800E7CE0, v0, 0x80, v1);
  LUI(800E7CE4, v0, 0x800F);
  ADDIU(800E7CE8, v0, v0, -0x61BC);
  SW(800E7CEC, v0, 0x20, v1);
  LUI(800E7CF0, v0, 0x800F);
  ADDIU(800E7CF4, v0, v0, -0x5DE4);
  SW(800E7CF8, v0, 0xA0, v1);
  LUI(800E7CFC, v0, 0x800E);
  ADDIU(800E7D00, v0, v0, 0x7D30);
  SW(800E7D04, v0, 0x40, v1);
  LUI(800E7D08, v0, 0x800F);
  ADDIU(800E7D0C, v0, v0, -0x7C58);
  SW(800E7D10, v0, 0xC0, v1);
  LUI(800E7D14, v0, 0x800F);
  ADDIU(800E7D18, v0, v0, -0x7188);
  SW(800E7D1C, v0, 0x60, v1);
  LUI(800E7D20, v0, 0x800F);
  ADDIU(800E7D24, v0, v0, -0x6A90);
  JR(800E7D28, ra, SW(800E7D2C, v0, 0xE0, v1));
XL_END
