// The executable folder, the runtime-path search and the cached path files.
#include <gtest/gtest.h>

#include "frontend/runtime_paths/runtime_paths.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Runs of CR and LF at the end of the first line are dropped, but spaces are kept, since a file
// name may end in them. A line with nothing else gives an empty path, the same answer as a missing
// file.
TEST(CachedPath, ReadsTheFirstLineWithoutItsLineBreaks) {
  struct Case {
    const char *bytes;
    const char *path;
  } cases[] = {
      {"/discs/game.cue\r\n", "/discs/game.cue"},
      {"/discs/game.cue\n", "/discs/game.cue"},
      {"/discs/game.cue\r\r\n\n", "/discs/game.cue"},
      {"/discs/game.cue", "/discs/game.cue"},
      {"/discs/my game.cue  \n", "/discs/my game.cue  "},
      {"/first\n/second\n", "/first"},
      {"\n", ""},
      {"\r\n", ""},
  };
  psx_test::TempDir dir;
  for (const Case &c : cases) {
    // Each case overwrites the same file, so the reader has to return what is on disk now and not
    // an earlier result.
    psx_test::write_file(dir / "disc.cfg", c.bytes);
    EXPECT_EQ(read_path_file(dir / "disc.cfg"), fs::path(c.path)) << c.bytes;
  }
  EXPECT_EQ(read_path_file(dir / "missing.cfg"), fs::path());
}

TEST(CachedPath, WritesThroughTheReplacingWriterAndReportsFailure) {
  psx_test::TempDir dir;
  const fs::path cfg = dir / "bios.cfg";
  psx_test::write_file(cfg, "/old/path.bin\n");
  ASSERT_TRUE(write_path_file(cfg, "/bios/my bios.bin"));
  // The path is written as it is, with spaces and without quotes, and ends in a single newline;
  // the old content is gone completely.
  EXPECT_EQ(psx_test::read_file(cfg), "/bios/my bios.bin\n");
  EXPECT_EQ(read_path_file(cfg), fs::path("/bios/my bios.bin"));
  // An empty path is a valid thing to save: it becomes a lone newline, which reads back as an
  // empty path.
  ASSERT_TRUE(write_path_file(cfg, ""));
  EXPECT_EQ(psx_test::read_file(cfg), "\n");
  size_t files = 0;
  for (auto it = fs::directory_iterator(dir.path()); it != fs::directory_iterator(); ++it) ++files;
  EXPECT_EQ(files, 1u); // no temporary file left behind

  testing::internal::CaptureStderr();
  // The parent folder does not exist and is not created, so the write fails, and the caller learns
  // it from the result as well as from stderr.
  EXPECT_FALSE(write_path_file(dir / "no-such-folder" / "bios.cfg", "/x"));
  const std::string err = testing::internal::GetCapturedStderr();
  // rfind with position 0 can match only at the start, so this checks the beginning of the line.
  EXPECT_EQ(err.rfind("vantrelix: cannot save ", 0), 0u) << err;
}

class RuntimePath : public testing::Test {
protected:
  // Two unrelated folders, one to work in and one passed as the program's folder, so the result
  // does not depend on where the test binary lies.
  psx_test::TempDir work, exe;
};

TEST_F(RuntimePath, TheProgramsCopyWinsAndADifferentOneIsNamed) {
  psx_test::write_file(work / "game.toml", "[game]\nname = \"work\"\n");
  psx_test::write_file(exe / "game.toml", "[game]\nname = \"exe\"\n");
  fe_test::ScopedCwd cwd(work.path());
  testing::internal::CaptureStderr();
  const fs::path found = resolve_runtime_path_in("game.toml", exe.path());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(found, exe / "game.toml");
  // The notice names both files, the one in use and the one passed over.
  EXPECT_NE(err.find("using " + found.string() + " beside the program; "), std::string::npos) << err;
  EXPECT_NE(err.find((work / "game.toml").string() + " in the working folder differs"), std::string::npos) << err;

  psx_test::write_file(exe / "game.toml", "[game]\nname = \"work\"\n"); // the same bytes
  testing::internal::CaptureStderr();
  // Two copies with equal content are no conflict, so nothing is printed even though both files
  // are there.
  resolve_runtime_path_in("game.toml", exe.path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Only the program's folder and the working folder: a game.toml in a folder
// above either is somebody else's.
TEST_F(RuntimePath, BesideTheExecutableThenTheWorkingFolderNeverAbove) {
  fs::create_directories(work / "sub");
  fe_test::ScopedCwd cwd(work / "sub");
  fs::create_directories(exe / "bin");
  // Empty files are enough here: the search goes by existence and not by content.
  psx_test::write_file(exe / "game.toml", "");
  psx_test::write_file(work / "game.toml", "");
  EXPECT_EQ(resolve_runtime_path_in("game.toml", exe.path()), exe / "game.toml");
  // Neither exe/bin nor work/sub has the file yet, so the answer is empty although both parents
  // have one.
  EXPECT_EQ(resolve_runtime_path_in("game.toml", exe / "bin"), fs::path());
  psx_test::write_file(work / "sub" / "game.toml", "");
  // Compared as files and not as text, because the working folder may be spelled differently from
  // the temporary path when a link leads to it.
  EXPECT_TRUE(fs::equivalent(resolve_runtime_path_in("game.toml", exe / "bin"), work / "sub" / "game.toml"));
  EXPECT_TRUE(resolve_runtime_path_in("game.toml", exe / "bin").is_absolute());
  EXPECT_EQ(resolve_runtime_path_in("other.toml", exe.path()), fs::path());
  // Without a name the answer is an empty path, not the folder itself.
  EXPECT_EQ(resolve_runtime_path_in("", exe.path()), fs::path());
  EXPECT_EQ(resolve_runtime_path_in(nullptr, exe.path()), fs::path());
}

TEST_F(RuntimePath, AnAbsoluteNameIsNotSearchedFor) {
  fe_test::ScopedCwd cwd(work.path());
  psx_test::write_file(exe / "game.toml", "");
  const fs::path missing = work / "gone" / "game.toml";
  // exe/game.toml exists under the same file name, so a fallback to the last part of the path
  // would find it and fail this check.
  EXPECT_EQ(resolve_runtime_path_in(missing.string().c_str(), exe.path()), fs::path());
  // Network and drive-letter forms count as absolute whatever platform the test runs on.
  EXPECT_EQ(resolve_runtime_path_in("//server/share/game.toml", exe.path()), fs::path());
  EXPECT_EQ(resolve_runtime_path_in("C:\\games\\game.toml", exe.path()), fs::path());
  EXPECT_TRUE(runtime_path_is_absolute("C:/games/game.toml"));
  EXPECT_FALSE(runtime_path_is_absolute("C:game.toml")); // drive-relative: searched
  EXPECT_FALSE(runtime_path_is_absolute("cfg/game.toml"));
}

TEST(ExeDir, SourcesInOrder) {
  psx_test::TempDir work;
  fe_test::ScopedCwd cwd(work.path());
  // Read back after the change of folder, since the system may report the path in another spelling
  // than the one it was given.
  const fs::path here = fs::current_path();
  // The first argument is already a folder and is returned as it is; the other two name a file,
  // and its parent is the answer.
  EXPECT_EQ(exe_dir_pick("/opt/gorbuzzle", "/x/app.AppImage", "y/prog"),
            fs::path("/opt/gorbuzzle"));
  EXPECT_EQ(exe_dir_pick("", "/x/app.AppImage", "y/prog"), fs::path("/x"));
  // A relative program path is resolved against the working folder; neither sub nor prog has to
  // exist.
  EXPECT_EQ(exe_dir_pick("", "", "sub/prog"), here / "sub");
  EXPECT_EQ(exe_dir_pick("", nullptr, "prog"), here);
  // With no source left the result is ".", so callers do not get an empty path.
  EXPECT_EQ(exe_dir_pick("", nullptr, ""), fs::path("."));
  EXPECT_EQ(exe_dir_pick("", nullptr, nullptr), fs::path("."));
  // Uses the real sources of this machine, so the test can only ask that the result is not empty.
  EXPECT_FALSE(exe_dir_from_argv(nullptr).empty());
}

TEST(DevicesAndDiscs, Normalisation) {
  EXPECT_EQ(VantrelixV4::normalize_launcher_device("  "), "");
  EXPECT_EQ(VantrelixV4::normalize_launcher_device("\t Keyboard \n"), "keyboard");
  // Only the outer blanks are removed; the one inside the name stays.
  EXPECT_EQ(VantrelixV4::normalize_launcher_device("Pad 1"), "pad 1");

  psx_test::TempDir dir;
  psx_test::write_file(dir / "game.cue", "FILE \"game.BIN\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  psx_test::write_file(dir / "game.BIN", "");
  psx_test::write_file(dir / "lone.CUE", "");
  psx_test::write_file(dir / "empty.cue", "");
  psx_test::write_file(dir / "empty.bin", "");
  // A cue sheet is replaced by the track file it names, in the spelling used in the sheet.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "game.cue"), dir / "game.BIN");
  // The sheet is empty and names no file, so the path comes back unchanged, capitals included.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "lone.CUE"), dir / "lone.CUE");
  // A sheet naming no track is reported as itself, not as the file beside it.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "empty.cue"), dir / "empty.cue");
  // This file was never created: a path that is not a cue sheet passes through without having to
  // exist.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "game.iso"), dir / "game.iso");
}

// A path shown to the player and saved in disc.cfg names the file plainly:
// no "." or ".." where they lead to the same file. A link in the way keeps
// them, since the plain form would name another place.
TEST(DevicesAndDiscs, DiscPathsAreSavedWithoutDotsWhereTheyNameTheSameFile) {
  psx_test::TempDir dir;
  fs::create_directories(dir / "dist");
  fs::create_directories(dir / "real" / "inner");
  fs::create_directories(dir / "discs");
  // The link points to real/inner, so link/.. is real when the system follows it, but the test
  // folder itself when the dots are removed as text.
  fs::create_directory_symlink(dir / "real" / "inner", dir / "link");
  psx_test::write_file(dir / "discs" / "x.iso", "");
  psx_test::write_file(dir / "real" / "x.iso", "");
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "dist" / ".." / "discs" / "." / "x.iso"), dir / "discs" / "x.iso");
  // The plain form would be x.iso directly in the test folder, which is not real/x.iso, so the
  // dots stay.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "link" / ".." / "x.iso"), dir / "link" / ".." / "x.iso");
  // The file does not exist, so the two forms cannot be shown to name the same one and the path is
  // left alone. Paths compare by their parts, so these checks do see the dots.
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "dist" / ".." / "none.iso"), dir / "dist" / ".." / "none.iso");
}

} // namespace
