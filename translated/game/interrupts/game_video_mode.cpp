// The system library's video-mode word.
#include "translated/kit/xl_kit.h"

// Video-mode setter: the previous word back.
XL_GAME_FN(80106D7C, 5)
XL_BLOCK(80106D7C)
  LUI(80106D7C, v1, 0x8013);
  LW(80106D80, v0, 0x3C8C, v1); // guest_video_mode
  SW(80106D84, a0, 0x3C8C, v1);
  JR(80106D88, ra, NOP(80106D8C));
XL_END

// Video-mode getter.
XL_GAME_FN(80106D90, 4)
XL_BLOCK(80106D90)
  LUI(80106D90, v0, 0x8013);
  LW(80106D94, v0, 0x3C8C, v0);
  JR(80106D98, ra, NOP(80106D9C));
XL_END
