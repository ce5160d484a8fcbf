// One input of the table-reader fuzz target: a table file's bytes, read for
// two languages, its texts encoded in every form, and the bytes as hex.
#pragma once

#include <cstddef>
#include <cstdint>

void fuzz_xlate_table(const uint8_t *data, size_t size);
