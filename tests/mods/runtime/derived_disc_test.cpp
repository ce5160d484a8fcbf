// Derived discs with Debian's xdelta3: built once per plan, checked, cached
// and reused; a cache file changed behind our back is built again; broken
// decoders leave nothing behind.
#include <gtest/gtest.h>

#include <string>

#include "core/hooks/mod_runtime/mod_runtime.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_parts.h"
#include "tests/mods/mods_fixture.h"
#include "tests/mods/runtime/runtime_fixture.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;
using namespace mods_runtime_test;
namespace fs = std::filesystem;

namespace {

// Builds a derived disc from a stock image and an xdelta patch, first by calling
// build_derived_disc directly and then through a full runtime commit. The fixture makes the image,
// the patch and a matching recipe, and small shell scripts stand in for the decoder so that runs
// can be counted or made to fail. The VANTRELIX_XDELTA3 variable picks the script. This plan name
// becomes the file name in the cache, while the commit test uses the real fingerprint instead.
const std::string kPlan(64, 'a');

// The owner's execute permission is needed, because the decoder is started as a program.
void write_program(const fs::path &path, const std::string &script) {
  psx_test::write_file(path, "#!/bin/sh\n" + script);
  fs::permissions(path, fs::perms::owner_all);
}

class DerivedDisc : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three raw sectors, 7056 bytes.
    std::string stock(3 * 2352, '\0');
    for (size_t i = 0; i < stock.size(); ++i) stock[i] = char(i * 7);
    // The output differs from the stock in length and in content: 100 bytes longer, 7156 in all,
    // with one byte changed inside the third sector.
    derived_ = stock + std::string(100, 'z');
    derived_[5000] = 'M';
    psx_test::write_file(dir_ / "game.bin", stock);
    psx_test::write_file(dir_ / "game.cue", cue_over("game.bin"));
    psx_test::write_file(dir_ / "new.bin", derived_);
    std::string error;
    ASSERT_TRUE(psx_test::run_tool({"xdelta3", "-e", "-f", "-s", (dir_ / "game.bin").string(),
                                    (dir_ / "new.bin").string(), (dir_ / "p.vcdiff").string()},
                                   dir_ / "xdelta.log", error))
        << error;
    // Size and hashes are taken from the files just made, so the recipe is valid until a test
    // alters it.
    recipe_ = {"vcdiff", dir_ / "p.vcdiff", sha(psx_test::read_file(dir_ / "p.vcdiff")),
               derived_.size(), sha(derived_), "conv"};
    // Counts its runs, then decodes.
    write_program(dir_ / "counting", "echo run >> '" + (dir_ / "runs").string() + "'\nexec /usr/bin/xdelta3 \"$@\"\n");
    fs::create_directories(root());
  }
  void TearDown() override {
    // The runtime state and the hook table are global, so a plan left here would reach the next
    // test.
    state() = RuntimeMods{};
    mod_runtime_hooks_install(nullptr);
  }
  // The parent folder app acts as the program's folder, where a decoder may lie beside the
  // program.
  fs::path root() const { return dir_ / "app" / "mods"; }
  fs::path cached() const { return root() / "cache" / (kPlan + ".bin"); }
  // Each run appends the four bytes of "run" and a newline, so the file size divided by 4 is the
  // number of runs. No file means the decoder never started.
  int runs() const {
    std::error_code ec;
    return fs::exists(dir_ / "runs", ec) ? int(psx_test::read_file(dir_ / "runs").size() / 4) : 0;
  }
  fs::path build(std::string &error) { return build_derived_disc(recipe_, kPlan, root(), dir_ / "game.cue", error); }

  psx_test::TempDir dir_;
  std::string derived_;
  ModResolution::DerivedDisc recipe_;
};

TEST_F(DerivedDisc, BuiltOnceThenReusedUntilItsBytesChange) {
  psx_test::ScopedEnv decoder("VANTRELIX_XDELTA3", (dir_ / "counting").string());
  std::string error;
  testing::internal::CaptureStdout();
  ASSERT_EQ(build(error), cached()) << error;
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "vantrelix: building derived disc for conv...\nvantrelix: cached derived disc " + cached().string() + "\n");
  EXPECT_EQ(psx_test::read_file(cached()), derived_);
  EXPECT_EQ(runs(), 1);
  // Only the disc and its side record stay in the cache.
  EXPECT_EQ(mods_test::tree(root() / "cache"), kPlan + ".bin\n" + kPlan + ".bin.sum\n");

  ASSERT_EQ(build(error), cached()) << error;
  // The count is unchanged, so the second call was served from the cache.
  EXPECT_EQ(runs(), 1);

  // Same size, other bytes: hashed again, found wrong, built again.
  std::string other = derived_;
  // One flipped bit keeps the size, so a size check alone would accept this file.
  other[0] ^= 1;
  psx_test::write_file(cached(), other);
  ASSERT_EQ(build(error), cached()) << error;
  EXPECT_EQ(runs(), 2);
  EXPECT_EQ(psx_test::read_file(cached()), derived_);

  // A lost side record costs one hash, not a decode.
  fs::remove(fs::path(cached().string() + ".sum"));
  ASSERT_EQ(build(error), cached()) << error;
  EXPECT_EQ(runs(), 2);
}

TEST_F(DerivedDisc, FailuresLeaveNoFile) {
  // The decoder gets the output path as its seventh argument, after four options, the source and
  // the patch. One byte less than the recipe's size is written there.
  write_program(dir_ / "short", "head -c " + std::to_string(derived_.size() - 1) + " /dev/zero > \"$7\"\n");
  // The shell kills itself, so the parent sees a signal and not an exit code.
  write_program(dir_ / "killer", "kill -9 $$\n");
  write_program(dir_ / "failing", "exit 3\n");
  const struct {
    const char *what;
    std::string decoder;
    std::string patch_sha256; // empty: the true one
    std::string output_sha256;
    std::string error;
  } cases[] = {
      {"one byte short", "short", "", "", "conv: derived disc has the wrong output size"},
      {"killed", "killer", "", "", "trusted xdelta3 decoder was killed by signal 9"},
      {"exit code", "failing", "", "", "trusted xdelta3 decoder failed with exit code 3"},
      {"missing decoder", "nowhere", "", "", "this mod needs the trusted xdelta3 decoder, but it is missing: " + (dir_ / "nowhere").string()},
      {"patch changed", "counting", std::string(64, 'b'), "", "conv: derived-disc patch checksum failed"},
      {"other output", "counting", "", std::string(64, 'c'), "conv: derived disc checksum failed"},
  };
  // Cases overwrite the recipe's hashes, so each one starts again from this copy.
  const ModResolution::DerivedDisc good = recipe_;
  for (const auto &c : cases) {
    psx_test::ScopedEnv decoder("VANTRELIX_XDELTA3", (dir_ / c.decoder).string());
    recipe_ = good;
    if (!c.patch_sha256.empty()) recipe_.patch_sha256 = c.patch_sha256;
    if (!c.output_sha256.empty()) recipe_.output_sha256 = c.output_sha256;
    std::string error;
    testing::internal::CaptureStdout();
    EXPECT_EQ(build(error), fs::path()) << c.what;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, c.error) << c.what;
    // Even a decoder that wrote a whole file with the wrong hash must leave nothing in the cache.
    EXPECT_EQ(mods_test::tree(root() / "cache"), "") << c.what;
  }
}

TEST_F(DerivedDisc, DecoderBesideTheProgramThenDebians) {
  psx_test::ScopedEnv decoder("VANTRELIX_XDELTA3", std::string());
  // Exit code 4 is a marker: seeing it in the error proves that this script was picked over
  // Debian's decoder, which is used once the script is removed.
  write_program(dir_ / "app" / "xdelta3", "exit 4\n");
  std::string error;
  testing::internal::CaptureStdout();
  EXPECT_EQ(build(error), fs::path());
  EXPECT_EQ(error, "trusted xdelta3 decoder failed with exit code 4");
  fs::remove(dir_ / "app" / "xdelta3");
  EXPECT_EQ(build(error), cached()) << error;
  testing::internal::GetCapturedStdout();
}

// Through the commit: the disc built for a plan whose state.toml cannot be
// saved stays in the cache and serves the next commit of that plan.
TEST_F(DerivedDisc, CommitMountsTheCachedDisc) {
  psx_test::ScopedEnv decoder("VANTRELIX_XDELTA3", (dir_ / "counting").string());
  const fs::path package = root() / "packages" / "conv" / "1.0.0";
  fs::create_directories(package);
  fs::copy_file(dir_ / "p.vcdiff", package / "p.vcdiff");
  // The patch hash, size and output hash repeat the fixture's recipe, so the commit has to produce
  // the same bytes as a direct build.
  mods_test::write_manifest(
      package, mods_test::ManifestText{.id = "conv",
                                       .tables = "[[target]]\ngame_id = \"*\"\n[[derived_disc]]\npatch = \"p.vcdiff\"\n"
                                                 "patch_sha256 = \"" + recipe_.patch_sha256 + "\"\noutput_size = " +
                                                 std::to_string(recipe_.output_size) + "\noutput_sha256 = \"" +
                                                 recipe_.output_sha256 + "\"\n",
                                       .target = false}
                   .text());
  std::string error;
  ASSERT_TRUE(mod_runtime_initialize(root(), "gorb", 0x80010000u, {}, &error)) << error;
  ASSERT_TRUE(state().manager.set_enabled("conv", true, &error)) << error;
  // A directory under this name makes saving the state fail after the disc has been built.
  fs::create_directories(root() / "state.toml"); // cannot be replaced
  testing::internal::CaptureStdout();
  EXPECT_FALSE(mod_runtime_commit(dir_ / "game.cue", &error));
  // The failed commit leaves no active plan and mounts no disc, although the built file stays in
  // the cache.
  EXPECT_FALSE(state().plan.ok);
  EXPECT_EQ(mod_runtime_effective_disc_path(), fs::path());

  fs::remove(root() / "state.toml");
  EXPECT_TRUE(mod_runtime_commit(dir_ / "game.cue", &error)) << error;
  testing::internal::GetCapturedStdout();
  const fs::path built = root() / "cache" / (mod_runtime_fingerprint() + ".bin");
  EXPECT_EQ(mod_runtime_effective_disc_path(), built);
  EXPECT_EQ(psx_test::read_file(built), derived_);
  // One run across both commits shows that the second one reused the disc of the first.
  EXPECT_EQ(runs(), 1);
}

TEST(XdeltaDecode, ArgumentsReachTheProgramAsGiven) {
  psx_test::TempDir dir;
  // The script writes its arguments to a file named after the seventh, each followed by a bar, so
  // a split or joined argument would show.
  write_program(dir / "echo", "printf '%s|' \"$@\" > \"$7.args\"\n");
  std::string error;
  // The blank, the semicolon and the $(id) would be acted on if a shell read the command line.
  // They must arrive unchanged as parts of file names.
  ASSERT_TRUE(run_xdelta_decode(dir / "echo", dir / "my disc; rm x.bin", dir / "p $(id).vcdiff", dir / "out", error))
      << error;
  EXPECT_EQ(psx_test::read_file(dir / "out.args"),
            "-f|-n|-d|-s|" + (dir / "my disc; rm x.bin").string() + "|" + (dir / "p $(id).vcdiff").string() + "|" +
                (dir / "out").string() + "|");
}

} // namespace
