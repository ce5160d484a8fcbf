// Guest data of the memory-card layer's engine: the per-port words of the
// asynchronous operations (+4 x port, port = channel / 16) and the table
// that names each state's handler. The done word, the four completion flags
// and the card event class are the card waits' (guest_bios_card_io.h).
#pragma once

#include "translated/bios/card_io/guest_bios_card_io.h"

// Completion handler (0x1FC00EE0): the operation running on the port
// (0 idle, 1 status request, 2 read, 3 write, 4 directory load, 7 write
// waiting for its status request), the file descriptor of a read or write,
// the program buffer word, the sectors still to go and the file sector index.
#define bios_card_op_state 0x00004BA4u
#define bios_card_op_descriptor 0x00004BACu
#define bios_card_op_buffer 0x00004BB4u
#define bios_card_op_count 0x00004BC4u
#define bios_card_op_sector 0x00004BCCu
// The handler of each state 0-8, read from the image at every completion.
#define bios_card_handler_table 0xBFC09FACu
// Card event delivery (0x1FC00E98): the directory load's frame counter and
// phase, zeroed with the port's state.
#define bios_card_load_frames 0x00004C78u
#define bios_card_load_phase 0x00004C80u
// Fatal stop (0x1FC0153C): its format, the text it names, its second line.
#define bios_rom_card_fatal_format 0xBFC09638u
#define bios_rom_card_fatal_text 0xBFC09620u
#define bios_rom_card_fatal_line 0xBFC09670u
// Layer initialisation (0x1FC00C48): a card without "MC" is formatted while
// this word is nonzero.
#define bios_card_auto_format 0x00004BA0u
// Directory loader (0x1FC00894): per port the 20 broken-sector slots (+80 x
// port; -1 free, -2 claimed by the remap, else the sector slot i replaces
// from sector 36 + i), the 128-byte frame every frame passes through (+128 x
// port) and the 15 directory entries of 32 bytes (+480 x port: state, size,
// s16 link, 20 name bytes).
#define bios_card_broken_sectors 0x00004C88u
#define bios_card_frame_buffer 0x00004D28u
#define bios_card_directory 0x00004E28u
