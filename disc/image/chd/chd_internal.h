// Private to disc/image/chd.
// Pieces the CHD reader's files share: big-endian fields, the failure
// detail and the ECC's field tables.
#pragma once

#include "disc/image/chd/chd.h"

#include <cstddef>
#include <cstdint>

inline uint64_t chd_be(const uint8_t *p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

extern "C" {
// Records the detail for chd_last_error and returns err.
chd_error chd_fail(chd_error err, const char *fmt, ...);
}

// GF(2^8) multiplication by x and division by x + 1, for the ECC.
struct ChdEccTables {
  uint8_t mul2[256];
  uint8_t div[256];
};
const ChdEccTables &chd_ecc_tables();
