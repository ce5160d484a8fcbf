// Guest data of the sprite placement and the zoom sequence of SpriteList
// entries 22-33. The record's fields are SPRITE_* (guest_game_sort2d.h).
#pragma once

#include "generated/game/guest_game_sort2d.h"

// SpriteList (0x801A5BA8): 128 entries of 68 bytes; the fields placed here.
#define guest_sprite_list 0x801A5BA8u
#define SPRITE_LIST_ENTRIES 128u
#define SPRITE_LIST_ENTRY_BYTES 68u
#define guest_sprite_list_entry(i) (guest_sprite_list + SPRITE_LIST_ENTRY_BYTES * (u32)(i))
#define SPRITE_LIST_ENABLE 0u    // u32: any non-zero value draws the entry
#define SPRITE_LIST_PRIORITY 4u  // u32: the low 16 bits are the slot
#define SPRITE_LIST_VIEW_MASK 28u // bit 0 first view, bit 1 second (two views only)
#define SPRITE_LIST_RECORD 32u   // the SpriteRecord

// The zoom (func_800F9DE4 starts, func_800F9E14 steps): its state (1-5
// select the case of the 5-word table in game data), the active flag, the
// hold length and the frames held so far.
#define guest_zoom_state 0x8013BCF4u
#define guest_zoom_table 0x800E2014u
#define guest_zoom_active 0x8013BCE8u
#define guest_zoom_hold_frames 0x8013BC50u
#define guest_zoom_hold_count 0x8013BC54u
#define ZOOM_FIRST_ENTRY 22u
#define ZOOM_ENTRIES 12u
