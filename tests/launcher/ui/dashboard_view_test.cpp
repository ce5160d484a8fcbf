// The Dashboard's line for a folder the program cannot write: the host's
// text, above the panels, only when there is one.
#include <string>

#include "launcher/theme/theme.h"
#include "launcher/ui/page/page.h"
#include "tests/launcher/imgui_headless.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// Draws the whole Dashboard headlessly and checks the host's warning through the text of the
// frame. dashboard() builds a new model for each call, because unkept_text belongs to the host,
// and a null there means no warning. Positions in the returned text stand for drawing order, so
// "above" is tested by comparing offsets.
class DashboardViewTest : public LauncherModelTest {
 protected:
  std::string dashboard(const char *unkept) {
    VorlinLauncherCHost host = psx_host();
    host.unkept_text = unkept;
    build(host, psx_settings(), "");
    return ui_.frame([&] { draw_dashboard_view(model_.get(), &theme_, 1000.0f); });
  }
  HeadlessImGui ui_;
  LauncherTheme theme_ = launcher_theme_for_platform("psx");
};

TEST_F(DashboardViewTest, AFolderThatCannotBeWrittenIsNamedAboveThePanels) {
  const char *line = "/opt/game cannot be written: the memory cards, the settings and the save-state slots will not "
                     "be kept";
  const std::string shown = dashboard(line);
  const size_t at = shown.find("/opt/game cannot be written");
  ASSERT_NE(at, std::string::npos) << shown;
  // Searching onward from the start of the warning shows that its end was drawn too, not only its
  // beginning.
  EXPECT_NE(shown.find("will not be kept", at), std::string::npos) << "the whole line, wrapped or not";
  EXPECT_LT(at, shown.find("No disc selected")) << "above the panels";
  // The same view without the host's text. The panels must still be there, so the missing warning
  // is not just an empty frame.
  const std::string kept = dashboard(nullptr);
  EXPECT_EQ(kept.find("cannot be written"), std::string::npos);
  EXPECT_NE(kept.find("No disc selected"), std::string::npos) << kept;
}

} // namespace
} // namespace launcher_test
