// Whether the vertical-blank handler ran since the last call: read and
// clear in one block, so no run falls between them.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80129E24, 5)
XL_BLOCK(80129E24)
  LUI(80129E24, v1, 0x8014);
  LW(80129E28, v0, -0x4884, v1); // guest_pad_poll_ran
  SW(80129E2C, zero, -0x4884, v1);
  JR(80129E30, ra, NOP(80129E34));
XL_END
