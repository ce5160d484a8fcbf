// One run of a device's savestate section reader on arbitrary bytes, shared
// by the libFuzzer target and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// Byte 0 picks the section: 0 GPU, 1 SIO, 2 SPU, 3 CD-ROM, 4 MDEC, 5 DMA
// (modulo 6); the rest is its payload, read into a freshly reset device.
// A payload the reader accepts must survive a write and a second read,
// and the device then runs for a while. Any crash or sanitizer report, and
// a written section its own reader refuses, is a fault.
void fuzz_savestate_section(const uint8_t *data, size_t size);
