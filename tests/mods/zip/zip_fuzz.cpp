// libFuzzer target: the ZIP reader (built with clang only).
#include "tests/mods/mods_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_zip_archive(data, size);
  return 0;
}
