#include "launcher/memcard/memcard.h"

#include <vector>

#include "devices/sio/memcard.h"
#include "platform/atomic_file/atomic_file.h"

int vorlinui_memcard_format_file(const char *path) {
  if (!path || !*path) return -1;
  // The same bytes the runtime formats a missing card with.
  std::vector<u8> image(MEMCARD_SIZE);
  memcard_format(image.data());
  return plat_write_file_atomic(path, image.data(), image.size(), nullptr, 0) == 0 ? 0 : -1;
}
