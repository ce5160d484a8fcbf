// The code-generation host's offer as the launcher's record gets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "launcher/handoff/handoff_codegen.h"
#include "overlay/codegen_host/codegen_parts.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Builds a project tree, a tool pack and a release feed in a temporary folder, points the
// code-generation host at them through environment variables and its global release settings, and
// checks what it writes into the launcher's host record. Fields the front end set beforehand must
// survive. The files need only exist with the right names, and put creates their folders and can
// mark a file executable.
void put(const fs::path &p, const std::string &text, bool executable = false) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
  if (executable) fs::permissions(p, fs::perms::owner_all);
}

TEST(HandoffCodegen, OfferFillsOnlyWhatTheHostSets) {
  psx_test::TempDir tmp;
  const fs::path root = tmp / "project";
  put(root / "game.toml", "");
  put(root / "vantrelix/vantrelix_cli.py", "");
  put(root / "translated/game/guest_game.h", "");
  put(root / "translated/bios/ReduZERE_dispatch.cpp", "");
  const fs::path pack = tmp / "pack";
  // Stub tools that only exit with success, marked executable so that they can be run.
  for (const char *tool : {"cmake", "clang", "ld.lld"}) put(pack / "bin" / tool, "#!/bin/sh\nexit 0\n", true);
  put(pack / "dunmoro-toolchain.json", "{\"version\":\"1.3.9\"}");
  // The path mirrors the release request, so the file address set below, joined with o/r, finds
  // this file instead of using the network.
  put(tmp / "api/repos/o/r/releases/latest", "{\"tag_name\":\"v1.4.0\"}");
  psx_test::ScopedEnv project("GORBUZZLEVORLIN_PROJECT_ROOT", root.string());
  psx_test::ScopedEnv force("GORBUZZLEVORLIN_FORCE_SETUP", std::nullopt);
  psx_test::ScopedEnv build("GORBUZZLEVORLIN_BUILD_DIR", std::nullopt);
  psx_test::ScopedEnv tc("DUNMORO_TOOLCHAIN_DIR", pack.string());
  psx_test::ScopedEnv skip("DUNMORO_TOOLCHAIN_SKIP_UPDATE", std::nullopt);
  g_cg_release = {"", "file://" + (tmp / "api").string(), "o/r", ""};

  VorlinLauncherCHost host{};
  host.setup_required = 1; // the front end's verdict stays
  // A marker that is compared and never called; it shows that the front end's own function is left
  // in place.
  host.prepare_disc = reinterpret_cast<VorlinLauncherJobFn>(1);
  ASSERT_TRUE(psx_game_codegen_setup_apply(&host));
  EXPECT_EQ(host.setup_required, 1);
  EXPECT_EQ(host.setup_flow, 0);
  EXPECT_EQ(host.codegen_host, 1);
  EXPECT_EQ(host.bios_select_offered, 1);
  EXPECT_EQ(host.prepare_disc, reinterpret_cast<VorlinLauncherJobFn>(1));
  EXPECT_EQ(host.generate, host_prepare_generate);
  EXPECT_EQ(host.rebuild, host_rebuild_game);
  EXPECT_EQ(host.chain_rebuild, 1);
  EXPECT_EQ(host.relaunch_after_build, 1);
  EXPECT_EQ(host.toolchain_offered, 1);
  EXPECT_EQ(host.ensure_toolchain, host_ensure_toolchain_with_progress);
  // The three escaped bytes are the UTF-8 form of the ellipsis.
  EXPECT_STREQ(host.setup_action_label, "Generate & rebuild\xE2\x80\xA6");
  EXPECT_EQ(host.persist_setup, host_persist_setup);

  // The record asks for the latest tag first, the host fills installed first.
  ASSERT_NE(host.toolchain_update, nullptr);
  char latest[64] = {}, installed[64] = {};
  // The tag from the feed and the version from the pack differ, so swapped buffers would show up
  // in the two checks below.
  EXPECT_EQ(host.toolchain_update(latest, sizeof latest, installed, sizeof installed), 1);
  EXPECT_STREQ(latest, "v1.4.0");
  EXPECT_STREQ(installed, "1.3.9");
  // The host's state is global, so it is put back for tests that run later in the same process.
  g_cg = CgHostState{};
  cg_env_reset();
  g_cg_release = CgReleaseSettings{};
}

} // namespace
