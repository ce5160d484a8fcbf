// The game text the synthetic executable carries: every function entry of
// the game's table lies in words its listings give, and no two listings
// disagree.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_text.h"

namespace {

TEST(GameText, TheListingsGiveTheWordsOfEveryFunctionEntry) {
  const game_text::Text &t = game_text::text();
  for (const std::string &e : t.errors) ADD_FAILURE() << e;
  std::set<uint32_t> given;
  for (const game_start::DataWord &w : t.words) given.insert(w.address);
  size_t entries = 0, covered = 0;
  for (uint32_t f : game_functions::all()) {
    if (f < game_text::kTextLo || f >= game_text::kTextHi) continue;
    ++entries;
    covered += given.count(f);
    EXPECT_TRUE(given.count(f)) << std::hex << "no listing gives the function entry 0x" << f;
  }
  std::printf("game text: %zu of %u words from the listings (%.1f %%), %zu of %zu function entries\n", t.words.size(),
              t.window_words, 100.0 * (double)t.words.size() / t.window_words, covered, entries);
}

} // namespace
