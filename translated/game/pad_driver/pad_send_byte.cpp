// A port's command after its exchange, and the data byte to send next.
#include "translated/kit/xl_kit.h"

// Finish: the queued command becomes the previous one; returns it.
XL_GAME_FN(8012BA18, 4)
XL_BLOCK(8012BA18)
  LBU(8012BA18, v0, 54, a0);              // queued_command
  SB(8012BA1C, zero, 54, a0);
  JR(8012BA20, ra, SB(8012BA24, v0, 55, a0)); // previous_command
XL_END

// Data byte i = send_index - 3 (signed compares throughout). A read sends
// the game's output byte where it is enabled (positions 6 and up have no
// enable) and within output_length, else 0; a command its parameter byte
// within the count, else 0xFF for the actuator map 0x4D and 0 otherwise.
XL_GAME_FN(8012BA28, 7, (8012BA44, 2), (8012BA4C, 4), (8012BA5C, 5), (8012BA70, 6), (8012BA88, 3),
           (8012BA94, 5), (8012BAA8, 2), (8012BAB0, 5), (8012BAC4, 6), (8012BADC, 2))
XL_BLOCK(8012BA28)
  LBU(8012BA28, v0, 69, a0);              // send_index
  NOP(8012BA2C);
  ADDIU(8012BA30, v1, v0, -3);
  LBU(8012BA34, a1, 54, a0);              // queued_command
  SLTI(8012BA38, v0, v1, 6);
  BNE(8012BA3C, a1, zero, 8012BA88, NOP(8012BA40));
XL_BLOCK(8012BA44) // a read
  BEQ(8012BA44, v0, zero, 8012BA5C, ADDU(8012BA48, v0, a0, v1));
XL_BLOCK(8012BA4C)
  LBU(8012BA4C, v0, 87, v0);              // output_enable[i]
  NOP(8012BA50);
  BEQ(8012BA54, v0, zero, 8012BADC, NOP(8012BA58));
XL_BLOCK(8012BA5C)
  LBU(8012BA5C, v0, 52, a0);              // output_length
  NOP(8012BA60);
  SLT(8012BA64, v0, v1, v0);
  BEQ(8012BA68, v0, zero, 8012BADC, NOP(8012BA6C));
XL_BLOCK(8012BA70)
  LW(8012BA70, v0, 40, a0);               // output_buffer
  NOP(8012BA74);
  ADDU(8012BA78, v0, v0, v1);
  LBU(8012BA7C, v0, 0, v0);
  JR(8012BA80, ra, NOP(8012BA84));
XL_BLOCK(8012BA88) // a command
  LI(8012BA88, v0, 0x4D);
  BNE(8012BA8C, a1, v0, 8012BAB0, NOP(8012BA90));
XL_BLOCK(8012BA94)
  LBU(8012BA94, v0, 53, a0);              // command_parameter_count
  NOP(8012BA98);
  SLT(8012BA9C, v0, v1, v0);
  BNE(8012BAA0, v0, zero, 8012BAC4, NOP(8012BAA4));
XL_BLOCK(8012BAA8)
  JR(8012BAA8, ra, LI(8012BAAC, v0, 0xFF));
XL_BLOCK(8012BAB0)
  LBU(8012BAB0, v0, 53, a0);
  NOP(8012BAB4);
  SLT(8012BAB8, v0, v1, v0);
  BEQ(8012BABC, v0, zero, 8012BADC, NOP(8012BAC0));
XL_BLOCK(8012BAC4)
  LW(8012BAC4, v0, 44, a0);               // command_parameters
  NOP(8012BAC8);
  ADDU(8012BACC, v0, v0, v1);
  LBU(8012BAD0, v0, 0, v0);
  JR(8012BAD4, ra, NOP(8012BAD8));
XL_BLOCK(8012BADC)
  JR(8012BADC, ra, MOVE(8012BAE0, v0, zero));
XL_END
