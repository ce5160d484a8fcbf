// The sound tick taken off the interrupt system again: vertical-blank slot
// 4 emptied, root counter 2's handler removed, or source 0 given back the
// handler the tick replaced.
#include "translated/kit/xl_kit.h"

// Nothing while the rate timer is off; v0 is 127 on every return.
XL_GAME_FN(800FF04C, 8, (800FF06C, 5), (800FF080, 2), (800FF088, 4), (800FF098, 2), (800FF0A0, 2), (800FF0A8, 4),
           (800FF0B8, 3), (800FF0C4, 2), (800FF0CC, 2), (800FF0D4, 2), (800FF0DC, 2), (800FF0E4, 5))
XL_BLOCK(800FF04C)
  ADDIU(800FF04C, sp, sp, -24);
  SW(800FF050, s0, 16, sp);
  LUI(800FF054, s0, 0x8013);
  SW(800FF058, ra, 20, sp);
  LW(800FF05C, v0, 0x2884, s0); // guest_sound_tick_timer_off
  NOP(800FF060);
  BNE(800FF064, v0, zero, 800FF0E4, ADDIU(800FF068, s0, s0, 0x2890)); // the slot byte; halved, source behind it
XL_BLOCK(800FF06C)
  SB(800FF06C, zero, 1, s0); // guest_sound_tick_halved
  LB(800FF070, v1, 2, s0); // guest_sound_tick_source
  LI(800FF074, v0, 127);
  BEQ(800FF078, v1, v0, 800FF0E4, NOP(800FF07C)); // no tick installed
XL_BLOCK(800FF080)
  JAL(800FF080, 80128CEC, NOP(800FF084));
XL_BLOCK(800FF088)
  LB(800FF088, v0, 0, s0); // guest_sound_tick_vblank_slot
  NOP(800FF08C);
  BEQ(800FF090, v0, zero, 800FF0A8, NOP(800FF094));
XL_BLOCK(800FF098)
  JAL(800FF098, 8010638C, ADDU(800FF09C, a0, zero, zero));
XL_BLOCK(800FF0A0)
  J(800FF0A0, 800FF0D4, SB(800FF0A4, zero, 0, s0));
XL_BLOCK(800FF0A8)
  LB(800FF0A8, v0, 2, s0);
  NOP(800FF0AC);
  BNE(800FF0B0, v0, zero, 800FF0CC, LI(800FF0B4, a0, 6));
XL_BLOCK(800FF0B8)
  LW(800FF0B8, a1, -4, s0); // guest_sound_tick_prev_handler back on source 0
  JAL(800FF0BC, 8010632C, ADDU(800FF0C0, a0, zero, zero));
XL_BLOCK(800FF0C4)
  J(800FF0C4, 800FF0D4, SW(800FF0C8, zero, -4, s0));
XL_BLOCK(800FF0CC)
  JAL(800FF0CC, 8010632C, ADDU(800FF0D0, a1, zero, zero));
XL_BLOCK(800FF0D4)
  JAL(800FF0D4, 80128CFC, NOP(800FF0D8));
XL_BLOCK(800FF0DC)
  LI(800FF0DC, v0, 127);
  SB(800FF0E0, v0, 2, s0);
XL_BLOCK(800FF0E4)
  LW(800FF0E4, ra, 20, sp);
  LW(800FF0E8, s0, 16, sp);
  LI(800FF0EC, v0, 127);
  JR(800FF0F0, ra, ADDIU(800FF0F4, sp, sp, 24));
XL_END
