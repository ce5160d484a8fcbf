// The automation script: splitting, one command per frame, waits and the
// close after the last command.
#include <gtest/gtest.h>

#include <string>

#include "launcher/script/script.h"
#include "tests/launcher/launcher_fixture.h"

namespace {

class LauncherScript : public launcher_test::LauncherModelTest {
 protected:
  // Init runs while the variable is set, and the variable is restored on return. The script must
  // therefore be read in full by init, since the steps run later.
  LauncherModel &start(const std::string &script) {
    psx_test::ScopedEnv env("ZAD_SCRIPT", script);
    launcher_debug_init();
    return build(launcher_test::psx_host(), launcher_test::psx_settings(), "");
  }
  // Frames stepped until the script ends the launcher (at most `limit`).
  int frames_to_end(LauncherModel &m, int limit) {
    // The closing frame is counted too. A result equal to the limit can also mean that the script
    // never ended.
    int n = 0;
    while (m.exit_request == 0 && n < limit) {
      launcher_debug_step(nullptr, &m);
      ++n;
    }
    return n;
  }
};

TEST_F(LauncherScript, BlankCommandsDroppedLeadingSpacesIgnored) {
  LauncherModel &m = start(" view:settings; ;wait:3;quit");
  EXPECT_EQ(launcher_debug_command_count(), 3);
  ASSERT_TRUE(launcher_debug_active());
  launcher_debug_step(nullptr, &m);
  EXPECT_EQ(m.view, 1);
  // The wait takes the frame it is read in and then three more, so quit runs on the fourth step
  // after this one.
  launcher_debug_step(nullptr, &m); // wait:3
  for (int i = 0; i < 3; ++i) {
    launcher_debug_step(nullptr, &m);
    EXPECT_EQ(m.exit_request, 0) << "waited frame " << i;
  }
  launcher_debug_step(nullptr, &m);
  EXPECT_EQ(m.exit_request, 2);
}

TEST_F(LauncherScript, WithoutQuitClosesAfterTheLastCommand) {
  LauncherModel &m = start("player:12;view:nowhere;bogus");
  // Three commands and one closing frame. Unknown commands and views change nothing but still use
  // up their frame.
  EXPECT_EQ(frames_to_end(m, 10), 4);
  EXPECT_EQ(m.exit_request, 2);
  EXPECT_EQ(m.config_player, 7);
  EXPECT_EQ(m.view, 0);
}

TEST_F(LauncherScript, ViewNamesReachTheirViews) {
  const struct {
    const char *script;
    int view;
  } cases[] = {{"view:assist_tools", 5}, {"view:credits", 6}, {"view:settings", 1}};
  for (const auto &c : cases) {
    LauncherModel &m = start(c.script);
    launcher_debug_step(nullptr, &m);
    EXPECT_EQ(m.view, c.view) << c.script;
  }
}

TEST_F(LauncherScript, CommandsPastSixtyFourAreIgnored) {
  std::string text;
  // 70 commands are given and 64 kept; with the closing frame that makes 65.
  for (int i = 0; i < 70; ++i) text += "player:1;";
  LauncherModel &m = start(text);
  EXPECT_EQ(launcher_debug_command_count(), 64);
  EXPECT_EQ(frames_to_end(m, 100), 65);
}

TEST_F(LauncherScript, NoVariableNoScript) {
  psx_test::ScopedEnv env("ZAD_SCRIPT", std::nullopt);
  launcher_debug_init();
  EXPECT_FALSE(launcher_debug_active());
  LauncherModel &m = build(launcher_test::psx_host(), launcher_test::psx_settings(), "");
  // A step without a script must not count as a finished one, or each normal start would close at
  // once.
  launcher_debug_step(nullptr, &m);
  EXPECT_EQ(m.exit_request, 0);
}

} // namespace
