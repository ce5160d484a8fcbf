// Guest data of the BIOS's polled character device: the kernel words that
// hold its register addresses, the console input ring it feeds, its records.
#pragma once

#include "generated/bios/guest_bios.h"

// Device set-up (0x1FC07968): the status and data registers' address, the
// control registers' address.
#define bios_chardev_port 0x0000B050u
#define bios_chardev_control 0x0000B04Cu
// Open (0x1FC079C8): the console input ring: flags, two position words, data.
#define bios_chardev_ring 0x0000AF40u
#define bios_chardev_ring_head 0x0000AF44u
#define bios_chardev_ring_tail 0x0000AF48u
#define bios_chardev_ring_data 0x0000AF4Cu
// Open: the POST display register, through the uncached segment.
#define bios_chardev_post 0xBF802041u
// Registration entries (0x1FC07D94, 0x1FC07DA8): the two device records.
#define bios_chardev_record_a 0xBFC0A3D0u
#define bios_chardev_record_b 0xBFC0A380u
