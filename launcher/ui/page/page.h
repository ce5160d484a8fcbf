// The bodies of the launcher's views, drawn inside the page's body child.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// Set by the Dashboard just before a panel draws: the game panel fills its
// column's height, or sizes its art to the column's height (0: the room it
// is given), the save panel the height that remains; the ports leave out
// their pad picture when the column is short.
extern bool g_game_fill_h;
extern float g_game_column_h;
extern bool g_save_fill_h;
extern bool g_ctrl_compact;

void draw_dashboard_view(LauncherModel *m, const LauncherTheme *th, float window_width);
void draw_settings_view(LauncherModel *m, const LauncherTheme *th);
void draw_controller_view(LauncherModel *m, const LauncherTheme *th);
void draw_assist_tools_view(LauncherModel *m, const LauncherTheme *th);
void draw_credits_view(LauncherModel *m, const LauncherTheme *th);
// The mod manager's view.
void draw_mods(LauncherModel *m, const LauncherTheme *th);
