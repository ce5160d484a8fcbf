// libFuzzer target: the manifest reader and the ELF export walk (built with clang only).
#include "tests/overlay/overlay_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_overlay_file(data, size);
  return 0;
}
