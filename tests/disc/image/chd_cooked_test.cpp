// CHDs of cooked tracks (2,048-byte Mode 1 from an ISO, 2,336-byte Mode 2):
// the raw sector of each is rebuilt around the stored frame once per hunk
// and reads the same however the reads jump between hunks; user data comes
// straight from the frame.
#include "disc/image/chd/chd.h"
#include "disc/image/image.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace psx_test;

namespace {

constexpr uint32_t kSectors = 300;

// The expected raw sectors; the image chdman is given is written to `dir`.
Bytes make_image(const TempDir &dir, bool mode1) {
  if (mode1) {
    const Bytes raw = mode1_sectors(kSectors, 0, 6);
    Bytes iso;
    for (uint32_t i = 0; i < kSectors; ++i)
      iso.insert(iso.end(), raw.begin() + i * kRawSector + 16, raw.begin() + i * kRawSector + 16 + kCookedSector);
    write_bytes(dir / "d.iso", iso);
    return raw;
  }
  const Bytes raw = mode2_form1_sectors(kSectors, 0, 8);
  Bytes cooked;
  for (uint32_t i = 0; i < kSectors; ++i)
    cooked.insert(cooked.end(), raw.begin() + i * kRawSector + 16, raw.begin() + (i + 1) * kRawSector);
  write_bytes(dir / "d.bin", cooked);
  write_file(dir / "d.cue", "FILE \"d.bin\" BINARY\n  TRACK 01 MODE2/2336\n    INDEX 01 00:00:00\n");
  return raw;
}

TEST(ChdCooked, RawSectorsAreRebuiltTheSameInAnyOrder) {
  for (bool mode1 : {true, false}) {
    SCOPED_TRACE(mode1 ? "MODE1" : "MODE2");
    TempDir dir;
    const Bytes expect = make_image(dir, mode1);
    ASSERT_TRUE(make_chd(dir / (mode1 ? "d.iso" : "d.cue"), dir / "d.chd", ""));
    chd_file *f = nullptr;
    ASSERT_EQ(chd_open((dir / "d.chd").string().c_str(), &f), CHD_OK) << chd_last_error();
    char text[256] = {};
    ASSERT_EQ(chd_get_metadata(f, chd_fourcc('C', 'H', 'T', '2'), 0, text, sizeof text - 1, nullptr), CHD_OK);
    chd_close(f);
    EXPECT_NE(std::string(text).find(mode1 ? "TYPE:MODE1 " : "TYPE:MODE2 "), std::string::npos) << text;
    PS1::ISOReader r;
    ASSERT_TRUE(r.Open((dir / "d.chd").string()));
    ASSERT_EQ(r.GetSectorCount(), kSectors);
    // Forwards, backwards and striding across hunks.
    uint8_t raw[kRawSector], user[kCookedSector];
    for (uint32_t pass = 0; pass < 3; ++pass)
      for (uint32_t i = 0; i < kSectors; ++i) {
        const uint32_t lba = pass == 0 ? i : pass == 1 ? kSectors - 1 - i : (i * 37) % kSectors;
        const uint8_t *want = expect.data() + size_t(lba) * kRawSector;
        ASSERT_TRUE(r.ReadRawSector(lba, raw));
        ASSERT_EQ(std::memcmp(raw, want, kRawSector), 0) << "pass " << pass << " LBA " << lba;
        ASSERT_TRUE(r.ReadSector(lba, user));
        ASSERT_EQ(std::memcmp(user, want + (mode1 ? 16 : 24), kCookedSector), 0) << "pass " << pass << " LBA " << lba;
      }
  }
}

}  // namespace
