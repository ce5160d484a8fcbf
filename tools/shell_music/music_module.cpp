/*
 * Builds a four-channel module in memory: a zeroed header and pattern area that the song's helpers
 * fill in place, followed by three synthesised waveforms encoded as ADPCM. The waveforms are
 * encoded first because the sample headers need their encoded sizes, and their data is appended
 * last, behind the patterns. Cells that no helper writes stay zero, with no sample, period or
 * effect. No input is read and the noise seed is fixed, so the tune comes out the same on each
 * run.
 */
#include "tools/shell_music/music_module.h"

#include "tools/shell_music/shell_music_tables.h"
#include "tools/shell_music/spu_adpcm.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace shell_music {

namespace {

constexpr uint32_t kChannels = 4, kPatterns = 3;
constexpr size_t kHeaderAt = 20, kLengthAt = 950, kOrdersAt = 952, kTagAt = 1080, kPatternsAt = 1084;
enum Sample : uint8_t { kLead = 1, kBass = 2, kDrum = 3 };
enum Effect : uint8_t { kArpeggio = 0x0, kVibrato = 0x4, kVolumeSlide = 0xA, kSetVolume = 0xC };

// One cycle of `cycle` samples repeated over eight ADPCM blocks, so that
// the loop closes on a whole cycle.
std::vector<int16_t> tone(int cycle, double (*wave)(double)) {
  // These 224 samples hold eight cycles of 28 or four of 56; another cycle length must also divide
  // 224, or the loop would jump.
  std::vector<int16_t> out(8 * 28);
  for (size_t i = 0; i < out.size(); ++i) out[i] = (int16_t)std::lround(12000.0 * wave((double)(i % (size_t)cycle) / cycle));
  return out;
}
double soft_square(double t) {
  const double w = 2 * M_PI * t;
  return std::sin(w) + std::sin(3 * w) / 3 + std::sin(5 * w) / 5;
}
double triangle(double t) { return t < 0.5 ? 4 * t - 1 : 3 - 4 * t; }
// A noise burst dying away.
std::vector<int16_t> drum() {
  std::vector<int16_t> out(40 * 28);
  uint32_t seed = 0x2545F491u;
  for (size_t i = 0; i < out.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = (double)(int32_t)seed / 2147483648.0;
    out[i] = (int16_t)std::lround(14000.0 * noise * std::exp(-(double)i / 220.0));
  }
  return out;
}

struct Song {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kPatternsAt + kPatterns * kChannels * 256, 0);
  std::array<uint16_t, 16 * 36> periods_ = periods();
  // Note n of the finetune-0 ladder (0 = its lowest), or no note.
  void cell(uint32_t pattern, uint32_t row, uint32_t c, uint8_t sample, int note, uint8_t effect, uint8_t parameter) {
    // Notes 0 to 35 stay in the first finetune row; 36 would already read finetune 1.
    const uint32_t period = note < 0 ? 0 : periods_[(size_t)note];
    uint8_t *p = &bytes[kPatternsAt + 4 * (kChannels * (64 * pattern + row) + c)];
    // The sample number is split over bytes 0 and 2, around the 12-bit period: the lead at note 12
    // (period 428, 0x1AC) with arpeggio 0x47 becomes 01 AC 10 47.
    p[0] = (uint8_t)((sample & 0xF0) | (period >> 8));
    p[1] = (uint8_t)period;
    p[2] = (uint8_t)((sample & 0x0F) << 4 | effect);
    p[3] = parameter;
  }
  void sample(uint8_t n, const char *name, size_t length, uint8_t volume) {
    // Samples count from 1, and the length is in bytes, high byte first: the drum's 40 blocks make
    // 640, stored as 02 80.
    uint8_t *h = &bytes[kHeaderAt + 30 * (n - 1)];
    std::memcpy(h, name, std::strlen(name));
    h[22] = (uint8_t)(length >> 8);
    h[23] = (uint8_t)length;
    h[25] = volume;
  }
};

// Four bars of sixteen rows over C, A minor, F and G.
constexpr int kRoots[4] = {0, 9, 5, 7};
// Each nibble is a distance in semitones above the root: 4 and 7 for major, 3 and 7 for minor.
constexpr uint8_t kChords[4] = {0x47, 0x37, 0x47, 0x47};

// `last_row` may be at most 64, as the four roots and sixteen melody steps cover no more; a
// negative step writes no cell.
void groove(Song &s, uint32_t pattern, const int (&melody)[16], uint32_t last_row) {
  for (uint32_t row = 0; row < last_row; ++row) {
    const uint32_t bar = row / 16;
    if (row % 8 == 0) s.cell(pattern, row, 0, kBass, kRoots[bar], 0, 0);
    if (row % 4 == 0 && melody[row / 4] >= 0)
      s.cell(pattern, row, 1, kLead, 12 + melody[row / 4], row % 8 == 4 ? kVibrato : 0, row % 8 == 4 ? 0x24 : 0);
    if (row % 16 == 0) s.cell(pattern, row, 2, kLead, 12 + kRoots[bar], kArpeggio, kChords[bar]);
    if (row % 8 == 0) s.cell(pattern, row, 3, kDrum, 24, 0, 0);
    if (row % 8 == 4) s.cell(pattern, row, 3, kDrum, 31, kSetVolume, 0x20);
  }
}

void ending(Song &s, uint32_t pattern) {
  s.cell(pattern, 0, 0, kBass, 0, 0, 0);
  s.cell(pattern, 0, 1, kLead, 24, kVibrato, 0x24);
  s.cell(pattern, 0, 2, kLead, 12, kArpeggio, 0x47);
  s.cell(pattern, 0, 3, kDrum, 24, 0, 0);
  for (uint32_t row = 1; row < 16; ++row)
    for (uint32_t c = 0; c < 3; ++c) s.cell(pattern, row, c, 0, -1, kVolumeSlide, 0x01);
  // The lead and bass samples loop, so their volume is set to zero here to silence them after the
  // fade.
  for (uint32_t c = 0; c < kChannels; ++c) s.cell(pattern, 16, c, 0, -1, kSetVolume, 0);
}

} // namespace

std::vector<uint8_t> placeholder_module() {
  Song s;
  const char title[] = "placeholder tune";
  std::memcpy(&s.bytes[0], title, sizeof title - 1);
  const std::vector<uint8_t> lead = adpcm_encode(tone(28, soft_square), true);
  const std::vector<uint8_t> bass = adpcm_encode(tone(56, triangle), true);
  const std::vector<uint8_t> hit = adpcm_encode(drum(), false);
  s.sample(kLead, "lead", lead.size(), 40);
  s.sample(kBass, "bass", bass.size(), 48);
  s.sample(kDrum, "drum", hit.size(), 56);
  s.bytes[kLengthAt] = (uint8_t)kSongLength;
  const uint8_t orders[kSongLength] = {0, 1, 1, 2, 2};
  std::memcpy(&s.bytes[kOrdersAt], orders, sizeof orders);
  std::memcpy(&s.bytes[kTagAt], "HIT4", 4);
  const int opening[16] = {7, -1, 4, -1, 9, 7, 4, -1, 5, 9, 12, -1, 11, 7, 2, -1};
  const int theme[16] = {12, 11, 7, 4, 9, 12, 16, 12, 9, 5, 4, 5, 7, 11, 14, -1};
  groove(s, 0, opening, 64);
  groove(s, 1, theme, 56); // the held row 59 stays quiet
  ending(s, 2);
  // The headers hold lengths but no offsets, so the data must follow in the order of the sample
  // numbers.
  for (const auto *data : {&lead, &bass, &hit}) s.bytes.insert(s.bytes.end(), data->begin(), data->end());
  return s.bytes;
}

} // namespace shell_music
