// Guest data of the BIOS's polled character device: the kernel words that
// hold its register addresses, the console input ring it feeds, its records.
#pragma once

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
// Transfer (0x1FC07A74): passes of the waits' C0 function 16h call that one
// transfer may make before it gives up (region 2 reads 0 on this machine, so
// the port never reports a character or readiness; a short budget keeps the
// console's output cheap when nothing listens), the error a write then
// leaves in its descriptor, and the report text of a refused transfer.
#define bios_chardev_wait_budget 100u
#define bios_chardev_io_error 5u
#define bios_chardev_bad_transfer 0xBFC09D08u
// Control (0x1FC07CA4): its four codes and the error of any other.
#define bios_chardev_flags_code 0x7401u
#define bios_chardev_ring_reset_code 0x7402u
#define bios_chardev_reopen_code 0x7403u
#define bios_chardev_drain_code 0x6602u
#define bios_chardev_bad_code 22u

// The console ring's put and take (0x1FC22BE4 and 0x1FC22C4C, C0 15h and
// 17h): the ring's take and put position words and its data area, from the
// ring's address.
#define BIOS_RING_TAKE 4u
#define BIOS_RING_PUT 8u
#define BIOS_RING_DATA 12u
#define BIOS_RING_BYTES 256u
