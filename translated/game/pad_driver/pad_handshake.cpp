// The end of a byte on SIO0: the acknowledge handshake and the wait for
// the received byte.
#include "translated/kit/xl_kit.h"

// Handshake, under the time-out the caller started: clear the SIO bit of
// I_STAT, wait while the controller still holds its acknowledge line low
// (0 when the time-out runs out first), then acknowledge the port's
// interrupt request; 1.
XL_GAME_FN(8012A754, 13, (8012A788, 2), (8012A790, 2), (8012A798, 8), (8012A7B8, 7), (8012A7D4, 4))
XL_BLOCK(8012A754)
  ADDIU(8012A754, sp, sp, -24);
  SW(8012A758, ra, 16, sp);
  LUI(8012A75C, v1, 0x8014);
  LW(8012A760, v0, -0x488C, v1);          // guest_pad_interrupt_status_pointer
  LI(8012A764, at, -129);
  SW(8012A768, at, 0, v0);                // I_STAT: clear bit 7
  LW(8012A76C, v1, -0x4888, v1);          // guest_pad_sio_pointer
  NOP(8012A770);
  LHU(8012A774, v0, 4, v1);               // status
  NOP(8012A778);
  ANDI(8012A77C, v0, v0, 0x80);
  BEQ(8012A780, v0, zero, 8012A7B8, NOP(8012A784));
XL_BLOCK(8012A788) // the line is still low
  JAL(8012A788, 8012C27C, NOP(8012A78C));
XL_BLOCK(8012A790)
  BNE(8012A790, v0, zero, 8012A7D4, MOVE(8012A794, v0, zero));
XL_BLOCK(8012A798)
  LUI(8012A798, v1, 0x8014);
  LW(8012A79C, v1, -0x4888, v1);
  NOP(8012A7A0);
  LHU(8012A7A4, v0, 4, v1);
  NOP(8012A7A8);
  ANDI(8012A7AC, v0, v0, 0x80);
  BNE(8012A7B0, v0, zero, 8012A788, NOP(8012A7B4));
XL_BLOCK(8012A7B8)
  LUI(8012A7B8, v1, 0x8014);
  LW(8012A7BC, v1, -0x4888, v1);
  NOP(8012A7C0);
  LHU(8012A7C4, a0, 10, v1);              // control
  LI(8012A7C8, v0, 1);
  ORI(8012A7CC, a0, a0, 0x10);
  SH(8012A7D0, a0, 10, v1);
XL_BLOCK(8012A7D4)
  LW(8012A7D4, ra, 16, sp);
  NOP(8012A7D8);
  JR(8012A7DC, ra, ADDIU(8012A7E0, sp, sp, 24));
XL_END

// Wait for the received byte; SIO0 delivers one for every byte sent. A
// pass reads the status and changes nothing.
XL_PURE_WAIT(8012A7F0)
XL_GAME_FN(8012A7E4, 3, (8012A7F0, 5), (8012A804, 2))
XL_BLOCK(8012A7E4)
  LUI(8012A7E4, v1, 0x8014);
  LW(8012A7E8, v1, -0x4888, v1);          // guest_pad_sio_pointer
  NOP(8012A7EC);
XL_BLOCK(8012A7F0)
  LHU(8012A7F0, v0, 4, v1);               // status
  NOP(8012A7F4);
  ANDI(8012A7F8, v0, v0, 2);
  BEQ(8012A7FC, v0, zero, 8012A7F0, NOP(8012A800));
XL_BLOCK(8012A804)
  JR(8012A804, ra, NOP(8012A808));
XL_END
