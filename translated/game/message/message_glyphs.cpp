// The message window's glyphs: a 1-bit glyph rasterised into 4-bit texels
// with a drop shadow, its upload into the glyph cache, and the window's
// background drawn into the frame being built.
#include "translated/kit/xl_kit.h"

// a0: rows, a1: 1-bit glyph, 2 bytes a row, a2: 128-byte destination. The
// 4-bit glyph with its shadow one texel right and one row down, four
// texels at a time through the mask and pixel tables.
XL_GAME_FN(800F89FC, 5, (800F8A10, 4), (800F8A20, 2), (800F8A28, 11), (800F8A54, 26), (800F8ABC, 4),
           (800F8ACC, 4), (800F8ADC, 2), (800F8AE4, 6), (800F8AFC, 3), (800F8B08, 33), (800F8B8C, 4))
XL_BLOCK(800F89FC)
  ADDIU(800F89FC, sp, sp, -272);
  SW(800F8A00, s1, 268, sp);
  SW(800F8A04, s0, 264, sp);
  LI(800F8A08, v0, 63);
  ADDIU(800F8A0C, v1, a2, 126);
XL_BLOCK(800F8A10) // the destination cleared from its end
  SH(800F8A10, zero, 0, v1);
  ADDIU(800F8A14, v0, v0, -1);
  BGEZ(800F8A18, v0, 800F8A10, ADDIU(800F8A1C, v1, v1, -2));
XL_BLOCK(800F8A20)
  BLEZ(800F8A20, a0, 800F8ACC, MOVE(800F8A24, t0, zero));
XL_BLOCK(800F8A28) // row r: the pattern into the row scratch
  LBU(800F8A28, v0, 0, a1);
  LBU(800F8A2C, v1, 1, a1);
  SLL(800F8A30, v0, v0, 8);
  OR(800F8A34, v0, v0, v1);
  SH(800F8A38, v0, 256, sp);
  MOVE(800F8A3C, s1, zero);
  LI(800F8A40, t1, 12);
  SLL(800F8A44, t2, t0, 3);
  ADDU(800F8A48, t2, a2, t2);
  SLL(800F8A4C, t3, t0, 3);
  ADDU(800F8A50, t3, sp, t3);
XL_BLOCK(800F8A54) // four texels: M, P and the shadowed word
  LHU(800F8A54, v0, 256, sp);
  NOP(800F8A58);
  SRLV(800F8A5C, v0, v0, t1);
  ANDI(800F8A60, v0, v0, 15);
  SLL(800F8A64, v0, v0, 1);
  LUI(800F8A68, at, 0x8013);
  ADDU(800F8A6C, at, at, v0);
  LHU(800F8A70, v1, 0x1FEC, at); // guest_glyph_mask_table
  LHU(800F8A74, s0, 0x200C, at); // guest_glyph_pixel_table
  SH(800F8A78, v1, 0, t3);
  SH(800F8A7C, s0, 128, t3);
  SLL(800F8A80, v0, s0, 4);
  OR(800F8A84, v0, v0, s1);
  OR(800F8A88, v0, s0, v0);
  ANDI(800F8A8C, v0, v0, 0xFFFF);
  SRL(800F8A90, s1, s0, 12); // the carry into the next word
  LHU(800F8A94, v1, 0, t2);
  NOP(800F8A98);
  OR(800F8A9C, v1, v1, v0);
  SH(800F8AA0, v1, 0, t2);
  SH(800F8AA4, v0, 8, t2); // the row below
  ADDIU(800F8AA8, t2, t2, 2);
  ADDIU(800F8AAC, t3, t3, 2);
  ADDIU(800F8AB0, t1, t1, -4);
  BGEZ(800F8AB4, t1, 800F8A54, NOP(800F8AB8));
XL_BLOCK(800F8ABC)
  ADDIU(800F8ABC, t0, t0, 1);
  SLT(800F8AC0, v0, t0, a0);
  BNE(800F8AC4, v0, zero, 800F8A28, ADDIU(800F8AC8, a1, a1, 2));
XL_BLOCK(800F8ACC) // the entries past the rows: mask all, no pixel
  SLL(800F8ACC, v0, a0, 2);
  SLTI(800F8AD0, v1, v0, 64);
  BEQ(800F8AD4, v1, zero, 800F8AFC, SLL(800F8AD8, v1, v0, 1));
XL_BLOCK(800F8ADC)
  ADDU(800F8ADC, v1, sp, v1);
  ORI(800F8AE0, t0, zero, 0xFFFF);
XL_BLOCK(800F8AE4)
  SH(800F8AE4, t0, 0, v1);
  SH(800F8AE8, zero, 128, v1);
  ADDIU(800F8AEC, v0, v0, 1);
  SLTI(800F8AF0, t1, v0, 64);
  BNE(800F8AF4, t1, zero, 800F8AE4, ADDIU(800F8AF8, v1, v1, 2));
XL_BLOCK(800F8AFC)
  MOVE(800F8AFC, v0, zero);
  MOVE(800F8B00, v1, sp);
  MOVE(800F8B04, t0, a2);
XL_BLOCK(800F8B08) // twice the pixels over the masked shadow
  LHU(800F8B08, t1, 128, v1);
  LHU(800F8B0C, t2, 0, t0);
  LHU(800F8B10, t3, 0, v1);
  SLL(800F8B14, t1, t1, 1);
  AND(800F8B18, t2, t2, t3);
  OR(800F8B1C, t1, t1, t2);
  SH(800F8B20, t1, 0, t0);
  LHU(800F8B24, t1, 130, v1);
  LHU(800F8B28, t2, 2, t0);
  LHU(800F8B2C, t3, 2, v1);
  SLL(800F8B30, t1, t1, 1);
  AND(800F8B34, t2, t2, t3);
  OR(800F8B38, t1, t1, t2);
  SH(800F8B3C, t1, 2, t0);
  LHU(800F8B40, t1, 132, v1);
  LHU(800F8B44, t2, 4, t0);
  LHU(800F8B48, t3, 4, v1);
  SLL(800F8B4C, t1, t1, 1);
  AND(800F8B50, t2, t2, t3);
  OR(800F8B54, t1, t1, t2);
  SH(800F8B58, t1, 4, t0);
  LHU(800F8B5C, t1, 134, v1);
  LHU(800F8B60, t2, 6, t0);
  LHU(800F8B64, t3, 6, v1);
  SLL(800F8B68, t1, t1, 1);
  AND(800F8B6C, t2, t2, t3);
  OR(800F8B70, t1, t1, t2);
  SH(800F8B74, t1, 6, t0);
  ADDIU(800F8B78, v0, v0, 4);
  ADDIU(800F8B7C, v1, v1, 8);
  SLTI(800F8B80, t1, v0, 64);
  BNE(800F8B84, t1, zero, 800F8B08, ADDIU(800F8B88, t0, t0, 8));
XL_BLOCK(800F8B8C)
  LW(800F8B8C, s1, 268, sp);
  LW(800F8B90, s0, 264, sp);
  JR(800F8B94, ra, ADDIU(800F8B98, sp, sp, 272));
XL_END

// a0: slot 0-255, a1: glyph. Into its 4 x 16 place in the glyph cache,
// waiting for the transfer.
XL_GAME_FN(800F8BFC, 16, (800F8C3C, 2), (800F8C44, 4))
XL_BLOCK(800F8BFC)
  ADDIU(800F8BFC, sp, sp, -32);
  SW(800F8C00, ra, 24, sp);
  ANDI(800F8C04, v0, a0, 15);
  SLL(800F8C08, v0, v0, 2);
  ADDIU(800F8C0C, v0, v0, 448);
  SH(800F8C10, v0, 16, sp);
  SRL(800F8C14, v1, a0, 4);
  SLL(800F8C18, v1, v1, 4);
  ADDIU(800F8C1C, v1, v1, 256);
  SH(800F8C20, v1, 18, sp);
  LI(800F8C24, v0, 4);
  SH(800F8C28, v0, 20, sp);
  LI(800F8C2C, v0, 16);
  SH(800F8C30, v0, 22, sp);
  JAL(800F8C34, 801225D4, ADDIU(800F8C38, a0, sp, 16));
XL_BLOCK(800F8C3C)
  JAL(800F8C3C, 80122328, MOVE(800F8C40, a0, zero));
XL_BLOCK(800F8C44)
  LW(800F8C44, ra, 24, sp);
  NOP(800F8C48);
  JR(800F8C4C, ra, ADDIU(800F8C50, sp, sp, 32));
XL_END

// a0: window. Its background sorted into the frame area being built.
XL_GAME_FN(800F931C, 8, (800F933C, 4))
XL_BLOCK(800F931C)
  ADDIU(800F931C, sp, sp, -24);
  SW(800F9320, ra, 16, sp);
  LW(800F9324, v0, 0x274, gp); // guest_current_frame_area
  ADDIU(800F9328, a0, a0, 36);
  NOP(800F932C);
  ADDIU(800F9330, a1, v0, 204);
  JAL(800F9334, 80110EFC, LI(800F9338, a2, 1));
XL_BLOCK(800F933C)
  LW(800F933C, ra, 16, sp);
  NOP(800F9340);
  JR(800F9344, ra, ADDIU(800F9348, sp, sp, 24));
XL_END
