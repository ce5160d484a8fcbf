#include "mods/deflate/deflate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;

namespace {

// Bits least significant first; Huffman codes go in most significant bit
// first, as RFC 1951 packs them.
class Bits {
 public:
  void put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1);
  }
  void code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) bit((code >> i) & 1);
  }
  std::vector<uint8_t> bytes;

 private:
  void bit(uint32_t b) {
    if (used_ == 0) bytes.push_back(0);
    bytes.back() |= static_cast<uint8_t>(b << used_);
    used_ = (used_ + 1) & 7;
  }
  int used_ = 0;
};

// The fixed code of a literal/length symbol.
void fixed_symbol(Bits &b, int symbol) {
  if (symbol < 144) b.code(0x30 + symbol, 8);
  else if (symbol < 256) b.code(0x190 + symbol - 144, 9);
  else if (symbol < 280) b.code(symbol - 256, 7);
  else b.code(0xC0 + symbol - 280, 8);
}

// Canonical codes for `lengths`, as the decoder assigns them.
std::vector<uint32_t> canonical(const std::vector<uint8_t> &lengths) {
  uint32_t count[16] = {}, next[16] = {};
  for (uint8_t l : lengths) ++count[l];
  count[0] = 0;
  for (int len = 1, code = 0; len < 16; ++len) {
    code = (code + count[len - 1]) << 1;
    next[len] = code;
  }
  std::vector<uint32_t> codes(lengths.size());
  for (size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s]) codes[s] = next[lengths[s]]++;
  return codes;
}

// A dynamic block header for these literal/length and distance code
// lengths; every code length is sent as itself with a 5-bit code.
struct Dynamic {
  std::vector<uint8_t> lit = {}, dist = {};
  std::vector<uint32_t> lit_codes = {}, dist_codes = {};

  void header(Bits &b, bool last) {
    b.put(last, 1);
    b.put(2, 2);
    b.put(static_cast<uint32_t>(lit.size() - 257), 5);
    b.put(static_cast<uint32_t>(dist.size() - 1), 5);
    b.put(19 - 4, 4);
    for (int i = 0; i < 19; ++i) b.put(5, 3);
    // All 19 code-length symbols have length 5, so symbol s has code s.
    for (uint8_t l : lit) b.code(l, 5);
    for (uint8_t l : dist) b.code(l, 5);
    lit_codes = canonical(lit);
    dist_codes = canonical(dist);
  }
  void literal(Bits &b, int symbol) { b.code(lit_codes[symbol], lit[symbol]); }
  void distance(Bits &b, int symbol) { b.code(dist_codes[symbol], dist[symbol]); }
};

bool inflate(const std::vector<uint8_t> &in, uint64_t expected, std::vector<uint8_t> &out) {
  return inflate_deflate(in.data(), in.size(), expected, out);
}

} // namespace

TEST(Huffman, CodeShapes) {
  DeflateHuffman h;
  EXPECT_FALSE(build_huffman(std::vector<uint8_t>{1, 1, 1}, h)); // over-subscribed
  EXPECT_FALSE(build_huffman(std::vector<uint8_t>{0, 0, 0}, h));
  EXPECT_FALSE(build_huffman(std::vector<uint8_t>{}, h));
  EXPECT_FALSE(build_huffman(std::vector<uint8_t>{16}, h));
  EXPECT_TRUE(build_huffman(std::vector<uint8_t>{1}, h)); // incomplete is fine
  ASSERT_TRUE(build_huffman(std::vector<uint8_t>{3, 0, 2, 1, 3}, h));
  EXPECT_EQ(h.counts[0], 1);
  EXPECT_EQ(h.counts[3], 2);
  EXPECT_EQ(h.symbols, (std::vector<uint16_t>{3, 2, 0, 4}));
}

TEST(Inflate, StoredBlocks) {
  std::vector<uint8_t> out = {9};
  EXPECT_FALSE(inflate({}, 0, out));
  EXPECT_TRUE(inflate({0x01, 0x00, 0x00, 0xFF, 0xFF}, 0, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(inflate({0x01, 0x00, 0x00, 0xFF, 0xFE}, 0, out)); // complement
  const std::vector<uint8_t> two = {0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i', 0xAA, 0xBB};
  ASSERT_TRUE(inflate(two, 2, out)); // bytes after the final block do not matter
  EXPECT_EQ(std::string(out.begin(), out.end()), "hi");
  EXPECT_FALSE(inflate(two, 1, out));
  EXPECT_FALSE(inflate(two, 3, out));
  EXPECT_FALSE(inflate({0x01, 0x02, 0x00, 0xFD, 0xFF, 'h'}, 2, out)); // input ends early
  EXPECT_FALSE(inflate({0x07}, 0, out));                             // block type 3
}

TEST(Inflate, FixedCopies) {
  Bits b;
  b.put(1, 1);
  b.put(1, 2);
  fixed_symbol(b, 'x');
  fixed_symbol(b, 285); // length 258
  b.code(0, 5);         // distance 1
  fixed_symbol(b, 256);
  std::vector<uint8_t> out;
  ASSERT_TRUE(inflate(b.bytes, 259, out));
  EXPECT_EQ(out, std::vector<uint8_t>(259, 'x'));
  EXPECT_FALSE(inflate(b.bytes, 258, out));
  EXPECT_FALSE(inflate(b.bytes, 260, out));

  Bits far;
  far.put(1, 1);
  far.put(1, 2);
  fixed_symbol(far, 'x');
  fixed_symbol(far, 257); // length 3
  far.code(1, 5);         // distance 2: one more than produced
  fixed_symbol(far, 256);
  EXPECT_FALSE(inflate(far.bytes, 4, out));
}

TEST(Inflate, DynamicCodes) {
  const auto run = [](std::vector<uint8_t> lit, std::vector<uint8_t> dist, int length_symbol,
                      int distance_symbol, std::vector<uint8_t> &out) {
    Dynamic d{lit, dist};
    Bits b;
    d.header(b, true);
    d.literal(b, 'A');
    if (length_symbol) {
      d.literal(b, length_symbol);
      d.distance(b, distance_symbol);
    }
    d.literal(b, 256);
    return inflate(b.bytes, length_symbol ? 4 : 1, out);
  };
  std::vector<uint8_t> lit(258, 0), out;
  lit['A'] = lit[256] = lit[257] = 2;
  EXPECT_FALSE(run(lit, {0}, 0, 0, out)); // no distance code at all
  ASSERT_TRUE(run(lit, {1}, 0, 0, out)); // one distance code of length 1
  EXPECT_EQ(out, std::vector<uint8_t>{'A'});
  ASSERT_TRUE(run(lit, {1}, 257, 0, out));
  EXPECT_EQ(out, std::vector<uint8_t>(4, 'A'));

  std::vector<uint8_t> wide(288, 0);
  wide['A'] = wide[256] = wide[257] = wide[286] = 2;
  EXPECT_TRUE(run(wide, {1}, 257, 0, out)); // 288 lengths, 286 unused
  EXPECT_FALSE(run(wide, {1}, 286, 0, out));
  std::vector<uint8_t> dist(32, 0);
  dist[0] = dist[30] = 1;
  EXPECT_TRUE(run(lit, dist, 257, 0, out));
  EXPECT_FALSE(run(lit, dist, 257, 30, out));
}

TEST(Inflate, RepeatCodesStayInsideTheCounts) {
  // 16 with no previous length, and a run of zeros past the total.
  for (const uint32_t first : {16u, 18u}) {
    Bits b;
    b.put(1, 1);
    b.put(2, 2);
    b.put(0, 5);
    b.put(0, 5);
    b.put(19 - 4, 4);
    for (int i = 0; i < 19; ++i) b.put(5, 3);
    b.code(first, 5);
    b.put(127, 7); // 18: 138 zeros, then again past 258
    b.code(18, 5);
    b.put(127, 7);
    std::vector<uint8_t> out;
    EXPECT_FALSE(inflate(b.bytes, 0, out)) << first;
  }
}

TEST(Inflate, MatchesZlibAtEveryLevel) {
  std::mt19937 rng(1234);
  for (int level = 0; level <= 9; ++level) {
    for (size_t size : {size_t(0), size_t(1), size_t(300), size_t(70000), size_t(200000)}) {
      std::string data(size, '\0');
      // Runs of a few letters mixed with noise, so every block kind and
      // long matches appear.
      for (size_t i = 0; i < size; ++i)
        data[i] = (rng() % 4 == 0) ? static_cast<char>(rng()) : static_cast<char>('a' + (i / 7) % 5);
      const std::string packed = mods_test::raw_deflate(data, level);
      std::vector<uint8_t> out;
      ASSERT_TRUE(inflate_deflate(reinterpret_cast<const uint8_t *>(packed.data()), packed.size(),
                                  size, out))
          << "level " << level << " size " << size;
      EXPECT_TRUE(std::string(out.begin(), out.end()) == data) << "level " << level << " size " << size;
      if (size) {
        EXPECT_FALSE(inflate_deflate(reinterpret_cast<const uint8_t *>(packed.data()),
                                     packed.size(), size - 1, out));
        EXPECT_FALSE(inflate_deflate(reinterpret_cast<const uint8_t *>(packed.data()),
                                     packed.size(), size + 1, out));
      }
    }
  }
}
