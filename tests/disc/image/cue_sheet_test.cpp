/*
 * Feeds cue sheet texts to parse_cue_sheet and checks the files, tracks and error it reports. Most
 * tests write their text through parse_text into a fresh TempDir and then ask the CueSheet for
 * usable, problem or data_file_index. A test that wants a track file to count as present writes it
 * before parsing, since exists is a field of the parsed result. The last two tests call the path
 * helpers directly, without a sheet.
 */
#include "disc/image/cue_sheet.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace VantrelixV4;
using psx_test::TempDir;
using psx_test::write_file;

namespace {

// The sheet is always disc.cue in `dir`, so a second call with the same directory replaces the
// first sheet, and names in the text are looked up next to it.
CueSheet parse_text(const TempDir &dir, const std::string &text) {
  write_file(dir / "disc.cue", text);
  return parse_cue_sheet(dir / "disc.cue");
}

// Mixes CRLF and LF line ends, upper and lower case keywords and a one-digit track number. A
// quoted name keeps its blanks, while an unquoted one ends at the first blank.
TEST(CueSheet, FileLinesQuotedUnquotedAndAnyCase) {
  TempDir dir;
  // One byte is enough: the sheet is still usable at the end, so usable() does not ask for a whole
  // sector.
  write_file(dir / "My Game (Track 1).bin", "x");
  write_file(dir / "plain.bin", "x");
  const CueSheet s = parse_text(dir,
                                "FILE \"My Game (Track 1).bin\" BINARY\r\n"
                                "  TRACK 01 MODE2/2352\r\n    INDEX 01 00:00:00\r\n"
                                "file plain.bin binary\n"
                                "  track 2 audio\n    index 01 00:00:00\n");
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.files.size(), 2u);
  EXPECT_EQ(s.files[0].name, "My Game (Track 1).bin");
  EXPECT_TRUE(s.files[0].binary && s.files[0].exists);
  EXPECT_EQ(s.files[1].name, "plain.bin");
  EXPECT_TRUE(s.files[1].binary && s.files[1].exists);
  ASSERT_EQ(s.tracks.size(), 2u);
  EXPECT_FALSE(s.tracks[0].audio);
  EXPECT_TRUE(s.tracks[1].audio);
  // Counted from 0: track 2 belongs to the FILE line read last before it.
  EXPECT_EQ(s.tracks[1].file_index, 1u);
  EXPECT_TRUE(s.usable());
  EXPECT_EQ(s.data_file_index(), 0u);
}

// A track is listed only once its INDEX 01 is read, so track 1 drops out and tracks[0] is number
// 2. List positions therefore must not be taken for track numbers.
TEST(CueSheet, IndexPositionsAndTrackRules) {
  TempDir dir;
  const CueSheet s = parse_text(dir,
                                "INDEX 01 00:00:00\n"  // before any FILE or TRACK
                                "FILE \"a.bin\" BINARY\n"
                                "  TRACK 01 MODE2/2352\n"  // never reaches INDEX 01
                                "  TRACK 02 AUDIO\n    INDEX 00 03:10:00\n    INDEX 01 03:12:00\n"
                                "    INDEX 01 04:00:00\n"  // second INDEX 01 of a track
                                "FILE \"b.bin\" BINARY\n"
                                "  TRACK 03 MODE1/2048\n    INDEX 01 00:02:00\n");
  ASSERT_EQ(s.tracks.size(), 2u);
  EXPECT_EQ(s.tracks[0].number, 2);
  EXPECT_TRUE(s.tracks[0].audio);
  EXPECT_TRUE(s.tracks[0].has_index00);
  // Positions are in frames, 75 to the second: 03:10:00 is 190 s, or 190 * 75 = 14250, and
  // 03:12:00 is 192 * 75 = 14400. The later INDEX 01 at 04:00:00 would give 18000, so the first
  // one stands.
  EXPECT_EQ(s.tracks[0].index00, 14250u);
  EXPECT_EQ(s.tracks[0].index01, 14400u);
  EXPECT_EQ(s.tracks[1].number, 3);
  EXPECT_FALSE(s.tracks[1].has_index00);
  // 2 s * 75 = 150, counted from the start of b.bin and not from the start of the disc.
  EXPECT_EQ(s.tracks[1].index01, 150u);
  EXPECT_EQ(s.data_file_index(), 1u);  // the data track is in the second file
  EXPECT_FALSE(s.usable());            // neither file exists
}

// The broken FILE line still ends track 1. Otherwise the INDEX 01 below it would complete that
// track with a position meant for another file.
TEST(CueSheet, UnclosedQuoteAddsNoFileButResetsTheTrack) {
  TempDir dir;
  const CueSheet s = parse_text(dir,
                                "FILE \"a.bin\" BINARY\n  TRACK 01 MODE2/2352\n"
                                "FILE \"broken.bin BINARY\n"
                                "    INDEX 01 00:00:00\n");
  EXPECT_EQ(s.files.size(), 1u);
  EXPECT_TRUE(s.tracks.empty());
}

// Only a line whose first word is FILE names a track file: a REM, TITLE or
// PERFORMER line that merely contains the letters must not break the sheet.
TEST(CueSheet, FileKeywordIsTheFirstWordOnly) {
  TempDir dir;
  write_file(dir / "game.bin", "x");
  const CueSheet s = parse_text(dir,
                                "REM COMMENT \"made with PROFILE x\"\n"
                                "TITLE \"Filer\"\n"
                                "FILES x BINARY\n"
                                "FILE \"game.bin\" BINARY\n"
                                "  TRACK 01 MODE2/2352\n"
                                "    REM this FILE is the data track\n"
                                "    INDEX 01 00:00:00\n"
                                "FILE\"game.bin\" BINARY\n");
  // One entry comes from the ordinary FILE line and one from the last line, where the quote ends
  // the keyword without a blank. FILES is another word and adds nothing.
  ASSERT_EQ(s.files.size(), 2u);
  EXPECT_EQ(s.files[0].name, "game.bin");
  EXPECT_EQ(s.files[1].name, "game.bin");
  // The REM with FILE in it stands between TRACK and INDEX 01. Read as a FILE line, it would end
  // the track early and leave this list empty.
  ASSERT_EQ(s.tracks.size(), 1u);
  EXPECT_TRUE(s.usable());
}

TEST(CueSheet, WaveFileIsNotBinary) {
  TempDir dir;
  write_file(dir / "a.wav", "x");
  const CueSheet s = parse_text(dir, "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
  ASSERT_EQ(s.files.size(), 1u);
  EXPECT_FALSE(s.files[0].binary);
  EXPECT_TRUE(s.files[0].exists);
  // The file exists and the track has its INDEX 01, so the WAVE type alone makes the sheet
  // unusable; has_non_binary_file() lets a caller tell this from a missing file.
  EXPECT_FALSE(s.usable());
  EXPECT_TRUE(s.has_non_binary_file());
  EXPECT_EQ(s.data_file_index(), 0u);  // only audio tracks
}

TEST(CueSheet, UnreadableSheetAndOversizedLines) {
  TempDir dir;
  const CueSheet missing = parse_cue_sheet(dir / "none.cue");
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.files.empty());

  // A line far longer than any sheet needs is cut, not held whole.
  const CueSheet s = parse_text(dir, "FILE \"" + std::string(1 << 20, 'n') + ".bin\" BINARY\n"
                                     "FILE " + std::string(1 << 16, 'm') + " BINARY\n");
  // ok says that the sheet could be read, not that its contents are good.
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.files.size(), 1u);  // the quoted name lost its closing quote
  // The unquoted name of 65,536 letters needs no closing quote, so it is kept, but cut to the
  // limit.
  EXPECT_LE(s.files[0].name.size(), 4096u);
  EXPECT_FALSE(s.files[0].exists);
}

// Sheets that are wrong in themselves are refused with the reason, whatever
// their files hold.
TEST(CueSheet, BrokenSheetsNameTheirFault) {
  TempDir dir;
  write_file(dir / "a.bin", "x");
  const std::string head = "FILE \"a.bin\" BINARY\n";
  // Numbers wrap after 99, so the 100th track is number 1 again and no number is out of range.
  // Starts lie 10 frames apart and keep rising, which leaves the order rule satisfied.
  std::string hundred = head;
  for (int t = 1; t <= 100; ++t)
    hundred += "  TRACK " + std::to_string((t - 1) % 99 + 1) + " AUDIO\n    INDEX 01 " +
               psx_test::msf_text(uint32_t(t) * 10) + "\n";
  // `error` holds only the beginning of the expected text, so a row may stop before the end of a
  // long message.
  struct Case {
    std::string text;
    const char *error;
  };
  // The times 00:60:00 and 00:02:75 are each one past the limit of their field, and PREGAP is held
  // to the same range as INDEX. The huge minutes value is the largest signed 64-bit number, which
  // would overflow if multiplied unchecked. A missing INDEX 01 is tried before another TRACK, at
  // the end of the sheet and before another FILE.
  const Case cases[] = {
      {hundred, "names more than 99 tracks."},
      {head + " TRACK 100 AUDIO\n INDEX 01 00:00:00\n", "has track number 100; track numbers run from 1 to 99."},
      {head + " TRACK 1 MODE1/2352\n INDEX 01 9223372036854775807:99999999999:-5\n",
       "gives track 1 the time 9223372036854775807:99999999999:-5, which is not a position on a disc "
       "(mm:ss:ff, up to 99:59:74)."},
      {head + " TRACK 1 AUDIO\n INDEX 01 00:60:00\n", "gives track 1 the time 00:60:00, which is not a position"},
      {head + " TRACK 1 AUDIO\n PREGAP 00:02:75\n INDEX 01 00:00:00\n", "gives track 1 the time 00:02:75"},
      {head + " TRACK 1 AUDIO\n INDEX 00 00:03:00\n INDEX 01 00:02:00\n",
       "puts the INDEX 01 of track 1 before its INDEX 00."},
      {head + " TRACK 1 AUDIO\n INDEX 01 00:05:00\n TRACK 2 AUDIO\n INDEX 01 00:04:00\n",
       "puts track 2 at or before the start of track 1 in the same file (positions in a file must increase)."},
      {head + " TRACK 1 MODE2/2352\n INDEX 01 00:00:00\n TRACK 2 MODE1/2048\n INDEX 01 00:04:00\n",
       "mixes sector sizes in a.bin (track 2)."},
      {"FILE \"a.bin BINARY\n TRACK 1 AUDIO\n INDEX 01 00:00:00\n",
       "has a FILE line whose name has no closing quote."},
      {"FILE \"\" BINARY\n TRACK 1 AUDIO\n INDEX 01 00:00:00\n", "has a FILE line with an empty name."},
      {head + " TRACK 1 AUDIO\n TRACK 2 AUDIO\n INDEX 01 00:00:00\n", "gives track 1 no INDEX 01."},
      {head + " TRACK 1 AUDIO\n INDEX 01 00:00:00\n TRACK 2 AUDIO\n INDEX 00 00:04:00\n",
       "gives track 2 no INDEX 01."},
      {head + " TRACK 1 AUDIO\n" + head + " TRACK 2 AUDIO\n INDEX 01 00:00:00\n", "gives track 1 no INDEX 01."},
      {head + " TRACK 1 CDG\n INDEX 01 00:00:00\n",
       "gives track 1 the mode CDG, which is not one of AUDIO, MODE1/2352, MODE2/2352, MODE1/2048 and "
       "MODE2/2336."},
  };
  for (const Case &c : cases) {
    const CueSheet s = parse_text(dir, c.text);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << s.error;
    EXPECT_FALSE(s.usable());
    // Errors are worded without a subject because problem() puts the sheet's name in front of
    // them.
    EXPECT_EQ(s.problem(dir / "disc.cue").rfind(std::string("The cue sheet \"disc.cue\" ") + c.error, 0), 0u);
  }
  // Tracks in separate files start again at the file's beginning.
  const CueSheet two = parse_text(dir, head + " TRACK 1 MODE2/2352\n INDEX 01 00:00:00\n" + head +
                                           " TRACK 2 AUDIO\n PREGAP 00:02:00\n INDEX 01 00:00:00\n");
  // Both FILE lines name a.bin, and both tracks start at 00:00:00. The order rule thus goes by
  // FILE entry, not by file name.
  EXPECT_EQ(two.error, "");
  ASSERT_EQ(two.tracks.size(), 2u);
  // The 2 s become 150 frames in a field of their own; without a PREGAP line it stays 0.
  EXPECT_EQ(two.tracks[1].pregap, 150u);
  EXPECT_EQ(two.tracks[0].pregap, 0u);
}

// The result carries the spelling found on disk. A name that matches nothing comes back joined to
// the directory as written, and an absolute path is not joined again.
TEST(CueSheet, ResolvesCaseAndBackslashes) {
  TempDir dir;
  fs::create_directory(dir / "sub");
  write_file(dir / "sub" / "Track01.BIN", "x");
  EXPECT_EQ(resolve_cue_relative_file(dir.path(), "sub\\track01.bin"), dir / "sub/Track01.BIN");
  EXPECT_EQ(resolve_cue_relative_file(dir.path(), "sub/none.bin"), dir / "sub/none.bin");
  EXPECT_EQ(resolve_cue_relative_file(dir.path(), (dir / "sub/Track01.BIN").string()), dir / "sub/Track01.BIN");
}

// Only the last extension counts, and it must match in full: neither .bak after .cue nor the
// shorter .cu passes.
TEST(CueSheet, ExtensionTestIgnoresCase) {
  EXPECT_TRUE(path_has_extension_ci("GAME.CUE", ".cue"));
  EXPECT_FALSE(path_has_extension_ci("game.cue.bak", ".cue"));
  EXPECT_TRUE(path_has_extension_ci("README", ""));
  EXPECT_FALSE(path_has_extension_ci("game.cu", ".cue"));
}

}  // namespace
