// One fuzz input through the request parser, every argument kind and the
// range grammar.
#pragma once

#include <cstddef>
#include <cstdint>

void fuzz_debug_request(const uint8_t *data, size_t size);
