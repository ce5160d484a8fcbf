// Which of the game's output bytes a port may send this exchange.
#include "translated/kit/xl_kit.h"

// a0: the port record. Clears output_enable, then grants by one pass: a
// known mode with a buffer follows the actuator map and table, each
// actuator asked for costing its units once within the poll's 60; an
// unread type 4, 5 or 7 with two bytes or more gets positions 0 and 1 for
// 10 units when byte 0 is 01xxxxxx and bit 0 of byte 1 is set; otherwise
// type 3 gets position 0 and an unknown mode all six, free.
XL_GAME_FN(8012BAE4, 7, (8012BB00, 4), (8012BB10, 4), (8012BB20, 5), (8012BB34, 3), (8012BB40, 3), (8012BB4C, 4), (8012BB5C, 5), (8012BB70, 10), (8012BB98, 2), (8012BBA0, 6), (8012BBB8, 10), (8012BBE0, 4), (8012BBF0, 3), (8012BBFC, 4), (8012BC0C, 8), (8012BC2C, 5), (8012BC40, 1), (8012BC44, 4), (8012BC54, 8), (8012BC74, 1), (8012BC78, 2), (8012BC80, 5), (8012BC94, 8), (8012BCB4, 4), (8012BCC4, 3), (8012BCD0, 12), (8012BD00, 3), (8012BD0C, 5), (8012BD20, 1), (8012BD24, 4), (8012BD34, 7), (8012BD50, 4))
XL_BLOCK(8012BAE4)
  ADDIU(8012BAE4, sp, sp, -24);
  SW(8012BAE8, s0, 16, sp);
  MOVE(8012BAEC, s0, a0);
  SW(8012BAF0, ra, 20, sp);
  ADDIU(8012BAF4, a0, a0, 87);
  JAL(8012BAF8, 8012BDBC, LI(8012BAFC, a1, 6)); // all six flags cleared
XL_BLOCK(8012BB00)
  LHU(8012BB00, v0, 230, s0);                // current_mode_id
  NOP(8012BB04);
  BEQ(8012BB08, v0, zero, 8012BB20, NOP(8012BB0C));
XL_BLOCK(8012BB10)
  LW(8012BB10, v0, 40, s0);                  // output_buffer
  NOP(8012BB14);
  BNE(8012BB18, v0, zero, 8012BC2C, NOP(8012BB1C));
XL_BLOCK(8012BB20)
  LBU(8012BB20, v1, 232, s0);                // controller_type
  NOP(8012BB24);
  LI(8012BB28, v0, 4);
  BEQ(8012BB2C, v1, v0, 8012BB4C, NOP(8012BB30));
XL_BLOCK(8012BB34)
  LI(8012BB34, v0, 5);
  BEQ(8012BB38, v1, v0, 8012BB4C, NOP(8012BB3C));
XL_BLOCK(8012BB40)
  LI(8012BB40, v0, 7);
  BNE(8012BB44, v1, v0, 8012BBE0, NOP(8012BB48));
XL_BLOCK(8012BB4C)
  LHU(8012BB4C, v0, 230, s0);
  NOP(8012BB50);
  BNE(8012BB54, v0, zero, 8012BBE0, NOP(8012BB58));
XL_BLOCK(8012BB5C)
  LBU(8012BB5C, v0, 52, s0);                 // output_length
  NOP(8012BB60);
  SLTIU(8012BB64, v0, v0, 2);
  BNE(8012BB68, v0, zero, 8012BBE0, NOP(8012BB6C));
XL_BLOCK(8012BB70)
  LW(8012BB70, v1, 40, s0);
  NOP(8012BB74);
  LBU(8012BB78, a1, 0, v1);                  // no null test: the read goes through the bus
  LW(8012BB7C, v1, 40, s0);
  NOP(8012BB80);
  LBU(8012BB84, v0, 1, v1);
  ANDI(8012BB88, a1, a1, 0xC0);
  LI(8012BB8C, a0, 0x40);
  BNE(8012BB90, a1, a0, 8012BD50, ANDI(8012BB94, v0, v0, 1));
XL_BLOCK(8012BB98)
  BEQ(8012BB98, v0, zero, 8012BD50, LUI(8012BB9C, a0, 0x8014));
XL_BLOCK(8012BBA0)
  LW(8012BBA0, v0, -0x48A4, a0);             // guest_pad_power_used
  NOP(8012BBA4);
  ADDIU(8012BBA8, v0, v0, 10);
  SLTI(8012BBAC, v0, v0, 61);
  BEQ(8012BBB0, v0, zero, 8012BD50, NOP(8012BBB4));
XL_BLOCK(8012BBB8)
  LI(8012BBB8, v0, 1);
  SB(8012BBBC, v0, 88, s0);
  SB(8012BBC0, v0, 87, s0);
  LUI(8012BBC4, a0, 0x8014);
  LW(8012BBC8, v0, -0x48A4, a0);
  NOP(8012BBCC);
  ADDIU(8012BBD0, v0, v0, 10);
  SW(8012BBD4, v0, -0x48A4, a0);
  J(8012BBD8, 8012BD50, NOP(8012BBDC));
XL_BLOCK(8012BBE0)
  LBU(8012BBE0, v1, 232, s0);                // type 3: position 0 alone
  LI(8012BBE4, v0, 3);
  BNE(8012BBE8, v1, v0, 8012BBFC, LI(8012BBEC, v0, 1));
XL_BLOCK(8012BBF0)
  SB(8012BBF0, v0, 87, s0);
  J(8012BBF4, 8012BD50, NOP(8012BBF8));
XL_BLOCK(8012BBFC)
  LHU(8012BBFC, v1, 230, s0);
  NOP(8012BC00);
  BNE(8012BC04, v1, zero, 8012BD50, NOP(8012BC08));
XL_BLOCK(8012BC0C)
  SB(8012BC0C, v0, 92, s0);                  // mode unknown: all six, from the last
  SB(8012BC10, v0, 91, s0);
  SB(8012BC14, v0, 90, s0);
  SB(8012BC18, v0, 89, s0);
  SB(8012BC1C, v0, 88, s0);
  SB(8012BC20, v0, 87, s0);
  J(8012BC24, 8012BD50, NOP(8012BC28));
XL_BLOCK(8012BC2C)
  LBU(8012BC2C, a3, 52, s0);                 // at most six positions
  NOP(8012BC30);
  SLTIU(8012BC34, v0, a3, 7);
  BNE(8012BC38, v0, zero, 8012BC44, NOP(8012BC3C));
XL_BLOCK(8012BC40)
  LI(8012BC40, a3, 6);
XL_BLOCK(8012BC44)
  LBU(8012BC44, v0, 233, s0);                // actuator_count
  NOP(8012BC48);
  BEQ(8012BC4C, v0, zero, 8012BD50, MOVE(8012BC50, t0, zero));
XL_BLOCK(8012BC54)
  LW(8012BC54, v0, 4, s0);
  SLL(8012BC58, v1, t0, 2);
  ADDU(8012BC5C, v1, v1, t0);
  ADDU(8012BC60, t2, v0, v1);
  LBU(8012BC64, v0, 2, t2);                  // on/off asks with bit 0, a level with any bit
  NOP(8012BC68);
  BNE(8012BC6C, v0, zero, 8012BC78, LI(8012BC70, t3, 0xFF));
XL_BLOCK(8012BC74)
  LI(8012BC74, t3, 1);
XL_BLOCK(8012BC78)
  BEQ(8012BC78, a3, zero, 8012BD34, MOVE(8012BC7C, v1, zero));
XL_BLOCK(8012BC80)
  ADDU(8012BC80, v0, s0, v1);
  LBU(8012BC84, v0, 93, v0);                 // actuator_map
  NOP(8012BC88);
  BNE(8012BC8C, v0, t0, 8012BCB4, NOP(8012BC90));
XL_BLOCK(8012BC94)
  LW(8012BC94, v0, 40, s0);
  NOP(8012BC98);
  ADDU(8012BC9C, v0, v0, v1);
  LBU(8012BCA0, v0, 0, v0);
  NOP(8012BCA4);
  AND(8012BCA8, v0, v0, t3);
  BNE(8012BCAC, v0, zero, 8012BCC4, NOP(8012BCB0));
XL_BLOCK(8012BCB4)
  ADDIU(8012BCB4, v1, v1, 1);
  SLT(8012BCB8, v0, v1, a3);
  BNE(8012BCBC, v0, zero, 8012BC80, NOP(8012BCC0));
XL_BLOCK(8012BCC4)
  SLT(8012BCC4, v0, v1, a3);
  BEQ(8012BCC8, v0, zero, 8012BD34, NOP(8012BCCC));
XL_BLOCK(8012BCD0)
  LW(8012BCD0, v0, 4, s0);
  SLL(8012BCD4, v1, t0, 2);
  ADDU(8012BCD8, v1, v1, t0);
  ADDU(8012BCDC, v0, v0, v1);
  LBU(8012BCE0, v0, 3, v0);                  // its units, read with the word
  LUI(8012BCE4, a0, 0x8014);
  LW(8012BCE8, v1, -0x48A4, a0);
  NOP(8012BCEC);
  ADDU(8012BCF0, v0, v0, v1);
  SLTI(8012BCF4, v1, v0, 61);                // refused: a cheaper one further on may still fit
  BEQ(8012BCF8, v1, zero, 8012BD34, NOP(8012BCFC));
XL_BLOCK(8012BD00)
  SW(8012BD00, v0, -0x48A4, a0);
  MOVE(8012BD04, v1, zero);
  LI(8012BD08, a1, 1);
XL_BLOCK(8012BD0C)
  ADDU(8012BD0C, a0, s0, v1);
  LBU(8012BD10, v0, 93, a0);                 // every position that names it
  NOP(8012BD14);
  BNE(8012BD18, v0, t0, 8012BD24, NOP(8012BD1C));
XL_BLOCK(8012BD20)
  SB(8012BD20, a1, 87, a0);
XL_BLOCK(8012BD24)
  ADDIU(8012BD24, v1, v1, 1);
  SLT(8012BD28, v0, v1, a3);
  BNE(8012BD2C, v0, zero, 8012BD0C, NOP(8012BD30));
XL_BLOCK(8012BD34)
  ADDIU(8012BD34, t0, t0, 1);
  ANDI(8012BD38, t0, t0, 0xFF);
  LBU(8012BD3C, v0, 233, s0);
  NOP(8012BD40);
  SLTU(8012BD44, v0, t0, v0);
  BNE(8012BD48, v0, zero, 8012BC54, NOP(8012BD4C));
XL_BLOCK(8012BD50)
  LW(8012BD50, ra, 20, sp);
  LW(8012BD54, s0, 16, sp);
  JR(8012BD58, ra, ADDIU(8012BD5C, sp, sp, 24));
XL_END
