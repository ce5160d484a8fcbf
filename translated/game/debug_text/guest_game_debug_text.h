// Guest data of the game's on-screen debug-text library.
#pragma once

// func_8012160C: eight TextStream slots of 48 bytes.
#define guest_text_streams 0x8013993Cu
#define TEXTSTREAM_DRAW_MODE 16u // tag, draw-mode and texture-window words
#define TEXTSTREAM_MAX_CHARS 28u
#define TEXTSTREAM_SPRITES 32u
#define TEXTSTREAM_TEXT 36u
#define TEXTSTREAM_LENGTH 40u
#define TEXTSTREAM_NO_WRAP 44u
#define TEXTSTREAM_BYTES 48u
// Streams opened since the last font load; the next open's slot.
#define guest_text_stream_count 0x80139ABCu
// func_8012152C: the stream used when a caller names no valid one.
#define guest_text_default_stream 0x80139AC0u
// func_8012156C: the font's 16 colours and its 128 x 32 4-bit image.
#define guest_text_font_colours 0x80139AC4u
#define guest_text_font_image 0x80139CC4u
// Characters of the shared buffer handed out so far (0 to 1024).
#define guest_text_buffer_used 0x8013A4C4u
// The shared character buffer and, right behind it, 1024 glyph sprites.
#define guest_text_buffer 0x801ACEF8u
#define guest_text_sprites 0x801AD2F8u
#define TEXT_SPRITE_BYTES 16u
// func_8012156C: the font's texture-page and colour-table ids.
#define guest_text_font_tpage 0x801B12F8u
#define guest_text_font_clut 0x801B12FAu
// The GPU library's trace-print hook and the library's print entry.
#define guest_gpu_print 0x8013A518u
#define TEXT_PRINT_ENTRY 0x80121BE0u
// func_80121BF0: the address of the 16 digit characters of its hexadecimal
// conversion, and its 33 conversion entries for the characters 'X' to 'x'.
#define guest_text_hex_digits 0x8013A4C8u
#define guest_text_conversion_table 0x800E2C20u
#define TEXT_CONVERSION_FIRST 88u
#define TEXT_CONVERSION_ENTRIES 33u
