// Private to mods/resolve.
// How a plan names what its owners contend for, and its bytes as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mods/package/package.h"

namespace VantrelixV4 {

// "main_exe", "disc_raw" or "disc_user".
const char *target_name(ModPatchTarget target);

// One byte of one target: "disc_user:0x1f-0x20".
std::string byte_resource(ModPatchTarget target, uint64_t address);

// Two lower-case hex digits a byte, no separators.
std::string hex_bytes(const std::vector<uint8_t> &bytes);

// Lower-case hex, no prefix, no leading zeros.
std::string hex_number(uint64_t value);

} // namespace VantrelixV4
