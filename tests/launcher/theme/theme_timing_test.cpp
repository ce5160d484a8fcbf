// The theme by family code, and the start-up timing switch (read once per
// process, so each case runs in a child).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "launcher/entry/entry.h"
#include "launcher/theme/theme.h"
#include "tests/support/test_env.h"

namespace {

bool same(const LauncherColor &c, int r, int g, int b) {
  // Scales 0..1 to 0..255 and rounds. Without the added half, a channel stored slightly below 46 /
  // 255 would read as 45.
  auto ch = [](float v) { return (int)(v * 255.0f + 0.5f); };
  return ch(c.r) == r && ch(c.g) == g && ch(c.b) == b;
}

// Case does not matter, and a null or empty code gets the same palette as "snes". The accent and
// link colours change with the family, while focus and font size stay the same.
TEST(LauncherTheme, FamilyCodeChoosesThePalette) {
  struct Case {
    const char *code;
    int accent[3];
    int scanlines;
  };
  const Case cases[] = {
      {"PSX", {46, 125, 255}, 0}, {"psx", {46, 125, 255}, 0}, {"snes", {154, 92, 255}, 1},
      {nullptr, {154, 92, 255}, 1}, {"", {154, 92, 255}, 1},
  };
  for (const Case &c : cases) {
    const LauncherTheme t = launcher_theme_for_platform(c.code);
    EXPECT_TRUE(same(t.accent, c.accent[0], c.accent[1], c.accent[2])) << (c.code ? c.code : "null");
    EXPECT_TRUE(same(t.link, c.accent[0], c.accent[1], c.accent[2]));
    EXPECT_EQ(t.scanlines, c.scanlines);
    EXPECT_TRUE(same(t.focus, 56, 225, 230));
    EXPECT_EQ(t.font_size, 18.0f);
  }
  EXPECT_FALSE(same(launcher_theme_for_platform("n64").accent, 154, 92, 255));
}

// Runs one setting of the two variables in a child process and compares what it prints. A null
// argument means that the variable is unset. The second mark has no name and must print "?". The
// "end" line shows that the child got past both marks even when they print nothing.
void expect_timing_output(const char *own, const char *fallback, bool printed) {
  EXPECT_EXIT(
      {
        psx_test::ScopedEnv a("PSX_LAUNCHER_BOOT_TIMING", own ? std::optional<std::string>(own) : std::nullopt);
        psx_test::ScopedEnv b("ZAD_BOOT_TIMING", fallback ? std::optional<std::string>(fallback) : std::nullopt);
        launcher_boot_timing_mark("test:first");
        launcher_boot_timing_mark(nullptr);
        std::fprintf(stderr, "end\n");
        _exit(0);
      },
      ::testing::ExitedWithCode(0),
      printed ? "\\[boot-timing\\] \\+ *[0-9.]+ ms  total +[0-9.]+ ms  test:first\n\\[boot-timing\\].*  \\?\nend"
              : "^end\n$");
}

TEST(LauncherBootTiming, SwitchIsReadOnceAndZeroSilencesIt) {
  // The launcher's own variable wins over the general one: "0" silences the output although the
  // other says "1".
  expect_timing_output("0", "1", false);
  expect_timing_output(nullptr, "1", true);
  expect_timing_output("1", nullptr, true);
  expect_timing_output("", "0", false);
  expect_timing_output(nullptr, nullptr, false);
}

TEST(LauncherEntry, PreserveSdlChoice) {
  EXPECT_EQ(vorlin_launcher_preserve_sdl(), 0);
  vorlin_launcher_set_preserve_sdl(5);
  // Any non-zero choice reads back as 1.
  EXPECT_EQ(vorlin_launcher_preserve_sdl(), 1);
  // The choice lives for the whole process, so it is put back for the tests that follow.
  vorlin_launcher_set_preserve_sdl(0);
}

} // namespace
