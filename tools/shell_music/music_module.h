// The placeholder tune the shell plays: a four-channel module of our own
// ("HIT4") with three generated samples in SPU ADPCM, laid out as the
// shell's loader reads it.
#pragma once

#include <cstdint>
#include <vector>

namespace shell_music {

// The song's order positions: the opening, the section the poll leaves at
// row 31, the section held until the music is disabled, and the ending.
constexpr uint32_t kSongLength = 5;

std::vector<uint8_t> placeholder_module();

} // namespace shell_music
