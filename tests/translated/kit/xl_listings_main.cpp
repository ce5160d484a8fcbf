// xl_listings <source root> <tests dir> <unlisted list>: compares every
// translated body built into this program with the listings the tests under
// the dir load; prints each mismatch and each change against the list,
// exits 1 on any.
#include "tests/translated/kit/xl_listings.h"

#include "tests/support/test_env.h"

#include <cstdio>
#include <sstream>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xl_listings <source root> <tests dir> <unlisted list>\n");
    return 2;
  }
  const xl_listings::Listings listings = xl_listings::load_listings(argv[1], argv[2]);
  const std::vector<XlWordsBody> &bodies = xl_words_bodies();
  const xl_listings::Report report = xl_listings::compare(bodies, xl_words_data(), listings);
  std::set<std::string> known;
  std::istringstream list(psx_test::read_file(argv[3]));
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') known.insert(line);
  int found = 0;
  for (const auto &lines : {listings.errors, report.mismatches, xl_listings::check_known(report, known, bodies)})
    for (const std::string &l : lines) std::printf("%s\n", l.c_str()), ++found;
  std::printf("xl_listings: %zu bodies, %zu without a listing, %d findings\n", bodies.size(), report.unlisted.size(), found);
  return found ? 1 : 0;
}
