// One run of the cue parser, the disc image reader with its ISO 9660 file
// system, path resolution and identification on arbitrary bytes, shared by
// the libFuzzer target and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// Byte 0 picks the form of the rest: 0 a cue sheet beside fixed track
// files, 1 a cooked image whose sector 16 starts at byte 1, 2 the same as
// raw Mode 2 sectors, 3 a CHD file. Any crash or sanitizer report is a fault.
void fuzz_disc_input(const uint8_t *data, size_t size);
