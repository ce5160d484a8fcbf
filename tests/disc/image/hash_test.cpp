/*
 * Checks the CRC-32 and SHA-256 routines against known values, then checks that data fed in pieces
 * gives the same result as data fed in one call. The SHA-256 tests compare digests as lower-case
 * hex text made by the two helpers. Lengths and split points are chosen around the block sizes,
 * where buffering and padding take different paths.
 */
#include "core/checksum/checksum.h"
#include "disc/image/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string hex(const uint8_t d[32]) {
  std::string s;
  // Two digits and the terminating zero that snprintf writes.
  char two[3];
  for (int i = 0; i < 32; ++i) {
    std::snprintf(two, sizeof two, "%02x", d[i]);
    s += two;
  }
  return s;
}

std::string sha(const std::string &m) {
  uint8_t d[32];
  psx_sha256_compute(m.data(), m.size(), d);
  return hex(d);
}

TEST(Crc32, CheckValueAndEmpty) {
  EXPECT_EQ(crc32_compute("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(crc32_compute("", 0), 0u);
}

// crc32_update works on the bare register: the caller starts it at all ones and complements it at
// the end, which is why the last check compares ~reg with the value crc32_compute gives for the
// same text.
TEST(Crc32, PiecesGiveTheSameRegisterAsOneCall) {
  std::vector<uint8_t> data;
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 256; ++i) data.push_back(uint8_t(i));
  EXPECT_EQ(crc32_compute(data.data(), data.size()), 0xB0C0DF2Au);  // zlib's value
  const uint32_t whole = crc32_update(0xFFFFFFFFu, data.data(), data.size());
  // The data is 768 bytes long, so pieces of 7 and 9 leave a short last piece of 5 and 3 bytes,
  // which std::min cuts to size.
  for (size_t piece : {1u, 7u, 8u, 9u}) {
    uint32_t reg = 0xFFFFFFFFu;
    for (size_t at = 0; at < data.size(); at += piece)
      reg = crc32_update(reg, data.data() + at, std::min(piece, data.size() - at));
    EXPECT_EQ(reg, whole) << "pieces of " << piece;
  }
  uint32_t reg = 0xFFFFFFFFu;
  for (const char *p : {"1", "2345678", "9"}) reg = crc32_update(reg, p, std::string(p).size());
  EXPECT_EQ(~reg, 0xCBF43926u);
}

TEST(Sha256, PublishedVectors) {
  EXPECT_EQ(sha(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Around the one/two final block boundary ("a" repeated n times).
TEST(Sha256, FinalBlockBoundaries) {
  // Padding adds one byte and an eight-byte length. 55 + 1 + 8 fills a 64-byte block exactly,
  // while 56 bytes need a second one; 63 to 65 cross the edge of the full block itself.
  const struct {
    size_t n;
    const char *digest;
  } cases[] = {
      {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {65, "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
  };
  for (const auto &c : cases) {
    const std::string m(c.n, 'a');
    EXPECT_EQ(sha(m), c.digest) << c.n;
    psx_sha256_ctx ctx;
    psx_sha256_init(&ctx);
    for (char ch : m) psx_sha256_update(&ctx, &ch, 1);
    uint8_t d[32];
    psx_sha256_final(&ctx, d);
    EXPECT_EQ(hex(d), c.digest) << c.n << " byte by byte";
  }
}

TEST(Sha256, EverySplitOfA200ByteMessage) {
  std::string m;
  // 7 and 256 share no factor, so no byte value repeats within the 200 and a lost or misplaced
  // byte shows in the digest.
  for (int i = 0; i < 200; ++i) m.push_back(char(i * 7 + 3));
  const std::string whole = sha(m);
  // The splits at 0 and 200 make one of the two updates empty, which must change nothing.
  for (size_t split = 0; split <= m.size(); ++split) {
    psx_sha256_ctx ctx;
    psx_sha256_init(&ctx);
    psx_sha256_update(&ctx, m.data(), split);
    psx_sha256_update(&ctx, m.data() + split, m.size() - split);
    uint8_t d[32];
    psx_sha256_final(&ctx, d);
    ASSERT_EQ(hex(d), whole) << "split at " << split;
  }
}

}  // namespace
