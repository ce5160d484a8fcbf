/*
 * Tests how resolve_disc_path turns a picked path into the file to mount. Tests with files build a
 * small folder in a TempDir, resolve one path in it and check the result: mount_path is what gets
 * opened, data_path the file with the data track, and three flags tell how the choice came about.
 * A picked track file can be swapped for the sheet that owns it, and a picked sheet that is
 * unusable can give way to an image beside it. The message is compared word for word, so changed
 * wording breaks these tests.
 */
#include "disc/image/image.h"
#include "disc/image/disc_path.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace psx_test;
using VantrelixV4::resolve_disc_path;

namespace {

// The last two numbers of a track are the sectors of INDEX 00 and INDEX 01 within its file, and -1
// leaves INDEX 00 out. Tracks 2 and 3 therefore start with a pregap of 150 sectors, two seconds at
// 75 a second.
const std::string kThreeTracks = cue_sheet_text({{"Game (Track 1).bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                                 {"Game (Track 2).bin", "BINARY", {{2, "AUDIO", 0, 150}}},
                                                 {"Game (Track 3).bin", "BINARY", {{3, "AUDIO", 0, 150}}}});

// One sector per file is enough although INDEX 01 of tracks 2 and 3 lies at sector 150: the
// resolver accepts the sheet when its files exist, and the tests using these files do not open the
// result.
void write_tracks(const TempDir &dir) {
  for (const char *n : {"Game (Track 1).bin", "Game (Track 2).bin", "Game (Track 3).bin"})
    write_bytes(dir / n, Bytes(kRawSector, 0));
}

TEST(DiscPath, TrackFileBesideItsCueMountsTheCue) {
  TempDir dir;
  write_tracks(dir);
  write_file(dir / "Game.cue", kThreeTracks);
  const auto r = resolve_disc_path(dir / "Game (Track 1).bin");
  // The mount moves to the sheet while data_path stays on the track file, so the two differ here.
  EXPECT_EQ(r.mount_path, dir / "Game.cue");
  EXPECT_EQ(r.data_path, dir / "Game (Track 1).bin");
  EXPECT_TRUE(r.via_cue);
  EXPECT_TRUE(r.substituted_cue);
  EXPECT_FALSE(r.cue_fallback);
  EXPECT_EQ(r.message,
            "Mounting \"Game.cue\" instead of \"Game (Track 1).bin\" so the disc's 3 tracks (including CD audio) "
            "are available.");
}

TEST(DiscPath, OneTrackCueIsMountedSilently) {
  TempDir dir;
  write_bytes(dir / "one.bin", Bytes(kRawSector, 0));
  // The sheet shares no stem with the image. It is found through its FILE line, not its name.
  write_file(dir / "other name.cue", cue_sheet_text({{"one.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}}}));
  const auto r = resolve_disc_path(dir / "one.bin");
  EXPECT_EQ(r.mount_path, dir / "other name.cue");
  EXPECT_TRUE(r.substituted_cue);
  // With a single track the swap is not announced, though substituted_cue still records it.
  EXPECT_EQ(r.message, "");
}

// Each sheet fails one condition: other.cue is complete but names x.bin, and game.cue names the
// picked file but also gone.bin, which does not exist. The pick is kept as it is.
TEST(DiscPath, ForeignOrIncompleteCuesAreNotOwners) {
  TempDir dir;
  write_bytes(dir / "game.bin", Bytes(kRawSector, 0));
  write_bytes(dir / "x.bin", Bytes(kRawSector, 0));
  write_file(dir / "other.cue", cue_sheet_text({{"x.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}}}));
  write_file(dir / "game.cue", cue_sheet_text({{"game.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                               {"gone.bin", "BINARY", {{2, "AUDIO", -1, 0}}}}));
  const auto r = resolve_disc_path(dir / "game.bin");
  EXPECT_EQ(r.mount_path, dir / "game.bin");
  EXPECT_FALSE(r.via_cue || r.substituted_cue || r.cue_fallback);
  EXPECT_EQ(r.message, "");
}

TEST(DiscPath, UnusableCueFallsBackToATrackFile) {
  TempDir dir;
  write_bytes(dir / "t1.bin", Bytes(kRawSector, 0));
  write_file(dir / "game.cue", cue_sheet_text({{"t1.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                               {"t2.bin", "BINARY", {{2, "AUDIO", -1, 0}}}}));
  // The same kind of incomplete sheet as above, but now the sheet itself is picked. It cannot be
  // mounted, so the track file that does exist, t1.bin, takes its place and the message says what
  // is lost.
  const auto r = resolve_disc_path(dir / "game.cue");
  EXPECT_EQ(r.mount_path, dir / "t1.bin");
  EXPECT_EQ(r.data_path, dir / "t1.bin");
  EXPECT_TRUE(r.cue_fallback);
  EXPECT_FALSE(r.via_cue);
  EXPECT_EQ(r.message,
            "The cue sheet \"game.cue\" does not resolve to a usable BINARY payload; falling back to \"t1.bin\". CD "
            "audio tracks described by the cue will not be available.");
}

TEST(DiscPath, SameStemImageIsTheLastFallback) {
  TempDir dir;
  // The sheet names only a WAVE file, so no track file can step in. The image is then matched by
  // its stem, and its upper-case extension must not hide it.
  write_bytes(dir / "game.IMG", Bytes(kRawSector, 0));
  write_file(dir / "game.cue", "FILE \"a.wav\" WAVE\n");
  const auto r = resolve_disc_path(dir / "game.cue");
  EXPECT_EQ(r.mount_path, dir / "game.IMG");
  EXPECT_TRUE(r.cue_fallback);
}

TEST(DiscPath, CueWithoutFallbackExplainsWhy) {
  TempDir dir;
  write_file(dir / "wave.cue", "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
  // The WAVE file is present, so the message has to blame its type and not a missing file.
  write_bytes(dir / "a.wav", Bytes(100, 0));
  write_file(dir / "gone.cue", "FILE \"a.bin\" BINARY\nFILE \"b.bin\" BINARY\n");
  write_file(dir / "empty.cue", "REM nothing here\n");
  // A sheet wrong in itself does not fall back to the track file beside it.
  write_bytes(dir / "backwards.bin", Bytes(kRawSector * 10, 0));
  // Track 1 starts at sector 5 and track 2 at sector 2. Both lie within the ten sectors written,
  // so the order is the only thing wrong with the sheet.
  write_file(dir / "backwards.cue", "FILE \"backwards.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:05\n"
                                    "  TRACK 02 AUDIO\n    INDEX 01 00:00:02\n");
  // No file is written for unread.cue, which gives the case of a sheet that cannot be read.
  const struct {
    const char *cue;
    const char *message;
  } cases[] = {
      {"wave.cue",
       "The cue sheet \"wave.cue\" references a non-BINARY track payload (WAVE/MP3), which has no fixed sector "
       "geometry and cannot be mounted."},
      {"gone.cue", "The cue sheet \"gone.cue\" references files that are not next to it: \"a.bin\", \"b.bin\"."},
      {"empty.cue", "The file \"empty.cue\" is not a cue sheet: it names no FILE."},
      {"unread.cue", "The cue sheet \"unread.cue\" could not be read."},
      {"backwards.cue", "The cue sheet \"backwards.cue\" puts track 2 at or before the start of track 1 in the "
                        "same file (positions in a file must increase)."},
  };
  for (const auto &c : cases) {
    const auto r = resolve_disc_path(dir / c.cue);
    // When nothing can replace the sheet, mount_path still names it and no flag is set, so the
    // message alone tells that the pick is unusable.
    EXPECT_EQ(r.mount_path, dir / c.cue) << c.cue;
    EXPECT_FALSE(r.via_cue || r.cue_fallback) << c.cue;
    EXPECT_EQ(r.message, c.message);
  }
}

// A pipe, a folder or a device named by a sheet, or picked as one, is
// named for what it is: it is there, only it is no file.
TEST(DiscPath, WhatIsNoFileIsNamedForWhatItIs) {
  for (const NotAFile &n : kNotAFile) {
    SCOPED_TRACE(n.what);
    TempDir dir;
    // Each kind is tried in two places: as the track file a regular sheet names, and as the picked
    // sheet itself.
    make_not_a_file(dir / "track.bin", n);
    write_file(dir / "game.cue", "FILE \"track.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
    make_not_a_file(dir / "sheet.cue", n);
    const struct {
      const char *cue;
      std::string message;
    } cases[] = {
        {"game.cue", std::string("The cue sheet \"game.cue\" names a track file that cannot be used: \"track.bin\" is ") +
                         n.kind_text + "."},
        {"sheet.cue", std::string("The cue sheet \"sheet.cue\" is ") + n.kind_text + "."},
    };
    for (const auto &c : cases) {
      VantrelixV4::DiscPathResolution r;
      // Opening a pipe for reading waits for a writer, so the call runs under a time limit and a
      // hang shows up as a failure. The result is declared outside the lambda to be checked
      // afterwards.
      EXPECT_TRUE(returns_within(5, [&] { r = resolve_disc_path(dir / c.cue); }, {dir / "track.bin", dir / "sheet.cue"}))
          << c.cue;
      EXPECT_EQ(r.message, c.message);
    }
    PS1::ISOReader reader;
    EXPECT_TRUE(returns_within(5, [&] { reader.Open((dir / "game.cue").string()); }, {dir / "track.bin"}));
    // The reader must give the same text as the resolver for the same sheet.
    EXPECT_EQ(reader.OpenError(), cases[0].message);
  }
}

TEST(DiscPath, CompleteCueIsMountedAsPicked) {
  TempDir dir;
  write_tracks(dir);
  write_file(dir / "Game.cue", kThreeTracks);
  const auto r = resolve_disc_path(dir / "Game.cue");
  EXPECT_EQ(r.mount_path, dir / "Game.cue");
  EXPECT_EQ(r.data_path, dir / "Game (Track 1).bin");
  EXPECT_TRUE(r.via_cue);
  // The sheet was the pick, so nothing was swapped and three tracks bring no message, unlike when
  // a track file is picked.
  EXPECT_FALSE(r.substituted_cue);
  EXPECT_EQ(r.message, "");
}

TEST(DiscPath, OtherKindsAreReturnedUnchanged) {
  TempDir dir;
  for (const char *n : {"x.chd", "x.exe"}) {
    // Neither file exists. The path comes back untouched and its absence is not reported here.
    const auto r = resolve_disc_path(dir / n);
    EXPECT_EQ(r.mount_path, dir / n);
    EXPECT_EQ(r.data_path, dir / n);
    EXPECT_FALSE(r.via_cue || r.substituted_cue || r.cue_fallback);
    EXPECT_EQ(r.message, "");
  }
  const auto rel = resolve_disc_path("relative.iso");
  EXPECT_TRUE(rel.picked.is_absolute());
}

}  // namespace
