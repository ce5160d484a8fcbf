// Guest data of the game's C library.
#pragma once

// func_801282F8: FormatSpec, the 12-byte record of the conversion in
// progress at frame 0x210 (flags word, sign character in its second byte,
// width, precision), reset from the template at every '%'.
#define guest_format_spec_template 0x8013B6CCu
#define FORMATSPEC_BYTES 12u
// The case entry of each conversion character from 'L' to 'x'.
#define guest_format_conversion_table 0x800E30E0u
#define FORMAT_TABLE_FIRST 0x4Cu
#define FORMAT_TABLE_WORDS 45u
// The sixteen digit characters of a hexadecimal conversion.
#define guest_hex_digits_lower 0x800E30B8u
#define guest_hex_digits_upper 0x800E30CCu
