// Guest data of the known-code check: the signature tables and mask strings
// of the image, its messages, the hash's constants and the kernel words the
// fix-ups and their replacement routines set.
#pragma once

#include "core/types/types.h"

// The code-signature hash (0x1FC07DBC): seed, the multiplier of each mixed
// word, the multiplier of the running sum, the xor value and the shifts of
// the mix (fold right, add left, fold right, multiply, fold right). The
// image's signature records are computed with these.
struct BiosCodeHash {
  u32 seed, word_multiplier, sum_multiplier, xor_value;
  u32 fold1, left, fold2, fold3;
};
inline constexpr BiosCodeHash kBiosCodeHash = {0x6A09E667u, 0x85EBCA6Bu, 0x01000193u, 0x2D5Bu, 16, 3, 13, 15};

// Signature records (hash, fix-up routine, message value), 12 bytes each:
// 8 for the C0 query, then 10 for the B0 query, then the two mask strings.
#define bios_rom_c0_signatures 0xBFC0A420u
#define bios_rom_b0_signatures 0xBFC0A480u
#define bios_rom_c0_mask 0xBFC0A4F8u
#define bios_rom_b0_mask 0xBFC0A4FCu
#define bios_rom_known_code_match 0xBFC09D2Cu
#define bios_rom_known_code_unknown 0xBFC09D6Cu
#define bios_rom_known_code_tolerated 0xBFC09DA0u
#define bios_rom_known_code_stop 0xBFC09DC8u
// Read by the check: non-zero lets unknown code run (this build lets it run
// whatever the word holds).
#define bios_known_code_switch 0x00004C70u
// Set by the fix-ups for the card driver: its zero-byte switch and its step
// limit.
#define bios_card_zero_byte_switch 0x00004BFCu
#define bios_card_step_limit 0x00004C04u
// Set by the replacement routines: the card transfer flag and the pad
// driver's switches.
#define bios_card_transfer_flag 0x00004C44u
#define bios_pad_poll_switch 0x0000AEE8u
#define bios_pad_frame_exchange_switch 0x0000AEECu
#define bios_pad_port_exchange_switch 0x0000AEF0u
#define bios_pad_vblank_ack_hold 0x0000AEF4u
