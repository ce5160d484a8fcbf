// libFuzzer target: the manifest reader (built with clang only).
#include "tests/mods/mods_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_read_manifest(data, size);
  return 0;
}
