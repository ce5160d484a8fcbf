// The solar sensor's panel still shows its name: its settings have no model
// operations yet.
#include <imgui.h>

#include "launcher/ui/panels/panels.h"

// SEAM: launcher_solar replaces this
void panel_solar_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("solar"); }
