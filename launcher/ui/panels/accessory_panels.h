// Public header of launcher/ui/panels.
// The accessory ports' tile and the state it shares with its dialog.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// The accessory port whose dialog a click asked for, -1 for none.
extern int g_tpak_open_req;

// Accessory port i's cartridge tile: its picture, ROM name and a button.
void draw_tpak_tile(const LauncherModel *m, const LauncherTheme *th, int i);
