// The music controller's flags as the requests set them: the hold and the
// repeat choice.
#include "translated/kit/xl_kit.h"

// The read may go on.
XL_GAME_FN(800E4F54, 3)
XL_BLOCK(800E4F54)
  SB(800E4F54, zero, 948, gp); // guest_music_hold
  JR(800E4F58, ra, NOP(800E4F5C));
XL_END

// Repeat on; v0 = 1.
XL_GAME_FN(800E4F60, 5)
XL_BLOCK(800E4F60)
  LI(800E4F60, v0, 1);
  SW(800E4F64, v0, 968, gp); // guest_music_repeat_word
  SB(800E4F68, v0, 920, gp); // guest_music_repeat
  JR(800E4F6C, ra, NOP(800E4F70));
XL_END

// Repeat off.
XL_GAME_FN(800E4F74, 4)
XL_BLOCK(800E4F74)
  SW(800E4F74, zero, 968, gp);
  SB(800E4F78, zero, 920, gp);
  JR(800E4F7C, ra, NOP(800E4F80));
XL_END
