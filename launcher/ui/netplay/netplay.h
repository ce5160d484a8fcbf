// The Netplay view, its footer and dialogs. Drawn only while netplay is on
// and the host gave the service's callbacks.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// Whether the Netplay view is offered at all.
bool netplay_view_offered(const LauncherModel *m);
void draw_netplay_view(LauncherModel *m, const LauncherTheme *th);
// The footer row's actions in the Netplay view, across `width`.
void draw_netplay_footer(LauncherModel *m, const LauncherTheme *th, float width);
// The header's player-name button of the Netplay view: opens Player Name.
void draw_netplay_name_button(LauncherModel *m, float width, float height);
// The NETPLAY button of the other views' footers.
void draw_netplay_button(LauncherModel *m);
// The dialogs of the view, each open while its request is set.
void draw_netplay_modals(LauncherModel *m, const LauncherTheme *th);
// The lobby room while the player is in a lobby, and its two dialogs.
void draw_netplay_room_modal(LauncherModel *m, const LauncherTheme *th);
void draw_lobby_mods_modal(LauncherModel *m, const LauncherTheme *th, bool host);
void draw_lobby_settings_modal(LauncherModel *m, const LauncherTheme *th);
