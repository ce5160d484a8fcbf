/*
 * Works out what the controller view shows from the launcher model, without drawing anything or
 * changing the model. The gyro path has three steps: a pad is picked for the first player, its
 * turn rate becomes a clamped output, and that output becomes a position on the meter. The button
 * name table also feeds the capture prompt.
 */
#include "launcher/ui/controller/controller.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const kPsxPadButtons[kPsxPadRows] = {
    "Up",         "Down",         "Left",         "Right",         "Triangle",   "Circle",
    "Cross",      "Square",       "L1",           "L2",            "R1",         "R2",
    "L3",         "R3",           "Start",        "Select",        "L-Stick Up", "L-Stick Down",
    "L-Stick Left", "L-Stick Right", "R-Stick Up", "R-Stick Down", "R-Stick Left", "R-Stick Right"};

} // namespace

const char *launcher_psx_pad_button_name(int row) {
  return row >= 0 && row < kPsxPadRows ? kPsxPadButtons[row] : "?";
}

bool launcher_player_has_gamepad(const LauncherModel *m, int player) {
  if (!m || player < 0 || player >= LAUNCHER_MAX_PLAYERS) return false;
  return m->settings.input_source[player] == 2 && m->settings.pad_id[player][0];
}

// The buffer is emptied first, so the caller gets an empty string whenever no pad capture is
// running.
void launcher_pad_capture_prompt(const LauncherModel *m, char *out, size_t size) {
  if (!out || !size) return;
  out[0] = 0;
  if (!m || !m->capture_active || !m->capture_pad) return;
  const char *tail = m->map_all ? " \u2014 Map All" : "";
  if (m->map_all_waiting)
    std::snprintf(out, size, "Release Button (Esc cancels)%s", tail);
  else
    std::snprintf(out, size, "Map an input to %s (Esc cancels)%s",
                  launcher_psx_pad_button_name(m->capture_index), tail);
}

const LauncherGamepadEntry *launcher_gyro_pad(const LauncherModel *m,
                                              const LauncherGamepadEntry *pads, int count) {
  if (!m || !pads || m->settings.input_source[0] != 2) return nullptr;
  const int instance = m->pad_instance[0];
  const char *guid = m->settings.pad_id[0];
  // An instance of 0 or an empty GUID counts as unset and matches nothing.
  for (int i = 0; i < count; ++i) {
    if (instance && pads[i].instance == instance) return &pads[i];
    if (guid[0] && std::strcmp(pads[i].guid, guid) == 0) return &pads[i];
  }
  return nullptr;
}

// The sign flips: a rate of 2.0 at sensitivity 1.5 gives -384, before the clamp to plus or minus
// kGyroOutputMax.
float launcher_gyro_output(float rate, float sensitivity) {
  const float v = -128.0f * rate * sensitivity;
  const float lim = float(kGyroOutputMax);
  return v < -lim ? -lim : v > lim ? lim : v;
}

// Zero output lands in the middle; at width 360, half the maximum gives 180 + 90 = 270.
float launcher_gyro_meter_x(float output, float width) {
  return width / 2.0f + width * (output / float(kGyroOutputMax)) / 2.0f;
}
