// The mouse, motion-sensor and light-gun settings of the Controller view.
#include "launcher/model/model.h"

namespace {

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

} // namespace

void launcher_model_set_mouse_source(LauncherModel *m, int with_mouse) {
  if (!m) return;
  launcher_model_set_source(m, 0, 1, 0, nullptr, nullptr);
  m->settings.mouse_source = with_mouse ? 1 : 0;
}

void launcher_model_set_mouse_sensitivity(LauncherModel *m, float value) {
  if (m) m->settings.mouse_sensitivity = clampf(value, 0.01f, 0.5f);
}

void launcher_model_toggle_mouse_invert_x(LauncherModel *m) {
  if (m) m->settings.mouse_invert_x = !m->settings.mouse_invert_x;
}

void launcher_model_toggle_mouse_invert_y(LauncherModel *m) {
  if (m) m->settings.mouse_invert_y = !m->settings.mouse_invert_y;
}

void launcher_model_set_mouse_bind(LauncherModel *m, int button, int row) {
  if (!m || button < 0 || button > 2) return;
  const int rows = launcher_model_active_button_count(m, 0);
  m->settings.mouse_binds[button] = row < 0 || row >= rows ? -1 : row;
}

void launcher_model_set_gyro_sensitivity(LauncherModel *m, float value) {
  if (m) m->settings.gyro_sensitivity = clampf(value, 0.25f, 4.0f);
}

void launcher_model_toggle_zapper_mouse(LauncherModel *m) {
  if (m) m->zapper_mouse = !m->zapper_mouse;
}

void launcher_model_toggle_zapper_crosshair(LauncherModel *m) {
  if (m) m->zapper_crosshair = !m->zapper_crosshair;
}
