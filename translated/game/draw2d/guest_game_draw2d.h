// Guest data of the game's 2D drawing: tile layers, sprite quads, lines and
// boxes, linked into the frame's ordering tables.
#pragma once

// LineRecord (func_80111C2C) and BoxRecord (func_80111DAC): an attribute
// word (bit 31 hides it, bit 30 semi-transparent, bits 28-29 its mode, bits
// 24-25 of a box to draw-mode bits 7-8), two coordinate pairs (a line's
// ends, a box's corner and size) and a colour.
#define LINEREC_ATTR 0u
#define LINEREC_X0 4u
#define LINEREC_RGB 12u
#define BOXREC_ATTR 0u
#define BOXREC_X 4u
#define BOXREC_Y 6u
#define BOXREC_W 8u
#define BOXREC_H 10u
#define BOXREC_RGB 12u
// The message of a depth below the table (func_80111D0C).
#define guest_link_slot_format 0x800E28D8u

// The frame area of the double buffer (the main loop): its two ordering
// table headers and its primitive buffer; guest_next_primitive starts at
// the buffer each frame.
#define guest_current_frame_area 0x8013BA30u
#define FRAME_HEADER_A 204u
#define FRAME_HEADER_B 224u

// TileLayer (func_80110EFC, also read by func_801106AC): attribute word
// (bit 31 hides it, bit 30 semi-transparent, bits 28-29 its mode, bit 27
// never turned, bits 24-25 texture colours, bit 6 raw texture), window
// position, size and scroll, colour, map, origin, 4.12 scales and the angle
// about z in 4096 units per degree.
#define TILELAYER_ATTR 0u
#define TILELAYER_X 4u
#define TILELAYER_RGB 16u
#define TILELAYER_MAP 20u
#define TILELAYER_ORIGIN_X 24u
#define TILELAYER_ORIGIN_Y 26u
#define TILELAYER_SCALE_X 28u
#define TILELAYER_ANGLE 32u
// TileMap: tile width and height (0 = 256), columns, rows, the TileEntry
// table and the u16 cells row after row (0xFFFF empty).
#define TILEMAP_TW 0u
#define TILEMAP_TH 1u
#define TILEMAP_COLUMNS 2u
#define TILEMAP_ROWS 4u
#define TILEMAP_ENTRIES 8u
#define TILEMAP_CELLS 12u
#define TILE_EMPTY 0xFFFFu
// TileEntry: texel corner, CLUT, flip flags (bit 0 vertical, bit 1
// horizontal) and texture-page bits (mask 0x81F).
#define TILEENTRY_U 0u
#define TILEENTRY_V 1u
#define TILEENTRY_CLUT 2u
#define TILEENTRY_FLIP 4u
#define TILEENTRY_TPAGE 6u
#define TILEENTRY_BYTES 8u
// The message of a slot below the table (func_80110EFC).
#define guest_tile_slot_format 0x800E28A8u

// SpriteQuadRecord (func_801116BC): command code and colour, texture page
// and CLUT, texel corner, position, size, the corner's offset from the
// position, flip flags (bit 0 vertical, bit 1 horizontal) and the transform
// flag (non-zero: the corners go through a matrix).
#define SPRITEQUAD_TPAGE 4u
#define SPRITEQUAD_CLUT 6u
#define SPRITEQUAD_U 8u
#define SPRITEQUAD_V 9u
#define SPRITEQUAD_X 10u
#define SPRITEQUAD_Y 12u
#define SPRITEQUAD_W 14u
#define SPRITEQUAD_H 16u
#define SPRITEQUAD_CORNER_X 18u
#define SPRITEQUAD_CORNER_Y 20u
#define SPRITEQUAD_FLIP 22u
#define SPRITEQUAD_TRANSFORM 24u
