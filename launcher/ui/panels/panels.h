// The panels the views are built from, and which of them apply to a model.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

struct LauncherPanel {
  const char *id;
  int page;   // 0 Dashboard, 1 Settings, 2 Controller
  int column; // 0 left or main, 1 right, 2 below or full width
  int (*available)(const LauncherModel *m);
  void (*draw)(LauncherModel *m, const LauncherTheme *theme);
};

const LauncherPanel *launcher_panels_all();
const LauncherPanel *launcher_panel_find(const char *id);
bool launcher_panel_available(const LauncherPanel *panel, const LauncherModel *m);

// The panel ids a view lists for the model's console (page as in
// LauncherPanel), null-terminated.
const char *const *launcher_view_panel_ids(const LauncherModel *m, int page);

// The panel `id` when the model's view `page` lists it and it is available.
const LauncherPanel *launcher_view_panel(const LauncherModel *m, int page, const char *id);

// Panel contents, drawn into the current ImGui window.
void panel_game_draw(LauncherModel *m, const LauncherTheme *th);
void panel_controller_draw(LauncherModel *m, const LauncherTheme *th);
void panel_identity_draw(LauncherModel *m, const LauncherTheme *th);
void panel_save_draw(LauncherModel *m, const LauncherTheme *th);
void panel_tpak_draw(LauncherModel *m, const LauncherTheme *th);
void panel_video_draw(LauncherModel *m, const LauncherTheme *th);
void panel_audio_draw(LauncherModel *m, const LauncherTheme *th);
void panel_input_draw(LauncherModel *m, const LauncherTheme *th);
void panel_system_draw(LauncherModel *m, const LauncherTheme *th);
void panel_solar_draw(LauncherModel *m, const LauncherTheme *th);
void panel_hotkeys_draw(LauncherModel *m, const LauncherTheme *th);
void panel_controller_config_draw(LauncherModel *m, const LauncherTheme *th);
// The configured player's source, profile and bindings (the panel draws it).
void draw_controller_config_view(LauncherModel *m, const LauncherTheme *th);
