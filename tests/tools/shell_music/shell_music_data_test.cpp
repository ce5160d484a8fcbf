// The music player's data: the tables against the player's own numbers, the
// placeholder module read as the shell's loader reads it (its samples
// decoded as the SPU decodes them), the image source kept current and the
// shipped image carrying it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"
#include "tools/bios_image/rom_image.h"
#include "tools/shell_music/music_module.h"
#include "tools/shell_music/music_source.h"
#include "tools/shell_music/shell_music_tables.h"
#include "tools/shell_music/spu_adpcm.h"

namespace {

using namespace shell_music;

// Checks the music data in three stages: the generated tables by value, the ADPCM encoder by
// decoding its output again, and the placeholder module by parsing it from raw bytes. decode() is
// an independent decoder shared by the encoder and module tests, so neither relies on the encoder
// to judge itself. The last two tests tie the generators to what ships: the text source must equal
// their output, and the image built from the sources must hold the same tables, words and module
// at their RAM addresses.
uint32_t be16(const std::vector<uint8_t> &m, size_t at) { return (uint32_t)m[at] << 8 | m[at + 1]; }

// The SPU's decode of ADPCM blocks, with each block's flags.
std::vector<int> decode(const uint8_t *data, size_t bytes, std::vector<uint8_t> *flags) {
  // Predictor weights in 64ths, for filters 0 to 4; the input must use no higher filter. With
  // filter 1 and a last sample of 1000 the prediction is (1000 * 60 + 32) >> 6 = 938.
  static const int pos[5] = {0, 60, 115, 98, 122}, neg[5] = {0, 0, -52, -55, -60};
  std::vector<int> out;
  int s1 = 0, s2 = 0;
  for (size_t b = 0; b + 16 <= bytes; b += 16) {
    const int shift = data[b] & 15, filter = data[b] >> 4;
    flags->push_back(data[b + 1]);
    for (int i = 0; i < 28; ++i) {
      // Each data byte holds two samples, the low nibble first.
      int nibble = (data[b + 2 + i / 2] >> (4 * (i & 1))) & 15;
      if (nibble >= 8) nibble -= 16;
      // A larger shift means finer steps: nibble 7 adds 28672 at shift 0 and 7 at shift 12.
      int s = ((nibble << 12) >> shift) + ((s1 * pos[filter] + s2 * neg[filter] + 32) >> 6);
      // The clamped value also feeds the history, so clipping carries into the next predictions.
      s = std::clamp(s, -32768, 32767);
      out.push_back(s);
      s2 = s1;
      s1 = s;
    }
  }
  return out;
}

TEST(ShellMusicTables, PeriodsClimbDownTheLadderFromEightFiftySixInEighthsOfASemitone) {
  const auto p = periods();
  EXPECT_EQ(p[0], 856);
  EXPECT_EQ(p[12], 428);
  EXPECT_EQ(p[24], 214);
  EXPECT_EQ(p[35], 113);
  // Rows 8 to 15 hold finetunes -8 to -1. Eight eighths make a semitone, so this row's second note
  // equals the first note of row 0.
  EXPECT_EQ(p[8 * 36], 907);      // finetune -8: a semitone lower
  EXPECT_EQ(p[8 * 36 + 1], 856);
  for (int f = 0; f < 16; ++f)
    for (int n = 0; n < 36; ++n) {
      const uint16_t v = p[(size_t)(f * 36 + n)];
      EXPECT_GE(v, 108) << f << " " << n; // the slides' bounds hold every note
      EXPECT_LE(v, 907) << f << " " << n;
      if (n) { EXPECT_LT(v, p[(size_t)(f * 36 + n - 1)]) << f << " " << n; }
    }
  for (int n = 0; n < 36; ++n) {
    // Equality is allowed: an eighth of a semitone is about 0.7 percent, some 0.8 at period 113,
    // so neighbouring finetunes can round to the same number.
    EXPECT_LE(p[(size_t)(36 + n)], p[(size_t)n]) << "finetune 1 is higher " << n;
    EXPECT_GE(p[(size_t)(15 * 36 + n)], p[(size_t)n]) << "finetune -1 is lower " << n;
  }
}

TEST(ShellMusicTables, TheWaveIsAHalfSineFromZeroToFullScale) {
  const auto w = wave_table();
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[16], 255);
  for (int i = 1; i < 16; ++i) {
    EXPECT_GT(w[(size_t)i], w[(size_t)i - 1]) << i;
    // Entry 16 is the peak and has no partner; 1 pairs with 31 and 15 with 17.
    EXPECT_EQ(w[(size_t)i], w[(size_t)(32 - i)]) << i;
  }
}

TEST(ShellMusicAdpcm, EncodedSamplesDecodeCloseToTheirSourceWithTheirLoopFlags) {
  struct Case {
    std::vector<int16_t> pcm;
    bool looped;
  };
  // The lengths pick the edge cases: six full blocks, 30 samples that need a second block with 26
  // of padding, and an empty sample that still yields one block.
  std::vector<int16_t> sine(28 * 6), ramp(30), silence(0);
  for (size_t i = 0; i < sine.size(); ++i) sine[i] = (int16_t)std::lround(20000 * std::sin(2 * M_PI * (double)i / 28));
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = (int16_t)(i * 1000 - 15000);
  const Case cases[] = {{sine, true}, {ramp, false}, {silence, false}};
  for (const Case &c : cases) {
    const std::vector<uint8_t> data = adpcm_encode(c.pcm, c.looped);
    const size_t blocks = std::max<size_t>(1, (c.pcm.size() + 27) / 28);
    ASSERT_EQ(data.size(), 16 * blocks);
    std::vector<uint8_t> flags;
    const std::vector<int> out = decode(data.data(), data.size(), &flags);
    // Four bits a sample: close on the whole, a coarse step where the
    // first samples leap from silence.
    double squares = 0;
    for (size_t i = 0; i < c.pcm.size(); ++i) {
      EXPECT_NEAR(out[i], c.pcm[i], 1100) << i;
      squares += (double)(out[i] - c.pcm[i]) * (out[i] - c.pcm[i]);
    }
    // The mean would divide by zero for the empty sample.
    if (!c.pcm.empty()) { EXPECT_LT(std::sqrt(squares / (double)c.pcm.size()), 600.0) << c.pcm.size(); }
    for (size_t i = c.pcm.size(); i < out.size(); ++i) EXPECT_NEAR(out[i], 0, 1100) << "padding " << i;
    EXPECT_TRUE(flags.front() & kAdpcmLoopStart);
    // Bit 0 marks the end and bit 1 the repeat. In a one-block sample this is the same block that
    // carries the start flag.
    EXPECT_EQ(flags.back() & 3, c.looped ? 3 : 1);
    for (size_t b = 1; b + 1 < flags.size(); ++b) EXPECT_EQ(flags[b], 0) << b;
  }
}

// What the shell's loader and sequencer read of the module.
TEST(ShellMusicModule, ThePlaceholderTuneIsAFourChannelModuleWithinReach) {
  const std::vector<uint8_t> m = placeholder_module();
  ASSERT_GE(m.size(), 1084u);
  EXPECT_EQ(std::string(m.begin() + 1080, m.begin() + 1084), "HIT4");
  EXPECT_EQ(m[950], kSongLength);
  // The order table has 128 entries from 952 on; the highest pattern it names gives the count. A
  // pattern takes 64 rows of four 4-byte cells, 1024 bytes.
  const uint8_t patterns = 1 + *std::max_element(m.begin() + 952, m.begin() + 1080);
  const size_t samples_at = 1084 + (size_t)patterns * 4 * 256;
  size_t total = 0;
  for (int n = 0; n < 31; ++n) {
    // Lengths count bytes here, as the size check below shows, where a ProTracker module counts
    // 16-bit words.
    const size_t length = be16(m, (size_t)(20 + 30 * n + 22));
    EXPECT_EQ(length % 16, 0u) << "sample " << n + 1 << " keeps later starts exact";
    EXPECT_LE(m[(size_t)(20 + 30 * n + 25)], 64) << n;
    total += length;
  }
  EXPECT_EQ(m.size(), samples_at + total);
  // Leaves at most 0x7EFF0 bytes for all sample data together.
  EXPECT_LE(0x1010 + total, 0x80000u);
  EXPECT_LE(kModuleAddress + m.size(), 0x800434E8u);
  // Every sample ends with an end flag; the tones loop.
  size_t at = samples_at;
  for (int n = 0; n < 3; ++n) {
    const size_t length = be16(m, (size_t)(20 + 30 * n + 22));
    // Has to stop the test: an empty sample gives no flags, and flags.back() needs one.
    ASSERT_GT(length, 0u) << n;
    std::vector<uint8_t> flags;
    decode(&m[at], length, &flags);
    EXPECT_EQ(flags.back() & 1, 1) << n;
    at += length;
  }
  // Notes are periods of the finetune-0 row, samples those with data.
  const auto p = periods();
  const std::set<uint32_t> row0(p.begin(), p.begin() + 36);
  for (size_t cell = 1084; cell < samples_at; cell += 4) {
    const uint32_t period = (m[cell] & 0x0Fu) << 8 | m[cell + 1];
    // The sample number is split over two bytes around the period. A cell starting 01 AC 10 is
    // period 0x1AC = 428 with sample 1; sample 0 names none.
    const uint32_t sample = (m[cell] & 0xF0u) | m[cell + 2] >> 4;
    EXPECT_TRUE(period == 0 || row0.count(period)) << cell;
    EXPECT_LE(sample, 3u) << cell;
  }
}

TEST(ShellMusicSource, TheImageSourceIsWhatTheGeneratorWrites) {
  EXPECT_EQ(psx_test::read_file(psx_test::rom_source_dir() / "shell_music.txt"), music_source())
      << "run shell_music_data tools/bios_image/source/shell_music.txt";
}

TEST(ShellMusicSource, TheShippedImageCarriesTheTablesTheWordsAndTheModule) {
  RomImage::Layout layout;
  layout.add_sources(psx_test::rom_source_dir());
  const std::vector<uint8_t> image = layout.build();
  // Turns a RAM address into its place in the ROM image: 0x80030000 lies at offset 0xA500, so
  // 0x80030100 is at 0xA600.
  const auto at = [&](uint32_t ram) { return &image[ram - 0x80030000u + 0xA500u]; };
  auto word = [&](uint32_t ram) {
    uint32_t v;
    std::memcpy(&v, at(ram), 4);
    return v;
  };
  for (size_t i = 0; i < kTickEffectSteps.size(); ++i) EXPECT_EQ(word(kTickEffects + 4 * (uint32_t)i), kTickEffectSteps[i]);
  for (size_t i = 0; i < kRowEffectSteps.size(); ++i) EXPECT_EQ(word(kRowEffects + 4 * (uint32_t)i), kRowEffectSteps[i]);
  for (size_t i = 0; i < kExtEffectSteps.size(); ++i) EXPECT_EQ(word(kExtEffects + 4 * (uint32_t)i), kExtEffectSteps[i]);
  const auto p = periods();
  EXPECT_EQ(std::memcmp(at(kPeriods), p.data(), sizeof p), 0);
  const auto w = wave_table();
  EXPECT_EQ(std::memcmp(at(kWaveTable), w.data(), w.size()), 0);
  EXPECT_EQ(word(kEnabled), 1u);
  EXPECT_EQ(word(kMasterVolume), kMasterVolumeValue);
  const std::vector<uint8_t> m = placeholder_module();
  EXPECT_EQ(std::memcmp(at(kModuleAddress), m.data(), m.size()), 0);
}

} // namespace
