// libFuzzer target for the disc code (built with clang only).
#include "tests/disc/disc_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_disc_input(data, size);
  return 0;
}
