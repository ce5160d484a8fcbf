// The overlay bootstrap: the capture environment files, the capture file,
// the back-end and command choice, and the bundled toolchain's command.
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile_parts.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/bootstrap/bootstrap.h"
#include "overlay/capture/capture_parts.h"
#include "overlay/modules/modules.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using psx_test::read_file;
using psx_test::ScopedEnv;
using psx_test::TempDir;
using psx_test::write_file;

namespace {

// Checks how the bootstrap turns environment variables, env files and a folder layout into a
// capture file, a back end and a compile command. The first tests call the env-file reader, the
// folder search and the capture-file choice on their own. BootstrapTest runs the whole bootstrap
// on temporary program and project folders, then compares the printed lines with the state left in
// the autocompile and autocapture modules. That state is global, which is why its TearDown shuts
// the provider down and drains the preserve writer.
bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// No capture or autocompile variable from the calling shell leaks in.
struct CleanEnv {
  // This must be built before a test's own ScopedEnv objects; built after them it would unset the
  // values the test has just chosen.
  ScopedEnv a{"PSX_OVERLAY_CAPTURES", std::nullopt};
  ScopedEnv b{"PSX_OVERLAY_CAPTURE_ROOT", std::nullopt};
  ScopedEnv c{"PSX_OVERLAY_AUTOCOMPILE_CMD", std::nullopt};
  ScopedEnv d{"PSX_OVERLAY_AUTOCOMPILE_OFF", std::nullopt};
  ScopedEnv e{"PSX_OVERLAY_AUTOCOMPILE_CWD", std::nullopt};
  ScopedEnv f{"PSX_OVERLAY_BACKEND", std::nullopt};
};

TEST(CaptureEnvFile, KeysValuesAndQuotes) {
  TempDir dir;
  // Comment lines and lines without an equals sign are skipped, and blanks around key and value
  // are dropped. Where a key appears twice the later line wins, so the root is not "first".
  write_file(dir / ".env", "  # PSX_OVERLAY_CAPTURES=commented\n\nno equals sign\n"
                           " PSX_OVERLAY_CAPTURES = \"a b.json\" \nOTHER=1\n"
                           "PSX_OVERLAY_CAPTURE_ROOT='first'\nPSX_OVERLAY_CAPTURE_ROOT=\"half\n");
  CaptureEnvValues values;
  ASSERT_TRUE(capture_env_read(dir / ".env", values));
  EXPECT_EQ(values.captures, "a b.json");
  EXPECT_EQ(values.capture_root, "\"half"); // mismatched quotes stay
  EXPECT_FALSE(capture_env_read(dir / "missing.env", values));
}

TEST(CaptureEnvFile, SearchOrder) {
  struct Case {
    const char *what;
    // The project folder is searched first, then the program folder and its parent. A file without
    // a capture key does not end the search. The fourth case shows that the parent's
    // .vantrelix.env comes before the program folder's own .env.
    std::vector<std::pair<std::string, std::string>> files; // relative to the temp folder
    std::string base;                                        // expected, relative
    std::string captures;
  } const cases[] = {
      {"project .vantrelix.env first", {{"proj/.vantrelix.env", "PSX_OVERLAY_CAPTURES=p1"}, {"proj/.env", "PSX_OVERLAY_CAPTURES=p2"}}, "proj", "p1"},
      {"unrelated keys do not stop the search", {{"proj/.vantrelix.env", "OTHER=1"}, {"proj/.env", "PSX_OVERLAY_CAPTURES=p2"}}, "proj", "p2"},
      {"program folder", {{"bin/exe/.vantrelix.env", "PSX_OVERLAY_CAPTURES=e"}, {"bin/.vantrelix.env", "PSX_OVERLAY_CAPTURES=up"}}, "bin/exe", "e"},
      {"parent of the program folder", {{"bin/.vantrelix.env", "PSX_OVERLAY_CAPTURES=up"}, {"bin/exe/.env", "PSX_OVERLAY_CAPTURES=no"}}, "bin", "up"},
      {"nothing", {}, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directories(dir / "proj");
    fs::create_directories(dir / "bin/exe");
    for (const auto &f : c.files) write_file(dir / f.first, f.second + "\n");
    const CaptureEnvValues v = capture_env_search(dir / "proj", dir / "bin/exe");
    EXPECT_EQ(v.captures, c.captures);
    // The base is the folder of the file that supplied the value, against which relative values
    // are later resolved. When nothing is found it stays empty, not the temp folder.
    EXPECT_EQ(v.base, c.base.empty() ? fs::path() : dir / c.base);
  }
}

TEST(CaptureFile, RelativeRootInProgramFolderFileAndEmptyVariable) {
  CleanEnv clean;
  // Declared after CleanEnv, so the variable is present but empty during the test; the file below
  // must still be consulted.
  ScopedEnv empty("PSX_OVERLAY_CAPTURES", std::string()); // empty is unset
  TempDir dir;
  OverlayBootstrapSettings s;
  s.exe_dir = dir / "exe";
  s.project_root = dir / "proj";
  s.game_id = "SLPQ_273.58";
  fs::create_directories(s.exe_dir);
  // The root is relative and comes from a file in the program folder, so it is resolved there and
  // not against the project root. The game id and the file name are then appended.
  write_file(s.exe_dir / ".vantrelix.env", "PSX_OVERLAY_CAPTURE_ROOT=captures\n");
  const fs::path file = capture_file_choose(s);
  EXPECT_EQ(file, s.exe_dir / "captures" / "SLPQ_273.58" / "overlay_captures.json");
  // Choosing the file also creates its folder, so the store can write to it at once.
  EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

TEST(CaptureFile, EnvironmentValueResolvesAgainstProjectAndFallsBackWhenUncreatable) {
  CleanEnv clean;
  TempDir dir;
  OverlayBootstrapSettings s;
  s.exe_dir = dir.path();
  s.project_root = dir / "proj";
  {
    // The block ends this variable before the next one is set. The dot component must be gone from
    // the result, as the paths are compared in normalised form.
    ScopedEnv captures("PSX_OVERLAY_CAPTURES", std::string("store/./caps.json"));
    EXPECT_EQ(capture_file_choose(s), dir / "proj" / "store" / "caps.json");
  }
  // A regular file stands where the capture folder would have to be, so creating it fails and the
  // choice falls back to the program folder with a message.
  write_file(dir / "file", "");
  ScopedEnv captures("PSX_OVERLAY_CAPTURES", (dir / "file" / "caps.json").string());
  testing::internal::CaptureStderr();
  EXPECT_EQ(capture_file_choose(s), dir / "overlay_captures.json");
  EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "vantrelix: cannot create overlay capture store "));
}

class BootstrapTest : public ::testing::Test {
 protected:
  CleanEnv clean;
  TempDir dir;
  OverlayBootstrapSettings s;

  void SetUp() override {
    s.exe_dir = dir / "exe";
    s.project_root = dir / "proj";
    s.game_id = "GAME";
    fs::create_directories(s.exe_dir / "cache");
    fs::create_directories(s.project_root);
  }
  void TearDown() override {
    // The child is stopped before the writer is drained, and both happen before the temporary
    // folder is destroyed, because the bootstrap has pointed them at paths inside it.
    autocompile_shutdown();
    preserve_writer_drain();
  }
  std::string run() {
    // Output is collected only around the bootstrap call, so each run returns just its own lines.
    testing::internal::CaptureStdout();
    overlay_bootstrap_run(s);
    return testing::internal::GetCapturedStdout();
  }
  int autocapture_enabled() {
    // Starting at -1 makes a getter that stores nothing fail against both 0 and 1.
    int on = -1;
    overlay_autocapture_get_status(&on, nullptr, nullptr);
    return on;
  }
};

TEST_F(BootstrapTest, TccTierWithoutBundledInterpreterConfiguresNoCommand) {
  // SetUp creates no overlay_toolchain folder. The back end stays tcc and the capture store is
  // still set up, but without a command neither autocompile nor autocapture is switched on.
  s.backend_name = "tcc";
  const std::string out = run();
  EXPECT_TRUE(has(out, "vantrelix: additive overlay capture store = " + (s.exe_dir / "overlay_captures.json").string() +
                           " (+ .d history)\n"));
  EXPECT_TRUE(has(out, "vantrelix: tcc tier active but no bundled toolchain at " +
                           (s.exe_dir / "overlay_toolchain").string() + " (overlay gaps -> interpreter)\n"));
  EXPECT_EQ(autocompile_configured(), 0);
  EXPECT_EQ(autocapture_enabled(), 0);
  EXPECT_EQ(overlay_backend_active(), OVERLAY_BACKEND_TCC);
}

TEST_F(BootstrapTest, BlocklistMessage) {
  // One and three entries cover the singular and the plural wording; the second round runs the
  // bootstrap again with the new list.
  for (const auto &c : {std::pair<std::vector<uint32_t>, std::string>{{0x80100000u}, "with 1 entry\n"},
                        {{0x80100000u, 0x80100100u, 0x80100200u}, "with 3 entries\n"}}) {
    s.native_block = c.first;
    EXPECT_TRUE(has(run(), "vantrelix: overlay native blocklist seeded " + c.second));
  }
}

TEST_F(BootstrapTest, AutocompileOffSwitch) {
  s.backend_name = "gcc";
  struct Case {
    const char *off;
    // The value counts, not the mere presence of the variable: "0" leaves autocompile on. The
    // override message appears in both cases, so the command is chosen before the switch takes
    // effect, and autocapture follows the switch.
    bool configured;
  } const cases[] = {{"1", false}, {"0", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.off);
    ScopedEnv off("PSX_OVERLAY_AUTOCOMPILE_OFF", std::string(c.off));
    ScopedEnv cmd("PSX_OVERLAY_AUTOCOMPILE_CMD", std::string("true"));
    const std::string out = run();
    EXPECT_TRUE(has(out, "vantrelix: overlay autocompile command overridden by environment\n"));
    EXPECT_EQ(has(out, "vantrelix: overlay autocompile disabled by environment\n"), !c.configured);
    EXPECT_EQ(autocompile_configured(), c.configured ? 1 : 0);
    EXPECT_EQ(autocapture_enabled(), c.configured ? 1 : 0);
    EXPECT_EQ(has(out, "vantrelix: overlay autocompile enabled (gcc); cache=" + (s.exe_dir / "cache").string()),
              c.configured);
  }
}

TEST_F(BootstrapTest, BundledToolchainGetsOddPathsUnchanged) {
  // A blank, both quote characters and a dollar sign in the program folder end up in nearly each
  // argument, so any shell parsing of the command would change the recorded list.
  s.exe_dir = dir / "odd a b\"c$HOME'd";
  s.backend_name = "tcc";
  const fs::path args = dir / "args";
  const fs::path python = s.exe_dir / "overlay_toolchain" / "python" / "python";
  fs::create_directories(python.parent_path());
  // A shell script takes the place of the bundled interpreter. It records its arguments one per
  // line and prints a valid result, so the run itself counts as a success.
  write_file(python, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args.string() +
                         "'\necho 'PSX_SHARD_RESULT ok=0 failed=0 skipped=0'\n");
  fs::permissions(python, fs::perms::owner_all);
  const std::string out = run();
  EXPECT_TRUE(has(out, "vantrelix: tcc tier using bundled toolchain ("));
  ASSERT_EQ(autocompile_configured(), 1);
  ASSERT_EQ(autocompile_request(), 1);
  // Polling lets the run finish; about 4 seconds are allowed, and a run still busy after that
  // shows up in the checks below.
  for (int i = 0; i < 2000 && autocompile_busy(); i++) {
    autocompile_poll_main();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const fs::path t = s.exe_dir / "overlay_toolchain";
  // The interpreter's own path is not among its arguments, so the list starts with the compile
  // script.
  EXPECT_EQ(read_file(args), (t / "compile_overlays.py").string() + "\n--captures\n" +
                                 (s.exe_dir / "overlay_captures.json").string() +
                                 "\n--game-toml\ngame.toml\n--didediiler\n" + (t / "vantrelix-game").string() +
                                 "\n--runtime-include\n" + (t / "include").string() + "\n--out-dir\n" +
                                 (s.exe_dir / "cache").string() + "\n--compiler\ntcc\n--tcc\n" +
                                 (t / "tcc" / "tcc").string() + "\n");
  EXPECT_EQ(autocompile_run().fails, 0u);
}

TEST_F(BootstrapTest, CapturePathTooLongForTheStoreAndTheFallbackThrows) {
  // Four names of 200 characters make a path beyond the store's limit of 767, while each name
  // alone stays within the usual limit of 255 for one folder. The fallback file lies in the same
  // folder and is too long as well, so no usable path is left.
  s.exe_dir = dir / std::string(200, 'e') / std::string(200, 'e') / std::string(200, 'e') / std::string(200, 'e');
  fs::create_directories(s.exe_dir);
  testing::internal::CaptureStderr();
  EXPECT_THROW(overlay_bootstrap_run(s), std::runtime_error);
  // Ends the collection of the error output; the text itself is not checked.
  testing::internal::GetCapturedStderr();
}

} // namespace
