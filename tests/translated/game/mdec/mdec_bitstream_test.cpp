// The movie bitstream decoder on frames the test encodes from small code
// tables: both DC codings, the AC entries of one, two and three words, the
// escapes, the long table, the end of the frame and slices at a limit.
#include "translated/game/mdec/guest_game_mdec.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using psx_test::RunMode;
using Halves = std::vector<u16>;

constexpr u32 kDecode = 0x801258DCu, kSetLimit = 0x801258ACu;
constexpr u32 kTables = 0x80194908u, kFrame = 0x80120000u, kOut = 0x80100000u;
constexpr u16 kFill = 0x5A5Au; // what the output buffer holds before
constexpr u16 kEob = MDEC_CODE_END_OF_BLOCK;

// Bits as text, '0' and '1'; spaces only for reading.
std::string clean(const std::string &s) {
  std::string out;
  for (char c : s)
    if (c == '0' || c == '1') out += c;
  return out;
}
u32 bits_value(const std::string &b) {
  u32 v = 0;
  for (char c : b) v = v << 1 | (u32)(c == '1');
  return v;
}
std::string bits_of(u32 v, int n) {
  std::string s;
  for (int i = n - 1; i >= 0; --i) s += (v >> i & 1) ? '1' : '0';
  return s;
}

struct Frame {
  u16 scale, version;
  u32 words; // n: 32-bit words of run-length data the output must have
  std::string bits;
  Halves want; // the code words from output + 4, before the padding
};

// Version 2: raw DC fields; version 3: the DC codes below. Every block
// carries codes of the AC entries below and ends with an end of block.
Frame version2(u16 version, u16 scale) {
  const u16 s = (u16)(scale << 10);
  return {scale, version, 5,
          "0101010101 110 10  1010101010 1110 10  0111111111",
          {(u16)(0x155 | s), 0x0401, kEob, (u16)(0x2AA | s), 0x0811, 0x0C22, 0x1033, kEob}};
}

// Two macroblocks (the second cut short) at scale 2: DC words carry
// (predictor << 2) & 0x3FF | 0x800.
Frame version3(u16 version) {
  return {2, version, 20,
          // Cr: +6; Cb: -5; Y: -1; Y: 0; Y: +11; Y: +6
          "10 110  110 10   10 010  1110 10   100 0  11110 10   00  111110 0001001101010111 10  "
          "101 1011  1111110 0010010001101000 10   01 110  01  "
          // Cr: 0 (keeps 6); Cb: -2; Y: -7; then the end
          "0  001   110 01  00000000 1011  0001 10   01 000  00000000 000000001 10   1111111111",
          {0x0818, 0x0401, kEob, 0x0BEC, 0x0811, 0x0C22, 0x1033, kEob, 0x0BFC, 0x0044, 0x0000, 0x1455, kEob,
           0x0BFC, 0x1357, kEob, 0x0828, 0x0866, 0x2468, kEob, 0x0840, 0x0488, kEob,
           0x0818, 0x0499, 0x04AA, kEob, 0x0BE4, 0x2BCD, 0x0CBB, kEob, 0x0824, 0x3DEF, kEob}};
}

class BitstreamTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("mdec_bitstream.s"), 0x801258ACu);
    // DC: (length, extra bits) by prefix; chrominance codes differ, so a
    // wrong table shows.
    dc(DECODER_TABLES_DC_LUMA, "00", 0), dc(DECODER_TABLES_DC_LUMA, "01", 3);
    dc(DECODER_TABLES_DC_LUMA, "100", 1), dc(DECODER_TABLES_DC_LUMA, "101", 4);
    dc(DECODER_TABLES_DC_CHROMA, "0", 0), dc(DECODER_TABLES_DC_CHROMA, "10", 3);
    dc(DECODER_TABLES_DC_CHROMA, "110", 2);
    ac("10", kEob, 0, 0);
    ac("110", 0x0401, 0, 0);
    ac("1110", 0x0811, 0x0C22, 0x1033);
    ac("11110", 0x0044, 0x0000, 0x1455);            // a zero second code, a third after it
    ac("111110", MDEC_CODE_ESCAPE, 0, 0);
    ac("1111110", 0x0866, MDEC_CODE_ESCAPE, 0x0777); // the third is dropped
    ac("01", 0x0488, kEob, 0x1234);                  // the block ends at the second
    ac("001", 0x0499, 0x04AA, kEob);
    ac("0001", 0x0CBB, 0, 0);
    ac("00001", 0x0A11, 0x0A22, 0);                  // two codes: a third of 0
    ac("000001", 0x0B11, 0x0B22, MDEC_CODE_ESCAPE);  // an escape as the third
    long_ac("1011", 0x2BCD);
    long_ac("000000001", 0x3DEF);
    put_word(guest_mdec_decode_limit, MDEC_DECODE_UNLIMITED);
  }
  void put_word(u32 a, u32 v) { cpu.write_word(a, v); }
  u32 word(u32 a) { return cpu.read_word(a); }
  void dc(u32 table, const std::string &code, u32 extra) {
    for (u32 i = 0; i < 256; ++i)
      if (bits_of(i, 8).compare(0, code.size(), code) == 0)
        put_word(kTables + table + 4 * i, (u32)code.size() | extra << 16);
  }
  void ac(const std::string &code, u32 c1, u32 c2, u32 c3) {
    for (u32 i = 0; i < 8192; ++i)
      if (bits_of(i, 13).compare(0, code.size(), code) == 0) {
        put_word(kTables + DECODER_TABLES_AC + 8 * i, (u32)code.size() | c1 << 16);
        put_word(kTables + DECODER_TABLES_AC + 8 * i + 4, c2 | c3 << 16);
      }
  }
  void long_ac(const std::string &code, u32 c) {
    for (u32 i = 0; i < 512; ++i)
      if (bits_of(i, 9).compare(0, code.size(), code) == 0)
        put_word(kTables + DECODER_TABLES_AC_LONG + 4 * i, (u32)code.size() | c << 16);
  }
  u32 header(const Frame &f) { return 0x30000000u | f.words; }
  void put_frame(const Frame &f) {
    std::string b = clean(f.bits);
    b.append(64 + (16 - b.size() % 16) % 16, '0'); // the reader runs ahead
    put_word(kFrame, header(f));
    put_half(kFrame + 4, f.scale);
    put_half(kFrame + 6, f.version);
    for (u32 i = 0; i < b.size() / 16; ++i) put_half(kFrame + 8 + 2 * i, (u16)bits_value(b.substr(16 * i, 16)));
    for (u32 i = 0; i < 2 * f.words + 8; ++i) put_half(kOut + 4 + 2 * i, kFill);
  }
  // The output: the header, the codes, end-of-block padding to +4 + 4n and
  // nothing written past it.
  void expect_output(const Frame &f) {
    EXPECT_EQ(word(kOut), header(f));
    Halves got, want = f.want;
    want.resize(2 * f.words, kEob);
    want.push_back(kFill);
    for (u32 i = 0; i <= 2 * f.words; ++i) got.push_back((u16)half(kOut + 4 + 2 * i));
    EXPECT_EQ(got, want);
    EXPECT_EQ(word(guest_mdec_decode_end), kOut + 4 + 4 * f.words);
  }
  std::vector<u8> state() {
    std::vector<u8> s;
    for (u32 i = 0; i < DECODE_STATE_BYTES; ++i) s.push_back((u8)cpu.read_byte(guest_mdec_decode_state + i));
    return s;
  }
};

TEST_F(BitstreamTest, WholeFramesOfEachVersion) {
  struct Case {
    const char *name;
    Frame frame;
  };
  const Case cases[] = {
      {"version 3: only the end", {1, 3, 4, "1111111111", {}}},
      {"version 2: only the end", {1, 2, 3, "0111111111", {}}},
      {"version 2, scale 1", version2(2, 1)},
      {"version 0 codes like 2", version2(0, 1)},
      {"scale bits above 6 are lost", version2(2, 0x41)},
      {"version 3", version3(3)},
      {"version 4 codes like 3", version3(4)},
      {"two codes, then an escape as the third",
       {1, 2, 5, "0101010101 00001 000001 0001001000110100 10  0111111111",
        {0x0555, 0x0A11, 0x0A22, 0x0B11, 0x0B22, 0x1234, kEob}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_frame(c.frame);
    const std::vector<u8> before = state();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kDecode, {kFrame, kOut, kTables}), 0u) << psx_test::run_mode_name(mode);
      expect_output(c.frame);
      EXPECT_EQ(state(), before) << "a finished frame leaves the state record alone";
    });
  }
}

// A limit of L half-words: each call stops at the first DC word at or past
// its start + 2L bytes, saves its registers and returns 1; calls with a
// null frame go on until the frame is done, with the same output as one
// call. The DC words lie at +4, 10, 20, 30, 36, 44, 50, 58 and 66.
TEST_F(BitstreamTest, SlicesStopAtTheLimitAndGoOn) {
  struct Case {
    u32 limit;
    std::vector<u32> results;
  };
  const Case cases[] = {
      {2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}}, // every DC word stops
      {8, {1, 1, 1, 0}},                   // at 20, 44 and 66
      {18, {1, 0}},                        // exactly at 36
      {200, {0}},
  };
  const Frame f = version3(3);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.limit);
    put_frame(f);
    put_word(guest_mdec_decode_limit, c.limit);
    in_all_modes([&](RunMode mode) {
      std::vector<u32> results{call(kDecode, {kFrame, kOut, kTables})};
      while (results.back() == 1 && results.size() < 20) results.push_back(call(kDecode, {0, 0xDEADBEEFu, kTables}));
      EXPECT_EQ(results, c.results) << psx_test::run_mode_name(mode);
      expect_output(f);
    });
  }
}

// The record after the first stop at limit 8: the third block's DC word
// (at +20) is the first at or past +16.
TEST_F(BitstreamTest, TheStopSavesTheDecoderRegisters) {
  const Frame f = version3(3);
  put_frame(f);
  put_word(guest_mdec_decode_limit, 8);
  in_all_modes([&](RunMode mode) {
    ASSERT_EQ(call(kDecode, {kFrame, kOut, kTables}), 1u) << psx_test::run_mode_name(mode);
    const u32 s = guest_mdec_decode_state;
    // 25 bits used: two units merged after the first 32, 9 bits into the third.
    const std::string b = clean(f.bits) + std::string(64, '0');
    EXPECT_EQ(word(s + DECODE_STATE_IN_POS), kFrame + 14);
    EXPECT_EQ(word(s + DECODE_STATE_OUT_POS), kOut + 22);
    EXPECT_EQ(word(s + DECODE_STATE_BIT_WINDOW), bits_value(b.substr(25, 23)) << 9);
    EXPECT_EQ(word(s + DECODE_STATE_BIT_POS), 9u);
    EXPECT_EQ(word(s + DECODE_STATE_SCALE), 0x800u);
    EXPECT_EQ(word(s + DECODE_STATE_BLOCK), 4u);
    EXPECT_EQ((s32)word(s + DECODE_STATE_DC_CR), 6);
    EXPECT_EQ((s32)word(s + DECODE_STATE_DC_CB), -5);
    EXPECT_EQ((s32)word(s + DECODE_STATE_DC_Y), -1);
    EXPECT_EQ(half(kOut + 20), 0x0BFCu) << "the DC word before the stop";
    EXPECT_EQ(half(kOut + 22), kFill) << "nothing after it";
    EXPECT_EQ(cpu.gpr[2], 1u);
  });
  // A new frame starts over and leaves the record as the stop wrote it.
  const std::vector<u8> stopped = state();
  put_word(guest_mdec_decode_limit, MDEC_DECODE_UNLIMITED);
  EXPECT_EQ(call(kDecode, {kFrame, kOut, kTables}), 0u);
  expect_output(f);
  EXPECT_EQ(state(), stopped);
}

TEST_F(BitstreamTest, TheLimitSetter) {
  struct Case {
    s32 n;
    u32 stored;
  };
  const Case cases[] = {{1, MDEC_DECODE_UNLIMITED}, {0, MDEC_DECODE_UNLIMITED}, {-1, MDEC_DECODE_UNLIMITED},
                        {2, 4}, {4, 8}, {0x300, 0x600},
                        {(s32)0x80000000u, 0}}; // n - 1 wraps to positive: 2n stored
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    put_word(guest_mdec_decode_limit, 0x1234u + (u32)c.n);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetLimit, {(u32)c.n}), 0x1234u + (u32)c.n) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_mdec_decode_limit), c.stored);
    });
  }
}

} // namespace
