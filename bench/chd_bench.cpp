// Sequential raw sector reads of one disc image as BIN and as a cdlz CHD
// (chdman's default 8-frame hunks), in MB/s of 2,352-byte sectors. The
// image is made once in a temporary folder; chdman must be installed.
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/iso_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSectors = 75 * 60 * 2;  // two minutes of disc

struct Images {
  fs::path dir, bin, chd;
  bool ok = false;
  Images() {
    std::string pattern = (fs::temp_directory_path() / "psx-chd-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    bin = dir / "disc.bin";
    chd = dir / "disc.chd";
    // Mode 2 Form 1 sectors with valid ECC and game-like data: runs of
    // text-like bytes mixed with noise.
    std::vector<uint8_t> s(2352);
    std::mt19937 rng(7);
    std::ofstream out(bin, std::ios::binary);
    for (uint32_t lba = 0; lba < kSectors; ++lba) {
      std::fill(s.begin(), s.end(), 0);
      std::copy(g_chd_cd_sync, g_chd_cd_sync + 12, s.begin());
      const uint32_t a = lba + 150;
      s[12] = uint8_t(a / 4500 / 10 * 16 + a / 4500 % 10);
      s[13] = uint8_t(a / 75 % 60 / 10 * 16 + a / 75 % 60 % 10);
      s[14] = uint8_t(a % 75 / 10 * 16 + a % 75 % 10);
      s[15] = 2;
      s[18] = s[22] = 0x08;
      for (uint32_t i = 24; i < 2072; ++i) s[i] = (i / 16 + lba) % 5 ? uint8_t('A' + i % 23) : uint8_t(rng());
      const uint32_t edc = chd_edc(s.data() + 16, 2056);
      for (int k = 0; k < 4; ++k) s[2072 + k] = uint8_t(edc >> (8 * k));
      chd_ecc_generate(s.data());
      out.write(reinterpret_cast<const char *>(s.data()), 2352);
    }
    out.close();
    const fs::path cue = dir / "disc.cue";
    std::ofstream(cue) << "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n";
    const std::string cmd = "timeout 300 chdman createcd -f -c cdlz -i '" + cue.string() + "' -o '" + chd.string() +
                            "' > /dev/null 2>&1";
    ok = std::system(cmd.c_str()) == 0;
  }
  ~Images() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const Images &images() {
  static const Images i;
  return i;
}

void read_all(benchmark::State &state, const fs::path &path) {
  if (!images().ok) {
    state.SkipWithError("could not make the CHD (is chdman installed?)");
    return;
  }
  PS1::ISOReader r;
  if (!r.Open(path.string())) {
    state.SkipWithError("cannot open the image");
    return;
  }
  uint8_t sector[2352];
  for (auto _ : state) {
    for (uint32_t lba = 0; lba < kSectors; ++lba)
      if (!r.ReadRawSector(lba, sector)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(sector);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kSectors * 2352);
}

void BM_RawReadsBin(benchmark::State &state) { read_all(state, images().bin); }
void BM_RawReadsChdCdlz(benchmark::State &state) { read_all(state, images().chd); }

BENCHMARK(BM_RawReadsBin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadsChdCdlz)->Unit(benchmark::kMillisecond);

}  // namespace
