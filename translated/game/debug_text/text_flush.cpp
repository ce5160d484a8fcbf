// Debug text: the flush. Lays the stream's text out as 8 x 8 glyph sprites
// inside its window (space, tab, newline, wrap at the right edge and the
// colour escape "~cRGB"), puts the background under them, hands the chain
// to the list draw and empties the stream. Returns the chain's head, or 0
// when the default stream is not open. Red, green and blue are bytes at
// sp + 16..18, the widest line at sp + 20, the bottom at sp + 24 and the
// head at sp + 28. Where the work is shorter than the game's blocks, NOPs
// keep their length and cycles.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(801218C4, 17, (80121908, 6), (80121920, 12), (80121950, 2), (80121958, 21), (801219AC, 2),
           (801219B4, 2), (801219BC, 4), (801219CC, 3), (801219D8, 2), (801219E0, 2), (801219E8, 2),
           (801219F0, 3), (801219FC, 5), (80121A10, 16), (80121A50, 2), (80121A58, 6), (80121A70, 3),
           (80121A7C, 2), (80121A84, 2), (80121A8C, 1), (80121A90, 21), (80121AE4, 1), (80121AE8, 3),
           (80121AF4, 2), (80121AFC, 1), (80121B00, 2), (80121B08, 5), (80121B1C, 1), (80121B20, 6),
           (80121B38, 2), (80121B40, 4), (80121B50, 4), (80121B60, 3), (80121B6C, 2), (80121B74, 8),
           (80121B94, 3), (80121BA0, 4), (80121BB0, 12))
XL_BLOCK(801218C4)
  ADDIU(801218C4, sp, sp, -80);
  SW(801218C8, s0, 40, sp);
  SW(801218CC, s1, 44, sp);
  SW(801218D0, s2, 48, sp);
  SW(801218D4, s3, 52, sp);
  SW(801218D8, s4, 56, sp);
  SW(801218DC, s5, 60, sp);
  SW(801218E0, s6, 64, sp);
  SW(801218E4, s7, 68, sp);
  SW(801218E8, fp, 72, sp);
  SW(801218EC, ra, 76, sp);
  LI(801218F0, v0, 128);
  SB(801218F4, v0, 16, sp); // red
  SB(801218F8, v0, 17, sp); // green
  SB(801218FC, v0, 18, sp); // blue
  BLTZ(80121900, a0, 80121920, SW(80121904, zero, 20, sp)); // widest
XL_BLOCK(80121908)
  LUI(80121908, v1, 0x8014);
  LW(8012190C, v1, -0x6544, v1); // guest_text_stream_count
  NOP(80121910);
  SLT(80121914, v1, a0, v1);
  BNE(80121918, v1, zero, 80121958, NOP(8012191C));
XL_BLOCK(80121920) // no such stream: the default one, if it is open
  LUI(80121920, v0, 0x8014);
  LW(80121924, a0, -0x6540, v0); // guest_text_default_stream
  NOP(80121928);
  SLL(8012192C, v0, a0, 1);
  ADDU(80121930, v0, v0, a0);
  SLL(80121934, v0, v0, 4);
  LUI(80121938, at, 0x8014);
  ADDU(8012193C, at, at, v0);
  LW(80121940, v0, -0x66A0, at); // its text
  NOP(80121944);
  BNE(80121948, v0, zero, 80121958, NOP(8012194C));
XL_BLOCK(80121950)
  J(80121950, 80121BB0, MOVE(80121954, v0, zero));
XL_BLOCK(80121958)
  SLL(80121958, v0, a0, 1);
  ADDU(8012195C, v0, v0, a0);
  SLL(80121960, v0, v0, 4);
  LUI(80121964, s0, 0x8014);
  ADDIU(80121968, s0, s0, -0x66C4); // guest_text_streams
  ADDU(8012196C, s0, s0, v0);
  ADDIU(80121970, a0, s0, 16); // the draw-mode head
  SW(80121974, a0, 28, sp);
  LW(80121978, s1, 36, s0); // p
  LW(8012197C, s2, 28, s0); // n
  LH(80121980, s3, 8, s0);  // x
  LH(80121984, s4, 10, s0); // y
  LH(80121988, v0, 14, s0);
  LH(8012198C, s5, 12, s0);
  ADDU(80121990, v0, s4, v0);
  SW(80121994, v0, 24, sp); // bottom
  ADDU(80121998, s5, s5, s3); // right
  LW(8012199C, s6, 32, s0); // next sprite
  LW(801219A0, s7, 44, s0); // no wrap
  JAL(801219A4, 8012505C, NOP(801219A8));
XL_BLOCK(801219AC)
  J(801219AC, 80121B40, NOP(801219B0));
XL_BLOCK(801219B4) // the character loop's body
  BEQ(801219B4, s2, zero, 80121B50, MOVE(801219B8, fp, zero));
XL_BLOCK(801219BC)
  LB(801219BC, v1, 0, s1);
  LI(801219C0, v0, 32);
  BEQ(801219C4, v1, v0, 80121AE4, NOP(801219C8));
XL_BLOCK(801219CC) // bytes 128-255 are below 33 as well
  SLTI(801219CC, v0, v1, 33);
  BEQ(801219D0, v0, zero, 801219F0, LI(801219D4, v0, 9));
XL_BLOCK(801219D8)
  BNE(801219D8, v1, v0, 801219E8, LI(801219DC, v0, 10));
XL_BLOCK(801219E0) // tab: 32 on from wherever x stands
  J(801219E0, 80121AE8, ADDIU(801219E4, s3, s3, 32));
XL_BLOCK(801219E8)
  BEQ(801219E8, v1, v0, 80121AFC, NOP(801219EC));
XL_BLOCK(801219F0) // any other control byte is no escape: a glyph
  LI(801219F0, v0, 126);
  BNE(801219F4, v1, v0, 80121A70, MOVE(801219F8, a2, zero));
XL_BLOCK(801219FC) // the escape; "~c" takes three digits
  ADDIU(801219FC, s1, s1, 1);
  LB(80121A00, v0, 0, s1);
  LI(80121A04, v1, 99);
  BNE(80121A08, v0, v1, 80121A50, ADDIU(80121A0C, a1, sp, 16));
XL_BLOCK(80121A10) // one digit a turn, up to a zero byte
  ADDIU(80121A10, s1, s1, 1);
  LB(80121A14, v0, 0, s1);
  ADDIU(80121A18, a2, a2, 1);
  ADDIU(80121A1C, v1, v0, -48);
  SLL(80121A20, v1, v1, 4);
  SB(80121A24, v1, 0, a1);
  ADDIU(80121A28, a1, a1, 1);
  SLTU(80121A2C, t0, zero, v0);
  SLTI(80121A30, t1, a2, 3);
  AND(80121A34, t0, t0, t1);
  NOP(80121A38);
  NOP(80121A3C);
  NOP(80121A40);
  NOP(80121A44);
  BNE(80121A48, t0, zero, 80121A10, NOP(80121A4C));
XL_BLOCK(80121A50) // a zero byte ends the text
  BEQ(80121A50, v0, zero, 80121B50, NOP(80121A54));
XL_BLOCK(80121A58) // an escape never wraps and never draws
  NOP(80121A58);
  NOP(80121A5C);
  NOP(80121A60);
  NOP(80121A64);
  J(80121A68, 80121B00, NOP(80121A6C));
XL_BLOCK(80121A70) // a glyph: small letters share the capitals' cells
  ANDI(80121A70, v0, v1, 0xFF);
  ADDIU(80121A74, v0, v0, -97);
  SLTIU(80121A78, v0, v0, 26);
XL_BLOCK(80121A7C)
  BEQ(80121A7C, v0, zero, 80121A8C, NOP(80121A80));
XL_BLOCK(80121A84)
  J(80121A84, 80121A90, ADDIU(80121A88, a0, v1, -64));
XL_BLOCK(80121A8C)
  ADDIU(80121A8C, a0, v1, -32);
XL_BLOCK(80121A90) // row and column of the cell, truncated toward zero
  SRA(80121A90, v0, a0, 31);
  SRL(80121A94, v0, v0, 28);
  ADDU(80121A98, v0, a0, v0);
  SRA(80121A9C, v0, v0, 4);
  SLL(80121AA0, t0, v0, 4);
  SUBU(80121AA4, t0, a0, t0);
  SLL(80121AA8, t0, t0, 3);
  SLL(80121AAC, v0, v0, 3);
  SB(80121AB0, t0, 12, s6); // u
  SB(80121AB4, v0, 13, s6); // v
  SH(80121AB8, s3, 8, s6);
  SH(80121ABC, s4, 10, s6);
  LHU(80121AC0, t0, 16, sp);
  LBU(80121AC4, t1, 18, sp);
  SH(80121AC8, t0, 4, s6); // red, green
  SB(80121ACC, t1, 6, s6); // blue
  LW(80121AD0, a0, 28, sp);
  MOVE(80121AD4, a1, s6);
  NOP(80121AD8);
  JAL(80121ADC, 8012501C, ADDIU(80121AE0, s6, s6, 16));
XL_BLOCK(80121AE4)
  ADDIU(80121AE4, s3, s3, 8);
XL_BLOCK(80121AE8) // the wrap test
  SLT(80121AE8, v0, s3, s5);
  BNE(80121AEC, v0, zero, 80121B00, NOP(80121AF0));
XL_BLOCK(80121AF4)
  BNE(80121AF4, s7, zero, 80121B00, NOP(80121AF8));
XL_BLOCK(80121AFC)
  LI(80121AFC, fp, 1);
XL_BLOCK(80121B00)
  BEQ(80121B00, fp, zero, 80121B38, NOP(80121B04));
XL_BLOCK(80121B08) // a new line
  LW(80121B08, v0, 20, sp);
  NOP(80121B0C);
  SLT(80121B10, v0, v0, s3);
  BEQ(80121B14, v0, zero, 80121B20, NOP(80121B18));
XL_BLOCK(80121B1C)
  SW(80121B1C, s3, 20, sp);
XL_BLOCK(80121B20)
  LW(80121B20, v0, 24, sp);
  ADDIU(80121B24, s4, s4, 8);
  LH(80121B28, s3, 8, s0);
  SLT(80121B2C, v0, s4, v0);
  BEQ(80121B30, v0, zero, 80121B50, NOP(80121B34));
XL_BLOCK(80121B38)
  ADDIU(80121B38, s1, s1, 1);
  ADDIU(80121B3C, s2, s2, -1);
XL_BLOCK(80121B40) // the character loop's test
  LB(80121B40, v0, 0, s1);
  NOP(80121B44);
  BNE(80121B48, v0, zero, 801219B4, NOP(80121B4C));
XL_BLOCK(80121B50) // the background goes under the text
  LBU(80121B50, v0, 7, s0);
  NOP(80121B54);
  BEQ(80121B58, v0, zero, 80121B94, NOP(80121B5C));
XL_BLOCK(80121B60)
  LW(80121B60, a0, 28, sp);
  JAL(80121B64, 8012501C, MOVE(80121B68, a1, s0));
XL_BLOCK(80121B6C)
  BEQ(80121B6C, s7, zero, 80121B94, NOP(80121B70));
XL_BLOCK(80121B74) // no wrap: the background fits the text
  LW(80121B74, v0, 20, sp);
  LH(80121B78, v1, 8, s0);
  LH(80121B7C, a0, 10, s0);
  SUBU(80121B80, v0, v0, v1);
  ADDIU(80121B84, a0, a0, -8);
  SH(80121B88, v0, 12, s0);
  SUBU(80121B8C, a0, s4, a0);
  SH(80121B90, a0, 14, s0);
XL_BLOCK(80121B94)
  LW(80121B94, a0, 28, sp);
  JAL(80121B98, 8012291C, NOP(80121B9C));
XL_BLOCK(80121BA0) // the stream is empty
  LW(80121BA0, v1, 36, s0);
  SW(80121BA4, zero, 40, s0);
  SB(80121BA8, zero, 0, v1);
  LW(80121BAC, v0, 28, sp);
XL_BLOCK(80121BB0)
  LW(80121BB0, ra, 76, sp);
  LW(80121BB4, fp, 72, sp);
  LW(80121BB8, s7, 68, sp);
  LW(80121BBC, s6, 64, sp);
  LW(80121BC0, s5, 60, sp);
  LW(80121BC4, s4, 56, sp);
  LW(80121BC8, s3, 52, sp);
  LW(80121BCC, s2, 48, sp);
  LW(80121BD0, s1, 44, sp);
  LW(80121BD4, s0, 40, sp);
  JR(80121BD8, ra, ADDIU(80121BDC, sp, sp, 80));
XL_END
