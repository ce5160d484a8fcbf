// Each panel shows its name until the views draw their contents.
#include <imgui.h>

#include "launcher/ui/panel_registry.h"

// SEAM: launcher_views replaces this
void panel_video_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("video"); }
void panel_audio_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("audio"); }
void panel_input_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("input"); }
void panel_system_draw(LauncherModel *, const LauncherTheme *) {
  ImGui::TextUnformatted("system");
}
void panel_solar_draw(LauncherModel *, const LauncherTheme *) { ImGui::TextUnformatted("solar"); }
void panel_hotkeys_draw(LauncherModel *, const LauncherTheme *) {
  ImGui::TextUnformatted("hotkeys");
}
void panel_controller_config_draw(LauncherModel *, const LauncherTheme *) {
  ImGui::TextUnformatted("controller_config");
}
