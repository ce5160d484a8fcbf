// The players' contacts with the four stage records.
#include "generated/game/guest_game_players.h"
#include "generated/kit/xl_kit.h"

// The stage records' per-frame hook: nothing to do, it returns at once.
XL_GAME_FN(800EFD0C, 2)
XL_BLOCK(800EFD0C)
  JR(800EFD0C, ra, NOP(800EFD10));
XL_END
