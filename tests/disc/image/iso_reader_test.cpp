#include "disc/image/iso.h"
#include "disc/image/iso_reader.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace psx_test;

namespace {

std::string path_str(const TempDir &d, const char *name) { return (d / name).string(); }

TEST(ISOReader, SectorSizeFromFileSize) {
  TempDir dir;
  write_bytes(dir / "odd.iso", Bytes(4000, 0x11));
  write_bytes(dir / "raw.bin", Bytes(3 * kRawSector, 0x22));
  write_bytes(dir / "empty.bin", {});
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "odd.iso")));
  EXPECT_EQ(r.GetSectorCount(), 1u);
  uint8_t raw[kRawSector];
  EXPECT_FALSE(r.ReadRawSector(0, raw));  // cooked images have no raw sectors
  ASSERT_TRUE(r.Open(path_str(dir, "raw.bin")));
  EXPECT_EQ(r.GetSectorCount(), 3u);
  EXPECT_TRUE(r.ReadRawSector(2, raw));
  EXPECT_FALSE(r.ReadRawSector(3, raw));
  EXPECT_FALSE(r.Open(path_str(dir, "empty.bin")));
  EXPECT_FALSE(r.IsOpen());
  EXPECT_FALSE(r.Open(path_str(dir, "missing.bin")));
  EXPECT_FALSE(r.Open(dir.path().string()));  // a folder is no image
  EXPECT_EQ(r.GetSectorCount(), 0u);
}

TEST(ISOReader, CookedAndRawImagesServeTheSameUserData) {
  TempDir dir;
  DiscBuilder disc("GAME DISC");
  disc.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(40);
  write_bytes(dir / "cooked.iso", disc.cooked());
  write_bytes(dir / "raw.bin", disc.raw());
  PS1::ISOReader a, b;
  ASSERT_TRUE(a.Open(path_str(dir, "cooked.iso")));
  ASSERT_TRUE(b.Open(path_str(dir, "raw.bin")));
  EXPECT_EQ(a.GetVolumeID(), "GAMEDISC");  // inner blanks go too
  EXPECT_EQ(b.GetVolumeID(), "GAMEDISC");
  EXPECT_EQ(a.GetSectorCount(), 40u);
  EXPECT_EQ(b.GetSectorCount(), 40u);
  EXPECT_EQ(a.GetBinPath(), path_str(dir, "cooked.iso"));
  uint8_t x[kCookedSector], y[kCookedSector];
  for (uint32_t lba : {16u, 20u, disc.lba_of("SYSTEM.CNF")}) {
    ASSERT_TRUE(a.ReadSector(lba, x));
    ASSERT_TRUE(b.ReadSector(lba, y));
    EXPECT_EQ(std::memcmp(x, y, sizeof x), 0) << lba;
  }
  uint8_t raw[kRawSector];
  ASSERT_TRUE(b.ReadRawSector(16, raw));
  EXPECT_EQ(raw[12], 0x00);  // 00:02:16 of LBA 16
  EXPECT_EQ(raw[13], 0x02);
  EXPECT_EQ(raw[14], 0x16);
  EXPECT_EQ(raw[15], 2);
  EXPECT_FALSE(a.ReadSector(40, x));
  EXPECT_FALSE(a.ReadSector(0, nullptr));
  // A plain image is one data track.
  EXPECT_EQ(a.TrackCount(), 1);
  EXPECT_EQ(a.TrackStartLBA(1), 0u);
  EXPECT_EQ(a.TrackPregapLBA(1), 0u);
  EXPECT_FALSE(a.TrackIsAudio(1));
  EXPECT_EQ(a.TrackStartLBA(2), 0u);
}

TEST(ISOReader, RawMode1SectorsServeUserDataAfterTheHeader) {
  TempDir dir;
  DiscBuilder disc("MODE ONE");
  disc.system_cnf("cdrom:\\SLUS_000.01;1").min_sectors(24);
  const Bytes cooked = disc.cooked();
  Bytes raw(cooked.size() / kCookedSector * kRawSector);
  for (size_t i = 0; i < cooked.size() / kCookedSector; ++i)
    make_mode1_sector(uint32_t(i), cooked.data() + i * kCookedSector, raw.data() + i * kRawSector);
  write_bytes(dir / "mode1.bin", raw);
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "mode1.bin")));
  EXPECT_EQ(r.GetVolumeID(), "MODEONE");
  uint8_t user[kCookedSector];
  const uint32_t lba = disc.lba_of("SYSTEM.CNF");
  ASSERT_TRUE(r.ReadSector(lba, user));
  EXPECT_EQ(std::memcmp(user, cooked.data() + size_t(lba) * kCookedSector, kCookedSector), 0);
}

TEST(ISOReader, ImageWithoutVolumeDescriptorOpens) {
  TempDir dir;
  write_bytes(dir / "blank.iso", Bytes(20 * kCookedSector, 0));
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "blank.iso")));
  EXPECT_EQ(r.GetVolumeID(), "");
  EXPECT_EQ(r.GetRootDirectory(), std::make_pair(0u, 0u));
  EXPECT_TRUE(r.ListFiles("").empty());
}

TEST(ISOReader, CueFilesAreLaidEndToEnd) {
  TempDir dir;
  const uint32_t data_sectors = 300;
  write_bytes(dir / "t1.bin", DiscBuilder().min_sectors(data_sectors).raw());
  write_bytes(dir / "t2.bin", audio_sectors(500));
  write_file(dir / "game.cue", cue_sheet_text({{"t1.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                               {"t2.bin", "BINARY", {{2, "AUDIO", 0, 150}, {3, "AUDIO", -1, 400}}}}));
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "game.cue")));
  EXPECT_EQ(r.GetBinPath(), path_str(dir, "t1.bin"));
  EXPECT_EQ(r.GetSectorCount(), 800u);
  ASSERT_EQ(r.TrackCount(), 3);
  EXPECT_EQ(r.TrackStartLBA(2), data_sectors + 150);
  EXPECT_EQ(r.TrackPregapLBA(2), data_sectors);
  EXPECT_TRUE(r.TrackIsAudio(2));
  EXPECT_EQ(r.TrackStartLBA(3), data_sectors + 400);
  EXPECT_EQ(r.TrackPregapLBA(3), data_sectors + 400);
  EXPECT_FALSE(r.TrackIsAudio(1));
  const PS1::BinSegment *seg = r.SegmentForLBA(data_sectors + 1);
  ASSERT_NE(seg, nullptr);
  EXPECT_EQ(seg->start_lba, data_sectors);
  uint8_t raw[kRawSector];
  ASSERT_TRUE(r.ReadRawSector(data_sectors + 1, raw));
  const Bytes audio = audio_sectors(2);
  EXPECT_EQ(std::memcmp(raw, audio.data() + kRawSector, kRawSector), 0);
}

TEST(ISOReader, CueThatCannotBeMounted) {
  TempDir dir;
  write_bytes(dir / "a.bin", Bytes(kRawSector, 0));
  write_file(dir / "wave.cue", "FILE \"a.bin\" BINARY\n TRACK 01 MODE2/2352\n INDEX 01 00:00:00\n"
                               "FILE \"b.wav\" WAVE\n TRACK 02 AUDIO\n INDEX 01 00:00:00\n");
  write_file(dir / "missing.cue", "FILE \"a.bin\" BINARY\nFILE \"gone.bin\" BINARY\n");
  write_file(dir / "nofile.cue", "REM nothing\n");
  PS1::ISOReader r;
  EXPECT_FALSE(r.Open(path_str(dir, "wave.cue")));
  EXPECT_FALSE(r.Open(path_str(dir, "missing.cue")));
  EXPECT_FALSE(r.Open(path_str(dir, "nofile.cue")));
  EXPECT_FALSE(r.IsOpen());
}

TEST(ISOReader, SubchannelQOfLba0OnADataDisc) {
  TempDir dir;
  write_bytes(dir / "d.iso", Bytes(20 * kCookedSector, 0));
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "d.iso")));
  uint8_t q[12];
  bool flag = false;
  ASSERT_TRUE(r.ReadSubChannelQ(0, q, &flag));
  EXPECT_TRUE(flag);
  const uint8_t want[10] = {0x41, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(q, want, 10), 0);
  // CRC-16/XMODEM computed bit by bit, complemented, stored low byte first.
  uint16_t crc = 0;
  for (int i = 0; i < 10; ++i) {
    crc ^= uint16_t(want[i] << 8);
    for (int k = 0; k < 8; ++k) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  crc = uint16_t(~crc);
  EXPECT_EQ(q[10], uint8_t(crc));
  EXPECT_EQ(q[11], uint8_t(crc >> 8));
  EXPECT_FALSE(r.ReadSubChannelQ(0, nullptr, &flag));
  EXPECT_FALSE(r.ReadSubChannelQ(0, q, nullptr));
}

TEST(ISOReader, SubchannelQFollowsTheTrackTable) {
  TempDir dir;
  write_bytes(dir / "t1.bin", Bytes(100 * kRawSector, 0));
  write_bytes(dir / "t2.bin", audio_sectors(6000));
  write_file(dir / "g.cue", cue_sheet_text({{"t1.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                            {"t2.bin", "BINARY", {{2, "AUDIO", 0, 150}}}}));
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "g.cue")));
  uint8_t q[12];
  bool flag;
  ASSERT_TRUE(r.ReadSubChannelQ(120, q, &flag));  // in track 2's pregap: still track 1
  EXPECT_EQ(q[0], 0x41);
  EXPECT_EQ(q[1], 0x01);
  EXPECT_EQ(q[5], 0x45);  // relative 120 frames = 00:01:45
  const uint32_t lba = 250 + 75 * 61 + 3;  // 1:01:03 into track 2
  ASSERT_TRUE(r.ReadSubChannelQ(lba, q, &flag));
  EXPECT_EQ(q[0], 0x01);
  EXPECT_EQ(q[1], 0x02);
  EXPECT_EQ(q[3], 0x01);
  EXPECT_EQ(q[4], 0x01);
  EXPECT_EQ(q[5], 0x03);
  const uint32_t abs = lba + 150;
  EXPECT_EQ(q[6], abs / 75 / 60 / 10 * 16 + abs / 75 / 60 % 10);
}

TEST(IsoCInterface, NullHandleAndBufferSizes) {
  EXPECT_EQ(iso_open(nullptr), nullptr);
  uint8_t buf[kRawSector];
  EXPECT_EQ(iso_read_sector(nullptr, 0, buf, 2048), 0);
  EXPECT_EQ(iso_read_raw_sector(nullptr, 0, buf, 2352), 0);
  EXPECT_EQ(iso_sector_count(nullptr), 0u);
  EXPECT_EQ(iso_track_count(nullptr), 1);
  EXPECT_EQ(iso_track_start_lba(nullptr, 1), 0u);
  EXPECT_EQ(iso_track_pregap_lba(nullptr, 1), 0u);
  EXPECT_EQ(iso_track_is_audio(nullptr, 1), 0);
  iso_close(nullptr);

  TempDir dir;
  write_bytes(dir / "raw.bin", DiscBuilder().min_sectors(30).raw());
  EXPECT_EQ(iso_open(path_str(dir, "missing.bin").c_str()), nullptr);
  iso_disc *h = iso_open(path_str(dir, "raw.bin").c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(iso_sector_count(h), 30u);
  EXPECT_EQ(iso_track_count(h), 1);
  std::memset(buf, 0xAA, sizeof buf);
  EXPECT_EQ(iso_read_raw_sector(h, 16, buf, 2351), 0);
  EXPECT_EQ(buf[0], 0xAA);  // nothing was read
  EXPECT_EQ(iso_read_raw_sector(h, 16, buf, 2352), 1);
  EXPECT_EQ(buf[1], 0xFF);
  EXPECT_EQ(iso_read_sector(h, 16, buf, 2048), 1);
  EXPECT_EQ(std::memcmp(buf + 1, "CD001", 5), 0);
  EXPECT_EQ(iso_read_sector(h, 30, buf, 2048), 0);
  iso_close(h);
}

TEST(ISOReader, GarbageChdDoesNotOpen) {
  TempDir dir;
  write_bytes(dir / "x.chd", Bytes(4096, 1));
  PS1::ISOReader r;
  EXPECT_FALSE(r.Open(path_str(dir, "x.chd")));
}

}  // namespace
