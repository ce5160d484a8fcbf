// Guest data of the sprite placement and the zoom sequence of SpriteList
// entries 22-33: the list is guest_game_sprite_list.h's, the zoom words are
// the flow's (guest_game_flow.h). The record's fields are SPRITE_*
// (guest_game_sort2d.h).
#pragma once

#include "generated/game/guest_game_flow.h"
#include "generated/game/guest_game_sort2d.h"
#include "generated/game/guest_game_sprite_list.h"
