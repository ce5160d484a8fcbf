/*
 * Applies IPS and IPS32 patches to a copy of the source, and picks the applier for a patch by its
 * magic bytes. ips_apply walks the records, and before each write reach grows the buffer to cover
 * it, so a record may lie past the end of the source. rom_patch_apply sends BPS patches to
 * bps_apply and the rest to ips_apply, which refuses unknown formats.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/patch/patch.h"

namespace {
// The growing output buffer. cap must start above zero, because reach doubles it until the data
// fits.
struct Grow {
  uint8_t *data = nullptr;
  size_t len = 0, cap = 0;
};

// Room for `end` bytes, new bytes up to it zeroed.
bool reach(Grow &g, uint64_t end) {
  if (end > ROM_PATCH_MAX_OUTPUT) {
    std::fprintf(stderr, "vantrelix: patch would grow the image to %llu bytes; refused\n",
                 (unsigned long long)end);
    return false;
  }
  if (end > g.cap) {
    size_t cap = g.cap;
    while (cap < end) cap *= 2;
    // On failure g.data still points at the old block, which ips_apply then frees.
    uint8_t *bigger = (uint8_t *)std::realloc(g.data, cap);
    if (!bigger) return false;
    g.data = bigger;
    g.cap = cap;
  }
  if (end > g.len) {
    std::memset(g.data + g.len, 0, (size_t)end - g.len);
    g.len = (size_t)end;
  }
  return true;
}

// Reads n bytes, most significant first: 01 02 with n = 2 gives 0x0102 = 258.
uint32_t be(const uint8_t *p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | p[i];
  return v;
}
} // namespace

int ips_detect_format(const uint8_t *bytes, size_t len) {
  if (!bytes || len < 4) return 0;
  if (len >= 5 && std::memcmp(bytes, "PATCH", 5) == 0) return 1;
  if (len >= 5 && std::memcmp(bytes, "IPS32", 5) == 0) return 2;
  if (std::memcmp(bytes, "BPS1", 4) == 0) return 3;
  return 0;
}

int ips_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
              uint8_t **out, size_t *out_len) {
  if (!out || !out_len || (!src && src_len) || !patch || patch_len <= 4) return 0;
  const int format = ips_detect_format(patch, patch_len);
  if (format != 1 && format != 2) return 0;
  const int off_size = format == 1 ? 3 : 4;
  const char *trailer = format == 1 ? "EOF" : "EEOF";
  const size_t trailer_len = std::strlen(trailer);
  if (patch_len < (format == 1 ? 8u : 9u)) return 0;
  Grow g;
  g.cap = src_len ? src_len : 4096;
  g.data = (uint8_t *)std::malloc(g.cap);
  if (!g.data) return 0;
  if (src_len) std::memcpy(g.data, src, src_len);
  g.len = src_len;
  size_t pos = 5;
  bool ok = true;
  while (ok) {
    if (patch_len - pos < trailer_len) break; // a patch may end without its trailer
    // Tested before a record is read, because the trailer stands where the next offset would.
    if (std::memcmp(patch + pos, trailer, trailer_len) == 0) break;
    if (patch_len - pos < (size_t)off_size + 2) {
      ok = false;
      break;
    }
    const uint64_t offset = be(patch + pos, off_size);
    const uint32_t size = be(patch + pos + off_size, 2);
    pos += off_size + 2;
    if (size > 0) {
      // The data must be there in full before the image grows for it.
      ok = patch_len - pos >= size && reach(g, offset + size);
      if (ok) std::memcpy(g.data + offset, patch + pos, size);
      pos += size;
    } else {
      // Size 0 marks a run: two bytes of count, then one fill byte. Count 4 and fill FF at offset
      // 0x10 reach to 0x14 and write four FF bytes.
      ok = patch_len - pos >= 3;
      if (!ok) break;
      const uint32_t count = be(patch + pos, 2);
      const uint8_t fill = patch[pos + 2];
      ok = reach(g, offset + count);
      if (ok) std::memset(g.data + offset, fill, count);
      pos += 3;
    }
  }
  if (!ok) {
    std::free(g.data);
    return 0;
  }
  *out = g.data;
  *out_len = g.len;
  return 1;
}

int rom_patch_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
                    uint8_t **out, size_t *out_len) {
  if (patch && patch_len >= 4 && std::memcmp(patch, "BPS1", 4) == 0)
    return bps_apply(src, src_len, patch, patch_len, out, out_len);
  return ips_apply(src, src_len, patch, patch_len, out, out_len);
}
