#include "disc/image/image.h"
#include "disc/image/crc16.h"

namespace {

// t[0] is the one-byte table; t[k][x] is the register after byte x and k
// zero bytes, so that sixteen bytes fold in with sixteen lookups that do
// not wait for one another.
struct Crc16Tables {
  u16 t[16][256];
  Crc16Tables() {
    for (u32 i = 0; i < 256; ++i) {
      u32 x = i << 8;
      for (int k = 0; k < 8; ++k) x = ((x << 1) ^ ((x & 0x8000) ? 0x1021 : 0)) & 0xFFFF;
      t[0][i] = u16(x);
    }
    for (int k = 1; k < 16; ++k)
      for (u32 i = 0; i < 256; ++i) t[k][i] = u16((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
  }
};

const Crc16Tables &tables() {
  static const Crc16Tables t;
  return t;
}

}  // namespace

extern "C" u16 crc16_ccitt(u16 crc, const void *data, size_t len) {
  const auto &t = tables().t;
  const u8 *p = static_cast<const u8 *>(data);
  for (; len >= 16; p += 16, len -= 16) {
    u32 c = t[15][p[0] ^ (crc >> 8)] ^ t[14][p[1] ^ (crc & 0xFF)];
    for (int k = 2; k < 16; ++k) c ^= t[15 - k][p[k]];
    crc = u16(c);
  }
  for (; len > 0; ++p, --len) crc = u16((crc << 8) ^ t[0][((crc >> 8) ^ *p) & 0xFF]);
  return crc;
}
