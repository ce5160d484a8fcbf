// Debug text: opening a stream. Each open takes the next of the eight slots
// and the next run of the shared character buffer and sprite area, builds
// the chain's draw-mode head, the optional black background and the glyph
// sprites, and returns the stream's id (-1 when all eight are open). Where
// the work is shorter than the game's blocks, NOPs keep their length and
// cycles.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8012160C, 20, (8012165C, 2), (80121664, 2), (8012166C, 2), (80121674, 12), (801216A4, 1),
           (801216A8, 15), (801216E4, 2), (801216EC, 8), (8012170C, 32), (8012178C, 47), (80121848, 2),
           (80121850, 7), (8012186C, 11), (80121898, 11))
XL_BLOCK(8012160C)
  ADDIU(8012160C, sp, sp, -72);
  SW(80121610, s1, 36, sp);
  LUI(80121614, v0, 0x8014);
  LW(80121618, s1, -0x6544, v0); // guest_text_stream_count
  SW(8012161C, s0, 32, sp);
  SW(80121620, s2, 40, sp);
  MOVE(80121624, s2, a0);
  SW(80121628, s3, 44, sp);
  MOVE(8012162C, s3, a1);
  SW(80121630, s4, 48, sp);
  MOVE(80121634, s4, a2);
  SW(80121638, s5, 52, sp);
  MOVE(8012163C, s5, a3);
  SW(80121640, s6, 56, sp);
  SW(80121644, s7, 60, sp);
  SW(80121648, ra, 64, sp);
  LW(8012164C, s6, 88, sp); // background mode
  SLTI(80121650, v0, s1, 8);
  BNE(80121654, v0, zero, 80121664, LW(80121658, s7, 92, sp)); // capacity
XL_BLOCK(8012165C) // eight streams are open
  J(8012165C, 80121898, LI(80121660, v0, -1));
XL_BLOCK(80121664)
  BNE(80121664, s1, zero, 80121674, NOP(80121668));
XL_BLOCK(8012166C) // the first open after a font load starts the buffer afresh
  LUI(8012166C, at, 0x8014);
  SW(80121670, zero, -0x5B3C, at); // guest_text_buffer_used
XL_BLOCK(80121674)
  LUI(80121674, v1, 0x8014);
  LW(80121678, v1, -0x5B3C, v1); // guest_text_buffer_used
  SLL(8012167C, v0, s1, 1);
  ADDU(80121680, v0, v0, s1);
  SLL(80121684, v0, v0, 4);
  LUI(80121688, s0, 0x8014);
  ADDIU(8012168C, s0, s0, -0x66C4); // guest_text_streams
  ADDU(80121690, s0, s0, v0);
  ADDU(80121694, v0, s7, v1);
  SLTI(80121698, v0, v0, 1025);
  BNE(8012169C, v0, zero, 801216A8, LI(801216A0, a0, 1024));
XL_BLOCK(801216A4) // only what is left of the buffer
  SUBU(801216A4, s7, a0, v1);
XL_BLOCK(801216A8)
  SLTIU(801216A8, v0, s4, 1);
  SW(801216AC, v0, 44, s0); // no_wrap: width 0
  SH(801216B0, zero, 24, sp);
  SH(801216B4, zero, 26, sp);
  LI(801216B8, v0, 256);
  SH(801216BC, v0, 28, sp);
  SH(801216C0, v0, 30, sp);
  ADDIU(801216C4, v0, sp, 24);
  SW(801216C8, v0, 16, sp);
  ADDIU(801216CC, a0, s0, 16);
  MOVE(801216D0, a1, zero);
  MOVE(801216D4, a2, zero);
  LUI(801216D8, a3, 0x801B);
  JAL(801216DC, 801231FC, LHU(801216E0, a3, 0x12F8, a3)); // the draw mode with guest_text_font_tpage
XL_BLOCK(801216E4)
  BEQ(801216E4, s6, zero, 8012178C, NOP(801216E8));
XL_BLOCK(801216EC) // a black background, semi-transparent in mode 2
  NOP(801216EC);
  NOP(801216F0);
  NOP(801216F4);
  NOP(801216F8);
  NOP(801216FC);
  NOP(80121700);
  JAL(80121704, 801251FC, MOVE(80121708, a0, s0));
XL_BLOCK(8012170C)
  SB(8012170C, zero, 4, s0);
  SB(80121710, zero, 5, s0);
  SB(80121714, zero, 6, s0);
  XORI(80121718, a1, s6, 2);
  SLTIU(8012171C, a1, a1, 1);
  NOP(80121720);
  NOP(80121724);
  NOP(80121728);
  NOP(8012172C);
  NOP(80121730);
  NOP(80121734);
  NOP(80121738);
  NOP(8012173C);
  NOP(80121740);
  NOP(80121744);
  NOP(80121748);
  NOP(8012174C);
  NOP(80121750);
  NOP(80121754);
  NOP(80121758);
  NOP(8012175C);
  NOP(80121760);
  NOP(80121764);
  NOP(80121768);
  NOP(8012176C);
  NOP(80121770);
  NOP(80121774);
  NOP(80121778);
  NOP(8012177C);
  NOP(80121780);
  JAL(80121784, 8012507C, MOVE(80121788, a0, s0));
XL_BLOCK(8012178C) // the window, the buffer's next run and the sprites
  SH(8012178C, s2, 8, s0);
  SH(80121790, s3, 10, s0);
  SH(80121794, s4, 12, s0);
  SH(80121798, s5, 14, s0);
  LUI(8012179C, v1, 0x8014);
  LW(801217A0, v1, -0x5B3C, v1); // guest_text_buffer_used
  SW(801217A4, s7, 28, s0); // max_chars
  SW(801217A8, zero, 40, s0); // length
  LUI(801217AC, v0, 0x801B);
  ADDIU(801217B0, v0, v0, -0x3108); // guest_text_buffer
  ADDU(801217B4, v0, v0, v1);
  SW(801217B8, v0, 36, s0); // text
  SLL(801217BC, v1, v1, 4);
  LUI(801217C0, a0, 0x801B);
  ADDIU(801217C4, a0, a0, -0x2D08); // guest_text_sprites
  ADDU(801217C8, a0, a0, v1);
  SW(801217CC, a0, 32, s0); // sprites
  SB(801217D0, zero, 0, v0); // the stream starts empty
  MOVE(801217D4, s6, a0);
  MOVE(801217D8, s5, zero);
  NOP(801217DC);
  NOP(801217E0);
  NOP(801217E4);
  NOP(801217E8);
  NOP(801217EC);
  NOP(801217F0);
  NOP(801217F4);
  NOP(801217F8);
  NOP(801217FC);
  NOP(80121800);
  NOP(80121804);
  NOP(80121808);
  NOP(8012180C);
  NOP(80121810);
  NOP(80121814);
  NOP(80121818);
  NOP(8012181C);
  NOP(80121820);
  NOP(80121824);
  NOP(80121828);
  NOP(8012182C);
  NOP(80121830);
  NOP(80121834);
  NOP(80121838);
  NOP(8012183C);
  BLEZ(80121840, s7, 8012186C, NOP(80121844));
XL_BLOCK(80121848)
  JAL(80121848, 801251DC, MOVE(8012184C, a0, s6)); // a glyph sprite
XL_BLOCK(80121850)
  LUI(80121850, v0, 0x801B);
  LHU(80121854, v0, 0x12FA, v0); // guest_text_font_clut
  ADDIU(80121858, s5, s5, 1);
  SH(8012185C, v0, 14, s6);
  SLT(80121860, v1, s5, s7);
  BNE(80121864, v1, zero, 80121848, ADDIU(80121868, s6, s6, 16));
XL_BLOCK(8012186C)
  LUI(8012186C, v1, 0x8014);
  LW(80121870, v1, -0x5B3C, v1); // guest_text_buffer_used
  ADDIU(80121874, v0, s1, 1);
  ADDU(80121878, v1, v1, s7);
  LUI(8012187C, at, 0x8014);
  SW(80121880, v1, -0x5B3C, at);
  LUI(80121884, at, 0x8014);
  SW(80121888, v0, -0x6544, at); // guest_text_stream_count
  MOVE(8012188C, v0, s1);
  NOP(80121890);
  NOP(80121894);
XL_BLOCK(80121898)
  LW(80121898, ra, 64, sp);
  LW(8012189C, s7, 60, sp);
  LW(801218A0, s6, 56, sp);
  LW(801218A4, s5, 52, sp);
  LW(801218A8, s4, 48, sp);
  LW(801218AC, s3, 44, sp);
  LW(801218B0, s2, 40, sp);
  LW(801218B4, s1, 36, sp);
  LW(801218B8, s0, 32, sp);
  JR(801218BC, ra, ADDIU(801218C0, sp, sp, 72));
XL_END
