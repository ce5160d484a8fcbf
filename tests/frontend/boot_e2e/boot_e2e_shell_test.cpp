// Without a disc (and without game.toml) the shipped BIOS runs its start-up
// shell: the display comes on with the intro's picture, the intro's tune
// sounds, and the run lasts until the frame budget ends it. A disc without
// SYSTEM.CNF keeps the intro going; one whose executable the BIOS cannot load
// ends the run with the BIOS's report.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace boot_e2e;

constexpr uint32_t kShellFrames = 150;

RunSpec shell_run(const fs::path &dir, const std::vector<std::string> &disc_args) {
  RunSpec run;
  run.frame_budget = kShellFrames;
  run.args = {"--headless", "--memcard-dir", (dir / "cards").string()};
  run.args.insert(run.args.end(), disc_args.begin(), disc_args.end());
  return run;
}

// The displayed area as 0xFFRRGGBB pixels.
std::vector<uint32_t> displayed(const Report &r, int *w, int *h) {
  *w = (int)r["display_width"];
  *h = (int)r["display_height"];
  std::vector<uint32_t> argb;
  for (int y = 0; y < *h; ++y)
    for (int x = 0; x < *w; ++x) {
      const uint16_t p = r.pixel((uint32_t)(r["display_x"] + x) & 1023, (uint32_t)(r["display_y"] + y) & 511);
      auto level = [&](int shift) { return (uint32_t)(((p >> shift) & 31) * 255 / 31); };
      argb.push_back(0xFF000000u | level(0) << 16 | level(5) << 8 | level(10));
    }
  return argb;
}

TEST(BootE2EShell, WithoutADiscTheShellShowsItsIntroUntilTheFrameBudgetEndsTheRun) {
  psx_test::TempDir dir;
  EXPECT_EXIT(run_program(dir.path(), shell_run(dir.path(), {})), testing::ExitedWithCode(0), "");
  const Report r = read_report(dir.path());
  EXPECT_EQ(r["frames"], kShellFrames) << "ended by the budget";
  EXPECT_EQ(r["unknown_dispatches"], 0u);
  EXPECT_GT(r["display_on_frames"], 0u) << "the display came on";
  EXPECT_EQ(r["display_on"], 1u) << "and is on at the end";
  EXPECT_GT(r["sound_frames"], 0u) << "the intro's tune";

  int w = 0, h = 0;
  const std::vector<uint32_t> picture = displayed(r, &w, &h);
  ASSERT_EQ(w, 640) << "the intro's interlaced screen";
  ASSERT_GE(h, 470);
  EXPECT_TRUE(psx_test::matches_golden_png(psx_test::source_dir(__FILE__) / "shell_frame150.png", picture.data(),
                                           w, h));
}

// Our discs carry no licence data at all, and the BIOS asks for none.
TEST(BootE2EShell, ADiscWithoutSystemCnfLeavesTheIntroRunning) {
  psx_test::DiscBuilder no_cnf;
  no_cnf.file("GAME.EXE", ps_x_exe(test_program())).min_sectors(64);
  psx_test::TempDir dir;
  psx_test::write_bytes(dir / "game.iso", no_cnf.cooked());
  RunSpec run = shell_run(dir.path(), {"--disc", (dir / "game.iso").string()});
  run.frame_budget = 900; // past the intro's ending, when a disc passes its check
  EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(0), "");
  const Report r = read_report(dir.path());
  EXPECT_EQ(r["frames"], 900u) << "ended by the budget";
  EXPECT_EQ(r["entered"], 0u);
  EXPECT_EQ(r["unknown_dispatches"], 0u);
}

// The BIOS reports the failure and would wait for ever: the run says why in
// the player's words, the BIOS's code after them, and ends with status 1
// well before the budget.
TEST(BootE2EShell, AnExecutableTheBiosCannotLoadEndsTheRun) {
  psx_test::Bytes short_exe = ps_x_exe(test_program());
  short_exe.resize(1000); // not even a whole header
  const struct {
    const char *boot_line;
    const char *cause;
  } cases[] = {
      {"cdrom:\\GAME.EXE;1", "The disc's program could not be started: it is damaged, or not a "
                             "PlayStation program"},
      {"cdrom:\\MISSING.EXE;1", "The disc's SYSTEM.CNF names the program \"MISSING.EXE\", which is "
                                "not on the disc: the image is incomplete or was changed"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.boot_line);
    psx_test::DiscBuilder disc;
    disc.system_cnf(c.boot_line).file("GAME.EXE", short_exe).min_sectors(64);
    psx_test::TempDir dir;
    psx_test::write_bytes(dir / "game.iso", disc.cooked());
    RunSpec run = shell_run(dir.path(), {"--disc", (dir / "game.iso").string()});
    run.frame_budget = 5000;
    EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(1),
                std::string("vantrelix: Disc Cannot Boot: The BIOS could not boot the disc\\. ") +
                    c.cause + " \\(boot failure: class 42, error 9[0-9][0-9]\\)\\.\n");
  }
}

// What a run in a window writes on standard output and standard error.
std::string run_in_a_window(bool verbose) {
  psx_test::DiscBuilder no_cnf;
  no_cnf.file("GAME.EXE", ps_x_exe(test_program())).min_sectors(64);
  psx_test::TempDir dir;
  psx_test::write_bytes(dir / "game.iso", no_cnf.cooked());
  RunSpec run = shell_run(dir.path(), {"--disc", (dir / "game.iso").string()});
  run.args.erase(run.args.begin()); // a window, not --headless
  run.args.push_back("--no-launcher");
  if (verbose) run.args.push_back("--verbose");
  const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  EXPECT_EXIT(
      {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) std::_Exit(3);
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(0), "");
  std::string text = psx_test::read_file(out) + psx_test::read_file(err);
  // A sanitized build's leak checker adds its own report when the run ends.
  if (const size_t report = text.find("-----------------------------------------------------\nSuppressions used:");
      report != std::string::npos)
    text.erase(report);
  return text;
}

// A plain run (no --verbose) in a window, as a player starts it: every line
// it writes is the player's: it starts "vantrelix: " or sits indented under
// such a line, and no developer's line (the renderer's set-up, the frame
// pacing, addresses) is among them. With --verbose they are there.
TEST(BootE2EShell, APlainRunWritesOnlyThePlayersLines) {
  psx_test::VirtualDisplay screen(1280, 800);
  if (!screen.ok()) GTEST_SKIP() << screen.error();
  const std::string verbose = run_in_a_window(true);
  for (const char *developer : {"OpenGL context created", "present cadence: "})
    EXPECT_NE(verbose.find(developer), std::string::npos) << developer << " in\n" << verbose;
  const std::string text = run_in_a_window(false);
  const std::string under(sizeof "vantrelix: " - 1, ' ');
  std::istringstream lines(text);
  bool first = true;
  for (std::string line; std::getline(lines, line);) {
    const bool head = line.rfind("vantrelix: ", 0) == 0;
    const bool continued = !first && line.rfind(under, 0) == 0 && line.size() > under.size() && line[under.size()] != ' ';
    EXPECT_TRUE(head || continued) << line << "\nin\n" << text;
    first = false;
  }
  for (const char *developer : {"OpenGL", "GL GPU", "interpolation", "present cadence", "pc=", "0x"})
    EXPECT_EQ(text.find(developer), std::string::npos) << developer << " in\n" << text;
}

} // namespace
