// libFuzzer target for the CD-ROM drive (built with clang only).
#include "tests/disc/cdrom/cdrom_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_cdrom_input(data, size);
  return 0;
}
