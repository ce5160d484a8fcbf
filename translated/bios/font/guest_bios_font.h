// Guest data of the BIOS font lookup: the range table and the two glyph
// areas of the image.
#pragma once

// ReduZERE_func_1FC03DE0, the glyph number: 4-byte entries of two half-words
// (a range's first code, its glyph number), ascending; the codes it serves.
#define bios_rom_font_table 0xBFC0A1B8u
#define bios_font_code_count 5939u // 0x8140-0x9872

// ReduZERE_func_1FC03E70, the glyph address: 30-byte glyphs from each area.
#define bios_rom_font_first 0xBFC66000u
#define bios_font_first_count 895u // 0x8140-0x84BE
#define bios_rom_font_second 0xBFC69D68u
#define bios_font_second_count 4052u // 0x889F-0x9872
#define bios_font_glyph_size 30u
