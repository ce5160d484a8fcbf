/*
 * Holds two process-wide lists that the registrar constructors append to and the accessors return
 * by reference.
 */
#include "tests/translated/kit/xl_words.h"

#include "translated/kit/xl_frame.h"

namespace {
// A function-local static is built on first use, so registrars running during other files' static
// initialisation find a constructed list.
std::vector<XlWordsBody> &bodies() {
  static std::vector<XlWordsBody> all;
  return all;
}
std::vector<XlDataWords> &data() {
  static std::vector<XlDataWords> all;
  return all;
}
} // namespace

const std::vector<XlWordsBody> &xl_words_bodies() { return bodies(); }
const std::vector<XlDataWords> &xl_words_data() { return data(); }

XlWordsReg::XlWordsReg(const char *name, const char *file, void (*fill)(XlWordsBody &)) {
  XlWordsBody b{name, file, {}};
  fill(b);
  bodies().push_back(std::move(b));
}

XlWordsDataReg::XlWordsDataReg(const char *name, const char *file, bool bios, std::initializer_list<Block> blocks) {
  for (const Block &b : blocks) {
    if (!b.data) continue;
    const uint32_t pc = bios ? xl_bios_pc(xl_bios_key(b.pc)) : b.pc;
    // Data follows the block's n instructions: pc 0x80010000 with n 3 starts at 0x8001000C.
    data().push_back({pc + 4u * b.n, b.data, name, file});
  }
}
