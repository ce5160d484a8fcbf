// SpriteList (0x801A5BA8): the 128 sprites of the 2D list drawer, 68 bytes
// each; any writer fills an entry and enables it. Its SpriteRecord fields
// are SPRITE_* (guest_game_sort2d.h). The loading screen's own three
// entries follow at 0x801A7DA8 and are not part of it.
#pragma once

#include "core/types/types.h"

#define guest_sprite_list 0x801A5BA8u
#define SPRITE_LIST_ENTRIES 128u
#define SPRITE_LIST_ENTRY_BYTES 68u
#define guest_sprite_list_entry(i) (guest_sprite_list + SPRITE_LIST_ENTRY_BYTES * (u32)(i))
#define SPRITE_LIST_ENABLE 0u    // u32: any non-zero value draws the entry
#define SPRITE_LIST_PRIORITY 4u  // u32: the low 16 bits are the slot
#define SPRITE_LIST_VIEW_MASK 28u // bit 0 first view, bit 1 second (two views only)
#define SPRITE_LIST_RECORD 32u   // the SpriteRecord
