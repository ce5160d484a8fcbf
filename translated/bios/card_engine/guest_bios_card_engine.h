// Guest data of the memory-card layer's engine: the per-port words of the
// asynchronous operations (+4 x port, port = channel / 16) and the table
// that names each state's handler; with them the words of the card waits and
// transfer starters (translated/bios/card_io/), which the engine and the
// card file layer set: the done word, the four completion flags, the card
// event class and the card driver's per-port state.
#pragma once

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

// Completion reset (0x1FC07578): the done word and the four condition flags
// (0xAE9C + 4 x i), all cleared before the card events are taken back.
#define bios_card_done 0x00004C00u
#define bios_card_flags 0x0000AE9Cu
#define bios_card_flag1 0x0000AEA0u
#define bios_card_flag2 0x0000AEA4u
#define bios_card_flag3 0x0000AEA8u
// The card events' class.
#define bios_card_event_class 0xF4000001u
// Transfer starters (0x1FC07760): per port p the sector, port code, step
// routine and buffer words (+4p) and the state byte (+p, bit 0 = idle);
// the step counter both ports share; the port the driver finished last.
#define bios_card_sector 0x00004C08u
#define bios_card_port_code 0x00004C10u
#define bios_card_step_routine 0x00004C18u
#define bios_card_buffer 0x00004C28u
#define bios_card_step 0x00004C48u
#define bios_card_port_state 0x00004C4Cu
#define bios_card_finished_port 0x00004C54u
