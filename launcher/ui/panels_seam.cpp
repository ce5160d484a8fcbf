// Each panel shows its name until the views draw their contents.
#include <imgui.h>

#include "launcher/ui/panel_registry.h"

// SEAM: launcher_views replaces this
void panel_solar_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("solar"); }
void panel_controller_config_draw(LauncherModel *, const LauncherTheme *) {
  ImGui::TextUnformatted("controller_config");
}
