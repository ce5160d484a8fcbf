// libFuzzer target for the savestate reader (built with clang only).
#include "tests/savestate/savestate_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_savestate_input(data, size);
  return 0;
}
