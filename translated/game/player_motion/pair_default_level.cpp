// The default handler's reaction level for an object reaching a player.
#include "translated/kit/xl_kit.h"

// v0 = 100 for the object at a0, unless its kind is 7: then on into
// 0x800F0798 with v0 = the records' base, the caller's ra kept.
XL_GAME_FN(800F0780, 4, (800F0790, 2))
XL_BLOCK(800F0780)
  LBU(800F0780, v1, 5, a0);
  LI(800F0784, v0, 7);
  BEQ(800F0788, v1, v0, 800F0798, LUI(800F078C, v0, 0x8018));
XL_BLOCK(800F0790)
  JR(800F0790, ra, LI(800F0794, v0, 100));
XL_END

// Player a1's record taken from v0 - 1704 (the records' base as 0x800F0780
// leaves it): its wait countdown = 60, v0 = -1.
XL_GAME_FN(800F0798, 13)
XL_BLOCK(800F0798)
  SLL(800F0798, v1, a1, 1); // ((i * 3 * 4 - i) * 4 - i) * 64
  ADDU(800F079C, v1, v1, a1);
  SLL(800F07A0, v1, v1, 2);
  SUBU(800F07A4, v1, v1, a1);
  SLL(800F07A8, v1, v1, 2);
  SUBU(800F07AC, v1, v1, a1);
  SLL(800F07B0, v1, v1, 6);
  ADDIU(800F07B4, v0, v0, -1704);
  ADDU(800F07B8, v1, v1, v0);
  LI(800F07BC, v0, 60);
  SH(800F07C0, v0, 1542, v1);
  JR(800F07C4, ra, LI(800F07C8, v0, -1));
XL_END
