// A translated file no list names: the build finds it in its area folder.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80140000, 2, (80140008, 2))
XL_BLOCK(80140000)
  B(80140000, 80140008, LI(80140004, v0, 1));
XL_BLOCK(80140008)
  JR(80140008, ra, ADDIU(8014000C, v0, v0, 1));
XL_END
