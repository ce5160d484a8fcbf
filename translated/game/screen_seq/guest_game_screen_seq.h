// Private to translated/game/screen_seq.
// Guest data of the sprite placement and the zoom sequence of SpriteList
// entries 22-33: the list is guest_game_screen_lists.h's, the zoom words are
// the flow's (guest_game_match_flow.h). The record's fields are SPRITE_*
// (guest_game_sort2d.h).
#pragma once

#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
