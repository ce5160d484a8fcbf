/*
 * Writes fuzz bytes as a disc image in a scratch folder. The first byte chooses the form, and the
 * rest is stored as it is or wrapped into sectors so that it lands where a file system is looked
 * for. The folder is made once per process, with valid neighbour files that a fuzzed cue sheet can
 * name, and is removed at exit. Images of the same form reuse one file name, so a path is good
 * until the next call.
 */
#include "tests/disc/fuzz_image.h"

#include "tests/support/disc_builder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

void write_raw(const fs::path &p, const uint8_t *data, size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
}

}  // namespace

// Never destroyed: the exit handler that removes it runs after the
// destructors of statics made before it was registered.
const fs::path &fuzz_scratch_folder() {
  static const fs::path &dir = *new fs::path([] {
    std::string pattern = (fs::temp_directory_path() / "psx-disc-fuzz-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `pattern`, so the path is built from it
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const fs::path d = pattern;
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\SLES_123.45;1").file("MOVIE/OPEN.STR", psx_test::Bytes(100, 1));
    psx_test::write_bytes(d / "a.bin", disc.raw());
    psx_test::write_bytes(d / "b.bin", psx_test::audio_sectors(3));
    psx_test::write_bytes(d / "c.wav", psx_test::Bytes(64, 0));
    std::atexit([] {
      // With an error code remove_all reports failure without throwing, and an exception leaving
      // an exit handler would end the process.
      std::error_code ec;
      fs::remove_all(fuzz_scratch_folder(), ec);
    });
    return d;
  }());
  return dir;
}

fs::path fuzz_write_disc_image(const uint8_t *data, size_t size) {
  if (size == 0) return {};
  const fs::path &dir = fuzz_scratch_folder();
  // 0 is a cue sheet, 1 a 2,048-byte image, 2 a raw image and 3 a CHD. A first byte of 6 gives 2.
  const uint8_t form = data[0] % 4;
  ++data;
  --size;
  if (form == 0 || form == 3) {
    const fs::path file = dir / (form == 0 ? "f.cue" : "f.chd");
    write_raw(file, data, size);
    return file;
  }
  std::vector<uint8_t> image;
  if (form == 1) {
    // Sixteen empty sectors put the fuzz bytes at sector 16, where ISO 9660 volume descriptors
    // begin.
    image.assign(16 * 2048, 0);
    image.insert(image.end(), data, data + size);
  } else {
    image.assign(16 * 2352, 0);
    // User data sits at offset 24 of a raw sector. An input of 3,000 bytes makes two sectors, the
    // second with 952 bytes and zeros after them.
    for (size_t at = 0; at < size; at += 2048) {
      std::vector<uint8_t> raw(2352, 0);
      const size_t n = std::min<size_t>(2048, size - at);
      std::copy(data + at, data + at + n, raw.begin() + 24);
      image.insert(image.end(), raw.begin(), raw.end());
    }
  }
  const fs::path img = dir / (form == 1 ? "f.iso" : "f.img");
  write_raw(img, image.data(), image.size());
  return img;
}
