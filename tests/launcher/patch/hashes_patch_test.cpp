// Checksums against the standards' check values, and IPS/BPS patches,
// including patches that point outside any sane image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/hashes/hashes.h"
#include "launcher/patch/patch.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string &s) { return Bytes(s.begin(), s.end()); }

// Each byte gives two digits, high half first, so 0xCB becomes "cb".
std::string hex(const uint8_t *d, size_t n) {
  static const char k[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) s += {k[d[i] >> 4], k[d[i] & 15]};
  return s;
}

TEST(LauncherHashes, StandardCheckValues) {
  EXPECT_EQ(vorlinui_crc32_compute("123456789", 9), 0xCBF43926u);
  // A null pointer is allowed when the length is 0, and the checksum of no data is 0.
  EXPECT_EQ(vorlinui_crc32_compute(nullptr, 0), 0u);
  struct Case {
    std::string input, sha1, sha256;
  };
  // The long input is 56 bytes. With the 0x80 marker and the 8-byte length it needs 65 bytes, one
  // more than a 64-byte block, so it exercises the padding that spills into a second block.
  const Case cases[] = {
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (const Case &c : cases) {
    uint8_t d1[20], d256[32];
    // 40 digits and the terminator take 41 bytes.
    char text[42];
    text[41] = 'x';
    vorlinui_sha1_compute(c.input.data(), c.input.size(), d1);
    vorlinui_sha1_hex(d1, text);
    EXPECT_EQ(std::string(text), c.sha1) << c.input;
    EXPECT_EQ(text[40], '\0');
    vorlinui_sha256_compute(c.input.data(), c.input.size(), d256);
    EXPECT_EQ(hex(d256, 32), c.sha256) << c.input;
  }
}

// The result of one patch run. When ok is 0, out is empty and says nothing about the image.
struct Applied {
  int ok;
  Bytes out;
};

Applied apply_patch(const Bytes &src, const Bytes &patch) {
  uint8_t *out = nullptr;
  size_t len = 0;
  const int ok = rom_patch_apply(src.data(), src.size(), patch.data(), patch.size(), &out, &len);
  // The bytes are copied before the buffer is released, and out and len are read only on success.
  // The buffer comes from rom_patch_apply and belongs to the caller, who frees it with free; on a
  // null pointer free does nothing.
  Applied a{ok, ok ? Bytes(out, out + len) : Bytes{}};
  std::free(out);
  return a;
}

// Joins the "PATCH" magic, the records as given and the "EOF" trailer. Without the trailer the
// file ends right after the last record byte, which is how the cut-off cases are made.
Bytes ips(std::initializer_list<Bytes> records, bool trailer = true) {
  Bytes p = bytes_of("PATCH");
  for (const Bytes &r : records) p.insert(p.end(), r.begin(), r.end());
  if (trailer) p.insert(p.end(), {'E', 'O', 'F'});
  return p;
}

TEST(IpsPatch, RecordsRunsAndCutOffs) {
  const Bytes src(16, 0x11);
  // Offset 26 lies 10 bytes past the end: the gap becomes zeros.
  Applied grow = apply_patch(src, ips({Bytes{0, 0, 26, 0, 2, 0xAB, 0xCD}}));
  ASSERT_TRUE(grow.ok);
  // A record is a 3-byte offset, a 2-byte size and the data, high byte first. Offset 26 plus 2
  // data bytes gives 28.
  ASSERT_EQ(grow.out.size(), 28u);
  EXPECT_EQ(Bytes(grow.out.begin() + 16, grow.out.begin() + 26), Bytes(10, 0));
  EXPECT_EQ(grow.out[26], 0xAB);

  // Size 0 marks a run: a 2-byte count, here 0x0010 = 16, and one fill byte. Starting at 2 it ends
  // at 18, so the 16-byte image has to grow by 2.
  Applied run = apply_patch(src, ips({Bytes{0, 0, 2, 0, 0, 0x00, 0x10, 0xAA}}));
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(Bytes(run.out.begin() + 2, run.out.begin() + 18), Bytes(16, 0xAA));

  EXPECT_TRUE(apply_patch(src, ips({Bytes{0, 0, 1, 0, 1, 0x77}}, false)).ok) << "no trailer after a whole record";
  // The size field promises 4 bytes but only one follows, so the record cannot be completed.
  EXPECT_FALSE(apply_patch(src, ips({Bytes{0, 0, 1, 0, 4, 0x77}}, false)).ok) << "cut inside a record";
  EXPECT_FALSE(apply_patch(src, bytes_of("PATCX\0\0\0EOF")).ok);
  EXPECT_FALSE(apply_patch(src, bytes_of("HELLO WORLD")).ok);
}

TEST(IpsPatch, RecordFarPastAnySaneSizeIsRefused) {
  const Bytes src(16, 0);
  Bytes p = bytes_of("IPS32");
  // IPS32 offsets have 4 bytes. 0xFFFFFFF0 + 0xFFFF does not fit in 32 bits and would wrap to
  // 65519, which looks like a harmless size, so the end has to be computed in a wider type.
  p.insert(p.end(), {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF});
  // All 65535 data bytes are present, so the refusal cannot come from a record that is cut short.
  p.insert(p.end(), 0xFFFF, 0x55);
  p.insert(p.end(), {'E', 'E', 'O', 'F'});
  EXPECT_FALSE(apply_patch(src, p).ok);
  Bytes fill = bytes_of("IPS32");
  // A run at offset 0x7F000000: a few bytes of patch that would ask for an image of almost 2 GiB.
  fill.insert(fill.end(), {0x7F, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x01, 'E', 'E', 'O', 'F'});
  EXPECT_FALSE(apply_patch(src, fill).ok);
}

// A BPS patch builder: numbers, actions and the three CRC-32 values.
struct Bps {
  Bytes body = bytes_of("BPS1");
  // Writes seven bits at a time, lowest first, and marks the last byte with 0x80. For 200 it
  // writes 0x48, keeps 1, lowers that to 0 and writes 0x80.
  void num(uint64_t v) {
    for (;;) {
      const uint8_t x = v & 0x7F;
      v >>= 7;
      if (v == 0) {
        body.push_back(0x80 | x);
        return;
      }
      body.push_back(x);
      // Longer forms start counting where shorter ones end, so 128 is 00 80. Without this step a
      // reader would get a value that is too large.
      --v;
    }
  }
  // The low two bits hold the kind and the rest holds length - 1, so action(3, 8) stores 7 * 4 + 3
  // = 31. The length must be at least 1, since 0 would wrap around.
  void action(int kind, uint64_t length) { num(((length - 1) << 2) | (uint64_t)kind); }
  Bytes finish(const Bytes &src, const Bytes &target) const {
    Bytes p = body;
    auto put = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) p.push_back((uint8_t)(v >> (8 * i)));
    };
    put(vorlinui_crc32_compute(src.data(), src.size()));
    put(vorlinui_crc32_compute(target.data(), target.size()));
    // This must come last, because the patch checksum covers everything before it, including the
    // two checksums just added. All three are stored low byte first.
    put(vorlinui_crc32_compute(p.data(), p.size()));
    return p;
  }
};

TEST(BpsPatch, AppliesAndChecksEverything) {
  const Bytes src = bytes_of("ABCDEFGH");
  const Bytes target = bytes_of("ABCDxyyyyyyyyyEF");
  Bps b;
  b.num(src.size());
  b.num(target.size());
  // The length of the metadata, which is empty here, so the actions follow at once.
  b.num(0);
  b.action(0, 4);  // source read "ABCD"
  b.action(1, 2);  // target read "xy"
  b.body.insert(b.body.end(), {'x', 'y'});
  b.action(3, 8);  // target copy from one byte behind: "y" eight times
  // Copy offsets are relative: the low bit is the sign and the rest the distance. From 0 this
  // moves to output position 5, the "y" just written. The copy reads bytes it has itself produced,
  // so it must run one byte at a time.
  b.num((5u << 1) | 0);
  b.action(2, 2);  // source copy "EF"
  // Source copies keep a position of their own, still 0 here because the source read does not move
  // it. Adding 4 reaches "E".
  b.num((4u << 1) | 0);
  const Bytes patch = b.finish(src, target);
  Applied a = apply_patch(src, patch);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.out, target);

  EXPECT_FALSE(apply_patch(bytes_of("ABCDEFG"), patch).ok) << "wrong source size";
  EXPECT_FALSE(apply_patch(bytes_of("ABCDEFGX"), patch).ok) << "wrong source CRC";
  Bytes damaged = patch;
  // The last byte belongs to the patch checksum, so the actions are intact and only the stored
  // checksum is wrong.
  damaged.back() ^= 0x01;
  EXPECT_FALSE(apply_patch(src, damaged).ok) << "damaged patch CRC";
}

TEST(BpsPatch, AbsurdSizesAndOffsetsAreRefused) {
  const Bytes src = bytes_of("ABCDEFGH");
  Bps huge;
  huge.num(src.size());
  huge.num(1ull << 62); // target far past any image
  huge.num(0);
  huge.action(0, 1);
  EXPECT_FALSE(apply_patch(src, huge.finish(src, Bytes{})).ok);

  Bps back;
  back.num(src.size());
  back.num(4);
  back.num(0);
  back.action(2, 4);
  // The set low bit makes the distance negative, 0 - 100.
  back.num((100u << 1) | 1); // source offset moves below 0
  EXPECT_FALSE(apply_patch(src, back.finish(src, bytes_of("ABCD"))).ok);

  size_t pos = 0;
  uint64_t v = 0;
  // No byte has the 0x80 end mark, and twelve groups of seven bits are more than 64, so the reader
  // has to give up instead of shifting on.
  const Bytes endless(12, 0x7F);
  EXPECT_FALSE(bps_read_number(endless.data(), endless.size(), &pos, &v));
  EXPECT_EQ(ips_detect_format(bytes_of("BPS1").data(), 4), 3);
  EXPECT_EQ(ips_detect_format(bytes_of("IPS32").data(), 5), 2);
}

} // namespace
