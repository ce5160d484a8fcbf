// Guest data of the memory-card waits and transfer starters: the completion
// words the card file layer sets and the card driver's per-port state.
#pragma once

#include "translated/bios/guest_bios.h"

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
