// The fast forms of the CHD checksums against slow references written
// here: the vector ECC against the byte form, and the sliced CRC-16 and
// EDC against one bit at a time, over lengths, alignments and start values.
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/image.h"
#include "disc/image/crc16.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

uint16_t crc16_bitwise(uint16_t crc, const uint8_t *p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= uint16_t(p[i] << 8);
    for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
  }
  return crc;
}

uint32_t edc_bitwise(const uint8_t *p, size_t n) {
  uint32_t edc = 0;
  for (size_t i = 0; i < n; ++i) {
    edc ^= p[i];
    for (int k = 0; k < 8; ++k) edc = (edc >> 1) ^ ((edc & 1) ? 0xD8018001u : 0);
  }
  return edc;
}

std::vector<uint8_t> random_bytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> b(n);
  for (uint8_t &x : b) x = uint8_t(rng());
  return b;
}

TEST(ChdChecksumForms, SlicedCrcsEqualTheBitwiseOnes) {
  const std::vector<uint8_t> data = random_bytes(20000, 3);
  const size_t lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 100, 2056, 19584};
  for (size_t len : lengths)
    for (size_t offset : {0, 1, 5}) {
      SCOPED_TRACE(testing::Message() << "length " << len << " offset " << offset);
      const uint8_t *p = data.data() + offset;
      for (uint16_t start : {uint16_t(0), uint16_t(0xFFFF), uint16_t(0x1D0F)})
        EXPECT_EQ(crc16_ccitt(start, p, len), crc16_bitwise(start, p, len)) << start;
      EXPECT_EQ(chd_edc(p, len), edc_bitwise(p, len));
    }
}

#if defined(CHD_HAVE_SSE2)
// Random sectors of every mode byte (a Mode 2 header counts as zero), and
// sectors whose data is all zero or all 0xFF.
TEST(ChdChecksumForms, VectorEccEqualsTheByteForm) {
  std::vector<uint8_t> sector;
  for (uint32_t i = 0; i < 600; ++i) {
    sector = random_bytes(2352, i + 1);
    if (i % 5 == 3) std::memset(sector.data() + 12, 0, 2340);
    if (i % 5 == 4) std::memset(sector.data() + 12, 0xFF, 2340);
    sector[15] = uint8_t(i % 4);
    uint8_t plain[276], vec[276];
    chd_ecc_parity_plain(sector.data(), plain);
    chd_ecc_parity_sse2(sector.data(), vec);
    ASSERT_EQ(std::memcmp(plain, vec, sizeof plain), 0) << "sector " << i;
  }
}
#endif

}  // namespace
