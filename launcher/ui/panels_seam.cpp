// Panels that still show their name: the controller configuration view,
// and the solar sensor, whose settings have no model operations yet.
#include <imgui.h>

#include "launcher/ui/panel_registry.h"

// SEAM: launcher_solar replaces this
void panel_solar_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("solar"); }

// SEAM: launcher_controller_config replaces this
void panel_controller_config_draw(LauncherModel *, const LauncherTheme *) {
  ImGui::TextUnformatted("controller_config");
}
