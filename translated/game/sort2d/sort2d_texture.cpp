// The texture-image header reader: the pixel block's rectangle and data
// and, when flag bit 3 is set, the colour table's, into a record.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8011402C, 7, (80114048, 16), (80114088, 34))
XL_BLOCK(8011402C)
  LW(8011402C, v0, 0, a0); // the flag word, copied whole
  NOP(80114030);
  SW(80114034, v0, 0, a1);
  ANDI(80114038, v0, v0, 8);
  ADDIU(8011403C, a0, a0, 4);
  BNE(80114040, v0, zero, 80114088, NOP(80114044)); // a colour table comes first
XL_BLOCK(80114048)
  LHU(80114048, v0, 4, a0);
  NOP(8011404C);
  SH(80114050, v0, 4, a1);
  LHU(80114054, v0, 6, a0);
  NOP(80114058);
  SH(8011405C, v0, 6, a1);
  LHU(80114060, v0, 8, a0);
  NOP(80114064);
  SH(80114068, v0, 8, a1);
  ADDIU(8011406C, v1, a0, 12);
  SW(80114070, v1, 12, a1);
  LHU(80114074, v0, 10, a0);
  NOP(80114078);
  SH(8011407C, v0, 10, a1);
  JR(80114080, ra, NOP(80114084));
XL_BLOCK(80114088)
  LW(80114088, v1, 0, a0); // its length, rounded down to words
  LHU(8011408C, v0, 4, a0);
  NOP(80114090);
  SH(80114094, v0, 16, a1);
  LHU(80114098, v0, 6, a0);
  NOP(8011409C);
  SH(801140A0, v0, 18, a1);
  LHU(801140A4, v0, 8, a0);
  NOP(801140A8);
  SH(801140AC, v0, 20, a1);
  LHU(801140B0, v0, 10, a0);
  NOP(801140B4);
  SH(801140B8, v0, 22, a1);
  ADDIU(801140BC, v0, a0, 12);
  SW(801140C0, v0, 24, a1);
  SRL(801140C4, v1, v1, 2);
  SLL(801140C8, v1, v1, 2);
  ADDU(801140CC, a0, a0, v1); // the pixel block behind it
  LHU(801140D0, v0, 4, a0);
  NOP(801140D4);
  SH(801140D8, v0, 4, a1);
  LHU(801140DC, v0, 6, a0);
  NOP(801140E0);
  SH(801140E4, v0, 6, a1);
  LHU(801140E8, v0, 8, a0);
  NOP(801140EC);
  SH(801140F0, v0, 8, a1);
  LHU(801140F4, v0, 10, a0);
  NOP(801140F8);
  SH(801140FC, v0, 10, a1);
  ADDIU(80114100, v0, a0, 12);
  SW(80114104, v0, 12, a1);
  JR(80114108, ra, NOP(8011410C));
XL_END
