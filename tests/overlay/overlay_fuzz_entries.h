// Fuzz entries of the module loader's readers of outside files.
#pragma once

#include <cstddef>
#include <cstdint>

// The first byte picks the reader (even: manifest, odd: ELF export walk);
// the rest is the file.
void fuzz_overlay_file(const uint8_t *data, size_t size);
