// The confirmation dialogs' gate and texts, and the skip-launcher flow.
#include <string>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/modal_rules.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// Checks the rules behind the dialogs without drawing them: whether a rebuild is blocked and why,
// which words the dialogs use, and which accessory slots may open. A blocked action is reported as
// a reason string and an allowed one as null, so callers test the pointer. The answers depend on
// the host given to build, so each change of host is followed by a new build.
class ModalRulesTest : public LauncherModelTest {};

TEST_F(ModalRulesTest, RebuildNeedsADiscAndTheCodeGenerator) {
  const std::string disc = make_file("game.cue", 4096);
  // Held in a named string because the cases keep its c_str(), which must stay valid for the whole
  // loop.
  const std::string missing_project = "Generate is unavailable (project/SDK not found).";
  struct Case {
    bool codegen, with_disc;
    const char *want; // start of the reason, null when enabled
  } cases[] = {
      {true, false, "Select a disc image first"},
      {false, false, missing_project.c_str()},
      {false, true, missing_project.c_str()},
      {true, true, nullptr},
  };
  for (const Case &c : cases) {
    VorlinLauncherCHost h = psx_host();
    h.codegen_host = c.codegen;
    build(h, psx_settings(), c.with_disc ? disc : "");
    const char *why = launcher_bios_generate_blocked(model_.get());
    if (!c.want) {
      EXPECT_EQ(why, nullptr);
      continue;
    }
    ASSERT_NE(why, nullptr) << c.codegen << c.with_disc;
    // rfind with position 0 can only match at the start, so this is a prefix test and the reason
    // may go on after it.
    EXPECT_EQ(std::string(why).rfind(c.want, 0), 0u) << why;
  }
  // Without a model the action is blocked with a reason; null would mean that it is allowed.
  EXPECT_NE(launcher_bios_generate_blocked(nullptr), nullptr);
}

TEST_F(ModalRulesTest, TextsNameTheBundledBiosAndTheRealSetting) {
  char line[64];
  launcher_bios_choice_text("Selected:", "", line, sizeof line);
  // An empty path means the bundled BIOS, which is shown by name so that the line does not end
  // after the label.
  EXPECT_STREQ(line, "Selected: ReduZERE");
  launcher_bios_choice_text("Current selection:", "/b/scph.bin", line, sizeof line);
  EXPECT_STREQ(line, "Current selection: /b/scph.bin");
  const std::string skip = launcher_skip_dialog_text();
  EXPECT_NE(skip.find("settings.toml"), std::string::npos);
  EXPECT_NE(skip.find("skip_launcher"), std::string::npos);
  EXPECT_NE(skip.find("\"--launcher\""), std::string::npos);
  EXPECT_EQ(skip.find("config.ini"), std::string::npos);
  // ImGui does not display what follows "##" but keeps it in the id, so these popups stay distinct
  // from others with the same visible title.
  EXPECT_STREQ(launcher_picker_modal_title(PICK_BIOS), "Select BIOS file##builtin");
  EXPECT_STREQ(launcher_picker_modal_title(PICK_TOOLCHAIN), "Select toolchain zip##builtin");
  // A kind without a title of its own falls back to the game file title.
  EXPECT_STREQ(launcher_picker_modal_title(7), "Select game file##builtin");
}

TEST_F(ModalRulesTest, OnlyExistingAccessoryPortsOpen) {
  VorlinLauncherCHost h = psx_host();
  build(h, psx_settings(), "");
  // This host has no accessory ports, so even slot 0 is refused.
  EXPECT_FALSE(launcher_tpak_slot_valid(model_.get(), 0));
  h.tpak_count = 2;
  build(h, psx_settings(), "");
  EXPECT_TRUE(launcher_tpak_slot_valid(model_.get(), 1));
  // Slots count from 0: with 2 ports the valid ones are 0 and 1, and the count itself is already
  // out of range.
  EXPECT_FALSE(launcher_tpak_slot_valid(model_.get(), 2));
  EXPECT_FALSE(launcher_tpak_slot_valid(model_.get(), -1));
}

} // namespace
} // namespace launcher_test
