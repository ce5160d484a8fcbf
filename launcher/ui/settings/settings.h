// Choices the Settings panels draw by: which display layout, which rows,
// and which hotkeys a console shows.
#pragma once

#include "launcher/model/model.h"

// Simple consoles without the window-size switch or any of the PlayStation's
// display rows get the compact display block.
bool launcher_display_compact(const LauncherModel *m);

// With antialiasing offered and off, video is shown with hard pixels and
// its filter cannot be chosen.
bool launcher_fmv_filter_forced_nearest(const LauncherModel *m);

// Frame interpolation is a hardware-renderer feature.
bool launcher_frame_interp_row_shown(const LauncherModel *m);

// Whether the hotkeys panel lists hotkey `index` (0-15).
bool launcher_hotkey_shown(const LauncherModel *m, int index);

// The rest of launcher/ui/settings that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "launcher/ui/settings/settings_row.h"
