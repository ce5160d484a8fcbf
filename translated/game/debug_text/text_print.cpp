// Debug text: the print. Formats into one stream's character area: plain
// characters, "%%", and "%" with an optional width (a leading 0 sets the zero
// flag) and a conversion character whose case the game's table at 0x800E2C20
// picks (signed decimal, hexadecimal, character, string). Each case builds
// its text downward from sp + 0x210 and the emit step right-justifies it.
// a0 is a stream id below the stream count, or else the format with the
// default stream; the values are the caller's argument words from sp + 4
// on (the 16-byte entry in front of it spilled a1-a3 there). v0 = the
// stream's length, or -1 when the stream is closed or full.
//
// Choices where the game's own behaviour is unsettled or unsafe:
// - a conversion character below 'X' or above 'x' appends nothing and
//   consumes no value; one that is the format's terminating zero ends the
//   print there (0x80121D60 backs s3 up so that the next-character step
//   reads that zero again);
// - a table entry that names the emit step directly appends nothing: a1 is
//   -1 before the jump, which the unsigned width test finds no shorter than
//   any width and the copy finds below zero (every case sets a1 itself);
// - hexadecimal zero padding is used only up to a width of 512, the
//   conversion buffer's size; wider fields are padded with spaces.
// The store of an appended character sits in the block after its test, so
// a character append of the directive loop reaches the copy loop's store
// block 0x80121F44 with a1 = 0 and a2 = -1, which falls on into the next
// character.
#include "translated/kit/xl_kit.h"

XL_GAME_SWITCH_FN_SHARED(80121BF0, (80121D88, 80121E08, 80121E80, 80121EA0, 80121EC0),
                         (80121C68, 80121CCC, 80121CD4, 80121CE8, 80121D10, 80121D18, 80121D28, 80121D44, 80121D54,
                          80121D5C, 80121D60, 80121D6C),
                         12, (80121C20, 6), (80121C38, 12), (80121C68, 2), (80121C70, 2), (80121C78, 14),
                         (80121CB0, 4), (80121CC0, 3), (80121CCC, 2), (80121CD4, 5), (80121CE8, 10), (80121D10, 2),
                         (80121D18, 4), (80121D28, 7), (80121D44, 4), (80121D54, 2), (80121D5C, 1), (80121D60, 3),
                         (80121D6C, 7), (80121D88, 6), (80121DA0, 3), (80121DAC, 1), (80121DB0, 1), (80121DB4, 13),
                         (80121DE8, 2), (80121DF0, 2), (80121DF8, 4), (80121E08, 5), (80121E1C, 1), (80121E20, 9),
                         (80121E44, 2), (80121E4C, 4), (80121E5C, 2), (80121E64, 5), (80121E78, 2), (80121E80, 8),
                         (80121EA0, 7), (80121EBC, 1), (80121EC0, 1), (80121EC4, 2), (80121ECC, 10), (80121EF4, 4),
                         (80121F04, 4), (80121F14, 1), (80121F18, 11), (80121F44, 3), (80121F50, 5), (80121F64, 6),
                         (80121F7C, 9))
XL_BLOCK(80121BF0) // frame, argument word 0 and the argument pointer
  ADDIU(80121BF0, sp, sp, -0x238);
  SW(80121BF4, ra, 0x230, sp);
  SW(80121BF8, s5, 0x22C, sp);
  SW(80121BFC, s4, 0x228, sp);
  SW(80121C00, s3, 0x224, sp);
  SW(80121C04, s2, 0x220, sp);
  SW(80121C08, s1, 0x21C, sp);
  SW(80121C0C, s0, 0x218, sp);
  SW(80121C10, a0, 0x238, sp);
  ADDIU(80121C14, v0, sp, 0x23C);
  BLTZ(80121C18, a0, 80121C38, SW(80121C1C, v0, 0x210, sp));
XL_BLOCK(80121C20) // a stream id below the count?
  LUI(80121C20, v0, 0x8014);
  LW(80121C24, v0, -0x6544, v0);
  NOP(80121C28);
  SLT(80121C2C, v0, a0, v0);
  BNE(80121C30, v0, zero, 80121C70, ADDIU(80121C34, v1, sp, 0x240));
XL_BLOCK(80121C38) // format first: the default stream, which must be open
  LUI(80121C38, v0, 0x8014);
  LW(80121C3C, v0, -0x6540, v0);
  MOVE(80121C40, s3, a0);
  SLL(80121C44, v1, v0, 1);
  ADDU(80121C48, v1, v1, v0);
  SLL(80121C4C, v1, v1, 4);
  LUI(80121C50, at, 0x8014);
  ADDU(80121C54, at, at, v1);
  LW(80121C58, v1, -0x66A0, at);
  SW(80121C5C, v0, 0x238, sp);
  BNE(80121C60, v1, zero, 80121C78, NOP(80121C64));
XL_BLOCK(80121C70) // stream id: the format is argument word 1
  SW(80121C70, v1, 0x210, sp);
  LW(80121C74, s3, 0x23C, sp);
XL_BLOCK(80121C78) // the slot; a stream past its capacity takes nothing
  LW(80121C78, v0, 0x238, sp);
  NOP(80121C7C);
  SLL(80121C80, v1, v0, 1);
  ADDU(80121C84, v1, v1, v0);
  SLL(80121C88, v1, v1, 4);
  LUI(80121C8C, v0, 0x8014);
  ADDIU(80121C90, v0, v0, -0x66C4);
  ADDU(80121C94, s1, v1, v0);
  LW(80121C98, v0, 0x1C, s1);
  LW(80121C9C, v1, 0x28, s1);
  NOP(80121CA0);
  SLT(80121CA4, v0, v0, v1);
  BNE(80121CA8, v0, zero, 80121C68, NOP(80121CAC));
XL_BLOCK(80121CB0) // an empty format finishes at once
  LB(80121CB0, a0, 0, s3);
  LW(80121CB4, v0, 0x28, s1);
  BEQ(80121CB8, a0, zero, 80121F64, NOP(80121CBC));
XL_BLOCK(80121CC0)
  LI(80121CC0, s4, 0x25);
  LUI(80121CC4, s5, 0xCCCC);
  ORI(80121CC8, s5, s5, 0xCCCD);
XL_END
XL_ALIAS_BODY(80121BF0)
XL_BLOCK(80121C68) // closed or full: -1
  J(80121C68, 80121F7C, LI(80121C6C, v0, -1));
XL_BLOCK(80121CCC) // the directive loop: a plain character is appended
  BNE(80121CCC, a0, s4, 80121CE8, NOP(80121CD0));
XL_BLOCK(80121CD4) // '%': "%%" appends one
  ADDIU(80121CD4, s3, s3, 1);
  LB(80121CD8, a0, 0, s3);
  MOVE(80121CDC, s2, zero);
  BNE(80121CE0, a0, s4, 80121D18, NOP(80121CE4));
XL_BLOCK(80121CE8) // append a0; the store follows in 0x80121F44
  LW(80121CE8, v0, 0x28, s1);
  LW(80121CEC, v1, 0x1C, s1);
  LW(80121CF0, a3, 0x24, s1);
  ADDIU(80121CF4, at, v0, 1);
  SW(80121CF8, at, 0x28, s1);
  SLT(80121CFC, v1, v0, v1);
  ADDU(80121D00, a3, a3, v0);
  LI(80121D04, a2, -1);
  BNE(80121D08, v1, zero, 80121F44, MOVE(80121D0C, a1, zero));
XL_BLOCK(80121D10) // the area was full: -1
  J(80121D10, 80121F7C, LI(80121D14, v0, -1));
XL_BLOCK(80121D18) // the zero flag
  XORI(80121D18, v0, a0, 0x30);
  SLTIU(80121D1C, a2, v0, 1);
  J(80121D20, 80121D44, NOP(80121D24));
XL_BLOCK(80121D28) // width = width * 10 + digit
  SLL(80121D28, v1, s2, 2);
  ADDU(80121D2C, v1, v1, s2);
  SLL(80121D30, v1, v1, 1);
  ADDU(80121D34, s2, v1, v0);
  ADDIU(80121D38, s3, s3, 1);
  LB(80121D3C, a0, 0, s3);
  NOP(80121D40);
XL_BLOCK(80121D44) // another digit? a3 = the character is the format's end
  ADDIU(80121D44, v0, a0, -0x30);
  SLTIU(80121D48, v1, v0, 10);
  BNE(80121D4C, v1, zero, 80121D28, SLTIU(80121D50, a3, a0, 1));
XL_BLOCK(80121D54) // a width of at least 1
  BGTZ(80121D54, s2, 80121D60, ADDIU(80121D58, v0, a0, -0x58));
XL_BLOCK(80121D5C)
  LI(80121D5C, s2, 1);
XL_BLOCK(80121D60) // outside the table: nothing, and the end stays the end
  SLTIU(80121D60, v1, v0, 33);
  BEQ(80121D64, v1, zero, 80121F50, SUBU(80121D68, s3, s3, a3));
XL_BLOCK(80121D6C) // the case from the game's table
  SLL(80121D6C, v0, v0, 2);
  LUI(80121D70, at, 0x800E);
  ADDU(80121D74, at, at, v0);
  LW(80121D78, v0, 0x2C20, at);
  ADDIU(80121D7C, s0, sp, 0x210);
  JR(80121D80, v0, LI(80121D84, a1, -1));
XL_BLOCK(80121D88) // signed decimal: the sign
  LW(80121D88, v1, 0x210, sp);
  NOP(80121D8C);
  LW(80121D90, a0, 0, v1);
  ADDIU(80121D94, v1, v1, 4);
  BGEZ(80121D98, a0, 80121DAC, SW(80121D9C, v1, 0x210, sp));
XL_BLOCK(80121DA0)
  SUBU(80121DA0, a0, zero, a0);
  J(80121DA4, 80121DB0, LI(80121DA8, a2, 0x2D));
XL_BLOCK(80121DAC)
  MOVE(80121DAC, a2, zero);
XL_BLOCK(80121DB0)
  MOVE(80121DB0, a1, zero);
XL_BLOCK(80121DB4) // one decimal digit, dividing by 10 as a product
  MULTU(80121DB4, a0, s5);
  ADDIU(80121DB8, s0, s0, -1);
  ADDIU(80121DBC, a1, a1, 1);
  NOP(80121DC0);
  MFHI(80121DC4, v0);
  SRL(80121DC8, v0, v0, 3);
  SLL(80121DCC, v1, v0, 2);
  ADDU(80121DD0, v1, v1, v0);
  SLL(80121DD4, v1, v1, 1);
  SUBU(80121DD8, v1, a0, v1);
  ADDIU(80121DDC, v1, v1, 0x30);
  SB(80121DE0, v1, 0, s0);
  MOVE(80121DE4, a0, v0);
XL_BLOCK(80121DE8)
  BNE(80121DE8, a0, zero, 80121DB4, NOP(80121DEC));
XL_BLOCK(80121DF0) // no sign: straight to the width test
  BEQ(80121DF0, a2, zero, 80121EC4, SLT(80121DF4, v0, a1, s2));
XL_BLOCK(80121DF8)
  ADDIU(80121DF8, s0, s0, -1);
  SB(80121DFC, a2, 0, s0);
  J(80121E00, 80121EC0, ADDIU(80121E04, a1, a1, 1));
XL_BLOCK(80121E08) // hexadecimal
  LW(80121E08, v1, 0x210, sp);
  MOVE(80121E0C, a1, zero);
  LW(80121E10, a0, 0, v1);
  ADDIU(80121E14, v1, v1, 4);
  SW(80121E18, v1, 0x210, sp);
XL_BLOCK(80121E1C) // zeros only where the buffer holds the width
  SLTIU(80121E1C, a3, s2, 0x201);
XL_BLOCK(80121E20) // one digit from the game's digit characters, below p
  LUI(80121E20, v1, 0x8014);
  LW(80121E24, v1, -0x5B38, v1);
  ANDI(80121E28, v0, a0, 0xF);
  ADDU(80121E2C, v1, v1, v0);
  LBU(80121E30, v1, 0, v1);
  NOP(80121E34);
  SB(80121E38, v1, -1, s0);
  SRL(80121E3C, a0, a0, 4);
  ADDIU(80121E40, a1, a1, 1);
XL_BLOCK(80121E44)
  BNE(80121E44, a0, zero, 80121E20, ADDIU(80121E48, s0, s0, -1));
XL_BLOCK(80121E4C)
  AND(80121E4C, a2, a2, a3);
  SLT(80121E50, v0, a1, s2);
  BEQ(80121E54, a2, zero, 80121EC0, LI(80121E58, v1, 0x30));
XL_BLOCK(80121E5C)
  BEQ(80121E5C, v0, zero, 80121F04, NOP(80121E60));
XL_BLOCK(80121E64) // zeros up to the width
  ADDIU(80121E64, s0, s0, -1);
  ADDIU(80121E68, a1, a1, 1);
  SLT(80121E6C, v0, a1, s2);
  BNE(80121E70, v0, zero, 80121E64, SB(80121E74, v1, 0, s0));
XL_BLOCK(80121E78)
  J(80121E78, 80121EC4, SLT(80121E7C, v0, a1, s2));
XL_BLOCK(80121E80) // character: the argument word's low byte
  LW(80121E80, v1, 0x210, sp);
  ADDIU(80121E84, s0, s0, -1);
  LBU(80121E88, v0, 0, v1);
  ADDIU(80121E8C, v1, v1, 4);
  SW(80121E90, v1, 0x210, sp);
  LI(80121E94, a1, 1);
  J(80121E98, 80121EC0, SB(80121E9C, v0, 0, s0));
XL_BLOCK(80121EA0) // string: copied from where it lies
  LW(80121EA0, v1, 0x210, sp);
  NOP(80121EA4);
  LW(80121EA8, s0, 0, v1);
  ADDIU(80121EAC, v1, v1, 4);
  SW(80121EB0, v1, 0x210, sp);
  JAL(80121EB4, 8012828C, MOVE(80121EB8, a0, s0));
XL_BLOCK(80121EBC)
  MOVE(80121EBC, a1, v0);
XL_BLOCK(80121EC0) // emit: spaces up to the width
  SLTU(80121EC0, v0, a1, s2);
XL_BLOCK(80121EC4)
  BEQ(80121EC4, v0, zero, 80121F04, NOP(80121EC8));
XL_BLOCK(80121ECC)
  LW(80121ECC, v0, 0x28, s1);
  LW(80121ED0, v1, 0x1C, s1);
  LW(80121ED4, a3, 0x24, s1);
  ADDIU(80121ED8, at, v0, 1);
  SW(80121EDC, at, 0x28, s1);
  SLT(80121EE0, v1, v0, v1);
  ADDU(80121EE4, a3, a3, v0);
  LI(80121EE8, a0, 0x20);
  BEQ(80121EEC, v1, zero, 80121C68, NOP(80121EF0));
XL_BLOCK(80121EF4)
  ADDIU(80121EF4, s2, s2, -1);
  SLT(80121EF8, v0, a1, s2);
  BNE(80121EFC, v0, zero, 80121ECC, SB(80121F00, a0, 0, a3));
XL_BLOCK(80121F04) // then the text itself
  ADDIU(80121F04, a1, a1, -1);
  LI(80121F08, v0, -1);
  BLTZ(80121F0C, a1, 80121F50, NOP(80121F10));
XL_BLOCK(80121F14)
  LI(80121F14, a2, -1);
XL_BLOCK(80121F18)
  LW(80121F18, v0, 0x28, s1);
  LW(80121F1C, v1, 0x1C, s1);
  LW(80121F20, a3, 0x24, s1);
  ADDIU(80121F24, at, v0, 1);
  SW(80121F28, at, 0x28, s1);
  SLT(80121F2C, v1, v0, v1);
  ADDU(80121F30, a3, a3, v0);
  LBU(80121F34, a0, 0, s0);
  ADDIU(80121F38, s0, s0, 1);
  BEQ(80121F3C, v1, zero, 80121C68, NOP(80121F40));
XL_BLOCK(80121F44) // store the appended byte; more to copy?
  ADDIU(80121F44, a1, a1, -1);
  BNE(80121F48, a1, a2, 80121F18, SB(80121F4C, a0, 0, a3));
XL_BLOCK(80121F50) // the next format character; v0 = the length for the finish
  ADDIU(80121F50, s3, s3, 1);
  LB(80121F54, a0, 0, s3);
  LW(80121F58, v0, 0x28, s1);
  BNE(80121F5C, a0, zero, 80121CCC, NOP(80121F60));
XL_BLOCK(80121F64) // the finish: a terminating zero where the area has room
  LW(80121F64, v1, 0x1C, s1);
  LW(80121F68, a3, 0x24, s1);
  SLT(80121F6C, v1, v0, v1);
  BEQ_OVER(80121F70, v1, zero, 80121F7C, ADDU(80121F74, a3, a3, v0));
  SB(80121F78, zero, 0, a3);
XL_BLOCK(80121F7C)
  LW(80121F7C, ra, 0x230, sp);
  LW(80121F80, s5, 0x22C, sp);
  LW(80121F84, s4, 0x228, sp);
  LW(80121F88, s3, 0x224, sp);
  LW(80121F8C, s2, 0x220, sp);
  LW(80121F90, s1, 0x21C, sp);
  LW(80121F94, s0, 0x218, sp);
  JR(80121F98, ra, ADDIU(80121F9C, sp, sp, 0x238));
XL_END
