// The guest words translated code stands for: every translated file, built
// against as_words/ in place of the kit, registers each body with the pc
// and the MIPS word of each of its forms, in the body's order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XlWord {
  uint32_t pc, word;
  const char *form;
  int line;
};

struct XlWordsBody {
  std::string name; // the declaration's key, "alias <key>" for an alias body
  std::string file;
  std::vector<XlWord> words;
};

// Every registered body, in registration order.
const std::vector<XlWordsBody> &xl_words_bodies();

// Words a declaration counts as data between a block's instructions and the
// next block: a table, or another function's code laid out among its blocks.
struct XlDataWords {
  uint32_t pc, count;
  std::string name, file; // the declaration's key and file
};
const std::vector<XlDataWords> &xl_words_data();

// The registrations the as_words kit expands to.
struct XlWordsReg {
  XlWordsReg(const char *name, const char *file, void (*fill)(XlWordsBody &));
};
struct XlWordsDataReg {
  struct Block {
    uint32_t pc, n, data; // as the declaration lists it
  };
  // `bios`: the blocks are named in their ROM resume form.
  XlWordsDataReg(const char *name, const char *file, bool bios, std::initializer_list<Block> blocks);
};
