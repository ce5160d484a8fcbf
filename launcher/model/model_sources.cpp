// Where each player's input comes from and which pad type the game sees.
#include <cstring>

#include "launcher/model/model.h"
#include "launcher/model/model_text.h"
#include "platform/text/text.h"

namespace {

int player_index(int player) { return psx_clamp_int(player, 0, LAUNCHER_MAX_PLAYERS - 1); }

bool has_type_list(const LauncherModel *m) {
  return m->profile && m->profile->pad_types && m->profile->pad_type_count > 0;
}

// Without a family type list, a keyboard plays the digital pad and a
// gamepad the analog one.
void follow_source_with_mode(LauncherModel *m, int p, int source) {
  if (!m->host.pad_type_select || !m->host.analog_allowed || has_type_list(m)) return;
  if (source == 1) m->settings.pad_mode[p] = 2;
  if (source == 2) m->settings.pad_mode[p] = 1;
}

} // namespace

extern "C" {

void launcher_model_cycle_player_src(LauncherModel *m, int player) {
  if (!m) return;
  const int p = player_index(player);
  const int next = (psx_clamp_int(m->settings.input_source[p], 0, 2) + 1) % 3;
  m->settings.input_source[p] = next;
  follow_source_with_mode(m, p, next);
}

void launcher_model_set_source(LauncherModel *m, int player, int type, int instance,
                               const char *name, const char *id) {
  if (!m) return;
  const int p = player_index(player);
  const int source = psx_clamp_int(type, 0, 2);
  m->settings.input_source[p] = source;
  if (source == 2) {
    m->pad_instance[p] = instance;
    psx_copy_text(m->pad_display_name[p], sizeof m->pad_display_name[p], name ? name : "Gamepad");
    psx_copy_text(m->settings.pad_id[p], sizeof m->settings.pad_id[p], id);
  } else {
    m->pad_instance[p] = 0;
    m->pad_display_name[p][0] = 0;
    m->settings.pad_id[p][0] = 0;
  }
  follow_source_with_mode(m, p, source);
}

const char *launcher_model_player_src_label(const LauncherModel *m, int player) {
  static const char *const kLabels[] = {"None", "Keyboard", "Gamepad"};
  if (!m) return kLabels[0];
  const int p = player_index(player);
  const int source = psx_clamp_int(m->settings.input_source[p], 0, 2);
  if (source == 1 && p == 0 && m->host.mouse_offered && m->settings.mouse_source)
    return "Keyboard + Mouse";
  if (source == 2) {
    const char *name = m->pad_display_name[p];
    if (name[0] && std::strcmp(name, "Gamepad") != 0) return name;
    if (m->settings.pad_id[p][0]) return m->settings.pad_id[p];
  }
  return kLabels[source];
}

void launcher_model_set_pad_mode(LauncherModel *m, int player, int mode) {
  if (!m || !m->host.pad_type_select || !m->host.analog_allowed) return;
  const int p = player_index(player);
  if (has_type_list(m)) {
    for (int t = 0; t < m->profile->pad_type_count; ++t)
      if (m->profile->pad_types[t].id == mode) m->settings.pad_mode[p] = mode;
    return;
  }
  const int wanted = mode < 2 ? 1 : 2;
  if (m->settings.input_source[p] == 1 && wanted != 2) return;
  m->settings.pad_mode[p] = wanted;
}

int launcher_model_active_button_count(const LauncherModel *m, int player) {
  if (!m || !m->profile) return 0;
  const int p = player_index(player);
  int n = m->profile->button_count;
  if (has_type_list(m))
    for (int t = 0; t < m->profile->pad_type_count; ++t)
      if (m->profile->pad_types[t].id == m->settings.pad_mode[p])
        n = m->profile->pad_types[t].button_count;
  return psx_clamp_int(n, 0, LAUNCHER_MAX_BUTTONS);
}

} // extern "C"
