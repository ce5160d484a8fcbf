// The open-file prompt through a stand-in chooser on PATH.
#include "frontend/bios_check/bios_check.h"
#include "frontend/host_settings/host_settings.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using psx_test::ScopedEnv;
using psx_test::TempDir;

namespace {

// Puts a shell script named zenity on PATH and calls the real prompt, then checks the arguments
// the script received, the path handed back and the text on stderr. Scripted answers travel
// through environment variables, so each case can change them without rewriting the script. The
// prompt also depends on the global g_headless, which each case sets before calling.
constexpr char kFilter[] = "PlayStation BIOS (*.bin)\0*.bin\0All Files (*.*)\0*.*\0";

// A chooser that logs its arguments one per line and answers with $PICK and
// the exit status $PICK_STATUS.
void install_fake_zenity(const fs::path &dir) {
  const fs::path script = dir / "zenity";
  // One line per argument means that a title or filter split at its spaces would show up as extra
  // lines in the log.
  psx_test::write_file(script, "#!/bin/sh\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ZENITY_LOG\"\n"
                               "printf '%s\\n' \"$PICK\"\n"
                               "exit \"${PICK_STATUS:-0}\"\n");
  chmod(script.c_str(), 0755);
}

std::vector<std::string> lines_of(const fs::path &p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FileDialog, ChooserGetsTitleAndFilterAndItsAnswerIsCheckedLikeATypedPath) {
  TempDir bin, files;
  install_fake_zenity(bin.path());
  // A legal file name that would create a file called pwned in the current directory if a shell
  // ever evaluated it; the last check looks for that file.
  const fs::path tricky = files / "bios; $(touch pwned) 'q' \"x\" `id`.bin";
  psx_test::write_file(tricky, "x");
  struct Case {
    const char *name;
    std::string pick;
    const char *status;
    bool picked;
  };
  const Case cases[] = {
      {"a path with shell characters", tricky.string(), "0", true},
      {"cancelled", "", "1", false},
      {"a file that does not exist", (files / "missing.bin").string(), "0", false},
      {"a folder", files.path().string(), "0", false},
  };
  const std::string title = "Step 1; $(echo no) `x` 'q'";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv path("PATH", bin.path().string());
    ScopedEnv log("ZENITY_LOG", (bin / "args").string());
    ScopedEnv pick("PICK", c.pick);
    ScopedEnv status("PICK_STATUS", std::string(c.status));
    g_headless = 0;
    // A marker value: a cancelled or rejected choice must leave the caller's path untouched.
    fs::path out = "unchanged";
    EXPECT_EQ(pick_runtime_file(title.c_str(), kFilter, out, "--bios"), c.picked);
    EXPECT_EQ(out, c.picked ? tricky : fs::path("unchanged"));
    // The filter's NUL-separated label and pattern pairs become one argument each, joined by a
    // bar. The pattern *.* turns into *, since as a glob it would miss names without a dot.
    EXPECT_EQ(lines_of(bin / "args"),
              (std::vector<std::string>{"--file-selection", "--title=" + title,
                                        "--file-filter=PlayStation BIOS (*.bin) | *.bin",
                                        "--file-filter=All Files (*.*) | *"}));
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned")) << "the answer reached a shell";
}

TEST(FileDialog, WithoutAChooserOrHeadlessThePlayerIsToldTheOption) {
  TempDir empty;
  install_fake_zenity(empty.path());
  const std::string expected = "vantrelix: headless — cannot prompt for 'Disc'.\n  Supply it on the command "
                               "line:  --disc <path>   (or set it in game.toml).\n";
  for (int headless = 0; headless < 2; ++headless) {
    SCOPED_TRACE(headless ? "headless" : "no chooser on PATH");
    TempDir nothing;
    // Despite its name, the folder empty holds a working chooser, so the headless pass shows that
    // the chooser is ignored even when it is available.
    ScopedEnv path("PATH", (headless ? empty : nothing).path().string());
    g_headless = (u8)headless;
    fs::path out = "unchanged";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pick_runtime_file("Disc", kFilter, out, "--disc"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(out, "unchanged");
  }
  g_headless = 0;
}

} // namespace
