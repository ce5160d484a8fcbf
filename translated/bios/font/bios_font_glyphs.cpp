// The font lookup: a two-byte code's glyph number and its glyph's address
// in the image.
#include "translated/bios/font/guest_bios_font.h"
#include "translated/kit/xl_kit.h"

// The glyph number of a two-byte code: the range table searched from its
// second entry; 0 for a code outside the font.
XL_BIOS_FN(1FC03DE0, 6, (BFC03DF8, 2), (BFC03E00, 5), (BFC03E14, 5), (BFC03E28, 2))
XL_BLOCK(BFC03DE0)
  ANDI(BFC03DE0, a0, a0, 0xFFFF);
  ADDIU(BFC03DE4, v0, a0, 0x10000 - 0x8140);
  ANDI(BFC03DE8, v0, v0, 0xFFFF); // c - 0x8140 in 16 bits
  SLTIU(BFC03DEC, v0, v0, bios_font_code_count);
  BEQ(BFC03DF0, v0, zero, BFC03E28, MOVE(BFC03DF4, v0, zero));
XL_BLOCK(BFC03DF8)
  LUI(BFC03DF8, v1, 0xBFC1);
  ADDIU(BFC03DFC, v1, v1, (s16)(bios_rom_font_table & 0xFFFF));
XL_BLOCK(BFC03E00) // v1: the entry before the one tested
  LHU(BFC03E00, v0, 4, v1);
  NOP(BFC03E04);
  SLTU(BFC03E08, v0, a0, v0);
  BEQ(BFC03E0C, v0, zero, BFC03E00, ADDIU(BFC03E10, v1, v1, 4));
XL_BLOCK(BFC03E14)
  LHU(BFC03E14, v0, -4, v1); // the range's first code
  LHU(BFC03E18, a1, -2, v1); // and its glyph number
  SUBU(BFC03E1C, v0, a0, v0);
  ADDU(BFC03E20, v0, v0, a1);
  ANDI(BFC03E24, v0, v0, 0xFFFF);
XL_BLOCK(BFC03E28)
  JR(BFC03E28, ra, NOP(BFC03E2C));
XL_END

// The glyph's address: the area of the code's range and 30 bytes a glyph;
// -1 for a code without a glyph.
XL_BIOS_FN(1FC03E70, 10, (BFC03E98, 6), (BFC03EB0, 2), (BFC03EB8, 5), (BFC03ECC, 1), (BFC03ED0, 4))
XL_BLOCK(BFC03E70)
  ADDIU(BFC03E70, sp, sp, -24);
  SW(BFC03E74, ra, 20, sp);
  SW(BFC03E78, s0, 16, sp);
  ANDI(BFC03E7C, a0, a0, 0xFFFF);
  ADDIU(BFC03E80, v0, a0, 0x10000 - 0x8140);
  ANDI(BFC03E84, v0, v0, 0xFFFF);
  SLTIU(BFC03E88, v0, v0, bios_font_first_count);
  LUI(BFC03E8C, s0, 0xBFC6);
  BNE(BFC03E90, v0, zero, BFC03EB0, ADDIU(BFC03E94, s0, s0, (s16)(bios_rom_font_first & 0xFFFF)));
XL_BLOCK(BFC03E98)
  ADDIU(BFC03E98, v0, a0, 0x10000 - 0x889F);
  ANDI(BFC03E9C, v0, v0, 0xFFFF);
  SLTIU(BFC03EA0, v0, v0, bios_font_second_count);
  LUI(BFC03EA4, s0, 0xBFC7);
  BEQ(BFC03EA8, v0, zero, BFC03ECC, ADDIU(BFC03EAC, s0, s0, (s16)(bios_rom_font_second & 0xFFFF)));
XL_BLOCK(BFC03EB0)
  JAL(BFC03EB0, BFC03DE0, NOP(BFC03EB4));
XL_BLOCK(BFC03EB8)
  SLL(BFC03EB8, v1, v0, 5); // 30 n = 32 n - 2 n
  SLL(BFC03EBC, v0, v0, 1);
  SUBU(BFC03EC0, v0, v1, v0);
  B(BFC03EC4, BFC03ED0, ADDU(BFC03EC8, v0, v0, s0));
XL_BLOCK(BFC03ECC)
  LI(BFC03ECC, v0, -1);
XL_BLOCK(BFC03ED0)
  LW(BFC03ED0, ra, 20, sp);
  LW(BFC03ED4, s0, 16, sp);
  JR(BFC03ED8, ra, ADDIU(BFC03EDC, sp, sp, 24));
XL_END
