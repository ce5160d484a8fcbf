// Public header of config.
// Finding the BIOS image file a user names, also by its model name in the
// folders around it.
#pragma once

#include <filesystem>
#include <string>

namespace VantrelixV4 {

// The file stem after its last '-', upper-cased: psx-scph1001.bin and
// SCPH1001.BIN both give SCPH1001.
std::string bios_model_token(const std::filesystem::path &file);
// A .bin or .rom file (any case) whose model token is `token` (not empty).
bool bios_name_matches(const std::filesystem::path &file, const std::string &token);
// `requested` when it is an existing file, else the first file with its
// model token in its folder, else in the "bios" folder beside it, else
// `requested`. Never throws for a missing file or folder.
std::filesystem::path resolve_bios_rom(const std::filesystem::path &requested);

} // namespace VantrelixV4
