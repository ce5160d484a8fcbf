/*
 * Checks PS1::ISOReader on sector level: which files open, which error text a refusal leaves, and
 * what user data, raw sectors, track positions and subchannel Q come back. The images are made by
 * DiscBuilder or filled by hand and written to a temporary folder, then read as a plain image or
 * through a cue sheet. Many tests compare two forms of one disc, since cooked and raw files must
 * serve the same data under the same sector numbers. The C interface is tested near the end, with
 * its answers for a null handle.
 */
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/image.h"
#include "disc/image/disc_identity.h"
#include "disc/image/iso.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

using namespace psx_test;

namespace {

std::string path_str(const TempDir &d, const char *name) { return (d / name).string(); }

TEST(ISOReader, SectorSizeFromFileSize) {
  TempDir dir;
  // 4,000 bytes are a multiple of neither 2,048 nor 2,352. The file still opens, with one whole
  // sector counted and the rest left out.
  write_bytes(dir / "odd.iso", Bytes(4000, 0x11));
  write_bytes(dir / "raw.bin", Bytes(3 * kRawSector, 0x22));
  write_bytes(dir / "empty.bin", {});
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "odd.iso")));
  EXPECT_EQ(r.GetSectorCount(), 1u);
  EXPECT_EQ(r.OpenError(), "");
  uint8_t raw[kRawSector];
  // The reader is opened again without a Close in between, and the new image replaces the old one.
  ASSERT_TRUE(r.Open(path_str(dir, "raw.bin")));
  EXPECT_EQ(r.GetSectorCount(), 3u);
  EXPECT_TRUE(r.ReadRawSector(2, raw));
  EXPECT_FALSE(r.ReadRawSector(3, raw));
  EXPECT_FALSE(r.Open(path_str(dir, "empty.bin")));
  // A failed Open leaves nothing of the earlier image behind: the reader is closed and the sector
  // count is back to 0, while OpenError says why.
  EXPECT_FALSE(r.IsOpen());
  EXPECT_EQ(r.OpenError(), "\"empty.bin\" holds no whole sector.");
  EXPECT_FALSE(r.Open(path_str(dir, "missing.bin")));
  EXPECT_EQ(r.OpenError(), "\"missing.bin\" is missing.");
  EXPECT_EQ(r.GetSectorCount(), 0u);
}

// Things that are not files are refused before anything opens them: a pipe
// would keep the open waiting for a writer.
TEST(ISOReader, FoldersPipesAndDevicesAreNoImages) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.iso");
  write_file(dir / "pipe.cue", "FILE \"pipe.bin\" BINARY\n TRACK 01 MODE2/2352\n INDEX 01 00:00:00\n");
  // The four cases cover a pipe, an endless device, a folder, and a pipe reached through a sheet.
  // The messages give just the last part of the path, so /dev/zero appears as "zero".
  const struct {
    std::string path;
    const char *error;
  } cases[] = {
      {path_str(dir, "pipe.bin"), "\"pipe.bin\" is a pipe, socket or device, not a file."},
      {"/dev/zero", "\"zero\" is a pipe, socket or device, not a file."},
      {path_str(dir, "folder.iso"), "\"folder.iso\" is a folder, not a file."},
      {path_str(dir, "pipe.cue"), "The cue sheet \"pipe.cue\" names a track file that cannot be used: \"pipe.bin\" is a "
                                  "pipe, socket or device, not a file."},
  };
  for (const auto &c : cases) {
    PS1::ISOReader r;
    EXPECT_FALSE(r.Open(c.path)) << c.path;
    EXPECT_EQ(r.OpenError(), c.error);
  }
}

// A plain 2,048-byte image holds the user data of Mode 2 Form 1 sectors;
// raw reads get the whole sector back, subheader, EDC and ECC rebuilt.
TEST(ISOReader, CookedImageAnswersRawReads) {
  TempDir dir;
  DiscBuilder disc;
  disc.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(30);
  write_bytes(dir / "d.iso", disc.cooked());
  const Bytes raw = disc.raw();  // sync, header, subheader, data and EDC; ECC left zero
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(path_str(dir, "d.iso")));
  uint8_t s[kRawSector];
  for (uint32_t lba = 0; lba < 30; ++lba) {
    ASSERT_TRUE(r.ReadRawSector(lba, s));
    // 2,076 bytes are 12 of sync, 4 of header, 8 of subheader, 2,048 of data and 4 of EDC. The ECC
    // behind them is zero in the builder's image and cannot be compared, so chd_ecc_verify checks
    // it instead.
    ASSERT_EQ(std::memcmp(s, raw.data() + size_t(lba) * kRawSector, 2076), 0) << lba;
    ASSERT_TRUE(chd_ecc_verify(s)) << lba;
  }
}

// MODE1/2048 and MODE2/2336 tracks are read with their own sector size; raw
// reads put back what the file leaves out.
TEST(ISOReader, CueTracksOfCookedSectorSizes) {
  TempDir dir;
  DiscBuilder disc;
  // At least 40 sectors, so that the loops below can run over sectors 0 to 39 of both tracks.
  disc.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(40);
  const Bytes cooked = disc.cooked(), raw = disc.raw();
  Bytes mode2;  // each raw sector without its sync and header
  for (size_t i = 0; i < 40; ++i)
    mode2.insert(mode2.end(), raw.begin() + i * kRawSector + 16, raw.begin() + (i + 1) * kRawSector);
  write_bytes(dir / "m1.iso", cooked);
  write_bytes(dir / "m2.bin", mode2);
  write_file(dir / "m1.cue", "FILE \"m1.iso\" BINARY\n TRACK 01 MODE1/2048\n INDEX 01 00:00:00\n");
  write_file(dir / "m2.cue", "FILE \"m2.bin\" BINARY\n TRACK 01 MODE2/2336\n INDEX 01 00:00:00\n");
  PS1::ISOReader m1, m2;
  ASSERT_TRUE(m1.Open(path_str(dir, "m1.cue"))) << m1.OpenError();
  ASSERT_TRUE(m2.Open(path_str(dir, "m2.cue"))) << m2.OpenError();
  ASSERT_EQ(m1.GetSectorCount(), 40u);
  ASSERT_EQ(m2.GetSectorCount(), 40u);
  EXPECT_EQ(m2.GetVolumeID(), "TESTDISC");
  for (const char *cue : {"m1.cue", "m2.cue"}) {
    // The disc names its program SLES_123.45 and the expected ID is written SLES-12345, so the
    // match has to look past the punctuation.
    const VantrelixV4::DiscIdentity id = VantrelixV4::identify_disc(dir / cue, "SLES-12345", 0, false, false, nullptr);
    EXPECT_TRUE(id.has_iso9660 && id.expected_id_match) << cue << ": " << id.error;
  }
  uint8_t user[kCookedSector], s[kRawSector];
  for (uint32_t lba = 0; lba < 40; ++lba) {
    // User data must be the same from both files although it starts at different places: at byte 0
    // of a 2,048-byte sector, and after the 8-byte subheader of a 2,336-byte one.
    for (PS1::ISOReader *r : {&m1, &m2}) {
      ASSERT_TRUE(r->ReadSector(lba, user));
      ASSERT_EQ(std::memcmp(user, cooked.data() + size_t(lba) * kCookedSector, kCookedSector), 0) << lba;
    }
    ASSERT_TRUE(m2.ReadRawSector(lba, s));
    // The file holds everything after the header, ECC included, so only sync and header are put
    // back and all 2,352 bytes must match. That includes the builder's zero ECC, which is passed
    // on as it is.
    ASSERT_EQ(std::memcmp(s, raw.data() + size_t(lba) * kRawSector, kRawSector), 0) << lba;
    ASSERT_TRUE(m1.ReadRawSector(lba, s));
    // The sheet declares MODE1, so the rebuilt sector carries mode 1 where the builder's raw image
    // has 2. The comparison below therefore stops after 15 bytes, just before the mode byte.
    ASSERT_EQ(s[15], 1) << "a Mode 1 header";
    ASSERT_EQ(std::memcmp(s, raw.data() + size_t(lba) * kRawSector, 15), 0) << "sync and time";
    ASSERT_EQ(std::memcmp(s + 16, cooked.data() + size_t(lba) * kCookedSector, kCookedSector), 0) << lba;
    // In a Mode 1 sector the data starts at 16 and the EDC follows at 2064, low byte first,
    // covering all the bytes before it.
    ASSERT_EQ(s[2064] | s[2065] << 8 | s[2066] << 16 | uint32_t(s[2067]) << 24, chd_edc(s, 2064)) << lba;
    ASSERT_TRUE(chd_ecc_verify(s)) << lba;
  }
}

TEST(ISOReader, IndexBeyondTheEndOfItsFile) {
  TempDir dir;
  write_bytes(dir / "a.bin", audio_sectors(100));
  write_file(dir / "a.cue", "FILE \"a.bin\" BINARY\n TRACK 01 AUDIO\n INDEX 01 00:00:00\n"
                            " TRACK 02 AUDIO\n INDEX 01 00:01:25\n");  // frame 100: one past the end
  PS1::ISOReader r;
  EXPECT_FALSE(r.Open(path_str(dir, "a.cue")));
  // The sheet is refused as a whole, although track 1 lies within the file. The text names the
  // track, the position as written in the sheet, and the file's length.
  EXPECT_EQ(r.OpenError(), "The cue sheet \"a.cue\" puts the INDEX 01 of track 2 at 00:01:25, beyond the end of "
                           "\"a.bin\" (100 sectors).");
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
  // For a plain image the data file is the opened file itself; for a sheet it is the first file
  // named.
  EXPECT_EQ(a.GetBinPath(), path_str(dir, "cooked.iso"));
  uint8_t x[kCookedSector], y[kCookedSector];
  // Sector 16 is the volume descriptor, so both a system sector and a file's own sector are
  // compared.
  for (uint32_t lba : {16u, 20u, disc.lba_of("SYSTEM.CNF")}) {
    ASSERT_TRUE(a.ReadSector(lba, x));
    ASSERT_TRUE(b.ReadSector(lba, y));
    EXPECT_EQ(std::memcmp(x, y, sizeof x), 0) << lba;
  }
  uint8_t raw[kRawSector];
  // The header counts from two seconds before LBA 0: 16 + 150 = 166 frames, which is 2 seconds and
  // 16 frames. The digits are BCD, so 16 is stored as 0x16.
  ASSERT_TRUE(b.ReadRawSector(16, raw));
  EXPECT_EQ(raw[12], 0x00);  // 00:02:16 of LBA 16
  EXPECT_EQ(raw[13], 0x02);
  EXPECT_EQ(raw[14], 0x16);
  EXPECT_EQ(raw[15], 2);
  // With 40 sectors the last is 39, so 40 is the first to be refused.
  EXPECT_FALSE(a.ReadSector(40, x));
  EXPECT_FALSE(a.ReadSector(0, nullptr));
  // A plain image is one data track.
  EXPECT_EQ(a.TrackCount(), 1);
  EXPECT_EQ(a.TrackStartLBA(1), 0u);
  EXPECT_EQ(a.TrackPregapLBA(1), 0u);
  EXPECT_FALSE(a.TrackIsAudio(1));
  // A track that does not exist answers 0, the same as track 1, so callers need TrackCount to tell
  // them apart.
  EXPECT_EQ(a.TrackStartLBA(2), 0u);
}

// Mode 1 has no subheader, so user data starts at byte 16 and not at 24 as in Mode 2 Form 1. With
// the wrong offset all data would be 8 bytes off, and the volume ID would not be found.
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
  // Without a descriptor the root is sector 0 with length 0, and listing it must give nothing.
  EXPECT_EQ(r.GetRootDirectory(), std::make_pair(0u, 0u));
  EXPECT_TRUE(r.ListFiles("").empty());
}

TEST(ISOReader, CueFilesAreLaidEndToEnd) {
  TempDir dir;
  const uint32_t data_sectors = 300;
  write_bytes(dir / "t1.bin", DiscBuilder().min_sectors(data_sectors).raw());
  write_bytes(dir / "t2.bin", audio_sectors(500));
  // t1.bin covers sectors 0 to 299 and t2.bin 300 to 799. Index positions count from the start of
  // their own file, so track 2 has its pregap at 300 and its start at 300 + 150 = 450, and track 3
  // starts at 300 + 400 = 700.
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
  // Track 3 has no INDEX 00, so its pregap position equals its start.
  EXPECT_EQ(r.TrackPregapLBA(3), data_sectors + 400);
  EXPECT_FALSE(r.TrackIsAudio(1));
  const PS1::BinSegment *seg = r.SegmentForLBA(data_sectors + 1);
  ASSERT_NE(seg, nullptr);
  EXPECT_EQ(seg->start_lba, data_sectors);
  uint8_t raw[kRawSector];
  // Sector 301 of the disc is sector 1 of t2.bin, hence the comparison with the second sector of
  // the audio pattern.
  ASSERT_TRUE(r.ReadRawSector(data_sectors + 1, raw));
  const Bytes audio = audio_sectors(2);
  EXPECT_EQ(std::memcmp(raw, audio.data() + kRawSector, kRawSector), 0);
}

// One bad FILE is enough to refuse the whole sheet, even with a.bin present. The reader does not
// fall back to another file; that choice belongs to resolve_disc_path.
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
  // Starts as false so that a true can only come from the call.
  bool flag = false;
  ASSERT_TRUE(r.ReadSubChannelQ(0, q, &flag));
  EXPECT_TRUE(flag);
  // 0x41 marks a data track with position data, followed by track 1 and index 1. Then come the
  // time within the track, 00:00:00, a zero byte, and the time on the disc, which is 00:02:00 at
  // LBA 0.
  const uint8_t want[10] = {0x41, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(q, want, 10), 0);
  // CRC-16/XMODEM computed bit by bit, complemented, stored low byte first.
  uint16_t crc = 0;
  for (int i = 0; i < 10; ++i) {
    crc ^= uint16_t(want[i] << 8);
    for (int k = 0; k < 8; ++k) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  // The subchannel stores the CRC complemented. It covers the first ten bytes and fills the last
  // two.
  crc = uint16_t(~crc);
  EXPECT_EQ(q[10], uint8_t(crc));
  EXPECT_EQ(q[11], uint8_t(crc >> 8));
  // Both outputs are required: the call fails if either pointer is null.
  EXPECT_FALSE(r.ReadSubChannelQ(0, nullptr, &flag));
  EXPECT_FALSE(r.ReadSubChannelQ(0, q, nullptr));
}

TEST(ISOReader, SubchannelQFollowsTheTrackTable) {
  TempDir dir;
  write_bytes(dir / "t1.bin", Bytes(100 * kRawSector, 0));
  write_bytes(dir / "t2.bin", audio_sectors(6000));
  // Track 1 covers sectors 0 to 99 and the pregap of track 2 covers 100 to 249, so track 2 itself
  // starts at 250.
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
  // 250 + 4,575 + 3 = 4,828, well inside the 6,100 sectors of both files. Bytes 3 to 5 count from
  // the start of track 2, and 0x01 in byte 0 marks an audio track.
  const uint32_t lba = 250 + 75 * 61 + 3;  // 1:01:03 into track 2
  ASSERT_TRUE(r.ReadSubChannelQ(lba, q, &flag));
  EXPECT_EQ(q[0], 0x01);
  EXPECT_EQ(q[1], 0x02);
  EXPECT_EQ(q[3], 0x01);
  EXPECT_EQ(q[4], 0x01);
  EXPECT_EQ(q[5], 0x03);
  const uint32_t abs = lba + 150;
  // The time on the disc includes the two seconds before LBA 0: 4,978 frames are 1:06:28, so the
  // minute byte is 0x01.
  EXPECT_EQ(q[6], abs / 75 / 60 / 10 * 16 + abs / 75 / 60 % 10);
}

TEST(IsoCInterface, NullHandleAndBufferSizes) {
  // A null handle is accepted throughout and gives harmless answers. Note that the track count is
  // then 1 and not 0.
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
  // iso_open returns null when the image does not open, and iso_disc offers no error text here.
  EXPECT_EQ(iso_open(path_str(dir, "missing.bin").c_str()), nullptr);
  iso_disc *h = iso_open(path_str(dir, "raw.bin").c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(iso_sector_count(h), 30u);
  EXPECT_EQ(iso_track_count(h), 1);
  std::memset(buf, 0xAA, sizeof buf);
  // A buffer one byte too short is refused before anything is written to it, which the 0xAA filler
  // shows.
  EXPECT_EQ(iso_read_raw_sector(h, 16, buf, 2351), 0);
  EXPECT_EQ(buf[0], 0xAA);  // nothing was read
  EXPECT_EQ(iso_read_raw_sector(h, 16, buf, 2352), 1);
  // Byte 0 of the sync pattern is 0x00 and byte 1 is 0xFF, so this tells a raw sector from the
  // filler.
  EXPECT_EQ(buf[1], 0xFF);
  EXPECT_EQ(iso_read_sector(h, 16, buf, 2048), 1);
  // Byte 0 of a volume descriptor is its type, and the identifier follows from byte 1.
  EXPECT_EQ(std::memcmp(buf + 1, "CD001", 5), 0);
  EXPECT_EQ(iso_read_sector(h, 30, buf, 2048), 0);
  iso_close(h);
}

// 4,096 bytes would make two whole sectors of a plain image. The file must be refused all the
// same, because a .chd needs a valid header and is not to be taken for a plain image.
TEST(ISOReader, GarbageChdDoesNotOpen) {
  TempDir dir;
  write_bytes(dir / "x.chd", Bytes(4096, 1));
  PS1::ISOReader r;
  EXPECT_FALSE(r.Open(path_str(dir, "x.chd")));
}

}  // namespace
