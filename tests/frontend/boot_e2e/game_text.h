// The game's text as its listings give it: every word the listings of the
// translated game functions (tests/translated/game) state inside the text
// window, assembled at their addresses by the cross binutils. The synthetic
// executables carry it, so that code the interpreter runs from RAM is the
// guest code the translations stand for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_start_disc.h"

namespace game_text {

// The text window: the first and last-plus-one address of game code.
constexpr uint32_t kTextLo = 0x800E31B8u, kTextHi = 0x8012C31Cu;

struct Text {
  std::vector<game_start::DataWord> words; // one per word a listing gives
  uint32_t window_words = 0;               // words in the window
  std::vector<std::string> errors;         // listings that did not assemble, words two listings give differently
};
// Assembled once per process.
const Text &text();

// The executable's words with the text's added (the text's word at an
// address both give must equal the other's: an error names it).
std::vector<game_start::DataWord> with_text(const std::vector<game_start::DataWord> &words);

} // namespace game_text
