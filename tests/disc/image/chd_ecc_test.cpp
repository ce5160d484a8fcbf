/*
 * Pins the checksum helpers to fixed numbers. A short text checks the EDC and the CRC-16, then
 * whole sectors are built in order, header, EDC, parity, with single bytes compared before the
 * SHA-256 of the result, so a failure shows which step went wrong.
 */
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/chd/chd_internal.h"
#include "disc/image/crc16.h"
#include "disc/image/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string sha256_hex(const uint8_t *data, size_t len) {
  uint8_t d[32];
  psx_sha256_compute(data, len, d);
  std::string s;
  char b[3];
  for (uint8_t x : d) {
    std::snprintf(b, sizeof b, "%02x", x);
    s += b;
  }
  return s;
}

TEST(ChdChecksums, CheckValues) {
  const auto *text = reinterpret_cast<const uint8_t *>("123456789");
  EXPECT_EQ(chd_edc(text, 9), 0x6EC2EDC4u);
  EXPECT_EQ(crc16_ccitt(0xFFFF, text, 9), 0x29B1);
  // Fed in pieces it is the same CRC.
  EXPECT_EQ(crc16_ccitt(crc16_ccitt(0xFFFF, text, 4), text + 4, 5), 0x29B1);
}

// LBA 0 with 2,048 zero data bytes, as Mode 1 and as Mode 2 Form 1.
struct EccVector {
  uint8_t mode;
  size_t edc_at;
  uint8_t edc[4];
  uint8_t p[8];
  const char *sha256;  // of the whole sector
};

TEST(ChdChecksums, EccOfZeroSectorsMatchesTheReference) {
  const EccVector cases[] = {
      {1, 2064, {0xC5, 0x13, 0x68, 0x2B}, {0x00, 0xF7, 0x00, 0xF5, 0, 0, 0, 0},
       "b4f18ab66709c9b3fdef2721cc323e031b6728f3ca6c57b7c435c96189222250"},
      {2, 2072, {0x0B, 0x88, 0x81, 0x94}, {0, 0, 0, 0, 0, 0, 0xFB, 0x00},
       "019d8734ffd82181a112f3b3c485312e8cfc1e37c1fc85374606669356ee35b8"},
  };
  for (const EccVector &c : cases) {
    SCOPED_TRACE(int(c.mode));
    uint8_t s[2352] = {};
    std::memcpy(s, g_chd_cd_sync, 12);
    s[13] = 0x02;
    // LBA 0 lies 150 frames, two seconds, into the disc, so its address is 00:02:00.
    s[15] = c.mode;
    if (c.mode == 2) s[18] = s[22] = 0x08;
    // Mode 1 counts the EDC from the sync on, 2,064 bytes; Mode 2 Form 1 starts at the subheader,
    // 2072 - 16 = 2,056 bytes.
    const size_t from = c.mode == 1 ? 0 : 16;
    const uint32_t edc = chd_edc(s + from, c.edc_at - from);
    for (int k = 0; k < 4; ++k) s[c.edc_at + k] = uint8_t(edc >> (8 * k));
    EXPECT_EQ(std::memcmp(s + c.edc_at, c.edc, 4), 0);
    // The parity bytes are still zero here, so a verify that passes would be checking nothing.
    EXPECT_FALSE(chd_ecc_verify(s));
    chd_ecc_generate(s);
    EXPECT_EQ(std::memcmp(s + 2076, c.p, 8), 0);
    if (c.mode == 1) {
      EXPECT_EQ(s[2249], 0x41);  // Q starts 00 41
    }
    EXPECT_EQ(sha256_hex(s, sizeof s), c.sha256);
    EXPECT_TRUE(chd_ecc_verify(s));
    s[100] ^= 1;
    EXPECT_FALSE(chd_ecc_verify(s));
  }
}

}  // namespace
