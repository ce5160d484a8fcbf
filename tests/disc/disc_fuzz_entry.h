// One run of the cue parser, the disc image reader with its ISO 9660 file
// system, path resolution and identification on arbitrary bytes, shared by
// the libFuzzer target and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes are an image as fuzz_write_disc_image takes them. Any crash or
// sanitizer report is a fault.
void fuzz_disc_input(const uint8_t *data, size_t size);
