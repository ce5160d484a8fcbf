/*
 * Gathers the words that the assembled listings give inside the text window and merges them into
 * an executable's word list. build() runs once, on the first text() call, and keeps listing errors
 * and disagreements as data, while with_text() throws when the executable and a listing contradict
 * each other.
 */
#include "tests/frontend/boot_e2e/game_text.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "tests/translated/kit/xl_listings.h"
#include "tests/support/test_env.h"

namespace game_text {

namespace {

Text build() {
  Text t;
  // The bounds are byte addresses, so the window's 0x49164 bytes make 74841 words.
  t.window_words = (kTextHi - kTextLo) / 4;
  const std::filesystem::path root = psx_test::source_dir(__FILE__) / ".." / ".." / "..";
  const xl_listings::Listings l = xl_listings::load_listings(root, root / "tests" / "translated" / "game");
  t.errors = l.errors;
  for (const auto &[address, given] : l.words) {
    if (address < kTextLo || address >= kTextHi) continue;
    bool same = true;
    for (const xl_listings::ListingWord &w : given) same = same && w.word == given.front().word;
    if (!same) {
      char line[200];
      std::snprintf(line, sizeof line, "0x%08X: %s and %s give different words", address, given.front().listing.c_str(),
                    given.back().listing.c_str());
      t.errors.push_back(line);
      // A disputed word goes to the errors alone, so with_text() never picks a side.
      continue;
    }
    t.words.push_back({address, given.front().word, true, "the game text, from its listing"});
  }
  return t;
}

} // namespace

const Text &text() {
  static const Text s_text = build();
  return s_text;
}

std::vector<game_start::DataWord> with_text(const std::vector<game_start::DataWord> &words) {
  // If an address is repeated in words, the last value is the one compared.
  std::map<uint32_t, uint32_t> at;
  for (const game_start::DataWord &w : words) at[w.address] = w.value;
  std::vector<game_start::DataWord> out = words;
  for (const game_start::DataWord &w : text().words) {
    const auto it = at.find(w.address);
    if (it == at.end()) {
      out.push_back(w);
    } else if (it->second != w.value) {
      char line[120];
      std::snprintf(line, sizeof line, "the executable's word at 0x%08X is 0x%08X, its listing gives 0x%08X", w.address,
                    it->second, w.value);
      throw std::runtime_error(line);
    }
  }
  return out;
}

} // namespace game_text
