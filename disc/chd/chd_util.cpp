// The CHD CRC-16 and the failure detail.
#include "disc/chd/chd_internal.h"

#include <cstdarg>
#include <cstdio>

namespace {

struct Crc16Table {
  uint16_t t[256];
  Crc16Table() {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t x = i << 8;
      for (int k = 0; k < 8; ++k) x = ((x << 1) ^ ((x & 0x8000) ? 0x1021 : 0)) & 0xFFFF;
      t[i] = uint16_t(x);
    }
  }
};

// Per thread: each reader belongs to one thread, so its failures do too.
thread_local char s_last_error[256] = "";

}  // namespace

extern "C" {

uint16_t chd_crc16(uint16_t crc, const uint8_t *data, size_t len) {
  static const Crc16Table table;
  for (size_t i = 0; i < len; ++i) crc = uint16_t((crc << 8) ^ table.t[((crc >> 8) ^ data[i]) & 0xFF]);
  return crc;
}

chd_error chd_fail(chd_error err, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(s_last_error, sizeof s_last_error, fmt, ap);
  va_end(ap);
  return err;
}

const char *chd_last_error(void) { return s_last_error; }

}  // extern "C"
