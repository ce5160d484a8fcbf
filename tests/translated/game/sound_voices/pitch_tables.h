// Ratio tables for the pitch tests: 0x8000 times 2^(r/12) for the semitones
// and 2^(f/1536) for the fines, so the base note gives pitch 0x1000.
#pragma once

#include "tests/support/guest_harness.h"

#include <cmath>

namespace sound_test {

inline u16 semitone_ratio(u32 r) { return (u16)std::lround(32768.0 * std::exp2((double)r / 12.0)); }
inline u16 fine_ratio(u32 f) { return (u16)std::lround(32768.0 * std::exp2((double)f / 1536.0)); }

inline void put_ratio_tables(CPUState &cpu, u32 semitones, u32 fines) {
  for (u32 r = 0; r < 12; ++r) cpu.write_half(semitones + 2 * r, semitone_ratio(r));
  for (u32 f = 0; f < 128; ++f) cpu.write_half(fines + 2 * f, fine_ratio(f));
}

} // namespace sound_test
