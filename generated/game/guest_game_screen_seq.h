// Guest data of the screen sequence: the sprite-list entries it places and
// zooms, its four words and the table of its state pieces.
#pragma once

// SpriteList: 128 entries of 68 bytes; the fields the sequence touches.
#define SPRITE_LIST_ADDRESS 0x801A5BA8u
#define SPRITE_LIST_ENTRY_SIZE 68u
#define SPRITE_LIST_ENTRIES 128u
#define SPRITE_LIST_ENABLE 0u   // u32, nonzero: drawn
#define SPRITE_LIST_DEPTH 4u    // u32, low half the depth slot
#define SPRITE_LIST_FLAGS 28u   // u32, bits 0-1 the ordering tables
#define SPRITE_LIST_RECORD 32u  // the sprite record, 36 bytes
#define SPRITE_LIST_X 36u       // s16
#define SPRITE_LIST_Y 38u       // s16
#define SPRITE_LIST_SCALE_X 60u // s16, 4096 full size
#define SPRITE_LIST_SCALE_Y 62u // s16
#define SPRITE_LIST_ENTRY(n) (SPRITE_LIST_ADDRESS + SPRITE_LIST_ENTRY_SIZE * (u32)(n))

// func_800F9DE4 starts, func_800F9E14 steps: entries 22-33 zoom in, hold,
// zoom out and switch off.
#define SCREEN_SEQ_FIRST_ENTRY 22u
#define SCREEN_SEQ_ENTRIES 12u
#define guest_screen_seq_hold_frames 0x8013BC50u
#define guest_screen_seq_hold_count 0x8013BC54u
#define guest_screen_seq_active 0x8013BCE8u
#define guest_screen_seq_state 0x8013BCF4u // 1-5 running, else idle
#define guest_screen_seq_states 0x800E2014u // five code words, state s at s - 1
