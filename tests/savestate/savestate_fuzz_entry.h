// One load of arbitrary bytes as a savestate container into a machine with
// its real devices (the section walk, the inflation and every device's
// reader), then a few steps of each device, so a field a reader let through
// that later reaches past a host buffer shows. Shared by the libFuzzer
// target and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// The header's BIOS, entry, hash, ABI and version words are replaced by the
// ones the load expects, so the seeds outlive a change of translated code.
void fuzz_savestate_input(const uint8_t *data, size_t size);
