// The CHD container on hand-made and damaged files: every fault is a clear
// error, never a crash or a wrong sector.
#include "disc/image/chd/chd.h"
#include "disc/image/image.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

using namespace psx_test;
namespace fs = std::filesystem;

namespace {

// A CHT2 record goes on after FRAMES with the pregap fields, as cht2() writes them; a CHTR record
// ends there. The "short record" case below puts the CHTR text under the CHT2 tag.
constexpr uint32_t kCHT2 = chd_fourcc('C', 'H', 'T', '2');
constexpr uint32_t kCHTR = chd_fourcc('C', 'H', 'T', 'R');

// Frames whose sector part is a counter, for hand-made CHDs.
Bytes counted_frames(uint32_t count) {
  Bytes b(size_t(count) * 2448);
  // 251 does not divide 2448, so the counter is out of step from frame to frame: frame 1 starts
  // with 1 + 189 + 1 = 191, frame 0 with 1. No hunk comes out all zero, which write_raw_chd would
  // leave unwritten.
  for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i / 2448 + i % 251 + 1);
  return b;
}

// Opens and closes at once, for the status alone. The callers read chd_last_error() afterwards, so
// the message has to outlive the close.
chd_error open_status(const fs::path &p) {
  chd_file *f = nullptr;
  const chd_error err = chd_open(p.string().c_str(), &f);
  chd_close(f);
  return err;
}

TEST(ChdFile, HandMadeUncompressedImage) {
  TempDir dir;
  RawChdSpec spec;
  spec.data = counted_frames(40);
  // Frames 8 to 15 become zero, so write_raw_chd leaves the map entry of this hunk at 0. The loop
  // below then expects plain zeros from it.
  std::fill(spec.data.begin() + 8 * 2448, spec.data.begin() + 16 * 2448, 0);  // hunk 1 never written
  spec.meta = {{kCHTR, "TRACK:1 TYPE:MODE2_RAW SUBTYPE:NONE FRAMES:20"},
               {kCHTR, "TRACK:2 TYPE:AUDIO SUBTYPE:NONE FRAMES:17"}};
  write_raw_chd(dir / "a.chd", spec);

  PS1::ISOReader r;
  ASSERT_TRUE(r.Open((dir / "a.chd").string()));
  // The older records: no pregaps; track 2 starts on frame 20, a 4-frame group.
  EXPECT_EQ(r.TrackCount(), 2);
  EXPECT_EQ(r.TrackStartLBA(2), 20u);
  EXPECT_TRUE(r.TrackIsAudio(2));
  // 20 + 17 frames. The CHD stores 40, but the last three belong to no track, so LBA 37 below must
  // fail although there is data behind it.
  EXPECT_EQ(r.GetSectorCount(), 37u);
  uint8_t s[kRawSector];
  for (uint32_t lba = 0; lba < 37; ++lba) {
    ASSERT_TRUE(r.ReadRawSector(lba, s));
    const uint8_t *src = spec.data.data() + size_t(lba) * 2448;
    for (uint32_t k = 0; k < kRawSector; ++k) {
      const uint8_t want = lba < 20 ? src[k] : src[k ^ 1];  // audio comes back byte-swapped
      ASSERT_EQ(s[k], want) << lba << " " << k;
    }
  }
  EXPECT_FALSE(r.ReadRawSector(37, s));
}

// The container opens in each case; it is the reader that judges the track records. A refused
// image must leave a sector count of 0.
TEST(ChdFile, TrackMetadataIsCheckedAndLaidOut) {
  struct Case {
    const char *name;
    std::vector<std::pair<uint32_t, std::string>> meta;
    bool opens;
    uint32_t sectors;
  };
  // The counts show which records were used: the CHTR record behind a CHT2 one adds nothing to the
  // 8. A PGTYPE starting with V says the pregap is among the stored frames, so 40 stays 40;
  // without the V it is added, 150 + 40 = 190. 41 frames is one more than the data holds.
  const Case cases[] = {
      {"no track metadata", {}, false, 0},
      {"CHTR after CHT2", {{kCHT2, cht2(1, "MODE1_RAW", 8)}, {kCHTR, "TRACK:2 TYPE:AUDIO SUBTYPE:NONE FRAMES:8"}},
       true, 8},
      {"track numbers skip", {{kCHT2, cht2(2, "MODE1_RAW", 8)}}, false, 0},
      {"unknown type", {{kCHT2, cht2(1, "MODE3", 8)}}, false, 0},
      {"type is case-sensitive", {{kCHT2, cht2(1, "mode1_raw", 8)}}, false, 0},
      {"no frames", {{kCHT2, cht2(1, "MODE1_RAW", 0)}}, false, 0},
      {"short record", {{kCHT2, "TRACK:1 TYPE:MODE1_RAW SUBTYPE:NONE FRAMES:8"}}, false, 0},
      {"control bytes", {{kCHT2, cht2(1, "MODE1_RAW", 8) + "\x01"}}, false, 0},
      {"more frames than the CHD holds", {{kCHT2, cht2(1, "MODE1_RAW", 41)}}, false, 0},
      {"absurd unstored pregap", {{kCHT2, cht2(1, "MODE1_RAW", 8, 2000000000)}}, false, 0},
      {"stored pregap", {{kCHT2, cht2(1, "MODE1_RAW", 40, 150, "VMODE1_RAW")}}, true, 40},
      {"unstored pregap", {{kCHT2, cht2(1, "MODE1_RAW", 40, 150)}}, true, 190},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RawChdSpec spec;
    spec.data = counted_frames(40);
    spec.meta = c.meta;
    write_raw_chd(dir / "a.chd", spec);
    EXPECT_EQ(open_status(dir / "a.chd"), CHD_OK) << chd_last_error();  // the container is fine
    PS1::ISOReader r;
    ASSERT_EQ(r.Open((dir / "a.chd").string()), c.opens);
    EXPECT_EQ(r.GetSectorCount(), c.sectors);
  }
}

TEST(ChdFile, HunkSizeMustHoldWholeFrames) {
  TempDir dir;
  RawChdSpec spec;
  // 4096 is two whole units of 2048, so the hunk size agrees with the unit size and the error has
  // to come from the unit not being a 2,448-byte frame.
  spec.hunkbytes = 4096;
  spec.unitbytes = 2048;
  spec.data = counted_frames(8);
  spec.meta = {{kCHT2, cht2(1, "MODE1_RAW", 8)}};
  write_raw_chd(dir / "a.chd", spec);
  EXPECT_EQ(open_status(dir / "a.chd"), CHD_ERR_INVALID_FILE);
  EXPECT_STREQ(chd_last_error(), "not a CD CHD (unit size 2048)");
  PS1::ISOReader r;
  EXPECT_FALSE(r.Open((dir / "a.chd").string()));
  // The smallest change that makes it valid, opened with the same reader to show that a failed
  // Open does not spoil the next one.
  spec.hunkbytes = 2448 * 2;
  spec.unitbytes = 2448;
  write_raw_chd(dir / "a.chd", spec);
  EXPECT_TRUE(r.Open((dir / "a.chd").string()));
}

// A small chdman CHD and its source, shared by the damage tests. The last
// 200 sectors are noise, which only cdfl shrinks (a little).
struct ChdmanDisc {
  TempDir dir;
  Bytes source;
  fs::path chd;
  explicit ChdmanDisc(const char *codecs = "") {
    source = mode2_form1_sectors(400, 0, 7);
    // Byte 2100 lies in the parity area (2076 to 2351), so every third sector no longer matches
    // its ECC and has to come back with the wrong byte intact.
    for (uint32_t i = 0; i < 200; i += 3) source[i * kRawSector + 2100] ^= 0x55;  // some keep their ECC
    std::mt19937 rng(99);
    // The fixed seed gives the same noise in each run, so the layout of the CHD does not wander
    // between runs.
    for (size_t i = 200 * kRawSector; i < source.size(); ++i) source[i] = uint8_t(rng());
    write_bytes(dir / "d.bin", source);
    write_file(dir / "d.cue", "FILE \"d.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
    chd = dir / "d.chd";
    // An ASSERT cannot be used in a constructor. If chdman fails the test is marked failed but
    // runs on without a usable CHD.
    EXPECT_TRUE(make_chd(dir / "d.cue", chd, codecs));
  }
};

TEST(ChdFile, BadFilesGiveClearErrors) {
  ChdmanDisc disc;
  const std::string good = read_file(disc.chd);
  const uint64_t size = good.size();
  // Header byte 40 holds the offset of the hunk map, big-endian. chdman places the map itself, so
  // the cases that damage it need its real position.
  const uint64_t mapoffset = read_be(disc.chd, 40, 8);
  struct Case {
    const char *name;
    size_t keep;  // bytes kept (truncation), 0 = all
    uint64_t at;
    uint64_t value;
    // The width of the patch at `at`, big-endian; 0 leaves the bytes alone, for the truncation
    // cases.
    int bytes;
    chd_error want;
    // Has to appear both in chd_last_error() and in the reader's message.
    const char *says;
  };
  // Each case damages one thing in a good file, so the error can only come from that. "metadata
  // loops" points the next field of the record at 124 back to 124. "map CRC" flips a bit of the
  // stored value, which is sure to differ from the right one.
  const Case cases[] = {
      {"empty file", 1, 0, 0, 0, CHD_ERR_INVALID_FILE, "too short"},
      {"truncated header", 100, 0, 0, 0, CHD_ERR_INVALID_FILE, "too short"},
      {"truncated map", size_t(size - 1), 0, 0, 0, CHD_ERR_INVALID_FILE, "past the end"},
      {"truncated data", size_t(mapoffset), 0, 0, 0, CHD_ERR_INVALID_FILE, "past the end"},
      {"wrong magic", 0, 0, 0x4D436F6D70724844ull ^ 1, 8, CHD_ERR_INVALID_FILE, "wrong magic"},
      {"old version", 0, 12, 4, 4, CHD_ERR_UNSUPPORTED_VERSION, "unsupported CHD version 4"},
      {"bad header length", 0, 8, 120, 4, CHD_ERR_INVALID_FILE, "header length"},
      {"zero hunk size", 0, 56, 0, 4, CHD_ERR_INVALID_FILE, "hunk size"},
      {"absurd hunk size", 0, 56, 0x80000000u, 4, CHD_ERR_INVALID_FILE, "hunk size"},
      {"hunk size not whole units", 0, 56, 19584 + 1, 4, CHD_ERR_INVALID_FILE, "multiple"},
      {"zero unit size", 0, 60, 0, 4, CHD_ERR_INVALID_FILE, "not a CD"},
      {"absurd data size", 0, 32, 1ull << 50, 8, CHD_ERR_INVALID_FILE, "data size"},
      {"map past the file", 0, 40, size + 100, 8, CHD_ERR_INVALID_FILE, "past the end"},
      {"no map", 0, 40, 0, 8, CHD_ERR_INVALID_FILE, "no map"},
      {"unsupported codec", 0, 16, chd_fourcc('z', 'l', 'i', 'b'), 4, CHD_ERR_UNSUPPORTED_CODEC, "zlib"},
      {"codec after an empty slot", 0, 20, 0, 4, CHD_ERR_UNSUPPORTED_CODEC, "codec"},
      {"parent", 0, 110, 1, 1, CHD_ERR_REQUIRES_PARENT, "parent"},
      {"metadata past the file", 0, 48, size - 4, 8, CHD_ERR_INVALID_DATA, "metadata"},
      {"metadata loops", 0, 124 + 8, 124, 8, CHD_ERR_INVALID_DATA, "loops"},
      {"absurd map size", 0, mapoffset, 0xFFFFFFF0u, 4, CHD_ERR_INVALID_FILE, "past the end"},
      {"map CRC", 0, mapoffset + 10, read_be(disc.chd, mapoffset + 10, 2) ^ 1, 2, CHD_ERR_INVALID_DATA, "CRC"},
      {"wide map fields", 0, mapoffset + 12, 25, 1, CHD_ERR_INVALID_DATA, "widths"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path p = dir / "bad.chd";
    // A keep of 0 already means the whole file, so 1 stands for the empty file.
    write_file(p, c.keep ? good.substr(0, c.keep == 1 ? 0 : c.keep) : good);
    if (c.bytes) patch_be(p, c.at, c.value, c.bytes);
    EXPECT_EQ(open_status(p), c.want) << chd_last_error();
    EXPECT_NE(std::string(chd_last_error()).find(c.says), std::string::npos) << chd_last_error();
    // The player's message carries the same reason.
    PS1::ISOReader r;
    EXPECT_FALSE(r.Open(p.string()));
    // rfind with position 0 matches only at the start of the text, so this tests the prefix.
    EXPECT_EQ(r.OpenError().rfind("The CHD image \"bad.chd\" cannot be used: ", 0), 0u) << r.OpenError();
    EXPECT_NE(r.OpenError().find(c.says), std::string::npos) << r.OpenError();
  }
  EXPECT_EQ(open_status(disc.dir / "missing.chd"), CHD_ERR_FILE_NOT_FOUND);
  EXPECT_EQ(chd_open(nullptr, nullptr), CHD_ERR_INVALID_PARAMETER);
  EXPECT_EQ(chd_read(nullptr, 0, nullptr), CHD_ERR_INVALID_PARAMETER);
  EXPECT_EQ(chd_get_header(nullptr), nullptr);
}

// What is no file is named and never read: a pipe would hold the open, a
// device of zeros would be read as a file.
TEST(ChdFile, WhatIsNoFileIsNamed) {
  for (const NotAFile &n : kNotAFile) {
    SCOPED_TRACE(n.what);
    TempDir dir;
    const fs::path p = dir / "odd.chd";
    make_not_a_file(p, n, "/dev/zero");
    // Starts as success, so a call that never got to open the file cannot pass for the expected
    // error.
    chd_error err = CHD_OK;
    std::string says;  // the last error is the opening thread's own
    EXPECT_TRUE(returns_within(5, [&] { err = open_status(p), says = chd_last_error(); }, {p}));
    EXPECT_EQ(err, CHD_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(says, p.string() + " is " + n.kind_text);
  }
}

// A damaged hunk fails its read and is not kept: the hunk read before it
// decodes again correctly, and the damaged one keeps failing. Without cdfl
// the noise is stored uncompressed, so the failed read fills the hunk buffer.
TEST(ChdFile, CorruptHunkIsForgotten) {
  ChdmanDisc disc("cdzl");
  const uint64_t mapoffset = read_be(disc.chd, 40, 8);
  const fs::path p = disc.dir / "bad.chd";
  std::string bytes = read_file(disc.chd);
  // 19584 is one hunk, 8 frames of 2,448 bytes. The noise hunks are stored whole at the end of the
  // data, so three hunk sizes back from the map lands inside one of them.
  bytes[size_t(mapoffset - 3 * 19584)] ^= 0x10;
  write_file(p, bytes);

  PS1::ISOReader r;
  ASSERT_TRUE(r.Open(p.string()));
  uint8_t s[kRawSector];
  int64_t bad = -1;
  // Reading upwards, the first failure is the first frame of the damaged hunk, which is why
  // stepping back 8 below gives the first frame of the hunk before it.
  for (uint32_t lba = 0; lba < 400 && bad < 0; ++lba)
    if (!r.ReadRawSector(lba, s)) bad = lba;
  // Noise starts at LBA 200. From 208 on, the hunk before the damaged one is noise too, so both
  // are stored uncompressed.
  ASSERT_GE(bad, 208) << "the damage should hit a stored hunk of noise";
  const uint32_t before = uint32_t(bad) - 8;  // in the previous hunk
  // Going back and forth makes each read change hunks. If the failed data stayed in the buffer
  // under the good hunk's number, the comparison would see it; if it were kept as the damaged
  // hunk, the second read of that would succeed.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(r.ReadRawSector(before, s));
    EXPECT_EQ(std::memcmp(s, disc.source.data() + size_t(before) * kRawSector, kRawSector), 0);
    EXPECT_FALSE(r.ReadRawSector(uint32_t(bad), s));
  }
  // User data must fail as well, and must not disturb the good hunk either.
  EXPECT_FALSE(r.ReadSector(uint32_t(bad), s));
  ASSERT_TRUE(r.ReadRawSector(before, s));
  EXPECT_EQ(std::memcmp(s, disc.source.data() + size_t(before) * kRawSector, kRawSector), 0);
}

// Random damage anywhere in the file: open and read everything, no crash.
TEST(ChdFile, RandomDamageNeverCrashes) {
  ChdmanDisc disc;
  const std::string good = read_file(disc.chd);
  // A fixed seed, so a round that crashes can be run again with the same damage.
  std::mt19937 rng(1234);
  TempDir dir;
  const fs::path p = dir / "x.chd";
  int opened = 0;
  for (int round = 0; round < 150; ++round) {
    std::string bytes = good;
    const int flips = 1 + int(rng() % 4);
    for (int k = 0; k < flips; ++k) bytes[rng() % bytes.size()] ^= char(1u << (rng() % 8));
    // Every tenth round also cuts the file at a random length, possibly down to nothing.
    if (round % 10 == 9) bytes.resize(rng() % bytes.size());
    write_file(p, bytes);
    PS1::ISOReader r;
    // Refusing the file is a fine outcome, and so is a failed read below; only a crash or a hang
    // counts.
    if (!r.Open(p.string())) continue;
    ++opened;
    uint8_t s[kRawSector];
    for (uint32_t lba = 0; lba < r.GetSectorCount(); ++lba) r.ReadRawSector(lba, s);
  }
  // If no damaged file opened, the reads would never have been tried.
  EXPECT_GT(opened, 0);
}

}  // namespace
