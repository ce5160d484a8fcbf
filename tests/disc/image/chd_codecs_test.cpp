// The cdzs container, which this chdman cannot write: built here with zstd.
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_codecs.h"
#include "tests/disc/image/chd_fixture.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <memory>

using namespace psx_test;

namespace {

constexpr uint32_t kFrames = 8, kHunk = kFrames * 2448;

Bytes zstd_of(const uint8_t *p, size_t n) {
  Bytes out(ZSTD_compressBound(n));
  out.resize(ZSTD_compress(out.data(), out.size(), p, n, 19));
  return out;
}

struct CodecsDeleter {
  void operator()(chd_codecs *c) const { chd_codecs_free(c); }
};

TEST(ChdCodecs, CdzsHunkWithEccStripped) {
  // The hunk: frame 0 a Mode 1 sector with valid ECC, the rest patterned.
  const Bytes mode1 = mode1_sectors(1, 0, 2);
  Bytes hunk(kHunk);
  for (uint32_t i = 0; i < kHunk; ++i) hunk[i] = uint8_t(i * 7 / 5);
  std::memcpy(hunk.data(), mode1.data(), kRawSector);

  // What the encoder stores: frame 0 without sync and P/Q, flag bit 0 set.
  Bytes sectors, subcode;
  for (uint32_t f = 0; f < kFrames; ++f) {
    sectors.insert(sectors.end(), hunk.begin() + f * 2448, hunk.begin() + f * 2448 + 2352);
    subcode.insert(subcode.end(), hunk.begin() + f * 2448 + 2352, hunk.begin() + (f + 1) * 2448);
  }
  std::memset(sectors.data(), 0, 12);
  std::memset(sectors.data() + 2076, 0, 276);
  const Bytes base = zstd_of(sectors.data(), sectors.size());
  const Bytes sub = zstd_of(subcode.data(), subcode.size());
  Bytes packed = {0x01, uint8_t(base.size() >> 8), uint8_t(base.size())};
  packed.insert(packed.end(), base.begin(), base.end());
  packed.insert(packed.end(), sub.begin(), sub.end());

  const uint32_t slots[4] = {chd_fourcc('c', 'd', 'z', 's'), 0, 0, 0};
  std::unique_ptr<chd_codecs, CodecsDeleter> c(chd_codecs_new(slots, kHunk));
  ASSERT_TRUE(c);
  Bytes out(kHunk);
  ASSERT_EQ(chd_codecs_decode(c.get(), 0, packed.data(), uint32_t(packed.size()), out.data()), CHD_OK);
  EXPECT_EQ(out, hunk);

  // Damaged containers fail: too short, a base length past the end, a
  // stream of the wrong size, an empty slot.
  EXPECT_EQ(chd_codecs_decode(c.get(), 0, packed.data(), 2, out.data()), CHD_ERR_DECOMPRESSION);
  Bytes longer = packed;
  longer[1] = 0xFF;
  EXPECT_EQ(chd_codecs_decode(c.get(), 0, longer.data(), uint32_t(longer.size()), out.data()), CHD_ERR_DECOMPRESSION);
  const Bytes short_sub = zstd_of(subcode.data(), subcode.size() - 96);
  Bytes wrong(packed.begin(), packed.begin() + 3 + long(base.size()));
  wrong.insert(wrong.end(), short_sub.begin(), short_sub.end());
  EXPECT_EQ(chd_codecs_decode(c.get(), 0, wrong.data(), uint32_t(wrong.size()), out.data()), CHD_ERR_DECOMPRESSION);
  EXPECT_EQ(chd_codecs_decode(c.get(), 1, packed.data(), uint32_t(packed.size()), out.data()),
            CHD_ERR_UNSUPPORTED_CODEC);
  // The decoder is still good after failures.
  ASSERT_EQ(chd_codecs_decode(c.get(), 0, packed.data(), uint32_t(packed.size()), out.data()), CHD_OK);
  EXPECT_EQ(out, hunk);
}

TEST(ChdCodecs, OnlyTheCdCodecsAndWholeFrameHunks) {
  EXPECT_TRUE(chd_codec_supported(chd_fourcc('c', 'd', 'l', 'z')));
  EXPECT_FALSE(chd_codec_supported(chd_fourcc('z', 'l', 'i', 'b')));
  EXPECT_FALSE(chd_codec_supported(0));
  const uint32_t slots[4] = {chd_fourcc('c', 'd', 'l', 'z'), 0, 0, 0};
  EXPECT_EQ(chd_codecs_new(slots, 4096), nullptr);
  EXPECT_EQ(chd_codecs_new(slots, 0), nullptr);
}

}  // namespace
