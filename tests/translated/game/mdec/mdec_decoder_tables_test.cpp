// The decoder-table unpacker: literal runs, back copies, the end marker and
// the XOR pass, on hand-made streams and on a whole table set packed by the
// test's own packer.
#include "translated/game/mdec/guest_game_mdec.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using psx_test::RunMode;
using Bytes = std::vector<u8>;

constexpr u32 kUnpack = 0x80125C2Cu;
constexpr u32 kOut = 0x80194908u;
constexpr u32 kHalves = DECODER_TABLES_BYTES / 2;

// The XOR pass as the table format defines it: every half-word from 4 on
// ends as itself XOR the (already changed) one four before it.
Bytes unxor(Bytes b) {
  for (u32 i = 4; i < kHalves; ++i) {
    b[2 * i] ^= b[2 * (i - 4)];
    b[2 * i + 1] ^= b[2 * (i - 4) + 1];
  }
  return b;
}

// Packs a table set: first the inverse of the XOR pass, then runs of at
// most 240 bytes, as back copies where one of a few distances repeats at
// least four bytes, else as literals.
Bytes pack(const Bytes &tables) {
  Bytes raw = tables;
  for (u32 i = kHalves; i-- > 4;) {
    raw[2 * i] ^= tables[2 * (i - 4)];
    raw[2 * i + 1] ^= tables[2 * (i - 4) + 1];
  }
  Bytes out;
  u32 mode = 0; // distance in force
  auto set_mode = [&](u32 d) {
    if (d == mode) return;
    if (d == 0) {
      out.push_back(0xF0);
    } else {
      out.push_back((u8)((d + 0xF0FFu) >> 8));
      out.push_back((u8)(d + 0xF0FFu));
    }
    mode = d;
  };
  const u32 distances[] = {1, 2, 4, 8, 0x800, 0xEFF};
  size_t at = 0;
  while (at < raw.size()) {
    u32 best = 0;
    size_t best_len = 0;
    for (u32 d : distances) {
      if (d > at) continue;
      size_t n = 0;
      while (at + n < raw.size() && n < 240 && raw[at + n] == raw[at + n - d]) ++n;
      if (n > best_len) best = d, best_len = n;
    }
    if (best_len >= 4) {
      set_mode(best);
      out.push_back((u8)(best_len - 1));
      at += best_len;
      continue;
    }
    size_t n = 1;
    while (at + n < raw.size() && n < 240) ++n;
    // End the literal run where a copy would start.
    for (size_t k = 1; k < n; ++k) {
      bool repeats = false;
      for (u32 d : distances)
        if (d <= at + k && at + k + 4 <= raw.size() && raw[at + k] == raw[at + k - d] &&
            raw[at + k + 1] == raw[at + k + 1 - d] && raw[at + k + 2] == raw[at + k + 2 - d] &&
            raw[at + k + 3] == raw[at + k + 3 - d])
          repeats = true;
      if (repeats) {
        n = k;
        break;
      }
    }
    set_mode(0);
    out.push_back((u8)(n - 1));
    out.insert(out.end(), raw.begin() + (long)at, raw.begin() + (long)(at + n));
    at += n;
  }
  out.push_back(0xFF);
  out.push_back(0xFF);
  return out;
}

class DecoderTablesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("mdec_decoder_tables.s"), kUnpack);
  }
  void put_bytes(u32 at, const Bytes &b) {
    for (size_t i = 0; i < b.size(); ++i) cpu.write_byte(at + (u32)i, b[i]);
  }
  Bytes out_bytes() {
    Bytes b(DECODER_TABLES_BYTES);
    for (u32 i = 0; i < DECODER_TABLES_BYTES; ++i) b[i] = (u8)cpu.read_byte(kOut + i);
    return b;
  }
  // Runs the unpacker on `packed` over a buffer that starts as `before`
  // and checks it against `want` and the registers it leaves.
  void unpack(const Bytes &packed, const Bytes &before, const Bytes &want) {
    put_bytes(guest_mdec_packed_tables, packed);
    put_bytes(kOut, before);
    in_all_modes([&](RunMode mode) {
      call(kUnpack, {kOut});
      ASSERT_EQ(out_bytes(), want) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[2], 1u) << "v0";
      EXPECT_EQ(cpu.gpr[4], kOut + DECODER_TABLES_BYTES) << "a0";
      EXPECT_EQ(cpu.gpr[5], kHalves) << "a1";
      EXPECT_EQ(cpu.gpr[6], kHalves - 1) << "a2";
      EXPECT_EQ(cpu.gpr[7], guest_mdec_packed_tables + (u32)packed.size()) << "a3: just past the marker";
    });
  }
};

Bytes scribbled() {
  Bytes b(DECODER_TABLES_BYTES);
  for (u32 i = 0; i < b.size(); ++i) b[i] = (u8)(i * 7 + (i >> 8) + 0x21);
  return b;
}

Bytes literal_run(u32 n, u8 first) {
  Bytes b{(u8)(n - 1)};
  for (u32 i = 0; i < n; ++i) b.push_back((u8)(first + 3 * i));
  return b;
}

TEST_F(DecoderTablesTest, RunsAndCopiesUpToTheMarkerThenTheXorPass) {
  struct Case {
    const char *name;
    Bytes packed;
    Bytes written; // the bytes the run pass leaves from the buffer's start
  };
  Bytes long_literal = literal_run(240, 0x10);
  Bytes long_copy = literal_run(3, 0x41);
  for (u8 b : Bytes{0xF1, 0x02, 0xEF}) long_copy.push_back(b); // distance 3, 240 bytes
  Bytes long_copy_out = {0x41, 0x44, 0x47};
  for (u32 i = 0; i < 240; ++i) long_copy_out.push_back(long_copy_out[i]);
  // 0xEFF bytes of literals, then distance 0xEFF: the copy starts over at 0.
  Bytes far, far_out;
  for (u32 left = 0xEFF; left;) {
    const u32 n = left < 240 ? left : 240;
    const Bytes r = literal_run(n, (u8)(far_out.size() / 240 * 11 + 5));
    far.insert(far.end(), r.begin(), r.end());
    far_out.insert(far_out.end(), r.begin() + 1, r.end());
    left -= n;
  }
  for (u8 b : Bytes{0xFF, 0xFE, 0x04}) far.push_back(b);
  for (u32 i = 0; i < 5; ++i) far_out.push_back(far_out[i]);
  const Case cases[] = {
      {"three literals", {0x02, 0x11, 0x22, 0x33}, {0x11, 0x22, 0x33}},
      {"distance 1 repeats the last byte", {0x00, 0xAA, 0xF1, 0x00, 0x05, 0x01},
       {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
      {"distance 2, then literals again", {0x01, 0xAA, 0xBB, 0xF1, 0x01, 0x03, 0xF0, 0x01, 0xCC, 0xDD},
       {0xAA, 0xBB, 0xAA, 0xBB, 0xAA, 0xBB, 0xCC, 0xDD}},
      {"240 literals", long_literal, Bytes(long_literal.begin() + 1, long_literal.end())},
      {"240 copies", long_copy, long_copy_out},
      {"the largest distance", far, far_out},
      {"the marker at once", {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Bytes packed = c.packed;
    packed.push_back(0xFF);
    packed.push_back(0xFF);
    Bytes before = scribbled(), want = scribbled();
    std::copy(c.written.begin(), c.written.end(), want.begin());
    unpack(packed, before, unxor(want));
  }
}

// Half-words of 1: 0-3 stay, then 0 and 1 by fours to the last.
TEST_F(DecoderTablesTest, TheXorPassAlternatesByFours) {
  Bytes ones(DECODER_TABLES_BYTES), want(DECODER_TABLES_BYTES);
  for (u32 i = 0; i < kHalves; ++i) {
    ones[2 * i] = 1;
    want[2 * i] = (u8)((i / 4) % 2 == 0);
  }
  unpack({0xFF, 0xFF}, ones, want);
  EXPECT_EQ(half(kOut + 2 * (kHalves - 1)), 0u);
  EXPECT_EQ(half(kOut + 2 * kHalves), 0u) << "nothing past the table set";
}

// A whole table set with the shapes of the real one (repeated DC entries,
// AC rows that repeat by eights and blocks of zeros) survives the round
// trip through the test's packer.
TEST_F(DecoderTablesTest, APackedTableSetUnpacksToTheOriginal) {
  Bytes tables(DECODER_TABLES_BYTES);
  auto put16 = [&](u32 at, u32 v) {
    tables[at] = (u8)v;
    tables[at + 1] = (u8)(v >> 8);
  };
  for (u32 i = 0; i < 512; ++i) put16(4 * i, (i >> 5) + 2), put16(4 * i + 2, (i >> 6) & 7);
  for (u32 i = 0; i < 8192; ++i) {
    const u32 at = DECODER_TABLES_AC + 8 * i;
    if (i % 64 < 8) continue; // zero words: the long-table rows
    put16(at, 13 - (i % 13));
    put16(at + 2, (i >> 4) * 0x401u);
    put16(at + 4, (i & 0x30) ? 0 : i * 3);
    put16(at + 6, (i & 0x11) ? 0 : 0xFE00);
  }
  for (u32 i = 0; i < 512; ++i) put16(DECODER_TABLES_AC_LONG + 4 * i, 9 - i % 5), put16(DECODER_TABLES_AC_LONG + 4 * i + 2, i * 0x25u);
  const Bytes packed = pack(tables);
  ASSERT_LT(packed.size(), (size_t)(kOut - guest_mdec_packed_tables));
  unpack(packed, scribbled(), tables);
}

} // namespace
