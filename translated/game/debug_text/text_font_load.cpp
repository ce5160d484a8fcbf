// Debug text: the image and colour-table uploads and the font load, which places the
// font's colours and image in VRAM, keeps their ids and closes every stream.
#include "translated/kit/xl_kit.h"

// An image from a0 to VRAM at (a3, y) with the width in texels turned into
// 16-bit units by the colour mode (4, 8 or 16 bits per texel), then the
// texture-page id for (mode, rate, x, y) kept to 16 bits. The mode is tested
// as 1, below 2, then 2; a mode above 2 keeps the width as mode 2 does, so
// the rectangle never holds a stale stack word.
XL_GAME_FN(8012128C, 18, (801212D4, 3), (801212E0, 2), (801212E8, 2), (801212F0, 3), (801212FC, 2),
           (80121304, 2), (8012130C, 1), (80121310, 3), (8012131C, 5), (80121330, 1), (80121334, 1),
           (80121338, 2), (80121340, 5), (80121354, 8))
XL_BLOCK(8012128C)
  ADDIU(8012128C, sp, sp, -48);
  SW(80121290, s0, 24, sp);
  MOVE(80121294, s0, a1);
  SW(80121298, s1, 28, sp);
  MOVE(8012129C, s1, a2);
  SW(801212A0, s2, 32, sp);
  MOVE(801212A4, s2, a3);
  SW(801212A8, s3, 36, sp);
  LW(801212AC, s3, 64, sp); // y
  SW(801212B0, ra, 40, sp);
  LW(801212B4, v0, 72, sp); // height
  MOVE(801212B8, a1, a0);
  SH(801212BC, s2, 16, sp);
  SH(801212C0, s3, 18, sp);
  SH(801212C4, v0, 22, sp);
  LI(801212C8, v0, 1);
  BEQ(801212CC, s0, v0, 801212FC, ADDIU(801212D0, a0, sp, 16));
XL_BLOCK(801212D4)
  SLTI(801212D4, v0, s0, 2);
  BNE(801212D8, v0, zero, 8012131C, LI(801212DC, v0, 2));
XL_BLOCK(801212E0)
  BEQ(801212E0, s0, v0, 801212F0, NOP(801212E4));
XL_BLOCK(801212E8) // above 2: as 16 bits per texel
  J(801212E8, 801212F0, NOP(801212EC));
XL_BLOCK(801212F0) // 16 bits per texel: the width as given
  LW(801212F0, v0, 68, sp);
  J(801212F4, 80121338, NOP(801212F8));
XL_BLOCK(801212FC) // 8 bits per texel: width / 2 toward zero
  LW(801212FC, v1, 68, sp);
  NOP(80121300);
XL_BLOCK(80121304)
  BGEZ(80121304, v1, 80121310, MOVE(80121308, v0, v1));
XL_BLOCK(8012130C)
  ADDIU(8012130C, v0, v1, 1);
XL_BLOCK(80121310)
  SRA(80121310, v0, v0, 1);
  J(80121314, 80121338, NOP(80121318));
XL_BLOCK(8012131C) // 4 bits per texel: width / 4 toward zero
  LW(8012131C, v1, 68, sp);
  NOP(80121320);
  MOVE(80121324, v0, v1);
  BGEZ(80121328, v1, 80121334, NOP(8012132C));
XL_BLOCK(80121330)
  ADDIU(80121330, v0, v1, 3);
XL_BLOCK(80121334)
  SRA(80121334, v0, v0, 2);
XL_BLOCK(80121338)
  JAL(80121338, 801225D4, SH(8012133C, v0, 20, sp)); // the image transfer
XL_BLOCK(80121340)
  MOVE(80121340, a0, s0);
  MOVE(80121344, a1, s1);
  MOVE(80121348, a2, s2);
  JAL(8012134C, 80124FBC, MOVE(80121350, a3, s3)); // the texture-page id
XL_BLOCK(80121354)
  ANDI(80121354, v0, v0, 0xFFFF);
  LW(80121358, ra, 40, sp);
  LW(8012135C, s3, 36, sp);
  LW(80121360, s2, 32, sp);
  LW(80121364, s1, 28, sp);
  LW(80121368, s0, 24, sp);
  JR(8012136C, ra, ADDIU(80121370, sp, sp, 48));
XL_END

// A 256-colour table: the rectangle (a1, a2, 256, 1) on the stack, the image transfer
// from a0, then the colour-table id for (a1, a2) kept to 16 bits.
XL_GAME_FN(80121374, 16, (801213B4, 3), (801213C0, 6))
XL_BLOCK(80121374)
  ADDIU(80121374, sp, sp, -40);
  SW(80121378, s0, 24, sp);
  MOVE(8012137C, s0, a1);
  SW(80121380, s1, 28, sp);
  MOVE(80121384, s1, a2);
  SW(80121388, ra, 32, sp);
  SH(8012138C, s0, 16, sp);
  SH(80121390, s1, 18, sp);
  LI(80121394, v0, 256);
  SH(80121398, v0, 20, sp);
  LI(8012139C, v0, 1);
  SH(801213A0, v0, 22, sp);
  MOVE(801213A4, a1, a0);
  ADDIU(801213A8, a0, sp, 16);
  JAL(801213AC, 801225D4, NOP(801213B0)); // the image transfer
XL_BLOCK(801213B4)
  MOVE(801213B4, a0, s0);
  JAL(801213B8, 80124FFC, MOVE(801213BC, a1, s1)); // the colour-table id
XL_BLOCK(801213C0)
  ANDI(801213C0, v0, v0, 0xFFFF);
  LW(801213C4, ra, 32, sp);
  LW(801213C8, s1, 28, sp);
  LW(801213CC, s0, 24, sp);
  JR(801213D0, ra, ADDIU(801213D4, sp, sp, 40));
XL_END

// A 16-colour table: the rectangle (a1, a2, 16, 1) on the stack, the image transfer
// from a0, then the colour-table id for (a1, a2) kept to 16 bits.
XL_GAME_FN(801213D8, 16, (80121418, 3), (80121424, 6))
XL_BLOCK(801213D8)
  ADDIU(801213D8, sp, sp, -40);
  SW(801213DC, s0, 24, sp);
  MOVE(801213E0, s0, a1);
  SW(801213E4, s1, 28, sp);
  MOVE(801213E8, s1, a2);
  SW(801213EC, ra, 32, sp);
  SH(801213F0, s0, 16, sp);
  SH(801213F4, s1, 18, sp);
  LI(801213F8, v0, 16);
  SH(801213FC, v0, 20, sp);
  LI(80121400, v0, 1);
  SH(80121404, v0, 22, sp);
  MOVE(80121408, a1, a0);
  ADDIU(8012140C, a0, sp, 16);
  JAL(80121410, 801225D4, NOP(80121414)); // the image transfer
XL_BLOCK(80121418)
  MOVE(80121418, a0, s0);
  JAL(8012141C, 80124FFC, MOVE(80121420, a1, s1)); // the colour-table id
XL_BLOCK(80121424)
  ANDI(80121424, v0, v0, 0xFFFF);
  LW(80121428, ra, 32, sp);
  LW(8012142C, s1, 28, sp);
  LW(80121430, s0, 24, sp);
  JR(80121434, ra, ADDIU(80121438, sp, sp, 40));
XL_END

// The font at (a0, a1): colours to (tx, ty + 128), the 4-bit image of
// 128 x 32 texels to (tx, ty); then no stream is open.
XL_GAME_FN(8012156C, 13, (801215A0, 12), (801215D0, 9), (801215F4, 6))
XL_BLOCK(8012156C)
  ADDIU(8012156C, sp, sp, -40);
  SW(80121570, s0, 28, sp);
  SW(80121574, s1, 32, sp);
  MOVE(80121578, s0, a0);
  MOVE(8012157C, s1, a1);
  SW(80121580, ra, 36, sp);
  LUI(80121584, a0, 0x8014);
  ADDIU(80121588, a0, a0, -0x653C); // guest_text_font_colours
  MOVE(8012158C, a1, s0);
  ADDIU(80121590, a2, s1, 128);
  SW(80121594, s1, 16, sp);
  JAL(80121598, 801213D8, NOP(8012159C));
XL_BLOCK(801215A0)
  LUI(801215A0, at, 0x801B);
  SH(801215A4, v0, 0x12FA, at); // guest_text_font_clut
  LI(801215A8, v0, 128);
  SW(801215AC, v0, 20, sp);
  LI(801215B0, v0, 32);
  SW(801215B4, v0, 24, sp);
  LUI(801215B8, a0, 0x8014);
  ADDIU(801215BC, a0, a0, -0x633C); // guest_text_font_image
  MOVE(801215C0, a1, zero);
  MOVE(801215C4, a2, zero);
  JAL(801215C8, 8012128C, MOVE(801215CC, a3, s0));
XL_BLOCK(801215D0)
  LUI(801215D0, at, 0x801B);
  SH(801215D4, v0, 0x12F8, at); // guest_text_font_tpage
  LUI(801215D8, at, 0x8014);
  SW(801215DC, zero, -0x6544, at); // guest_text_stream_count
  LUI(801215E0, a0, 0x8014);
  ADDIU(801215E4, a0, a0, -0x66C4); // guest_text_streams
  MOVE(801215E8, a1, zero);
  JAL(801215EC, 801282AC, LI(801215F0, a2, 384));
XL_BLOCK(801215F4)
  LW(801215F4, ra, 36, sp);
  LW(801215F8, s1, 32, sp);
  LW(801215FC, s0, 28, sp);
  ADDIU(80121600, sp, sp, 40);
  JR(80121604, ra, NOP(80121608));
XL_END
