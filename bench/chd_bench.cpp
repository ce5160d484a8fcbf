// Sequential raw sector reads of one generated disc, as cue/BIN and as a
// CHD made with chdman's default codecs: every sector of the two compared
// once, then each image read through in turn in the same run. The disc is
// about 200 MB laid out like a game's: a Mode 2 data track of files (game
// data, already-compressed data, zero padding, Form 2 streams), then a
// CD-DA track. It is made in a temporary folder that is removed afterwards;
// chdman (package mame-tools) must be installed. checks_share is the part
// of a CHD pass that its own checks take (the CRC-16 of every hunk, the
// ECC of every Form 1 sector rebuilt), timed apart in the same run; the
// rest is the codecs' decoding. chd_alone_over_bin is the same CHD read by
// the reader alone, without the workers that decode hunks ahead, and
// reader_cpu_share the processor time of the reading thread with them
// against without (on a loaded machine the workers may find no core free;
// this part of their gain holds anyway).
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/image.h"
#include "disc/image/crc16.h"
#include "disc/image/iso_chd.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <time.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRaw = 2352;
constexpr uint32_t kDataSectors = 70000;
constexpr uint32_t kAudioSectors = 15000;
constexpr uint32_t kSectors = kDataSectors + kAudioSectors;

uint8_t bcd(uint32_t v) { return uint8_t(v / 10 * 16 + v % 10); }

void put_le32(uint8_t *p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = uint8_t(v >> (8 * k));
}

enum class Kind { data, packed, zero, stream };

// One Mode 2 sector of a file of `kind`: Form 1 with EDC and ECC, or Form 2.
void data_sector(uint32_t lba, Kind kind, std::mt19937 &rng, uint8_t *s) {
  std::memset(s, 0, kRaw);
  std::memcpy(s, g_chd_cd_sync, 12);
  const uint32_t a = lba + 150;
  s[12] = bcd(a / 4500);
  s[13] = bcd(a / 75 % 60);
  s[14] = bcd(a % 75);
  s[15] = 2;
  if (kind == Kind::stream) {
    s[16] = s[20] = 1;
    s[18] = s[22] = 0x64;  // real-time Form 2 audio
    for (uint32_t i = 24; i < 2348; ++i) s[i] = (i - 24) % 128 < 16 ? uint8_t(0x0C + (i & 3)) : uint8_t(rng());
    put_le32(s + 2348, chd_edc(s + 16, 2332));
    return;
  }
  s[18] = s[22] = 0x08;
  uint8_t *d = s + 24;
  if (kind == Kind::packed) {
    for (uint32_t i = 0; i < 2048; ++i) d[i] = uint8_t(rng());
  } else if (kind == Kind::data) {
    // Tables of 16-bit values that wander, and names.
    static const char *const kWords[] = {"MODEL", "TEXTURE", "STAGE", "SOUND", "ENEMY", "ITEM", "LIGHT", "CAMERA"};
    int32_t walk = int32_t(rng() % 4096);
    for (uint32_t i = 0; i < 2048; i += 16) {
      if ((i / 16) % 4 == 3) {
        const char *w = kWords[rng() % 8];
        for (uint32_t k = 0; k < 16; ++k) d[i + k] = w[k % std::strlen(w)];
        continue;
      }
      for (uint32_t k = 0; k < 16; k += 2) {
        walk += int32_t(rng() % 33) - 16;
        d[i + k] = uint8_t(walk);
        d[i + k + 1] = uint8_t(walk >> 8);
      }
    }
  }
  put_le32(s + 2072, chd_edc(s + 16, 2056));
  chd_ecc_generate(s);
}

// CD-DA: three partials and a little noise, little-endian as in a BIN.
void audio_sector(uint32_t n, std::mt19937 &rng, uint8_t *s) {
  for (uint32_t i = 0; i < 588; ++i) {
    const double t = double(n * 588 + i) / 44100.0;
    for (int c = 0; c < 2; ++c) {
      const double y = 7000 * std::sin(2 * M_PI * (220 + 110 * c) * t) + 3000 * std::sin(2 * M_PI * 554.4 * t) +
                       1500 * std::sin(2 * M_PI * 1318.5 * t + c) + double(int(rng() % 512) - 256);
      const int16_t v = int16_t(std::lround(y));
      s[4 * i + 2 * c] = uint8_t(v);
      s[4 * i + 2 * c + 1] = uint8_t(uint16_t(v) >> 8);
    }
  }
}

struct Images {
  fs::path dir, cue, chd;
  std::string error;
  uint32_t form1 = 0;  // sectors whose ECC a CHD read rebuilds

  Images() {
    std::string pattern = (fs::temp_directory_path() / "psx-chd-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a temporary folder";
      return;
    }
    dir = pattern;
    cue = dir / "disc.cue";
    chd = dir / "disc.chd";
    std::mt19937 rng(7);
    std::vector<uint8_t> s(kRaw);
    {
      std::ofstream data(dir / "data.bin", std::ios::binary), audio(dir / "audio.bin", std::ios::binary);
      static const Kind kKinds[] = {Kind::data, Kind::data,   Kind::data,  Kind::packed,
                                    Kind::zero, Kind::stream, Kind::stream};
      for (uint32_t lba = 0; lba < kDataSectors;) {
        const Kind kind = kKinds[rng() % 7];
        for (uint32_t end = std::min(kDataSectors, lba + 64 + uint32_t(rng() % 1024)); lba < end; ++lba) {
          data_sector(lba, kind, rng, s.data());
          form1 += kind != Kind::stream;
          data.write(reinterpret_cast<const char *>(s.data()), kRaw);
        }
      }
      for (uint32_t n = 0; n < kAudioSectors; ++n) {
        audio_sector(n, rng, s.data());
        audio.write(reinterpret_cast<const char *>(s.data()), kRaw);
      }
    }
    std::ofstream(cue) << "FILE \"data.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"
                          "FILE \"audio.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n";
    const std::string cmd = "chdman createcd -f -i '" + cue.string() + "' -o '" + chd.string() + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) error = "could not make the CHD (is chdman installed?)";
  }

  ~Images() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

const Images &images() {
  static const Images i;
  return i;
}

// The CHD's own checks over one pass: the CRC-16 of every 8-frame hunk and
// the ECC of every Form 1 sector; seconds of wall time.
double checks(uint32_t form1) {
  std::vector<uint8_t> hunk(8 * 2448, 0x5A), sector(kRaw, 0xA5);
  sector[15] = 2;
  const auto t0 = std::chrono::steady_clock::now();
  uint16_t crc = 0;
  for (uint32_t h = 0; h < (kSectors + 7) / 8; ++h) crc ^= crc16_ccitt(0xFFFF, hunk.data(), hunk.size());
  for (uint32_t n = 0; n < form1; ++n) chd_ecc_generate(sector.data());
  benchmark::DoNotOptimize(crc);
  benchmark::DoNotOptimize(sector.data());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double thread_cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One pass over every sector; seconds of wall time.
double read_through(PS1::ISOReader &r, uint8_t *sector, bool *ok) {
  const auto t0 = std::chrono::steady_clock::now();
  for (uint32_t lba = 0; lba < kSectors; ++lba) *ok = r.ReadRawSector(lba, sector) && *ok;
  benchmark::DoNotOptimize(sector);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double read_through(PS1::CHDState &chd, uint8_t *sector, bool *ok) {
  const auto t0 = std::chrono::steady_clock::now();
  for (uint32_t lba = 0; lba < kSectors; ++lba) *ok = PS1::read_chd_raw(chd, lba, sector) && *ok;
  benchmark::DoNotOptimize(sector);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ChdVsBinSequentialRawReads(benchmark::State &state) {
  const Images &im = images();
  if (!im.error.empty()) {
    state.SkipWithError(im.error.c_str());
    return;
  }
  PS1::ISOReader bin, chd;
  if (!bin.Open(im.cue.string()) || !chd.Open(im.chd.string()) || bin.GetSectorCount() != kSectors ||
      chd.GetSectorCount() != kSectors) {
    state.SkipWithError("cannot open the images");
    return;
  }
  uint8_t a[kRaw], b[kRaw];
  for (uint32_t lba = 0; lba < kSectors; ++lba)
    if (!bin.ReadRawSector(lba, a) || !chd.ReadRawSector(lba, b) || std::memcmp(a, b, kRaw) != 0) {
      state.SkipWithError(("sector " + std::to_string(lba) + " differs between the BIN and the CHD").c_str());
      return;
    }
  std::vector<PS1::CDTrack> tracks;
  std::string why;
  PS1::CHDStatePtr alone = PS1::chd_open_image(im.chd.string(), tracks, why, 0);
  if (!alone) {
    state.SkipWithError(why.c_str());
    return;
  }
  double bin_s = 0, chd_s = 0, alone_s = 0, checks_s = 0, chd_cpu = 0, alone_cpu = 0;
  bool ok = true;
  for (auto _ : state) {
    bin_s += read_through(bin, a, &ok);
    const double t0 = thread_cpu_seconds();
    chd_s += read_through(chd, b, &ok);
    const double t1 = thread_cpu_seconds();
    alone_s += read_through(*alone, b, &ok);
    chd_cpu += t1 - t0;
    alone_cpu += thread_cpu_seconds() - t1;
    checks_s += checks(im.form1);
  }
  if (!ok) state.SkipWithError("a read failed");
  const double mb = double(state.iterations()) * kSectors * kRaw / 1e6;
  state.counters["disc_MB"] = double(kSectors) * kRaw / 1e6;
  state.counters["bin_MB_per_s"] = mb / bin_s;
  state.counters["chd_MB_per_s"] = mb / chd_s;
  state.counters["chd_over_bin"] = bin_s / chd_s;
  state.counters["chd_alone_over_bin"] = bin_s / alone_s;
  state.counters["reader_cpu_share"] = chd_cpu / alone_cpu;
  state.counters["checks_share"] = checks_s / chd_s;
}
BENCHMARK(BM_ChdVsBinSequentialRawReads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
