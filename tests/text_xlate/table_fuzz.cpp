// libFuzzer target for the translation-table reader (built with clang only).
#include "tests/text_xlate/table_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_xlate_table(data, size);
  return 0;
}
