// Guest data of the memory-card device's files: the marks that tell the
// guarded directory update which directory frames to write, and the one
// directory search of the card device.
#pragma once

// Guarded directory update (0x1FC0175C): the caller's table of 15 marks, one
// per directory entry: 0x52 writes the entry's frame in the first pass, 0x51
// in the second, anything else not at all.
#define BiosCardDirWriteMarks_entries 15u
#define bios_card_mark_first 0x52u
#define bios_card_mark_second 0x51u
// Card file read and write (0x1FC02640, 0x1FC029A4): per port (+4 x port)
// the completion flag (1-4) that last ended a synchronous transfer early,
// 1 for a refused request.
#define bios_card_transfer_failure 0x000051E8u
// First directory entry (0x1FC02258): the entry the next search starts
// after, and the pattern of up to 20 characters it compares with.
#define BiosCardSearchIndex 0x000051F0u
#define BiosCardSearchPattern 0x000051F4u
// Search mode (0x1FC22B88 sets it, 0x1FC22B94 reads it): 0 takes the files
// in use, any other value deleted ones; cleared at reset.
#define bios_card_search_mode 0x0000B158u
// Unsupported-operation stops (0x1FC01A44, 0x1FC02554): the report's format
// and the device names it gives; its last line is the fatal stop's.
#define bios_rom_card_unsupported_format 0xBFC09690u
#define bios_rom_card_unsupported_transfer 0xBFC09684u
#define bios_rom_card_unsupported_control 0xBFC096C8u
