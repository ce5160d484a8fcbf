// The SIO digests: the section cut into its parts, and the section without
// its tail.
#include <string.h>

#include "core/checksum/checksum.h"
#include "devices/sio/sio.h"
#include "savestate/digest/digest_parts.h"

// Digests the serialised SIO section either part by part or as one CRC that stops before the tail.
// Both ways serialise the section afresh and ask the device where its parts end, each with its own
// scratch buffer.
static DigestScratch s_sio_whole_scratch = {nullptr, 0};
static DigestScratch s_sio_parts_scratch = {nullptr, 0};

// The ascending order keeps the unsigned subtractions in netplay_sio_split from wrapping.
static bool ends_fit(u32 n, const u32 e[5]) { return e[4] == n && e[0] <= e[1] && e[1] <= e[2] && e[2] <= e[3] && e[3] <= n; }

// Each end is an offset from the section's start. Ends of 10, 30, 60, 80 and 100 with n = 100 give
// parts of 10, 20, 30, 20 and 20 bytes.
extern "C" void netplay_sio_split(const u8 *section, u32 n, const u32 e[5], SioDigestParts *out) {
  memset(out, 0, sizeof *out);
  if (!section || !ends_fit(n, e)) return;
  out->regs = crc32_compute(section, e[0]);
  out->pads = crc32_compute(section + e[0], e[1] - e[0]);
  out->cards = crc32_compute(section + e[1], e[2] - e[1]);
  out->protocol = crc32_compute(section + e[2], e[3] - e[2]);
  out->tail = crc32_compute(section + e[3], n - e[3]);
}

extern "C" void netplay_sio_digest_parts(SioDigestParts *out) {
  if (!out) return;
  memset(out, 0, sizeof *out);
  const u32 n = sio_snapshot_bytes();
  u8 *buf = digest_scratch_take(&s_sio_parts_scratch, n);
  if (!buf) return;
  sio_snapshot_write(buf);
  u32 ends[5];
  sio_snapshot_section_ends(ends);
  netplay_sio_split(buf, n, ends, out);
}

extern "C" u32 netplay_sio_digest(void) {
  const u32 n = sio_snapshot_bytes();
  u8 *buf = digest_scratch_take(&s_sio_whole_scratch, n);
  if (!buf) return 0;
  sio_snapshot_write(buf);
  u32 ends[5];
  sio_snapshot_section_ends(ends);
  // When the ends do not fit the size, the fallback digests the whole section, tail included.
  if (ends[4] == n && ends[3] <= n) return crc32_compute(buf, ends[3]);
  return digest_device_section(&g_digest_shared_scratch, sio_snapshot_bytes, sio_snapshot_write);
}
