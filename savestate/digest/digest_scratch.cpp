// The digests' scratch buffers and shared CRC helpers.
#include <stdlib.h>

#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "savestate/digest/digest_parts.h"

// Supplies the reusable buffers that device sections are serialised into, and the CRC steps shared
// by the digests built on them.
DigestScratch g_digest_shared_scratch = {nullptr, 0};

extern "C" u8 *digest_scratch_take(DigestScratch *s, u32 n) {
  // Makes digest_device_section return 0 for a device that reports no bytes.
  if (n == 0) return nullptr;
  if (s->capacity < n) {
    // On failure the old block and its capacity stay valid for later, smaller requests.
    u8 *grown = (u8 *)realloc(s->data, n);
    if (!grown) return nullptr;
    s->data = grown;
    s->capacity = n;
  }
  return s->data;
}

extern "C" u32 digest_device_section(DigestScratch *s, u32 (*bytes)(void), void (*write)(u8 *)) {
  const u32 n = bytes();
  u8 *buf = digest_scratch_take(s, n);
  if (!buf) return 0;
  write(buf);
  return crc32_compute(buf, n);
}

extern "C" u32 digest_combine(const u32 *values, u32 count) {
  u32 crc = 0xFFFFFFFFu;
  for (u32 i = 0; i < count; ++i) {
    u8 b[4];
    psx_le_put32(b, values[i]);
    crc = crc32_update(crc, b, 4);
  }
  return ~crc;
}
