// Private to launcher/ui/controller.
// The Controller view's sections beyond the source and the binding table:
// the mouse, the motion sensor, the mod camera, the light gun and the
// host's shortcut chords.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"
#include "launcher/window/window.h"

void draw_mouse_section(LauncherModel *m, const LauncherTheme *th);
void draw_motion_section(LauncherModel *m, const LauncherTheme *th,
                         const LauncherGamepadEntry *pads, int count);
// Whether the first enabled mod feature with camera input exists.
bool controller_camera_feature_enabled(const LauncherModel *m);
void draw_camera_section(LauncherModel *m, const LauncherTheme *th);
void draw_zapper_section(LauncherModel *m, const LauncherTheme *th);
void draw_shortcut_section(LauncherModel *m, const LauncherTheme *th);
