#include "tests/disc/disc_fuzz_entry.h"

#include "disc/image/cue_sheet.h"
#include "disc/image/disc_identity.h"
#include "disc/image/disc_path.h"
#include "disc/image/iso_reader.h"
#include "tests/support/disc_builder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch folder with track files for the sheets to name, made once.
// Never destroyed: the exit handler that removes it runs after the
// destructors of statics made before it was registered.
const fs::path &scratch() {
  static const fs::path &dir = *new fs::path([] {
    std::string pattern = (fs::temp_directory_path() / "psx-disc-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const fs::path d = pattern;
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\SLES_123.45;1").file("MOVIE/OPEN.STR", psx_test::Bytes(100, 1));
    psx_test::write_bytes(d / "a.bin", disc.raw());
    psx_test::write_bytes(d / "b.bin", psx_test::audio_sectors(3));
    psx_test::write_bytes(d / "c.wav", psx_test::Bytes(64, 0));
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(scratch(), ec);
    });
    return d;
  }());
  return dir;
}

void write_raw(const fs::path &p, const uint8_t *data, size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
}

void exercise_reader(const fs::path &image) {
  PS1::ISOReader r;
  if (!r.Open(image.string())) return;
  uint8_t sector[2352], q[12];
  bool flag = false;
  const uint32_t count = r.GetSectorCount();
  for (uint32_t lba : {0u, 16u, count - 1, count, 0xFFFFFFFFu}) {
    r.ReadSector(lba, sector);
    r.ReadRawSector(lba, sector);
    r.ReadSubChannelQ(lba, q, &flag);
  }
  for (int t = 0; t <= r.TrackCount() + 1; ++t) {
    r.TrackStartLBA(t);
    r.TrackPregapLBA(t);
  }
  for (const PS1::ISOFileEntry &e : r.ListFiles(""))
    if (e.is_directory) r.ListFiles(e.name);
  static uint8_t file[1 << 16];
  for (const char *path : {"SYSTEM.CNF", "MOVIE/OPEN.STR", "\\X"}) {
    r.ReadFile(path, file, sizeof file);
    r.GetFileSize(path);
  }
}

void identify(const fs::path &picked) {
  VantrelixV4::NetplayDiscExpect e;
  e.require_cue = true;
  e.required_tracks = 2;
  VantrelixV4::identify_disc(picked, "SLES-12345", 0x12345678, true, true, &e);
}

}  // namespace

void fuzz_disc_input(const uint8_t *data, size_t size) {
  if (size == 0) return;
  const fs::path &dir = scratch();
  const uint8_t form = data[0] % 4;
  ++data;
  --size;
  if (form == 3) {
    const fs::path chd = dir / "f.chd";
    write_raw(chd, data, size);
    exercise_reader(chd);
    identify(chd);
    return;
  }
  if (form == 0) {
    const fs::path cue = dir / "f.cue";
    write_raw(cue, data, size);
    VantrelixV4::parse_cue_sheet(cue);
    exercise_reader(cue);
    identify(cue);
    identify(dir / "a.bin");  // its owner may be this sheet
    return;
  }
  std::vector<uint8_t> image;
  if (form == 1) {
    image.assign(16 * 2048, 0);
    image.insert(image.end(), data, data + size);
  } else {
    image.assign(16 * 2352, 0);
    for (size_t at = 0; at < size; at += 2048) {
      std::vector<uint8_t> raw(2352, 0);
      const size_t n = std::min<size_t>(2048, size - at);
      std::copy(data + at, data + at + n, raw.begin() + 24);
      image.insert(image.end(), raw.begin(), raw.end());
    }
  }
  const fs::path img = dir / (form == 1 ? "f.iso" : "f.img");
  write_raw(img, image.data(), image.size());
  exercise_reader(img);
  identify(img);
}
