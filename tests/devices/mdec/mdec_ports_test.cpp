// Status and control, command and parameter collection, read-out, the DMA
// word interface and the movie-activity queries.
#include "tests/devices/mdec/mdec_fixture.h"

#include <cstring>
#include <vector>

namespace mdec_test {
namespace {

using MdecPorts = MdecTest;

constexpr u32 kIdle = 0x8604FFFFu; // output empty, depth 3, block 4, nothing missing

// The pending 768 bytes are one 16x16 macroblock at 3 bytes a pixel. They are there so that the
// reset has something to discard.
TEST_F(MdecPorts, StatusAfterStartUpAndReset) {
  EXPECT_EQ(status(), kIdle);
  EXPECT_EQ(state().last_status, kIdle);

  decode(kDepth24 | kSigned | kBit15, dc_macroblock(0, 0, 0)); // leaves output pending
  ASSERT_EQ(state().output_size, 768u);
  mdec_write(kStatus, 0x80000000u);
  EXPECT_EQ(status(), kIdle) << "reset discards the output and the command";
  EXPECT_EQ(state().output_size, 0u);

  // Bits 30 and 29 enable DMA in and out together with the reset, yet only bit 28 joins the idle
  // value: with the output empty there is no data-out request in bit 27.
  mdec_write(kStatus, 0xE0000000u);
  EXPECT_EQ(status(), kIdle | 1u << 28) << "DMA-in enabled: data-in request";
  mdec_write(kStatus, 0x20000000u);
  EXPECT_EQ(status(), kIdle) << "a control write without bit 31 only sets the enables";
}

TEST_F(MdecPorts, DecodeCommandCountsMissingWords) {
  // The low status field holds the missing words minus one: 31 announced words read as 30, then 29
  // after the first. With none missing it wraps to 0xFFFF, the same value as in kIdle.
  mdec_write(kData, 1u << 29 | kDepth24 << 27 | 31);
  u32 s = status();
  EXPECT_EQ(s & 0xFFFFu, 30u);
  EXPECT_EQ(s >> 25 & 3, 2u);
  EXPECT_TRUE(s & 1u << 29) << "busy";
  EXPECT_FALSE(s & 1u << 30);
  mdec_write(kData, 0);
  EXPECT_EQ(status() & 0xFFFFu, 29u);
  for (int i = 0; i < 30; ++i) mdec_write(kData, 0);
  EXPECT_EQ(status() & 0xFFFFu, 0xFFFFu);
  EXPECT_FALSE(status() & 1u << 29);
}

TEST_F(MdecPorts, QuantisationTables) {
  u8 luma[64], chroma[64];
  // The two patterns share no value (1 to 64 and 200 down to 137), so tables stored in each
  // other's place would not compare equal.
  for (int i = 0; i < 64; ++i) {
    luma[i] = (u8)(i + 1);
    chroma[i] = (u8)(200 - i);
  }
  std::vector<u16> h(64);
  std::memcpy(h.data(), luma, 64);
  std::memcpy(h.data() + 32, chroma, 64);

  // Bit 0 asks for both tables: 128 bytes, or 64 half-words. Without it only 64 bytes are
  // expected.
  mdec_write(kData, 2u << 29 | 1);
  EXPECT_EQ(state().expected_halfwords, 64u);
  write_halfwords(h);
  EXPECT_EQ(state().busy, 0u) << "32 words complete both tables";
  auto bytes = snapshot();
  EXPECT_EQ(std::memcmp(bytes.data() + 68, luma, 64), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 132, chroma, 64), 0);

  mdec_write(kData, 2u << 29);
  EXPECT_EQ(state().expected_halfwords, 32u);
  // Half-word 32 is byte 64, so this sends the chroma pattern as the luminance table, and offset
  // 68 must now hold it.
  write_halfwords(std::vector<u16>(h.begin() + 32, h.end()));
  bytes = snapshot();
  EXPECT_EQ(std::memcmp(bytes.data() + 68, chroma, 64), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 132, chroma, 64), 0) << "luminance only: colour copies it";
}

// Each of these words leaves the decoder idle without running a decode. The expected depth is bits
// 27 and 28 of the word, and it changes from case to case (1, 2, 0), so a depth kept from the
// previous command would show.
TEST_F(MdecPorts, CommandsThatEndAtOnce) {
  struct Case {
    u32 word;
    u32 depth;
  } cases[] = {
      {1u << 29 | kDepth8 << 27, 1},         // decode of 0 words
      {0xE0000000u | kDepth24 << 27 | 5, 2}, // no such command
      {0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    mdec_write(kData, c.word);
    MdecDebugState s = state();
    EXPECT_EQ(s.command, c.word);
    EXPECT_EQ(s.output_depth, c.depth) << "every command word sets the depth";
    EXPECT_EQ(s.busy, 0u);
    EXPECT_EQ(s.expected_halfwords, 0u);
    EXPECT_EQ(mdec_get_decode_count(), 0u);
  }
}

TEST_F(MdecPorts, ReadOutDrainsAndCountsUnderflows) {
  decode(kDepth8, dc_block(0));
  ASSERT_EQ(state().output_size, 64u);
  EXPECT_EQ(status() & (1u << 31 | 1u << 30), 1u << 30) << "output pending: input full, not empty";
  // Bit 31 stays clear here, as a reset would throw away the block that is about to be read.
  mdec_write(kStatus, 1u << 29);
  EXPECT_TRUE(status() & 1u << 27) << "data-out request";
  for (int i = 0; i < 16; ++i) EXPECT_EQ(mdec_dma_read_word(), 0x80808080u);
  EXPECT_EQ(mdec_dma_read_ready(), 0u);
  // The CPU port drains the same output as the DMA port and shares its counters. This 17th read
  // finds nothing, returns 0 and counts both as a word out and as an underflow.
  EXPECT_EQ(mdec_read(kData), 0u);
  MdecDebugState s = state();
  EXPECT_EQ(s.dma_out_words, 17u);
  EXPECT_EQ(s.dma_read_underflows, 1u);
  EXPECT_EQ(s.output_size, 0u);
  EXPECT_EQ(s.output_pos, 0u);
}

TEST_F(MdecPorts, BulkReadStopsWhenTheOutputIsDrained) {
  decode(kDepth8, dc_block(0));
  // The buffer has room for 20 words while 16 are pending. The 0xEE fill exposes a write beyond
  // the 64 output bytes. Unlike single reads, a bulk read that comes up short counts only the
  // words it delivered and no underflow.
  std::vector<u8> out(4 * 20, 0xEE);
  EXPECT_EQ(mdec_dma_read_words(out.data(), 0), 0u);
  EXPECT_EQ(mdec_dma_read_words(out.data(), 10), 10u);
  EXPECT_EQ(mdec_dma_read_words(out.data() + 40, 10), 6u) << "16 words were pending";
  for (size_t i = 0; i < 64; ++i) ASSERT_EQ(out[i], 0x80u) << i;
  EXPECT_EQ(out[64], 0xEEu) << "nothing written past the output";
  EXPECT_EQ(mdec_dma_read_words(out.data(), 4), 0u) << "nothing pending";
  MdecDebugState s = state();
  EXPECT_EQ(s.dma_out_words, 16u);
  EXPECT_EQ(s.dma_read_underflows, 0u);
}

TEST_F(MdecPorts, PartialWordReadsTheLastBytesLow) {
  // Only a restored state can hold a partial word: 2 bytes pending.
  auto b = snapshot();
  // The output bytes form the tail of the section, so it must grow by the same 2 bytes that
  // output_size, at offset 328, announces. Low byte first, 0x34 and 0x12 read back as 0x1234 with
  // the upper half zero.
  b.resize(b.size() + 2);
  b[328] = 2;
  b[b.size() - 2] = 0x34;
  b[b.size() - 1] = 0x12;
  ASSERT_EQ(mdec_snapshot_read(b.data(), (u32)b.size()), 1);
  EXPECT_EQ(mdec_read(kData), 0x1234u);
  EXPECT_EQ(mdec_dma_read_ready(), 0u);
  EXPECT_EQ(mdec_read(kData), 0u);
  EXPECT_EQ(state().dma_read_underflows, 1u);
}

TEST_F(MdecPorts, DmaInputWaitsForTheOutputToDrain) {
  std::vector<u16> h = dc_macroblock(0, 0, 0);
  std::vector<u32> words = {1u << 29 | kDepth15 << 27 | (u32)h.size() / 2};
  // The first half-word of each pair goes in the low half. The 12 half-words of a macroblock make
  // 6 words, so the buffer holds 8 with the two commands, and the first bulk call takes 7.
  for (size_t i = 0; i < h.size(); i += 2) words.push_back(h[i] | (u32)h[i + 1] << 16);
  words.push_back(1u << 29 | kDepth15 << 27 | (u32)h.size() / 2); // the next command
  std::vector<u8> ram(words.size() * 4);
  std::memcpy(ram.data(), words.data(), ram.size());

  EXPECT_EQ(mdec_dma_write_ready(), 1u);
  EXPECT_EQ(mdec_dma_write_words(ram.data(), (u32)words.size()), words.size() - 1)
      << "the bulk call stops right after the word that completed the decode";
  EXPECT_EQ(state().output_size, 512u);
  EXPECT_EQ(mdec_dma_write_ready(), 0u);
  EXPECT_EQ(status() & 1u << 28, 0u);
  EXPECT_EQ(mdec_dma_write_words(ram.data(), 1), 0u);

  // 128 words are the whole 512 bytes. Input opens again once they are gone, and the command word
  // that was held back is then accepted.
  for (int i = 0; i < 128; ++i) mdec_dma_read_word();
  EXPECT_EQ(mdec_dma_write_ready(), 1u);
  EXPECT_EQ(mdec_dma_write_words(ram.data() + ram.size() - 4, 1), 1u);
  EXPECT_EQ(state().busy, 1u);
}

TEST_F(MdecPorts, BulkAndWordInputDecodeTheSame) {
  upload_dc_scale(0x7FF8);
  std::vector<u16> h = dc_macroblock(300, -200, 100);
  auto more = dc_macroblock(-5, 77, -400);
  h.insert(h.end(), more.begin(), more.end());
  std::vector<u8> ram(4 + h.size() * 2);
  u32 cmd = 1u << 29 | kDepth24 << 27 | (u32)h.size() / 2;
  std::memcpy(ram.data(), &cmd, 4);
  std::memcpy(ram.data() + 4, h.data(), h.size() * 2);

  ASSERT_EQ(mdec_dma_write_words(ram.data(), (u32)ram.size() / 4), ram.size() / 4);
  // Reading all 1536 bytes (two macroblocks of 768) empties the output, so the second pass starts
  // from the same point as the first. The decode count ends at 2 because it counts commands, not
  // macroblocks.
  auto bulk = read_output(1536);
  for (size_t i = 0; i < ram.size(); i += 4)
    mdec_dma_write_word(ram[i] | ram[i + 1] << 8 | ram[i + 2] << 16 | (u32)ram[i + 3] << 24);
  EXPECT_EQ(read_output(1536), bulk);
  EXPECT_EQ(mdec_get_decode_count(), 2u);
}

// The CPU port takes a command while output is pending, where the bulk DMA call would take no
// words. The size is still 64 after the second decode, not 128: output is not appended to what was
// left unread.
TEST_F(MdecPorts, CpuWordWhilePendingStartsANewCommand) {
  decode(kDepth8, dc_block(0));
  mdec_write(kData, 1u << 29 | kDepth8 << 27 | 1);
  EXPECT_EQ(state().busy, 1u);
  EXPECT_EQ(state().output_size, 64u) << "still pending until the decode runs";
  mdec_write(kData, 0);
  EXPECT_EQ(state().output_size, 64u);
  EXPECT_EQ(state().output_pos, 0u);
  EXPECT_EQ(mdec_get_decode_count(), 2u);
}

TEST_F(MdecPorts, RecentlyActiveAfterAColourDecode) {
  EXPECT_EQ(mdec_recently_active(8), 0);
  EXPECT_EQ(mdec_color_age_cycles(), ~(u64)0);
  psx_cycle_count = 1000000;
  decode(kDepth8, dc_block(0));
  EXPECT_EQ(mdec_recently_active(30), 0) << "monochrome decodes do not count";

  decode(kDepth24, dc_macroblock(0, 0, 0));
  // The limit is inclusive: at exactly this age the decode still counts as recent for 8, and one
  // cycle later it does not, while the longer window of 30 still covers it.
  psx_cycle_count += 2878848;
  EXPECT_EQ(mdec_recently_active(8), 1);
  EXPECT_EQ(mdec_color_age_cycles(), 2878848u);
  psx_cycle_count += 1;
  EXPECT_EQ(mdec_recently_active(8), 0);
  EXPECT_EQ(mdec_recently_active(30), 1);
  // The stamp is 1000000, so a plain unsigned subtraction from 10 would wrap. The age reads as all
  // ones instead, the same answer as before any colour decode.
  psx_cycle_count = 10;
  EXPECT_EQ(mdec_recently_active(30), 0) << "clock behind the stamp";
  EXPECT_EQ(mdec_color_age_cycles(), ~(u64)0);
}

TEST_F(MdecPorts, DebugRecordAndDmaHooks) {
  mdec_debug_dma_in_start(0x1000);
  mdec_debug_dma_in_end(0x1100, 64);
  mdec_debug_dma_in_end(0x1200, 6);
  mdec_debug_dma_out_end(0x2000, 99);
  decode(kDepth15 | kSigned, dc_macroblock(0, 0, 0));
  MdecDebugState s = state();
  // The end hooks add up, 64 + 6. The words that the decode below them took in through the fixture
  // leave this total alone.
  EXPECT_EQ(s.dma_in_words, 70u);
  EXPECT_EQ(s.decode_macroblocks, 1u);
  EXPECT_EQ(s.decode_blocks, 6u);
  EXPECT_EQ(s.decode_stop_reason, 1u);
  // Six blocks of two half-words each: the decode used up its input exactly.
  EXPECT_EQ(s.decode_input_pos, 12u);
  EXPECT_EQ(s.decode_input_end, 12u);
  EXPECT_EQ(s.output_signed, 1u);
  EXPECT_EQ(s.output_size, 512u);
  EXPECT_EQ(mdec_debug_get_event_total(), 0u);
  EXPECT_EQ(mdec_debug_copy_events(nullptr, 10), 0u);
  // Passes simply by returning: a null destination has to be accepted.
  mdec_debug_get_state(nullptr);
}

} // namespace
} // namespace mdec_test
