#include "disc/image/crc16.h"

namespace {

struct Crc16Table {
  u16 t[256];
  Crc16Table() {
    for (u32 i = 0; i < 256; ++i) {
      u32 x = i << 8;
      for (int k = 0; k < 8; ++k) x = ((x << 1) ^ ((x & 0x8000) ? 0x1021 : 0)) & 0xFFFF;
      t[i] = u16(x);
    }
  }
};

}  // namespace

extern "C" u16 crc16_ccitt(u16 crc, const void *data, size_t len) {
  static const Crc16Table table;
  const u8 *p = static_cast<const u8 *>(data);
  for (size_t i = 0; i < len; ++i) crc = u16((crc << 8) ^ table.t[((crc >> 8) ^ p[i]) & 0xFF]);
  return crc;
}
