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

// The keyboard side of host shortcut `action` (0 rewind, 1 save states).
// On the PS1 the game takes these keys from the hotkeys ([KeyMap]), with or
// without Assist Tools, so the shortcut shows and sets that hotkey there;
// other consoles keep a key of the shortcut's own.
void launcher_shortcut_key_text(const LauncherModel *m, int action, char *out, size_t size);
bool launcher_shortcut_key_capturing(const LauncherModel *m, int action);
void launcher_shortcut_begin_key_capture(LauncherModel *m, int action);
