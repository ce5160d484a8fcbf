// Private to translated/game/message.
// Guest data of the message window: the MessageWindow record with its
// background, map and cell layouts, the glyph cache in VRAM and the tables
// the glyph rasteriser and the $w code read.
#pragma once

// MessageWindow (func_800F882C sets it up), 3088 bytes.
#define MW_STATE 4u          // s16
#define MW_FAST 6u           // s16
#define MW_PROMPT 8u         // s16, 0-23
#define MW_GLYPH_READY 10u   // s16
#define MW_FIRST_COLUMN 12u  // s16
#define MW_FIRST_ROW 14u     // s16
#define MW_LINE 16u          // s16, 0-2
#define MW_CHAR_DELAY 18u    // u16
#define MW_DELAY 20u         // u16
#define MW_PLACED 26u        // u8
#define MW_LINE_COUNTS 27u   // u8 x 3
#define MW_UPLOAD_SLOT 30u   // u8
#define MW_LINE0_SLOT 31u    // u8
#define MW_TEXT 32u          // u32
#define MW_BACKGROUND 36u    // the background record
#define MW_MAP 72u           // the map record
#define MW_CELLS 88u         // 300 cells
#define MW_INDEX 2488u       // 300 u16
#define MESSAGE_WINDOW_BYTES 3088u
// The background record, from its start.
#define BG_ATTRIBUTE 0u // u32, bit 31: not drawn
#define BG_X 4u
#define BG_Y 6u
#define BG_W 8u
#define BG_H 10u
#define BG_SCROLL_X 12u
#define BG_SCROLL_Y 14u
#define BG_RGB 16u      // u8 x 3
#define BG_MAP 20u      // u32
#define BG_PIVOT_X 24u
#define BG_PIVOT_Y 26u
#define BG_SCALE_X 28u  // s16, 4096
#define BG_SCALE_Y 30u
// The map record, from its start.
#define MAP_CELL_W 0u  // u8
#define MAP_CELL_H 1u  // u8
#define MAP_W 2u       // u16, in cells
#define MAP_H 4u       // u16
#define MAP_CELLS 8u   // u32
#define MAP_INDEX 12u  // u32
// A cell: u, v, CLUT, flags, texture page.
#define CELL_U 0u
#define CELL_CLUT 2u
#define CELL_FLAGS 4u
#define CELL_PAGE 6u
#define CELL_BYTES 8u
#define MW_COLUMNS 20u
#define MW_ROWS 15u

// The glyph cache: page 23 at VRAM (448, 256), 16 slots a row.
#define MW_CELL_CLUT 0x7D80u
#define MW_CELL_PAGE 23u

// func_800F89FC's tables of 16 half-words by 4-bit pattern.
#define guest_glyph_mask_table 0x80131FECu
#define guest_glyph_pixel_table 0x8013200Cu
// The C library's character classes by byte (bit 0x04: a digit).
#define guest_char_class 0x8013B63Du
// Buttons newly pressed this frame, per port: guest_pad_pressed
// (guest_game_frame_loop_services.h).
