// What the Controller view draws by: the PS1 pad's button names, the
// capture prompt and the motion-sensor reading.
#pragma once

#include <stddef.h>

#include "launcher/model/model.h"
#include "launcher/window/window.h"

enum { kPsxPadRows = 24, kGyroOutputMax = 1536 };

// The PS1 pad's button of a binding row ("?" outside 0-23).
const char *launcher_psx_pad_button_name(int row);
// Whether the player plays on a gamepad with a known GUID.
bool launcher_player_has_gamepad(const LauncherModel *m, int player);
// The warning line while a PS1 pad capture runs; empty otherwise.
void launcher_pad_capture_prompt(const LauncherModel *m, char *out, size_t size);

// The connected pad player 1's motion is read from, or null.
const LauncherGamepadEntry *launcher_gyro_pad(const LauncherModel *m,
                                              const LauncherGamepadEntry *pads, int count);
// The stick output a sensor rate (rad/s) gives, clamped to +-1536.
float launcher_gyro_output(float rate, float sensitivity);
// Where the meter's bar ends for an output, from the meter's left edge.
float launcher_gyro_meter_x(float output, float width);
