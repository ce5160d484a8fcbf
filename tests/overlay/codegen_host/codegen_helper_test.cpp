// The deferred rebuild helper and the relaunch that ends the process.
#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/overlay/codegen_fixture.h"

namespace cg_test {
namespace {

using psx_test::read_file;

// A process id that no longer runs.
long gone_pid() {
  const pid_t pid = fork();
  // _exit skips the exit handlers and stream buffers copied from the test process.
  if (pid == 0) _exit(0);
  // Reaping matters: an unreaped child still answers kill -0, and the helper would go on waiting
  // for it.
  waitpid(pid, nullptr, 0);
  return (long)pid;
}

bool wait_for_file(const fs::path &p) {
  // Polls for up to 200 x 25 ms, about five seconds; the final check tells a timeout from success.
  for (int i = 0; i < 200 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  return fs::exists(p);
}

TEST_F(CodegenHostTest, HelperScriptText) {
  g_cg.display = "Gorbuzzle";
  g_cg.python = "/usr/bin/python3";
  g_cg.cli_path = "/p/vantrelix/vantrelix_cli.py";
  // The apostrophe has to come out as '\'' in the script: close the quote, add an escaped quote,
  // open it again. The percent sign must pass through unchanged.
  g_cg.project_root = "/p/it's 100%";
  g_cg.game_toml = "/p/game.toml";
  g_cg.build_dir = "/p/build-release";
  g_cg.cmake_target = "gorbuzzle";
  g_cg.exe_basename = "frontend/gorbuzzle";
  g_cg.exe_path = "/p/build-release/frontend/gorbuzzle";
  g_cg.toolchain_bin = "/tc/bin";
  // A disc path is given, yet the expected text has no DISC line, because the plain rebuild does
  // not use one.
  EXPECT_EQ(cg_rebuild_helper_text(false, "/d/disc.cue", 42), R"(#!/bin/sh
# Gorbuzzle - rebuilding
PARENT_PID='42'
PYTHON='/usr/bin/python3'
CLI='/p/vantrelix/vantrelix_cli.py'
ROOT='/p/it'\''s 100%'
CONFIG='/p/game.toml'
BUILD_DIR='/p/build-release'
TARGET='gorbuzzle'
EXE_BASE='frontend/gorbuzzle'
EXE='/p/build-release/frontend/gorbuzzle'
GAME_NAME='Gorbuzzle'
TC_BIN='/tc/bin'
pause_for_key() { printf 'Press Enter to close. '; read -r _ || true; }
echo "Waiting for $GAME_NAME to exit..."
while kill -0 "$PARENT_PID" 2>/dev/null; do
  sleep 1
done
echo "Ensuring toolchain..."
cd "$ROOT" || exit 1
if [ -n "${TC_BIN:-}" ]; then PATH="$TC_BIN:$PATH"; export PATH; fi
if ! "$PYTHON" "$CLI" ensure-toolchain --project-root "$ROOT"; then
  echo
  echo "Toolchain missing. Download cmake-clang-v1 or set"
  echo "DUNMORO_TOOLCHAIN_DIR / pass --toolchain-zip on rebuild."
  pause_for_key
  exit 1
fi
echo "Building..."
if ! "$PYTHON" "$CLI" rebuild --project-root "$ROOT" --config "$CONFIG" --build-dir "$BUILD_DIR" --target "$TARGET" --exe-basename "$EXE_BASE" --no-pgo --prune-after build-intermediates; then
  echo
  echo "Build failed. Fix the errors above, then rebuild manually."
  pause_for_key
  exit 1
fi
echo "Starting $GAME_NAME..."
cd "$ROOT" || exit 1
exec "$EXE" --launcher
)");
  const std::string pgo = cg_rebuild_helper_text(true, "/d/a b.cue", 42);
  EXPECT_NE(pgo.find("# Gorbuzzle - PGO optimize\n"), std::string::npos);
  EXPECT_NE(pgo.find("DISC='/d/a b.cue'\n"), std::string::npos);
  EXPECT_NE(pgo.find("--disc \"$DISC\" --force-pgo --pgo-video; then\n"), std::string::npos);
  // Without a toolchain folder the assignment is left out; the script reads the variable as
  // ${TC_BIN:-}, which accepts an unset name.
  g_cg.toolchain_bin.clear();
  EXPECT_EQ(cg_rebuild_helper_text(false, "/d/disc.cue", 42).find("TC_BIN="), std::string::npos);
}

TEST_F(CodegenHostTest, HelperRunsTheToolAndTheNewProgramWithOddPaths) {
  // The name mixes a quote, spaces, a percent sign, a dollar word and a backslash, so a quoting
  // slip would change the path. It is set before make_project, which builds below root.
  root = tmp / "it's 100% $HOME a\\b";
  fs::create_directories(root);
  make_project();
  ASSERT_TRUE(apply());
  g_cg.python = (bin_dir / "python3").string();
  // These paths are set after apply, which fills the same fields itself.
  g_cg.build_dir = (root / "out").string();
  g_cg.exe_path = (root / "out/game").string();
  write_script(root / "out/game", "printf '%s|%s\\n' \"$(pwd)\" \"$*\" > \"$0.ran\"\n");
  tool_will(0);
  const fs::path helper = tmp / "helper.sh";
  // With a process that has already ended, the helper's wait loop stops at its first check.
  put(helper, cg_rebuild_helper_text(false, "", gone_pid()));
  // The script ends in exec, so on success this status is the new program's own.
  ASSERT_EQ(WEXITSTATUS(std::system(("/bin/sh '" + helper.string() + "' >/dev/null").c_str())), 0);
  // The helper calls the tool twice, for ensure-toolchain and then rebuild; the second run
  // overwrites args.txt, so the rebuild arguments are what is left.
  const std::vector<std::string> args = tool_args();
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(args[0], "rebuild");
  EXPECT_EQ(args[2], root.string());
  EXPECT_EQ(read_file(root / "out/game.ran"), root.string() + "|--launcher\n");
}

TEST_F(CodegenHostTest, SchedulingTheRebuild) {
  make_project();
  // Both generated headers are needed for the project to count as having its sources; empty files
  // are enough.
  put(root / "translated/game/guest_game.h", "");
  put(root / "translated/bios/bios_dispatch.h", "");
  make_pack(tmp / "pack");
  env("DUNMORO_TOOLCHAIN_DIR", (tmp / "pack").string());
  ASSERT_TRUE(apply());
  char out[512] = {}, msg[256] = {};
  // Optimizing needs a disc, so the refusal must come before any folder is made or the relaunch
  // flag is set.
  EXPECT_EQ(host_pgo_optimize("", out, sizeof out, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "Select a playable disc image before optimizing FMV.");
  EXPECT_FALSE(fs::exists(root / "build-release"));
  EXPECT_FALSE(g_cg.relaunch_is_helper);

  // The plain rebuild accepts an empty disc. Success here means that the helper script is written
  // and out names it, ready for the relaunch.
  ASSERT_EQ(host_rebuild_game("", out, sizeof out, msg, sizeof msg, nullptr, nullptr), 1) << msg;
  const fs::path helper = root / "build-release/vorlin_deferred_rebuild.sh";
  EXPECT_EQ(std::string(out), helper.string());
  EXPECT_TRUE(g_cg.relaunch_is_helper);
  const std::string text = read_file(helper);
  EXPECT_NE(text.find("TC_BIN='" + (tmp / "pack/bin").string() + "'\n"), std::string::npos);
  EXPECT_EQ(text.find("DISC="), std::string::npos);
}

TEST_F(CodegenHostTest, RelaunchWithoutAPathEndsWithCodeOne) {
  // EXPECT_EXIT runs the call in a child process, so the test itself survives, and matches the
  // pattern against the child's standard error.
  EXPECT_EXIT(vantrelix_codegen_host_relaunch_or_exit("", ""), ::testing::ExitedWithCode(1),
              "vantrelix-codegen: relaunch requested but no path");
}

TEST_F(CodegenHostTest, RelaunchStartsTheProgramInTheLauncher) {
  make_project();
  ASSERT_TRUE(apply());
  const fs::path program = tmp / "new program";
  // The result is written under another name and then renamed, so wait_for_file cannot see it half
  // written.
  write_script(program, "printf '%s\\n' \"$*\" > \"$0.ran.tmp\" && mv \"$0.ran.tmp\" \"$0.ran\"\n");
  env("DISPLAY", std::nullopt);
  // With no recorded program path, the folder for the choices has to come from the program being
  // started.
  g_cg.exe_path.clear();
  EXPECT_EXIT(vantrelix_codegen_host_relaunch_or_exit("/d/disc.cue", program.c_str()),
              ::testing::ExitedWithCode(0), "relaunching");
  // The exiting process does not wait for the program it started, so the result may appear a
  // little later.
  ASSERT_TRUE(wait_for_file(tmp / "new program.ran"));
  EXPECT_EQ(read_file(tmp / "new program.ran"), "--launcher\n");
  // The choices went beside the program it started.
  EXPECT_EQ(read_file(tmp / "disc.cfg"), "/d/disc.cue\n");
  EXPECT_EQ(read_file(root / "disc.cfg"), "/d/disc.cue\n");
}

TEST_F(CodegenHostTest, RelaunchWithoutADisplayRunsTheHelperDetachedWithALog) {
  make_project();
  ASSERT_TRUE(apply());
  const fs::path helper = tmp / "helper.sh";
  // The echo comes before the rename, so once the .ran file exists the log already holds its line.
  put(helper, "echo helper output\nprintf '%s\\n' \"$(pwd)\" > \"$0.ran.tmp\" && mv \"$0.ran.tmp\" \"$0.ran\"\n");
  env("DISPLAY", std::nullopt);
  env("WAYLAND_DISPLAY", std::nullopt);
  g_cg.relaunch_is_helper = true;
  EXPECT_EXIT(vantrelix_codegen_host_relaunch_or_exit("", helper.c_str()), ::testing::ExitedWithCode(0),
              "starting deferred rebuild helper");
  ASSERT_TRUE(wait_for_file(tmp / "helper.sh.ran"));
  // The helper lies in tmp but must run with the project root as its working folder.
  EXPECT_EQ(read_file(tmp / "helper.sh.ran"), root.string() + "\n");
  EXPECT_EQ(read_file(tmp / "helper.sh.log"), "helper output\n");
}

TEST_F(CodegenHostTest, RelaunchWithTheBuiltInBiosDeletesEveryBiosCfg) {
  make_project();
  // Set before apply, which takes the build folder from the environment.
  env("CGTEST_BUILD_DIR", (root / "out").string());
  ASSERT_TRUE(apply());
  const std::vector<fs::path> places{root, cwd, root / "out/frontend", root / "out"};
  for (const fs::path &p : places) {
    fs::create_directories(p);
    put(p / "bios.cfg", "/old/bios.bin\n");
  }
  // An explicit choice with an empty wizard_bios, as SetUp leaves it, stands for the built-in
  // BIOS.
  g_cg.wizard_bios_explicit = true;
  write_script(tmp / "prog", "exit 0\n");
  // The empty pattern matches any output, so just the exit code is checked. Files deleted by the
  // child process are gone for the test too, unlike changes it makes in memory.
  EXPECT_EXIT(vantrelix_codegen_host_relaunch_or_exit("", (tmp / "prog").c_str()), ::testing::ExitedWithCode(0), "");
  for (const fs::path &p : places) EXPECT_FALSE(fs::exists(p / "bios.cfg")) << p;
}

} // namespace
} // namespace cg_test
