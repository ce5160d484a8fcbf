/*
 * Computes the EDC and the P and Q parity of CD sectors from lookup tables that are built on first
 * use. chd_ecc_generate and chd_ecc_verify share compute, which is bound at build time to the SSE2
 * or the byte version, so both must give the same 276 bytes. P always comes before Q, because Q
 * also covers P.
 */
#include "disc/image/chd/chd_ecc.h"

#include "disc/image/chd/chd_internal.h"

#include <cstring>

namespace {

struct EdcTables {
  // t[0] is the one-byte table; t[k][x] is byte x followed by k zero bytes.
  uint32_t t[8][256];
  EdcTables() {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t x = i;
      for (int k = 0; k < 8; ++k) x = (x >> 1) ^ ((x & 1) ? 0xD8018001u : 0);
      t[0][i] = x;
    }
    for (int k = 1; k < 8; ++k)
      for (uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  }
};

const EdcTables &edc_tables() {
  static const EdcTables t;
  return t;
}

constexpr size_t kP = 2076;  // P (172 bytes), then Q (104 bytes) to the end

void ecc_block(const uint8_t *a, int majors, int minors, int step_major, int step_minor, uint8_t *out) {
  const ChdEccTables &t = chd_ecc_tables();
  const int size = majors * minors;
  for (int m = 0; m < majors; ++m) {
    // Majors come in pairs of neighbouring bytes: for Q, major 3 starts at 86 + 1 = 87, then steps
    // by 88 and wraps at 52 x 43 = 2,236.
    int idx = (m >> 1) * step_major + (m & 1);
    uint8_t x = 0, y = 0;
    for (int k = 0; k < minors; ++k) {
      const uint8_t v = a[idx];
      idx += step_minor;
      if (idx >= size) idx -= size;
      x ^= v;
      y ^= v;
      x = t.mul2[x];
    }
    // The two parity bytes must bring both the plain and the weighted sum to zero. Solving for the
    // first leaves a division by 3 in GF(2^8), which div holds.
    x = t.div[t.mul2[x] ^ y];
    out[m] = x;
    out[m + majors] = x ^ y;
  }
}

void compute(const uint8_t *sector, uint8_t *parity) {
#if defined(CHD_HAVE_SSE2)
  chd_ecc_parity_sse2(sector, parity);
#else
  chd_ecc_parity_plain(sector, parity);
#endif
}

}  // namespace

const ChdEccTables &chd_ecc_tables() {
  static const ChdEccTables t = [] {
    ChdEccTables v{};
    for (uint32_t i = 0; i < 256; ++i) v.mul2[i] = uint8_t((i << 1) ^ ((i & 0x80) ? 0x11D : 0));
    // i ^ mul2[i] is 3 times i and differs for every i, so the whole table gets filled: div[3] is
    // 1, div[6] is 2.
    for (uint32_t i = 0; i < 256; ++i) v.div[i ^ v.mul2[i]] = uint8_t(i);
    return v;
  }();
  return t;
}

extern "C" {

const uint8_t g_chd_cd_sync[12] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

uint32_t chd_edc(const uint8_t *data, size_t len) {
  const auto &t = edc_tables().t;
  uint32_t edc = 0;
  for (; len >= 8; data += 8, len -= 8) {
    const uint32_t w = edc ^ (data[0] | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24);
    // data[0] has seven bytes after it in the block and so uses t[7]; data[7] has none and uses
    // t[0].
    edc = t[7][w & 0xFF] ^ t[6][(w >> 8) & 0xFF] ^ t[5][(w >> 16) & 0xFF] ^ t[4][w >> 24] ^ t[3][data[4]] ^
          t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
  }
  for (; len > 0; ++data, --len) edc = (edc >> 8) ^ t[0][(edc ^ *data) & 0xFF];
  return edc;
}

// P over the 2,064 bytes from the header, then Q over those and P.
void chd_ecc_parity_plain(const uint8_t *sector, uint8_t *parity) {
  uint8_t a[2340];
  std::memcpy(a, sector + 12, 2064);
  // Cleared in the copy only, so the caller's sector keeps its header.
  if (sector[15] == 2) std::memset(a, 0, 4);
  ecc_block(a, 86, 24, 2, 86, parity);
  std::memcpy(a + 2064, parity, 172);
  ecc_block(a, 52, 43, 86, 88, parity + 172);
}

void chd_ecc_generate(uint8_t *sector) { compute(sector, sector + kP); }

bool chd_ecc_verify(const uint8_t *sector) {
  uint8_t parity[276];
  compute(sector, parity);
  return std::memcmp(parity, sector + kP, sizeof parity) == 0;
}

}  // extern "C"
