/*
 * Rebuilds a target image from a source image and a BPS patch. bps_apply checks the patch and
 * source checksums before it allocates, then replays the commands in order, each filling the next
 * stretch of the target from the source, the patch or earlier target bytes. bps_read_number
 * decodes the variable-length numbers, and move_offset keeps the two running copy offsets within
 * bounds. The result is handed over only if its own checksum matches.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/hashes/hashes.h"
#include "launcher/patch/patch.h"

namespace {
uint32_t le32(const uint8_t *p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Moves a relative offset by a signed BPS delta; false when it leaves 0..limit.
bool move_offset(uint64_t &offset, uint64_t delta, uint64_t limit) {
  // The lowest bit is the sign and the rest the distance: 5 moves back by 2, 6 moves forward by 3.
  const uint64_t magnitude = delta >> 1;
  if (delta & 1) {
    if (magnitude > offset) return false;
    offset -= magnitude;
  } else {
    // Compared by subtraction, so a huge distance cannot wrap the sum.
    if (magnitude > limit || offset > limit - magnitude) return false;
    offset += magnitude;
  }
  return true;
}
} // namespace

int bps_read_number(const uint8_t *patch, size_t limit, size_t *pos, uint64_t *value) {
  if (!patch || !pos || !value) return 0;
  // Ten bytes carry 70 bits, so the sum needs more than 64 bits until the range check.
  unsigned __int128 v = 0, shift = 1;
  for (int n = 0; n < 10; ++n) {
    if (*pos >= limit) return 0;
    const uint8_t b = patch[(*pos)++];
    v += (unsigned __int128)(b & 0x7F) * shift;
    if (b & 0x80) {
      if (v > UINT64_MAX) return 0;
      *value = (uint64_t)v;
      return 1;
    }
    shift <<= 7;
    // Adding the new place value after each continued byte gives a number just one encoding: 0x80
    // is 0, while 0x00 0x80 is 0 + 128 + 0 = 128.
    v += shift;
  }
  return 0;
}

int bps_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
              uint8_t **out, size_t *out_len) {
  // The least is 19 bytes: 4 of magic, three one-byte numbers and the 12-byte footer of checksums.
  if (!out || !out_len || patch_len <= 18 || !patch || (!src && src_len)) return 0;
  if (std::memcmp(patch, "BPS1", 4) != 0) return 0;
  const size_t limit = patch_len - 12;
  const uint32_t src_crc = le32(patch + limit), tgt_crc = le32(patch + limit + 4),
                 patch_crc = le32(patch + limit + 8);
  if (patch_crc != vorlinui_crc32_compute(patch, patch_len - 4)) return 0;
  if (src_crc != vorlinui_crc32_compute(src, src_len)) return 0;
  size_t pos = 4;
  uint64_t source_size = 0, target_size = 0, meta_size = 0;
  if (!bps_read_number(patch, limit, &pos, &source_size) ||
      !bps_read_number(patch, limit, &pos, &target_size) ||
      !bps_read_number(patch, limit, &pos, &meta_size))
    return 0;
  if (source_size != src_len || meta_size > limit - pos) return 0;
  pos += (size_t)meta_size;
  if (target_size > ROM_PATCH_MAX_OUTPUT) {
    std::fprintf(stderr, "vantrelix: BPS target of %llu bytes is too large; refused\n",
                 (unsigned long long)target_size);
    return 0;
  }
  uint8_t *target = (uint8_t *)std::malloc(target_size ? (size_t)target_size : 1);
  if (!target) return 0;
  uint64_t out_pos = 0, src_rel = 0, tgt_rel = 0;
  bool ok = true;
  while (ok && out_pos < target_size) {
    uint64_t n = 0;
    if (!bps_read_number(patch, limit, &pos, &n)) {
      ok = false;
      break;
    }
    // The low two bits pick the command and the rest is length - 1: n = 13 is a target read of 3 +
    // 1 = 4 bytes.
    const uint64_t length = (n >> 2) + 1;
    if ((n >> 2) >= target_size - out_pos) {
      ok = false;
      break;
    }
    switch (n & 3) {
    case 0: // source read
      // Reads the source at the target's own position; src_rel is neither used nor moved.
      ok = out_pos + length <= src_len;
      if (ok) std::memcpy(target + out_pos, src + out_pos, (size_t)length);
      break;
    case 1: // target read
      ok = length <= limit - pos;
      if (ok) std::memcpy(target + out_pos, patch + pos, (size_t)length);
      if (ok) pos += (size_t)length;
      break;
    case 2: { // source copy
      uint64_t d = 0;
      ok = bps_read_number(patch, limit, &pos, &d) && move_offset(src_rel, d, src_len) &&
           length <= src_len - src_rel;
      if (ok) std::memcpy(target + out_pos, src + src_rel, (size_t)length);
      if (ok) src_rel += length;
      break;
    }
    default: { // target copy, byte by byte: an overlap repeats what it just wrote
      uint64_t d = 0;
      ok = bps_read_number(patch, limit, &pos, &d) && move_offset(tgt_rel, d, out_pos) &&
           tgt_rel < out_pos;
      for (uint64_t i = 0; ok && i < length; ++i) target[out_pos + i] = target[tgt_rel++];
      break;
    }
    }
    if (ok) out_pos += length;
  }
  // The commands must end exactly at the footer, so leftover bytes fail the patch even when the
  // image is complete.
  ok = ok && pos == limit && vorlinui_crc32_compute(target, (size_t)target_size) == tgt_crc;
  if (!ok) {
    std::free(target);
    return 0;
  }
  *out = target;
  *out_len = (size_t)target_size;
  return 1;
}
