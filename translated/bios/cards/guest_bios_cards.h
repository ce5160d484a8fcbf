// Guest data of the kernel's memory-card transfer: the card words of the
// SIO0 driver that the steps, the interrupt handler, the fast data path and
// the card check use, and the ROM step tables. The driver's own words (the
// port state bytes, the data-phase words) are named in guest_bios_pads.h.
#pragma once

// ReduZERE_func_0000330C, the card check: step 4 sends nothing while this
// word is set.
#define bios_card_step4_quiet 0x00004BFCu
// ReduZERE_func_00003834, the SIO0 interrupt handler: the length of its
// settle loop.
#define bios_card_settle_count 0x00004C04u
// ReduZERE_func_00002B5C and ReduZERE_func_00002F44, the step dispatchers:
// the ports' sector words, device selectors and step dispatcher addresses,
// and the two step tables in the ROM.
#define bios_card_sectors 0x00004C08u
#define bios_card_selectors 0x00004C10u
#define bios_card_dispatchers 0x00004C18u
#define bios_card_read_steps 0xBFC0A324u
#define bios_card_write_steps 0xBFC0A358u
// ReduZERE_func_00003048, write step 3: the flag byte it saves per port for
// write step 10.
// ReduZERE_func_00002DCC, read step 10: the byte per port that read step 11
// sends.
#define bios_card_read_step11_byte 0x0000AE98u
