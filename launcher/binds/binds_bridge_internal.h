// Private to launcher/binds.
// State and helpers the bridge's files share.
#pragma once

#include <string>

#include "launcher/model/model.h"

namespace launcher_binds_bridge {

enum class Route { Psx, N64, Nes, Genesis, Gb, Generic };

Route route_of(const LauncherModel *m);
// The remembered paths, or the store's default file name.
const char *config_path();
const char *keybinds_path(const char *fallback);
std::string input_ini();
// Relabels one player (1-8).
void reload_player_display(LauncherModel *m, int player);
// The hotkey labels: the defaults, then config.ini's [KeyMap].
void lb_load_hotkey_labels(LauncherModel *m);
void set_label(char *dst, const std::string &text); // 31 characters at most

} // namespace launcher_binds_bridge
