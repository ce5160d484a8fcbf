// The driver's one time-out on root counter 2, in units of 8 system clocks.
#include "translated/kit/xl_kit.h"

// Start: the limit, then the count it runs from.
XL_GAME_FN(8012C25C, 8)
XL_BLOCK(8012C25C)
  LUI(8012C25C, v0, 0x1F80);
  LHU(8012C260, v0, 0x1120, v0);  // counter 2 count
  LUI(8012C264, at, 0x801B);
  SW(8012C268, a0, 0x307C, at);   // guest_pad_timeout_limit
  LUI(8012C26C, at, 0x801B);
  SW(8012C270, v0, 0x3078, at);   // guest_pad_timeout_start
  JR(8012C274, ra, NOP(8012C278));
XL_END

// Check: 1 once the time since the start has reached the limit. A count
// below the start has restarted once, at the target or at 0x10000; on the
// system clock the ticks are eighths of a unit.
XL_GAME_FN(8012C27C, 8, (8012C29C, 5), (8012C2B0, 3), (8012C2BC, 3), (8012C2C8, 6), (8012C2E0, 8),
           (8012C300, 4), (8012C310, 3))
XL_BLOCK(8012C27C)
  LUI(8012C27C, v0, 0x1F80);
  LHU(8012C280, a0, 0x1120, v0);  // now
  LUI(8012C284, v1, 0x801B);
  LW(8012C288, v1, 0x3078, v1);   // start
  NOP(8012C28C);
  SLTU(8012C290, v1, a0, v1);
  BEQ(8012C294, v1, zero, 8012C2C8, NOP(8012C298));
XL_BLOCK(8012C29C)
  LUI(8012C29C, v0, 0x1F80);
  LHU(8012C2A0, v0, 0x1128, v0);  // target
  NOP(8012C2A4);
  BNE(8012C2A8, v0, zero, 8012C2BC, LUI(8012C2AC, v0, 0x1F80));
XL_BLOCK(8012C2B0) // no target: a full period
  LUI(8012C2B0, v0, 0x0001);
  J(8012C2B4, 8012C2C8, ADDU(8012C2B8, a0, a0, v0));
XL_BLOCK(8012C2BC)
  LHU(8012C2BC, v0, 0x1128, v0);  // the target once more
  NOP(8012C2C0);
  ADDU(8012C2C4, a0, a0, v0);
XL_BLOCK(8012C2C8)
  LUI(8012C2C8, v0, 0x1F80);
  LHU(8012C2CC, v0, 0x1124, v0);  // mode
  LUI(8012C2D0, v1, 0x801B);
  ANDI(8012C2D4, v0, v0, 0x200);
  BNE(8012C2D8, v0, zero, 8012C300, NOP(8012C2DC));
XL_BLOCK(8012C2E0) // system clock
  LUI(8012C2E0, v0, 0x801B);
  LW(8012C2E4, v0, 0x3078, v0);
  LW(8012C2E8, v1, 0x307C, v1);
  NOP(8012C2EC);
  SUBU(8012C2F0, v0, a0, v0);
  SRL(8012C2F4, v0, v0, 3);
  B(8012C2F8, 8012C310, NOP(8012C2FC));
XL_BLOCK(8012C300) // system clock / 8
  LUI(8012C300, v0, 0x801B);
  LW(8012C304, v0, 0x3078, v0);
  LW(8012C308, v1, 0x307C, v1);
  SUBU(8012C30C, v0, a0, v0);
XL_BLOCK(8012C310) // elapsed >= limit
  SLTU(8012C310, v0, v0, v1);
  JR(8012C314, ra, XORI(8012C318, v0, v0, 1));
XL_END

// The word after the last routine of the game text.
XL_GAME_NO_CODE(8012C31C)
