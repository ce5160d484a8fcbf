// SPU ADPCM encoding: 16-byte blocks of 28 samples, each with the shift
// and prediction filter that fit it best.
#pragma once

#include <cstdint>
#include <vector>

namespace shell_music {

// Block flags: the loop starts here, the sample ends here, and at that end
// the voice repeats from the loop start (else it stops).
constexpr uint8_t kAdpcmLoopStart = 0x04, kAdpcmEnd = 0x01, kAdpcmRepeat = 0x02;

// `pcm` padded with silence to whole blocks; the first block carries the
// loop start, the last the end, with repeat when `looped`.
std::vector<uint8_t> adpcm_encode(const std::vector<int16_t> &pcm, bool looped);

} // namespace shell_music
