// A disc picked in the launcher that cannot be used says why on the
// dashboard, on PLAY's hover and on the terminal, in the words the command
// line gives for the same image.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/launcher/launcher_checks.h"
#include "launcher/theme/theme.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/verdict_block.h"
#include "tests/launcher/imgui_headless.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/test_env.h"

namespace launcher_test {
namespace {

// Follows one failure cause from the disc check to each place that shows it. Image sheets are
// written to the temporary folder, the checker is installed in the fixture's host, and the path is
// set on the model as a pick would do. The cause is then compared in the model's message, the
// drawn verdict block, PLAY's disabled text and stderr. One sheet names six long files, so any
// place that shortens the text fails.
class DiscCause : public LauncherModelTest {};

TEST_F(DiscCause, APickedDiscThatCannotBeUsedSaysWhy) {
  // The sheet is well formed, but x.bin is never written, so the missing file is the only thing to
  // report.
  psx_test::write_file(tmp_ / "moved.cue",
                       "FILE \"x.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  psx_test::write_file(tmp_ / "garbage.cue", "\x01\x02 not a cue sheet\n");
  // A cause longer than a line, whole wherever it is shown.
  std::string sheet, names;
  for (int t = 1; t <= 6; ++t) {
    const std::string name = "the disc's track number " + std::to_string(t) + " of six.bin";
    sheet += "FILE \"" + name + "\" BINARY\n  TRACK 0" + std::to_string(t) + " MODE2/2352\n    INDEX 01 00:00:00\n";
    // Builds the list as the message prints it: the first name adds an opening quote, later ones a
    // comma, a blank and a quote, giving "a", "b".
    names += (t > 1 ? ", \"" : "\"") + name + "\"";
  }
  psx_test::write_file(tmp_ / "tracks.cue", sheet);
  const struct {
    std::string file, cause;
  } cases[] = {
      {"moved.cue", "The cue sheet \"moved.cue\" references files that are not next to it: \"x.bin\"."},
      {"garbage.cue", "The file \"garbage.cue\" is not a cue sheet: it names no FILE."},
      {"tracks.cue", "The cue sheet \"tracks.cue\" references files that are not next to it: " + names + "."},
  };
  VorlinLauncherCHost h = psx_host();
  // The host gets its verifier before build, so the model runs this check on the picked file.
  h.disc_verify = zq_disc_verify;
  const LauncherTheme theme = launcher_theme_for_platform("psx");
  HeadlessImGui ui;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (tmp_ / c.file).string();
    // Capture starts before build, so anything build prints is caught as well and would break the
    // exact comparison at the end.
    testing::internal::CaptureStderr();
    build(h, psx_settings(), "");
    launcher_model_set_rom(model_.get(), path.c_str());
    launcher_model_set_rom(model_.get(), path.c_str()); // the terminal hears it once
    const std::string err = testing::internal::GetCapturedStderr();
    // 3 is the verdict for a failed verification.
    EXPECT_EQ(model_->disc_result.verdict, 3);
    EXPECT_EQ(model_->disc_result.message, c.cause);
    const std::string shown = ui.frame([&] { draw_verdict_block(model_.get(), &theme, 360.0f); });
    EXPECT_NE(shown.find(c.cause), std::string::npos) << shown;
    // Room for the longest message plus 160 for the sentence put in front of it, so this buffer
    // cannot be what cuts the cause.
    char hover[sizeof model_->disc_result.message + 160];
    launcher_play_disabled_text(model_.get(), hover, sizeof hover);
    EXPECT_EQ(hover, std::string("This Disc cannot be played: ") + c.cause);
    // Equality, not a search: a second report from the repeated pick would fail here. The path is
    // expected in canonical form, which can differ from the one passed when the temporary folder
    // lies behind a symbolic link.
    EXPECT_EQ(err, std::string("vantrelix: Disc Image Not Usable: ") + c.cause +
                       "\n           Selected path:\n           " +
                       std::filesystem::weakly_canonical(path).string() + "\n");
  }
}

} // namespace
} // namespace launcher_test
