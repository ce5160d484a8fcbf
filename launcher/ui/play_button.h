// Private to launcher/ui.
// The PLAY button: drawn by hand over an invisible button that keeps
// keyboard and gamepad navigation.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

enum { kPlayButtonWidth = 210, kPlayButtonHeight = 46 };

// At the cursor; `take_focus` moves keyboard focus onto it this frame.
void draw_play_button(LauncherModel *m, const LauncherTheme *th, bool take_focus);
