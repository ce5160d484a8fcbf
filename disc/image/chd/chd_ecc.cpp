#include "disc/image/chd/chd_ecc.h"

#include <cstring>

namespace {

struct Tables {
  uint8_t mul2[256];
  uint8_t div[256];  // division by x + 1
  uint32_t edc[256];
  Tables() {
    for (uint32_t i = 0; i < 256; ++i) {
      mul2[i] = uint8_t((i << 1) ^ ((i & 0x80) ? 0x11D : 0));
      uint32_t t = i;
      for (int k = 0; k < 8; ++k) t = (t >> 1) ^ ((t & 1) ? 0xD8018001u : 0);
      edc[i] = t;
    }
    for (uint32_t i = 0; i < 256; ++i) div[i ^ mul2[i]] = uint8_t(i);
  }
};

const Tables &tables() {
  static const Tables t;
  return t;
}

constexpr size_t kP = 2076;  // P (172 bytes), then Q (104 bytes) to the end

void ecc_block(const uint8_t *a, int majors, int minors, int step_major, int step_minor, uint8_t *out) {
  const Tables &t = tables();
  const int size = majors * minors;
  for (int m = 0; m < majors; ++m) {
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
    x = t.div[t.mul2[x] ^ y];
    out[m] = x;
    out[m + majors] = x ^ y;
  }
}

// P and Q of a sector into `parity` (276 bytes).
void compute(const uint8_t *sector, uint8_t *parity) {
  uint8_t a[2340];
  std::memcpy(a, sector + 12, 2064);
  if (sector[15] == 2) std::memset(a, 0, 4);
  ecc_block(a, 86, 24, 2, 86, parity);
  std::memcpy(a + 2064, parity, 172);
  ecc_block(a, 52, 43, 86, 88, parity + 172);
}

}  // namespace

extern "C" {

const uint8_t g_chd_cd_sync[12] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

uint32_t chd_edc(const uint8_t *data, size_t len) {
  const Tables &t = tables();
  uint32_t edc = 0;
  for (size_t i = 0; i < len; ++i) edc = (edc >> 8) ^ t.edc[(edc ^ data[i]) & 0xFF];
  return edc;
}

void chd_ecc_generate(uint8_t *sector) { compute(sector, sector + kP); }

bool chd_ecc_verify(const uint8_t *sector) {
  uint8_t parity[276];
  compute(sector, parity);
  return std::memcmp(parity, sector + kP, sizeof parity) == 0;
}

}  // extern "C"
