// One run of the CD-ROM drive on arbitrary bytes: a fuzzed image mounted and
// a fuzzed script of port accesses, shared by the libFuzzer target and the
// corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// Byte 0 is the length L of the script, the next L bytes the script, the
// rest an image as fuzz_write_disc_image takes it. Each script step starts
// with a byte whose top three bits pick it:
//   0, 1  a command (the low five bits, or with 0x20 for 1), after a byte n
//         and n % 8 parameter bytes; the drive then runs until it answers
//   2     a port write: byte a picks port a % 4 and index (a / 4) % 4, then
//         the value
//   3     a data request, then up to one sector read from the data port
//   4     DMA reads while the drive has words ready (a sector at most)
//   5     the drive runs 1,000 cycles times the next byte
//   6, 7  every interrupt acknowledged, the response read
// Any crash or sanitizer report is a fault.
void fuzz_cdrom_input(const uint8_t *data, size_t size);
