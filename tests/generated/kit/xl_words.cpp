/*
 * Each XlWordsReg constructed fills one body and appends it to a shared list, which is built on
 * first use.
 */
#include "tests/generated/kit/xl_words.h"

namespace {
std::vector<XlWordsBody> &bodies() {
  static std::vector<XlWordsBody> all;
  return all;
}
} // namespace

const std::vector<XlWordsBody> &xl_words_bodies() { return bodies(); }

XlWordsReg::XlWordsReg(const char *name, const char *file, void (*fill)(XlWordsBody &)) {
  XlWordsBody b{name, file, {}};
  fill(b);
  bodies().push_back(std::move(b));
}
