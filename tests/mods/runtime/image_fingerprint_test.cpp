// Image fingerprints and the raw source: what file or sectors are hashed,
// and which file a cue sheet's sectors live in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_parts.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/mods/runtime/runtime_fixture.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;
using namespace mods_runtime_test;
namespace fs = std::filesystem;

namespace {

// Checks which bytes sha256_file hashes for plain images, cue sheets and CHD files, and which
// source file raw_image_path finds. Each case writes small files into a temporary folder and
// compares the result and the exact error text. A cue sheet leads to its data file, a CHD is
// decoded to raw sectors first, and an input that cannot be read gives an error and an empty
// result.
TEST(ImageFingerprint, WhatIsHashed) {
  psx_test::TempDir dir;
  const std::string data(5000, 'x');
  psx_test::write_file(dir / "game.bin", data);
  psx_test::write_file(dir / "game.cue", cue_over("game.bin"));
  psx_test::write_file(dir / "abc.iso", "abc");

  // The stale text shows that the output is cleared. An empty path counts as success with an empty
  // digest, not as an error.
  std::string out = "stale", error;
  EXPECT_TRUE(sha256_file({}, out, &error));
  EXPECT_EQ(out, "");

  // The cue sheet names a separate data file: that file's bytes are hashed.
  ASSERT_TRUE(sha256_file(dir / "game.cue", out, &error)) << error;
  EXPECT_EQ(out, sha(data));
  // A digest with bytes below 0x10 keeps their leading zero digits.
  ASSERT_TRUE(sha256_file(dir / "abc.iso", out, &error)) << error;
  // This is the well-known SHA-256 of "abc". Its bytes 01, 03 and 00 would each lose a digit if
  // printed without padding.
  EXPECT_EQ(out, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  // Unreadable files, a pipe among them, are refused without blocking.
  ASSERT_EQ(mkfifo((dir / "pipe.iso").c_str(), 0600), 0);
  for (const char *name : {"missing.iso", "pipe.iso"}) {
    EXPECT_FALSE(sha256_file(dir / name, out, &error));
    // The output still held the digest of the previous file, so a failure has to clear it.
    EXPECT_EQ(out, "");
    EXPECT_EQ(error, "cannot fingerprint image: " + (dir / name).string());
  }
}

TEST(ImageFingerprint, ChdHashesEveryRawSector) {
  psx_test::TempDir dir;
  const psx_test::Bytes sectors = psx_test::mode2_form1_sectors(300, 0, 7);
  const std::string raw(sectors.begin(), sectors.end());
  psx_test::write_file(dir / "disc.bin", raw);
  psx_test::write_file(dir / "disc.cue", cue_over("disc.bin"));
  std::string log;
  ASSERT_TRUE(psx_test::make_chd(dir / "disc.cue", dir / "disc.chd", "cdzl", 0, &log)) << log;

  std::string out, error;
  ASSERT_TRUE(sha256_file(dir / "disc.chd", out, &error)) << error;
  // The digest equals that of the uncompressed sectors, so a CHD and its bin file share one
  // fingerprint.
  EXPECT_EQ(out, sha(raw));

  psx_test::write_file(dir / "broken.chd", "not a chd");
  EXPECT_FALSE(sha256_file(dir / "broken.chd", out, &error));
  EXPECT_EQ(error, "cannot decode image fingerprint: " + (dir / "broken.chd").string());
}

TEST(RawImagePath, CueFileRules) {
  psx_test::TempDir dir;
  // The keyword may be in lower case and indented. A carriage return after a bare FILE is not
  // taken as a name, so the search goes on to the next line.
  const struct {
    const char *what;
    std::string sheet;
    std::string name; // empty: no source
  } cases[] = {
      {"quoted with blanks", "REM x\n  file \"My Game (Disc 1).bin\" BINARY\n", "My Game (Disc 1).bin"},
      {"bare name, tab", "\tFILE\tgame.bin BINARY\r\n", "game.bin"},
      {"unclosed quote skipped", "FILE \"broken.bin BINARY\nFILE second.bin BINARY\n", "second.bin"},
      {"first FILE decides", "FILE a.bin BINARY\nFILE b.bin BINARY\n", "a.bin"},
      {"folder normalised", "FILE \"sub/../data.bin\" BINARY\n", "data.bin"},
      {"bare FILE in a CRLF sheet", "FILE\r\nFILE b.bin BINARY\r\n", "b.bin"},
      {"no FILE line", "TRACK 01 MODE2/2352\nFILE\n", ""},
      {"no FILE line, CRLF", "TRACK 01 MODE2/2352\r\nFILE \r\n", ""},
  };
  for (const auto &c : cases) {
    psx_test::write_file(dir / "disc.cue", c.sheet);
    std::string error;
    const fs::path source = raw_image_path(dir / "disc.cue", &error);
    if (c.name.empty()) {
      EXPECT_EQ(source, fs::path()) << c.what;
      EXPECT_EQ(error, "disc CUE has no source file: " + (dir / "disc.cue").string()) << c.what;
    } else {
      // The name is resolved against the cue sheet's folder. None of these data files exist, so
      // the path comes from the sheet's text alone.
      EXPECT_EQ(source, (dir.path() / c.name).lexically_normal()) << c.what;
    }
  }
  std::string error;
  // A path that is not a cue sheet comes back as it is, without a check that the file exists.
  EXPECT_EQ(raw_image_path(dir / "disc.CHD", &error), dir / "disc.CHD");
  ASSERT_EQ(mkfifo((dir / "pipe.cue").c_str(), 0600), 0);
  for (const char *name : {"gone.cue", "pipe.cue"}) {
    EXPECT_EQ(raw_image_path(dir / name, &error), fs::path());
    EXPECT_EQ(error, "cannot open disc CUE: " + (dir / name).string());
  }
}

} // namespace
