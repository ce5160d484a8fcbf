// Translated code against its listings, both ways: every form's word must
// equal the word the cross assembler gives at its pc in the listings the
// tests load, every listing word must be some form's word at its pc or a
// data word of the listing where a declaration counts one, and every body
// must have a listing. Bodies without a listing yet are named in a file that
// may only shrink.
#pragma once

#include "tests/translated/kit/xl_words.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace xl_listings {

// One word a listing gives at an address: an instruction, or data written
// with a directive (.word and its kind).
struct ListingWord {
  uint32_t word;
  std::string listing;
  bool data;
  std::string file; // the listing's path under the tests dir ("image" for the image's own code)
  int line;         // the line of its statement, 0 where the listing does not tell
};

// The words of every listing at their guest addresses; an address two
// listings give differently keeps both.
// Where else a listing file gives a word its entry in `words` holds the
// same: its path under the tests dir and its line.
struct ListingPlace {
  std::string file;
  int line;
};

struct Listings {
  std::map<uint32_t, std::vector<ListingWord>> words;
  std::map<uint32_t, std::vector<ListingPlace>> also;
  std::vector<std::string> errors; // listings that did not assemble or place
};

// The listings the tests under `tests` load with load_listing(PSX_LISTING(...),
// address), each assembled at its address; `project` is the root their
// includes name headers from.
Listings load_listings(const std::filesystem::path &project, const std::filesystem::path &tests);

struct Report {
  std::vector<std::string> mismatches; // one line each, naming the pc
  std::vector<std::string> unlisted;   // bodies the listings do not cover word for word
};

Report compare(const std::vector<XlWordsBody> &bodies, const std::vector<XlDataWords> &data,
               const Listings &listings);

// The findings against the known list of unlisted bodies: a body missing
// from it, or named there and listed (or gone) now.
std::vector<std::string> check_known(const Report &report, const std::set<std::string> &known,
                                     const std::vector<XlWordsBody> &bodies);

} // namespace xl_listings
