/*
 * Computes CRC-32 from lookup tables built on first use, taking eight bytes per step and then the
 * tail byte by byte; the one-shot form wraps the resumable one in the inversions.
 */
#include "core/checksum/checksum.h"

#include <mutex>

static u32 s_table[256];
static u32 s_table8[8][256];
static std::once_flag s_tables_once;

// Built on first use; call_once makes simultaneous first calls safe.
static void build_tables() {
  for (u32 i = 0; i < 256; ++i) {
    u32 c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    s_table[i] = c;
    s_table8[0][i] = c;
  }
  // Row k holds the CRC of a byte followed by k zero bytes, so each row extends the one before by
  // one zero byte.
  for (int k = 1; k < 8; ++k)
    for (u32 i = 0; i < 256; ++i) {
      const u32 prev = s_table8[k - 1][i];
      s_table8[k][i] = (prev >> 8) ^ s_table[prev & 0xFF];
    }
}

extern "C" u32 crc32_update(u32 crc, const void *data, u64 len) {
  std::call_once(s_tables_once, build_tables);
  const u8 *p = static_cast<const u8 *>(data);
  // Slicing by 8: the disc image check runs over hundreds of megabytes.
  while (len >= 8) {
    // Assembled byte by byte, so neither the host's byte order nor the alignment of data matters.
    const u32 v = crc ^ (u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24);
    crc = s_table8[7][v & 0xFF] ^ s_table8[6][(v >> 8) & 0xFF] ^ s_table8[5][(v >> 16) & 0xFF] ^
          s_table8[4][v >> 24] ^ s_table8[3][p[4]] ^ s_table8[2][p[5]] ^ s_table8[1][p[6]] ^
          s_table8[0][p[7]];
    p += 8;
    len -= 8;
  }
  while (len--) crc = (crc >> 8) ^ s_table[(crc ^ *p++) & 0xFF];
  return crc;
}

extern "C" u32 crc32_compute(const void *data, u64 len) {
  return ~crc32_update(0xFFFFFFFFu, data, len);
}
