// The Mods view's place until the mod manager draws it.
#include <imgui.h>

#include "launcher/ui/page_views.h"

// SEAM: launcher_mods replaces this
void draw_mods(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("Mods"); }
