#include "frontend/bios_rom.h"

namespace VantrelixV4 {

// SEAM: bios_paths replaces this
std::filesystem::path resolve_bios_rom(const std::filesystem::path &requested) { return requested; }

} // namespace VantrelixV4
