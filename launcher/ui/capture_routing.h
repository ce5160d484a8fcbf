// Private to launcher/ui.
// Where one SDL event goes while the launcher runs: to Dear ImGui, or, while
// a binding, hotkey or camera capture is pending, to the binding stores.
#pragma once

#include <SDL.h>
#include <stdint.h>

#include "launcher/model/model.h"

// What routing asks of the open gamepads.
struct LauncherPadQuery {
  uint32_t (*button_mask)(int instance);
  int (*at_rest)(int instance);
};

// True when the event is for ImGui (no capture pending); otherwise the
// capture has consumed or ignored it.
bool launcher_route_event(LauncherModel *m, const SDL_Event &e, const LauncherPadQuery &pads);
