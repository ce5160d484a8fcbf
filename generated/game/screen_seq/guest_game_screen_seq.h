// Private to generated/game/screen_seq.
// Guest data of the sprite placement and the zoom sequence of SpriteList
// entries 22-33: the list is guest_game_screen_lists.h's, the zoom words are
// the flow's (guest_game_match_flow.h). The record's fields are SPRITE_*
// (guest_game_sort2d.h).
#pragma once

#include "generated/game/match_flow/guest_game_match_flow.h"
#include "generated/game/sort2d/guest_game_sort2d.h"
#include "generated/game/screen_lists/guest_game_screen_lists.h"
