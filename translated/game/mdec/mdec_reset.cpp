// Movie-decoder reset: mode 0 resets the MDEC and sends both coefficient
// blocks, mode 1 only resets it, any other mode prints its number.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

XL_GAME_FN(801254DC, 4, (801254EC, 3), (801254F8, 2), (80125500, 18), (80125548, 4), (80125558, 2), (80125560, 20),
           (801255B0, 3), (801255BC, 4))
XL_BLOCK(801254DC)
  ADDIU(801254DC, sp, sp, -24);
  SW(801254E0, ra, 16, sp);
  BEQ(801254E4, a0, zero, 80125500, MOVE(801254E8, a1, a0));
XL_BLOCK(801254EC)
  LI(801254EC, v0, 1);
  BEQ(801254F0, a1, v0, 80125560, NOP(801254F4));
XL_BLOCK(801254F8)
  B(801254F8, 801255B0, NOP(801254FC));
XL_BLOCK(80125500) // mode 0: reset, stop DMA 0 and 1, enable, then the tables
  LUI(80125500, v1, 0x8014);
  LW(80125504, v1, -22608, v1);
  LUI(80125508, v0, 0x8000);
  SW(8012550C, v0, 0, v1);
  LUI(80125510, v1, 0x8014);
  LW(80125514, v1, -22652, v1);
  LUI(80125518, v0, 0x8014);
  SW(8012551C, zero, 0, v1);
  LW(80125520, v0, -22640, v0);
  LUI(80125524, v1, 0x8014);
  SW(80125528, zero, 0, v0);
  LW(8012552C, v1, -22608, v1);
  LUI(80125530, v0, 0x6000);
  SW(80125534, v0, 0, v1);
  LUI(80125538, a0, 0x8014);
  ADDIU(8012553C, a0, a0, -22932);
  JAL(80125540, 801255CC, LI(80125544, a1, 32));
XL_BLOCK(80125548)
  LUI(80125548, a0, 0x8014);
  ADDIU(8012554C, a0, a0, -22800);
  JAL(80125550, 801255CC, LI(80125554, a1, 32));
XL_BLOCK(80125558)
  B(80125558, 801255BC, NOP(8012555C));
XL_BLOCK(80125560) // mode 1: the same reset with one read of DMA 1's control
  LUI(80125560, v1, 0x8014);
  LW(80125564, v1, -22608, v1);
  LUI(80125568, v0, 0x8000);
  SW(8012556C, v0, 0, v1);
  LUI(80125570, v1, 0x8014);
  LW(80125574, v1, -22652, v1);
  LUI(80125578, v0, 0x8014);
  SW(8012557C, zero, 0, v1);
  LW(80125580, v0, -22640, v0);
  LUI(80125584, v1, 0x8014);
  SW(80125588, zero, 0, v0);
  LW(8012558C, v1, -22640, v1);
  NOP(80125590);
  LW(80125594, v0, 0, v1);
  LUI(80125598, v1, 0x8014);
  LW(8012559C, v1, -22608, v1);
  LUI(801255A0, v0, 0x6000);
  SW(801255A4, v0, 0, v1);
  B(801255A8, 801255BC, NOP(801255AC));
XL_BLOCK(801255B0) // any other mode: the message only
  LUI(801255B0, a0, 0x800E);
  JAL(801255B4, 801282DC, ADDIU(801255B8, a0, a0, 11976));
XL_BLOCK(801255BC)
  LW(801255BC, ra, 16, sp);
  NOP(801255C0);
  JR(801255C4, ra, ADDIU(801255C8, sp, sp, 24));
XL_END
