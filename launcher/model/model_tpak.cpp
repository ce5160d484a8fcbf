#include <cstring>

#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "platform/text/text.h"

static bool slot_ok(const LauncherModel *m, int slot) {
  return m && slot >= 0 && slot < m->host.tpak_count && slot < 4;
}

static void reload_tpak(LauncherModel *m, int slot) {
  std::memset(m->tpak_desc[slot], 0, sizeof m->tpak_desc[slot]);
  m->tpak_loaded[slot] = 0;
  const char *rom = m->settings.tpak_rom[slot];
  const char *save = m->settings.tpak_save[slot];
  if (m->host.tpak_load && rom[0])
    m->tpak_loaded[slot] = m->host.tpak_load(rom, save[0] ? save : nullptr, m->tpak_desc[slot]) != 0;
}

void launcher_model_set_tpak_rom(LauncherModel *m, int slot, const char *path) {
  if (!slot_ok(m, slot)) return;
  psx_copy_text(m->settings.tpak_rom[slot], sizeof m->settings.tpak_rom[slot], path);
  if (m->settings.tpak_rom[slot][0]) m->settings.tpak_state[slot] = 1;
  reload_tpak(m, slot);
}

void launcher_model_set_tpak_save(LauncherModel *m, int slot, const char *path) {
  if (!slot_ok(m, slot)) return;
  psx_copy_text(m->settings.tpak_save[slot], sizeof m->settings.tpak_save[slot], path);
  reload_tpak(m, slot);
}

void launcher_model_clear_tpak(LauncherModel *m, int slot) {
  if (!slot_ok(m, slot)) return;
  m->settings.tpak_rom[slot][0] = m->settings.tpak_save[slot][0] = 0;
  m->settings.tpak_state[slot] = 0;
  reload_tpak(m, slot);
}

int launcher_model_tpak_enabled(const LauncherModel *m, int slot) {
  if (!m || slot < 0 || slot > 3) return 0;
  const int state = m->settings.tpak_state[slot];
  return state > 0 || (state == 0 && m->settings.tpak_rom[slot][0]);
}

void launcher_model_toggle_tpak(LauncherModel *m, int slot) {
  if (!slot_ok(m, slot)) return;
  m->settings.tpak_state[slot] = launcher_model_tpak_enabled(m, slot) ? -1 : 1;
}

void lm_other_families_init(LauncherModel *m) {
  for (int slot = 0; slot < m->host.tpak_count && slot < 4; ++slot) reload_tpak(m, slot);
  VorlinLauncherCSettings &s = m->settings;
  if (m->host.mouse_offered) {
    if (s.mouse_sensitivity <= 0) {
      s.input_source[0] = 1;
      s.mouse_source = 1;
      s.mouse_sensitivity = 0.06f;
      s.mouse_invert_x = 0;
      s.mouse_invert_y = 1;
      s.mouse_binds[0] = 0;
      s.mouse_binds[1] = 2;
      s.mouse_binds[2] = -1;
    } else if (s.mouse_sensitivity > 0.5f) {
      s.mouse_sensitivity = 0.5f;
    } else if (s.mouse_sensitivity < 0.01f) {
      s.mouse_sensitivity = 0.01f;
    }
  }
  if (m->host.gyro_offered) {
    const float g = s.gyro_sensitivity;
    s.gyro_sensitivity = g > 0 ? (g < 0.25f ? 0.25f : g > 4.0f ? 4.0f : g) : 1.0f;
  }
}
