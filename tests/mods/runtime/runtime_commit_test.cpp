// Start-up of the mod runtime: initialisation, commits against the mounted
// image (fingerprinted once per path, checked against the stock bytes under
// overlays), the plan kept on failure, and the netplay clear.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/hooks/mod_runtime/mod_runtime.h"
#include "mods/runtime/mod_launcher_provider.h"
#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/runtime.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/mods/mods_fixture.h"
#include "tests/mods/runtime/runtime_fixture.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;
using namespace mods_runtime_test;
namespace fs = std::filesystem;

namespace {

// The feature is on by default, so these tests get a resolved patch without editing any selection.
const char kOn[] = "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n";
const char kAnyGame[] = "[[target]]\ngame_id = \"*\"\n";

// Builds a patch of one byte, 00 to 01, so each installed patch adds exactly one write to the
// plan. The address is written out in decimal.
std::string main_patch(uint32_t address) {
  return "[[patch]]\nfeature = \"f\"\ntarget = \"main_exe\"\naddress = " + std::to_string(address) +
         "\nexpected = \"00\"\nreplace = \"01\"\n";
}

class RuntimeCommit : public ::testing::Test {
 protected:
  // state() is one record for the whole process, so it is reset before and after each test. The
  // stock image is four 2048-byte sectors filled with 'i', which makes the stock bytes at any
  // offset easy to predict.
  void SetUp() override {
    state() = RuntimeMods{};
    psx_test::write_file(dir_ / "game.exe", "executable");
    psx_test::write_file(dir_ / "disc.iso", std::string(4 * 2048, 'i'));
    fs::create_directories(root());
  }
  void TearDown() override {
    state() = RuntimeMods{};
    mod_runtime_hooks_install(nullptr);
  }
  fs::path root() const { return dir_ / "mods"; }
  // The version is fixed, so installing the same id again replaces its manifest. The tests run
  // initialize() after a change to the packages so that the next commit works from the new files.
  void install(const std::string &id, const std::string &tables,
               const std::vector<std::pair<std::string, std::string>> &files = {}) {
    const fs::path dir = root() / "packages" / id / "1.0.0";
    fs::create_directories(dir);
    for (const auto &[name, data] : files) psx_test::write_file(dir / name, data);
    mods_test::write_manifest(dir, mods_test::ManifestText{.id = id, .tables = tables, .target = false}.text());
  }
  bool initialize(std::string *error) {
    return mod_runtime_initialize(root(), "gorb", 0x80010000u, dir_ / "game.exe", error);
  }

  psx_test::TempDir dir_;
};

TEST_F(RuntimeCommit, InitialiseReadsStoreAndIdentities) {
  std::string error;
  ASSERT_TRUE(initialize(&error)) << error;
  EXPECT_EQ(state().exe_identity, sha("executable"));
  // The entry address is kept without its segment bits: 0x80010000 & 0x1FFFFFFF = 0x00010000.
  EXPECT_EQ(state().entry_pc, 0x00010000u);
  // An executable that cannot be read leaves its identity empty.
  ASSERT_TRUE(mod_runtime_initialize(root(), "gorb", 0, dir_ / "none.exe", &error)) << error;
  EXPECT_EQ(state().exe_identity, "");

  // The table header has no closing bracket, so the file is not valid TOML.
  psx_test::write_file(root() / "state.toml", "[mods\n");
  EXPECT_FALSE(initialize(&error));
  EXPECT_NE(error, "");
  // The earlier calls succeeded, so a false flag here shows that a failed initialise also takes
  // down a runtime that was already up.
  EXPECT_FALSE(state().initialized);
  // Mods stay off: a commit succeeds with nothing.
  install("a", kAnyGame + std::string(kOn) + main_patch(0x80010000));
  EXPECT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error));
  EXPECT_FALSE(state().plan.ok);
  // The path given to the commit is not taken over while the runtime is uninitialised.
  EXPECT_EQ(mod_runtime_effective_disc_path(), fs::path());
}

TEST_F(RuntimeCommit, ImageIsFingerprintedOncePerPath) {
  std::string error;
  ASSERT_TRUE(initialize(&error)) << error;
  ASSERT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error)) << error;
  const std::string first = state().disc_identity;
  EXPECT_EQ(first, sha(std::string(4 * 2048, 'i')));
  // With no package installed the commit still yields a fingerprint: 64 characters, the length of
  // a SHA-256 in hex.
  EXPECT_EQ(mod_runtime_fingerprint().size(), 64u);
  // The file changes in place under the same path, so only a fresh read could notice it. The
  // identity must stay the first one until a commit names another path.
  psx_test::write_file(dir_ / "disc.iso", "changed");
  ASSERT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error)) << error;
  EXPECT_EQ(state().disc_identity, first);
  psx_test::write_file(dir_ / "other.iso", "changed");
  ASSERT_TRUE(mod_runtime_commit(dir_ / "other.iso", &error)) << error;
  EXPECT_EQ(state().disc_identity, sha("changed"));
}

TEST_F(RuntimeCommit, FailedResolutionKeepsThePlan) {
  std::string error;
  install("a", kAnyGame + std::string(kOn) + main_patch(0x80010000));
  ASSERT_TRUE(initialize(&error)) << error;
  ASSERT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error)) << error;
  // A copy, because the record's own plan is replaced further down.
  const ModResolution kept = state().plan;
  ASSERT_EQ(kept.writes.size(), 1u);

  // Neither x nor y is installed, so b and c contribute one error each and the resolution fails
  // with two.
  install("b", kAnyGame + std::string(kOn) + "[[dependency]]\nid = \"x\"\nversion = \"*\"\n");
  install("c", kAnyGame + std::string(kOn) + "[[dependency]]\nid = \"y\"\nversion = \"*\"\n");
  ASSERT_TRUE(initialize(&error)) << error;
  // The plan is put back after the second initialise, so that the failing commit has a known plan
  // to leave alone.
  state().plan = kept;
  EXPECT_FALSE(mod_runtime_commit(dir_ / "disc.iso", &error));
  ASSERT_EQ(state().preview.errors.size(), 2u);
  // Errors are joined by a newline with none at the end. The failed result lands in preview, while
  // plan keeps the last good one.
  EXPECT_EQ(error, state().preview.errors[0] + "\n" + state().preview.errors[1]);
  EXPECT_FALSE(state().preview.ok);
  EXPECT_EQ(state().plan, kept);
}

// The overlay covers three bytes at user offset 4000. 4000 / 2048 is sector 1 with 1952 left over,
// so all three lie in that sector and the map gets a single entry with key 1. The stock bytes
// there are "iii", whose hash the first manifest names.
TEST_F(RuntimeCommit, StockOverlayIsComparedBeforeInstalling) {
  const std::string disc = psx_test::read_file(dir_ / "disc.iso");
  const std::string target = "[[target]]\ngame_id = \"gorb\"\ndisc_sha256 = \"" + sha(disc) + "\"\n";
  const auto overlay = [&](const std::string &expected) {
    return target + kOn + "[[overlay]]\nfeature = \"f\"\ntarget = \"disc_user\"\noffset = 4000\nfile = \"o.bin\"\n" +
           "sha256 = \"" + sha("new") + "\"\nexpected_sha256 = \"" + expected + "\"\n";
  };
  std::string error;
  install("lay", overlay(sha("iii")), {{"o.bin", "new"}});
  ASSERT_TRUE(initialize(&error)) << error;
  ASSERT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error)) << error;
  ASSERT_EQ(state().user_overlays_by_lba.size(), 1u);
  EXPECT_EQ(state().user_overlays_by_lba.begin()->first, 1u);

  // Only the expected stock hash differs from the first install; the payload and its own hash are
  // still right. The refusal therefore comes from comparing the mounted image.
  install("lay", overlay(sha("iij")), {{"o.bin", "new"}});
  ASSERT_TRUE(initialize(&error)) << error;
  EXPECT_FALSE(mod_runtime_commit(dir_ / "disc.iso", &error));
  EXPECT_EQ(error, "lay/f: stock overlay range checksum failed");
  EXPECT_FALSE(state().plan.ok);
}

TEST(StockOverlay, RawFilesSkipSectorHeadersAndTails) {
  psx_test::TempDir dir;
  const psx_test::Bytes sectors = psx_test::mode2_form1_sectors(3, 0, 9);
  const std::string bin(sectors.begin(), sectors.end());
  std::string user;
  // A raw Mode 2 Form 1 sector has 2352 bytes: 24 of sync, header and subheader, 2048 of user
  // data, then the error-detection and correction tail. Joining the user parts gives the expected
  // text for every disc_user case.
  for (int s = 0; s < 3; ++s) user += bin.substr(s * 2352 + 24, 2048);
  psx_test::write_file(dir / "disc.bin", bin);
  psx_test::write_file(dir / "disc.cue", cue_over("disc.bin"));
  psx_test::write_file(dir / "disc.iso", user);
  std::string log;
  ASSERT_TRUE(psx_test::make_chd(dir / "disc.cue", dir / "disc.chd", "cdzl", 0, &log)) << log;
  // A plain open of a pipe for reading waits for a writer, so an image that is not a regular file
  // has to be turned away without blocking.
  ASSERT_EQ(mkfifo((dir / "pipe.iso").c_str(), 0600), 0);

  // User offset 2040 with length 20 takes 8 bytes from sector 0 and 12 from sector 1, which are
  // 304 bytes apart in a raw file. Raw offset 2300 with length 100 runs straight through the
  // sector border at 2352. Offset 3 * 2048 - 1 with length 2 starts on the last user byte and ends
  // one past it.
  const struct {
    const char *what;
    const char *image;
    ModPatchTarget target;
    uint64_t offset, length;
    std::string stock; // empty: an error
    std::string error;
  } cases[] = {
      {"user view of a raw file crosses a block", "disc.cue", ModPatchTarget::disc_user, 2040, 20, user.substr(2040, 20), ""},
      {"user view of a CHD", "disc.chd", ModPatchTarget::disc_user, 2040, 20, user.substr(2040, 20), ""},
      {"ISO at its own offsets", "disc.iso", ModPatchTarget::disc_user, 2040, 3000, user.substr(2040, 3000), ""},
      {"raw view of a raw file", "disc.bin", ModPatchTarget::disc_raw, 2300, 100, bin.substr(2300, 100), ""},
      {"raw view of a CHD", "disc.chd", ModPatchTarget::disc_raw, 2300, 100, bin.substr(2300, 100), ""},
      {"past the raw file", "disc.bin", ModPatchTarget::disc_user, 3 * 2048 - 1, 2, "", "overlay expected range exceeds stock image"},
      {"past the CHD", "disc.chd", ModPatchTarget::disc_user, 3 * 2048 - 1, 2, "", "overlay expected range exceeds stock CHD"},
      {"missing image", "gone.iso", ModPatchTarget::disc_user, 0, 1, "", "cannot open stock image range: " + (dir / "gone.iso").string()},
      {"a pipe", "pipe.iso", ModPatchTarget::disc_user, 0, 1, "", "cannot open stock image range: " + (dir / "pipe.iso").string()},
      {"no image", "", ModPatchTarget::disc_user, 0, 1, "", "cannot open stock image range: "},
  };
  for (const auto &c : cases) {
    ModResolution::Overlay overlay;
    overlay.target = c.target;
    overlay.offset = c.offset;
    // The length to hash comes from the size of the overlay's payload; the zero bytes in it play
    // no part in the result.
    overlay.bytes.resize(c.length);
    std::string out, error = "stale";
    // An empty name must stay an empty path. Joined to dir it would name the folder instead.
    const fs::path image = *c.image ? dir / c.image : fs::path();
    const bool ok = stock_overlay_sha256(image, overlay, out, error);
    EXPECT_EQ(ok, !c.stock.empty()) << c.what;
    if (ok) EXPECT_EQ(out, sha(c.stock)) << c.what;
    else EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST_F(RuntimeCommit, NetplayClearDropsThePlanOnly) {
  std::string error = "old";
  // The first clear runs on a fresh record that was never initialised, and still succeeds and
  // empties the error text.
  EXPECT_TRUE(mod_runtime_clear_for_netplay(&error));
  EXPECT_EQ(error, "");
  install("a", kAnyGame + std::string(kOn) + main_patch(0x80010000));
  ASSERT_TRUE(initialize(&error)) << error;
  ASSERT_TRUE(mod_runtime_commit(dir_ / "disc.iso", &error)) << error;
  // Both flags are raised by hand so that the checks below can see the clear lower them.
  mod_runtime_enable_disc_patches();
  state().disc_rejected = true;
  testing::internal::CaptureStdout();
  error = "old";
  EXPECT_TRUE(mod_runtime_clear_for_netplay(&error));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "vantrelix: mods cleared for netplay (vanilla session)\n");
  EXPECT_EQ(error, "");
  // What was read from disk outlives the clear: the runtime stays initialised, and the packages
  // and the image's identity remain. Only the results of the commit go.
  const RuntimeMods &m = state();
  EXPECT_TRUE(m.initialized);
  EXPECT_FALSE(m.plan.ok || m.preview.ok || m.disc_patches_enabled || m.disc_rejected);
  EXPECT_TRUE(m.plan.writes.empty() && mod_runtime_fingerprint().empty());
  EXPECT_TRUE(m.manager.packages.contains("a"));
  EXPECT_EQ(m.disc_identity, sha(std::string(4 * 2048, 'i')));
}

// The launcher's netplay commit through the real clear, which cannot fail:
// with nothing to clear it succeeds and leaves no error behind.
TEST_F(RuntimeCommit, LauncherNetplayCommitWithNothingToClearSucceeds) {
  // The provider is a table of function pointers that report success as 1. The stale error set
  // first shows that a successful commit empties the text the launcher reads.
  const VorlinLauncherCModProvider &p = *mod_runtime_launcher_provider();
  state().last_error = "stale";
  EXPECT_EQ(p.commit_netplay(nullptr, "ignored"), 1);
  EXPECT_STREQ(p.error(nullptr), "");
}

} // namespace
