// CHD images made by chdman from the disc builder's images read back
// exactly as their source.
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_ecc.h"
#include "disc/image/image.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace psx_test;

namespace {

constexpr uint32_t kT1 = 300, kT2Pregap = 150, kT2 = 217, kT3 = 121;

// Mode 1 (valid ECC, one damaged sector, zero sectors), audio with a stored
// INDEX 00 pregap, Mode 2 Form 1 (valid ECC): three files, one cue.
void write_three_track_disc(const TempDir &dir) {
  Bytes t1 = mode1_sectors(kT1, 0, 1);
  t1[5 * kRawSector + 100] ^= 0x40;  // ECC no longer matches: stored as is
  std::fill(t1.begin() + 10 * kRawSector, t1.begin() + 18 * kRawSector, 0);
  write_bytes(dir / "t1.bin", t1);
  write_bytes(dir / "t2.bin", audio_sectors(kT2Pregap + kT2, 77));
  write_bytes(dir / "t3.bin", mode2_form1_sectors(kT3, kT1 + kT2Pregap + kT2, 3));
  write_file(dir / "disc.cue", cue_sheet_text({{"t1.bin", "BINARY", {{1, "MODE1/2352", -1, 0}}},
                                               {"t2.bin", "BINARY", {{2, "AUDIO", 0, kT2Pregap}}},
                                               {"t3.bin", "BINARY", {{3, "MODE2/2352", -1, 0}}}}));
}

struct CodecCase {
  const char *codecs;  // "" = chdman's default set
  uint32_t hunk_frames;
  const char *name;
};

class ChdRoundTrip : public ::testing::TestWithParam<CodecCase> {};

// The same disc as cue/BIN and as CHD: same track table, same raw sectors.
TEST_P(ChdRoundTrip, EverySectorEqualsTheSource) {
  const CodecCase &c = GetParam();
  TempDir dir;
  write_three_track_disc(dir);
  std::string log;
  const bool made = make_chd(dir / "disc.cue", dir / "disc.chd", c.codecs, c.hunk_frames, &log);
  if (!made && std::string(c.codecs) == "cdzs" && log.find("Invalid compressor") != std::string::npos)
    GTEST_SKIP() << "this chdman cannot write cdzs";
  ASSERT_TRUE(made) << log;

  PS1::ISOReader bin, chd;
  ASSERT_TRUE(bin.Open((dir / "disc.cue").string()));
  ASSERT_TRUE(chd.Open((dir / "disc.chd").string()));
  ASSERT_EQ(chd.GetSectorCount(), bin.GetSectorCount());
  ASSERT_EQ(chd.TrackCount(), 3);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(chd.TrackStartLBA(t), bin.TrackStartLBA(t)) << t;
    EXPECT_EQ(chd.TrackPregapLBA(t), bin.TrackPregapLBA(t)) << t;
    EXPECT_EQ(chd.TrackIsAudio(t), bin.TrackIsAudio(t)) << t;
  }
  EXPECT_EQ(chd.TrackStartLBA(2), kT1 + kT2Pregap);
  EXPECT_EQ(chd.GetBinPath(), (dir / "disc.chd").string());

  uint8_t a[kRawSector], b[kRawSector], user[kCookedSector], bin_user[kCookedSector];
  const uint32_t mode2_start = kT1 + kT2Pregap + kT2;
  for (uint32_t lba = 0; lba < bin.GetSectorCount(); ++lba) {
    ASSERT_TRUE(bin.ReadRawSector(lba, a));
    ASSERT_TRUE(chd.ReadRawSector(lba, b)) << lba;
    ASSERT_EQ(std::memcmp(a, b, kRawSector), 0) << "LBA " << lba;
    // User data: Mode 1 after the header, Mode 2 after the subheader.
    ASSERT_TRUE(chd.ReadSector(lba, user));
    ASSERT_TRUE(bin.ReadSector(lba, bin_user));
    ASSERT_EQ(std::memcmp(user, bin_user, kCookedSector), 0) << "cooked LBA " << lba;
    if (lba < kT1) {
      ASSERT_EQ(std::memcmp(user, a + 16, kCookedSector), 0) << lba;
    } else if (lba >= mode2_start) {
      ASSERT_EQ(std::memcmp(user, a + 24, kCookedSector), 0) << lba;
    }
  }
  EXPECT_FALSE(chd.ReadRawSector(bin.GetSectorCount(), b));
  EXPECT_FALSE(chd.ReadSector(0xFFFFFFFFu, user));
}

INSTANTIATE_TEST_SUITE_P(Codecs, ChdRoundTrip,
                         ::testing::Values(CodecCase{"none", 0, "none"}, CodecCase{"cdzl", 0, "cdzl"},
                                           CodecCase{"cdlz", 0, "cdlz"}, CodecCase{"cdfl", 0, "cdfl"},
                                           CodecCase{"cdzs", 0, "cdzs"}, CodecCase{"", 0, "default"},
                                           CodecCase{"cdzl", 2, "cdzl_2_frame_hunks"},
                                           CodecCase{"cdlz,cdzl,cdfl", 27, "default_27_frame_hunks"},
                                           CodecCase{"cdfl", 27, "cdfl_27_frame_hunks"}),
                         [](const ::testing::TestParamInfo<CodecCase> &i) { return std::string(i.param.name); });

// Cooked reads of audio sectors go by the track, not by what the samples
// hold where a data sector's mode byte would be: a sample byte 15 of 0x01
// is no Mode 1 header. The BIN and the CHD of a disc read alike.
TEST(ChdImage, CookedReadsOfAudioSectorsGoByTheTrack) {
  TempDir dir;
  Bytes data = mode2_form1_sectors(300, 0, 6);
  Bytes audio = audio_sectors(200, 9);
  for (uint32_t s : {5u, 41u, 199u}) audio[size_t(s) * kRawSector + 15] = 0x01;
  Bytes image = data;
  image.insert(image.end(), audio.begin(), audio.end());
  write_bytes(dir / "a.bin", image);
  write_file(dir / "a.cue", "FILE \"a.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"
                            "  TRACK 02 AUDIO\n    INDEX 01 " + msf_text(300) + "\n");
  ASSERT_TRUE(make_chd(dir / "a.cue", dir / "a.chd", ""));
  PS1::ISOReader bin, chd;
  ASSERT_TRUE(bin.Open((dir / "a.cue").string())) << bin.OpenError();
  ASSERT_TRUE(chd.Open((dir / "a.chd").string()));
  ASSERT_EQ(bin.GetSectorCount(), 500u);
  uint8_t x[kCookedSector], y[kCookedSector];
  for (uint32_t lba = 0; lba < 500; ++lba) {
    ASSERT_TRUE(bin.ReadSector(lba, x));
    ASSERT_TRUE(chd.ReadSector(lba, y));
    ASSERT_EQ(std::memcmp(x, y, kCookedSector), 0) << "LBA " << lba;
    ASSERT_EQ(std::memcmp(x, image.data() + size_t(lba) * kRawSector + 24, kCookedSector), 0) << "LBA " << lba;
  }
}

// Intact Mode 1 sectors lose sync and ECC in the CHD and get them back on
// reading: the CHD is far smaller than one of the same sectors with broken ECC.
TEST(ChdImage, IntactSectorsAreStoredWithoutTheirEcc) {
  TempDir dir;
  Bytes good = mode1_sectors(400, 0, 9), bad = good;
  for (uint32_t i = 0; i < 400; ++i) bad[i * kRawSector + 2300] ^= 0xFF;
  const std::string cue = "FILE \"s.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
  uintmax_t sizes[2];
  for (int k = 0; k < 2; ++k) {
    const TempDir sub;
    write_bytes(sub / "s.bin", k ? bad : good);
    write_file(sub / "s.cue", cue);
    ASSERT_TRUE(make_chd(sub / "s.cue", sub / "s.chd", "cdzl"));
    sizes[k] = std::filesystem::file_size(sub / "s.chd");
    PS1::ISOReader r;
    ASSERT_TRUE(r.Open((sub / "s.chd").string()));
    const Bytes &src = k ? bad : good;
    uint8_t s[kRawSector];
    for (uint32_t lba = 0; lba < 400; ++lba) {
      ASSERT_TRUE(r.ReadRawSector(lba, s));
      ASSERT_EQ(std::memcmp(s, src.data() + lba * kRawSector, kRawSector), 0) << k << " " << lba;
    }
  }
  EXPECT_LT(sizes[0] * 2, sizes[1]);
}

// A cdrdao TOC with raw subcode: every frame, subcode included, comes back.
TEST(ChdImage, SubcodeFramesEqualTheSource) {
  TempDir dir;
  constexpr uint32_t kFrames = 400;
  const Bytes sectors = mode1_sectors(kFrames, 0, 5);
  Bytes frames;
  for (uint32_t f = 0; f < kFrames; ++f) {
    frames.insert(frames.end(), sectors.begin() + f * kRawSector, sectors.begin() + (f + 1) * kRawSector);
    for (uint32_t k = 0; k < 96; ++k) frames.push_back(uint8_t((f * 3 + k) & 0x3F));
  }
  write_bytes(dir / "s.bin", frames);
  write_file(dir / "s.toc",
             "CD_ROM\n\nTRACK MODE1_RAW RW_RAW\nNO COPY\nDATAFILE \"s.bin\" " + msf_text(kFrames) + "\n");
  for (const char *codecs : {"cdlz", "cdfl", "none"}) {
    SCOPED_TRACE(codecs);
    std::string log;
    ASSERT_TRUE(make_chd(dir / "s.toc", dir / "s.chd", codecs, 0, &log)) << log;
    chd_file *f = nullptr;
    ASSERT_EQ(chd_open((dir / "s.chd").string().c_str(), &f), CHD_OK) << chd_last_error();
    const chd_header *h = chd_get_header(f);
    Bytes hunk(h->hunkbytes);
    const uint32_t per = h->hunkbytes / 2448;
    for (uint32_t frame = 0; frame < kFrames; ++frame) {
      if (frame % per == 0) {
        ASSERT_EQ(chd_read(f, frame / per, hunk.data()), CHD_OK) << chd_last_error();
      }
      ASSERT_EQ(std::memcmp(hunk.data() + (frame % per) * 2448, frames.data() + frame * 2448, 2448), 0) << frame;
    }
    chd_close(f);
  }
}

// A CHD of a cooked 2,048-byte image: the user data sits at offset 0 of each
// frame; raw reads get a rebuilt Mode 1 sector around it.
TEST(ChdImage, CookedMode1TrackFromAnIso) {
  TempDir dir;
  DiscBuilder disc("COOKED");
  disc.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(300);
  const Bytes iso = disc.cooked();
  write_bytes(dir / "d.iso", iso);
  ASSERT_TRUE(make_chd(dir / "d.iso", dir / "d.chd", "cdlz"));
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open((dir / "d.chd").string()));
  EXPECT_EQ(r.GetVolumeID(), "COOKED");
  ASSERT_EQ(r.GetSectorCount(), 300u);
  uint8_t user[kCookedSector], raw[kRawSector];
  for (uint32_t lba = 0; lba < 300; ++lba) {
    ASSERT_TRUE(r.ReadSector(lba, user));
    ASSERT_EQ(std::memcmp(user, iso.data() + lba * kCookedSector, kCookedSector), 0) << lba;
  }
  ASSERT_TRUE(r.ReadRawSector(16, raw));
  EXPECT_EQ(std::memcmp(raw, g_chd_cd_sync, 12), 0);
  EXPECT_EQ(raw[12], 0x00);
  EXPECT_EQ(raw[13], 0x02);
  EXPECT_EQ(raw[14], 0x16);
  EXPECT_EQ(raw[15], 1);
  EXPECT_EQ(std::memcmp(raw + 16, iso.data() + 16 * kCookedSector, kCookedSector), 0);
  const uint32_t edc = chd_edc(raw, 2064);
  EXPECT_EQ(raw[2064] | raw[2065] << 8 | raw[2066] << 16 | uint32_t(raw[2067]) << 24, edc);
  EXPECT_TRUE(chd_ecc_verify(raw));
  uint8_t q[12];
  bool flag = false;
  ASSERT_TRUE(r.ReadSubChannelQ(0, q, &flag));
  EXPECT_EQ(q[0], 0x41);
}

// A run codes hundreds of equal hunks in a few bits: a disc of thousands of
// identical sectors has a map of far less than one bit per hunk, and opens.
TEST(ChdImage, LongRunsOfEqualHunksOpen) {
  TempDir dir;
  constexpr uint32_t kSectors = 10049;  // 1,257 hunks of 8 frames
  Bytes image = audio_sectors(20, 3);
  image.resize(size_t(kSectors) * kRawSector, 0x5A);
  write_bytes(dir / "a.bin", image);
  write_file(dir / "a.cue", "FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
  ASSERT_TRUE(make_chd(dir / "a.cue", dir / "a.chd", ""));
  const uint64_t mapbytes = read_be(dir / "a.chd", read_be(dir / "a.chd", 40, 8), 4);
  ASSERT_LT(mapbytes * 8, 1257u) << "the fixture must code runs";

  PS1::ISOReader r;
  ASSERT_TRUE(r.Open((dir / "a.chd").string())) << chd_last_error();
  ASSERT_EQ(r.GetSectorCount(), kSectors);
  uint8_t s[kRawSector];
  for (uint32_t lba = 0; lba < kSectors; ++lba) {
    ASSERT_TRUE(r.ReadRawSector(lba, s)) << lba;
    ASSERT_EQ(std::memcmp(s, image.data() + size_t(lba) * kRawSector, kRawSector), 0) << lba;
  }
}

// An unstored pregap (a PREGAP command) reads as zeros and moves later
// tracks; a stored one (INDEX 00) keeps the frames contiguous.
TEST(ChdImage, PregapsStoredAndNot) {
  TempDir dir;
  Bytes image = mode2_form1_sectors(300, 0, 4);
  const Bytes audio = audio_sectors(550, 1000);
  image.insert(image.end(), audio.begin(), audio.end());
  write_bytes(dir / "a.bin", image);
  write_file(dir / "a.cue", "FILE \"a.bin\" BINARY\n"
                            "  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"
                            "  TRACK 02 AUDIO\n    PREGAP 00:02:00\n    INDEX 01 " + msf_text(300) + "\n"
                            "  TRACK 03 AUDIO\n    INDEX 00 " + msf_text(500) + "\n    INDEX 01 " + msf_text(650) + "\n");
  ASSERT_TRUE(make_chd(dir / "a.cue", dir / "a.chd", ""));

  chd_file *f = nullptr;
  ASSERT_EQ(chd_open((dir / "a.chd").string().c_str(), &f), CHD_OK) << chd_last_error();
  char text[256] = {};
  uint32_t len = 0;
  ASSERT_EQ(chd_get_metadata(f, chd_fourcc('C', 'H', 'T', '2'), 1, text, sizeof text - 1, &len), CHD_OK);
  EXPECT_NE(std::string(text).find("FRAMES:200 PREGAP:150 PGTYPE:MODE1"), std::string::npos) << text;
  ASSERT_EQ(chd_get_metadata(f, chd_fourcc('C', 'H', 'T', '2'), 2, text, sizeof text - 1, &len), CHD_OK);
  EXPECT_NE(std::string(text).find("FRAMES:350 PREGAP:150 PGTYPE:VAUDIO"), std::string::npos) << text;
  EXPECT_EQ(len, std::strlen(text) + 1);
  EXPECT_EQ(chd_get_metadata(f, chd_fourcc('C', 'H', 'T', '2'), 3, text, sizeof text, &len), 19);
  EXPECT_EQ(chd_get_metadata(f, chd_fourcc('C', 'H', 'T', 'R'), 0, text, sizeof text, &len),
            CHD_ERR_METADATA_NOT_FOUND);
  chd_close(f);

  PS1::ISOReader r;
  ASSERT_TRUE(r.Open((dir / "a.chd").string()));
  EXPECT_EQ(r.GetSectorCount(), 1000u);
  EXPECT_EQ(r.TrackPregapLBA(2), 300u);
  EXPECT_EQ(r.TrackStartLBA(2), 450u);
  EXPECT_EQ(r.TrackPregapLBA(3), 650u);
  EXPECT_EQ(r.TrackStartLBA(3), 800u);
  uint8_t s[kRawSector];
  const uint8_t zero[kRawSector] = {};
  for (uint32_t lba = 300; lba < 450; ++lba) {
    ASSERT_TRUE(r.ReadRawSector(lba, s));
    ASSERT_EQ(std::memcmp(s, zero, kRawSector), 0) << lba;
  }
  // LBA 450 on is the file's frame 300 on: 200 audio frames of track 2,
  // then track 3 with its pregap.
  for (uint32_t lba = 450; lba < 1000; ++lba) {
    ASSERT_TRUE(r.ReadRawSector(lba, s));
    ASSERT_EQ(std::memcmp(s, image.data() + size_t(lba - 150) * kRawSector, kRawSector), 0) << lba;
  }

  // The sheet itself lays the disc out the same way: the PREGAP is silence
  // the file does not hold.
  PS1::ISOReader cue;
  ASSERT_TRUE(cue.Open((dir / "a.cue").string())) << cue.OpenError();
  ASSERT_EQ(cue.GetSectorCount(), r.GetSectorCount());
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(cue.TrackStartLBA(t), r.TrackStartLBA(t)) << t;
    EXPECT_EQ(cue.TrackPregapLBA(t), r.TrackPregapLBA(t)) << t;
  }
  uint8_t c[kRawSector], user[kCookedSector];
  for (uint32_t lba = 0; lba < 1000; ++lba) {
    ASSERT_TRUE(cue.ReadRawSector(lba, c));
    ASSERT_TRUE(r.ReadRawSector(lba, s));
    ASSERT_EQ(std::memcmp(c, s, kRawSector), 0) << lba;
  }
  ASSERT_TRUE(cue.ReadSector(400, user));
  EXPECT_EQ(std::count(user, user + kCookedSector, 0), long(kCookedSector));
}

// A PREGAP on the first track is the two seconds before LBA 0 that disc
// time already counts: the data stays where the drive looks for it.
TEST(ChdImage, PregapOfTheFirstTrackMovesNothing) {
  TempDir dir;
  DiscBuilder disc("FIRST");
  disc.min_sectors(40);
  write_bytes(dir / "a.bin", disc.raw());
  write_file(dir / "a.cue", "FILE \"a.bin\" BINARY\n  TRACK 01 MODE2/2352\n    PREGAP 00:02:00\n"
                            "    INDEX 01 00:00:00\n");
  PS1::ISOReader r;
  ASSERT_TRUE(r.Open((dir / "a.cue").string()));
  EXPECT_EQ(r.GetSectorCount(), 40u);
  EXPECT_EQ(r.TrackStartLBA(1), 0u);
  EXPECT_EQ(r.GetVolumeID(), "FIRST");
}

}  // namespace
