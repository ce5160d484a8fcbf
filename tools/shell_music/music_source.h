// The music player's initialised data as a source of the BIOS image: the
// effect tables, the periods, the wave table, the two words and the
// placeholder module, at the ROM addresses of their shell RAM addresses.
#pragma once

#include <string>

namespace shell_music {

// The shell's RAM address of the module.
constexpr unsigned kModuleAddress = 0x80033B6Cu;

std::string music_source();

} // namespace shell_music
