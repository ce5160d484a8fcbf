// Finding the BIOS image file for a requested path.
#pragma once

#include <filesystem>

namespace VantrelixV4 {

// Never throws for a missing file or folder; the result may not exist.
std::filesystem::path resolve_bios_rom(const std::filesystem::path &requested);

} // namespace VantrelixV4
