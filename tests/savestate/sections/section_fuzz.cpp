// libFuzzer target for the devices' savestate sections (built with clang only).
#include "tests/savestate/sections/section_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_savestate_section(data, size);
  return 0;
}
