// libFuzzer target for the request parser and argument readers (built with clang only).
#include "tests/debug/request_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_debug_request(data, size);
  return 0;
}
