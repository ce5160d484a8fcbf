/*
 * Passes one fuzz input to a reader of outside files through a temporary file, since both readers
 * take a path; the process id in its name keeps parallel runs apart.
 */
#include "tests/overlay/overlay_fuzz_entries.h"

#include "overlay/modules/module_parts.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

void fuzz_overlay_file(const uint8_t *data, size_t size) {
  if (size == 0) return;
  const std::string path = "/tmp/psx_overlay_fuzz_" + std::to_string(getpid()) + ".bin";
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) return;
  fwrite(data + 1, 1, size - 1, f);
  fclose(f);
  if (data[0] % 2 == 0) {
    int count = 0;
    u64 pair = 0;
    int has_pair = 0, provenance = 0;
    // The caller owns the returned records; free also accepts null.
    free(parse_manifest(path.c_str(), &count, &pair, &has_pair, &provenance));
  } else {
    char why[128];
    psx_overlay_posix_library_entry(path.c_str(), nullptr, nullptr, why, sizeof why);
  }
  remove(path.c_str());
}
