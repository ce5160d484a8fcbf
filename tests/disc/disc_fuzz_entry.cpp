/*
 * Turns one fuzz input into a disc image on disk and runs the disc code over it. The image goes
 * through the cue parser if it is a sheet, then the reader, then identification. Results are
 * ignored, because the run looks for crashes and sanitizer reports and not for right answers.
 */
#include "tests/disc/disc_fuzz_entry.h"

#include "disc/image/image.h"
#include "disc/image/netplay_disc_expect.h"
#include "disc/image/cue_sheet.h"
#include "disc/image/disc_identity.h"
#include "disc/image/disc_path.h"
#include "tests/disc/fuzz_image.h"

namespace fs = std::filesystem;

namespace {

void exercise_reader(const fs::path &image) {
  PS1::ISOReader r;
  if (!r.Open(image.string())) return;
  uint8_t sector[2352], q[12];
  bool flag = false;
  const uint32_t count = r.GetSectorCount();
  // First sector, the ISO 9660 volume descriptor at 16, the last sector, one past the end and the
  // largest number. A count of 0 makes count - 1 wrap to that same largest number.
  for (uint32_t lba : {0u, 16u, count - 1, count, 0xFFFFFFFFu}) {
    r.ReadSector(lba, sector);
    r.ReadRawSector(lba, sector);
    r.ReadSubChannelQ(lba, q, &flag);
  }
  // Goes from track 0 to one past the last track to cover both edges.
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
  // Filled in so that identification also has cue and track expectations to compare with.
  e.require_cue = true;
  e.required_tracks = 2;
  VantrelixV4::identify_disc(picked, "SLES-12345", 0x12345678, true, true, &e);
}

}  // namespace

void fuzz_disc_input(const uint8_t *data, size_t size) {
  const fs::path image = fuzz_write_disc_image(data, size);
  if (image.empty()) return;
  if (image.extension() == ".cue") VantrelixV4::parse_cue_sheet(image);
  exercise_reader(image);
  identify(image);
  if (image.extension() == ".cue") identify(fuzz_scratch_folder() / "a.bin");  // its owner may be this sheet
}
