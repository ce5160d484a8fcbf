// Guest data of the BIOS formatted output: the print routine, the
// formatting engine and its conversion routines.
#pragma once

// ReduZERE_func_1FC04F64, the print routine.
// Its output routine: the counted console write.
#define bios_console_write 0xBFC04668u

// ReduZERE_func_1FC088F0, the formatting engine.
// Padding text: a pad of n characters is its first n, in pieces of at most
// bios_print_pad_piece.
#define bios_print_pad_text 0xBFC1E278u
#define bios_print_pad_piece 52
// Thirteen routine addresses, by handler index.
#define bios_print_jump_table 0xBFC1E244u
#define bios_print_handlers 13
// 22 conversion entries of 24 bytes: letter, base, digit characters,
// signed flag, prefix text (0 for none), handler index; the engine forms
// the table's address from the base below.
#define bios_print_conv_table 0xBFC1E2B0u
#define bios_print_conv_base 0xBFC20000u
#define bios_print_conv_entries 22
// Printed by the string conversion for a null pointer.
#define bios_print_null_text 0xBFC09EF8u
