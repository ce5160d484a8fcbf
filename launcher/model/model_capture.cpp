// The capture states of the controller view: which button, shortcut, hotkey
// or camera slot waits for an input, and the guided walk over all buttons.
#include <cstring>

#include "launcher/model/model.h"
#include "launcher/model/model_text.h"

namespace {

// Face and shoulder buttons follow the d-pad and left stick, so the walk
// moves the player's hand as little as possible.
constexpr int kPsxGamepadBindOrder[LAUNCHER_MAX_BUTTONS] = {
    0, 1, 2, 3, 16, 17, 18, 19, 6, 5, 7, 4, 20, 21, 22, 23, 8, 9, 10, 11, 14, 15, 12, 13};

// The bound for button indices, taken for the player whose bindings are being edited.
int current_count(const LauncherModel *m) {
  return launcher_model_active_button_count(m, m->config_player);
}

// Makes a button the only thing waiting for input by clearing the shortcut, hotkey and camera
// captures. The map_all fields are left alone, so the guided walk survives from one button to the
// next.
void start_button_capture(LauncherModel *m, int button, bool alt, bool pad) {
  m->capture_active = 1;
  m->capture_index = button;
  m->capture_alt = alt ? 1 : 0;
  m->capture_fresh = 1;
  m->camera_capture = 0;
  m->capture_assist = 0;
  m->hk_capture = 0;
  m->capture_pad = pad ? 1 : 0;
}

// Ends only the walk; a capture that is still waiting has to be cleared by the caller.
void end_map_all(LauncherModel *m) {
  m->map_all = 0;
  m->map_all_waiting = 0;
  m->map_all_step = 0;
}

// The working row that a stored code lands in, or null.
int32_t *capture_target(LauncherModel *m, bool pad) {
  // The kind of input must match the capture, so a key code cannot land in a pad row or the other
  // way round.
  if (!m || !m->capture_active || (m->capture_pad != 0) != pad) return nullptr;
  const int i = m->capture_index;
  // The same index counts shortcuts here and buttons below, so each case checks it against its own
  // limit.
  if (m->capture_assist) {
    if (i < 0 || i >= m->host.shortcut_count) return nullptr;
    return pad ? &m->settings.assist_pad_binds[i] : &m->settings.assist_key_binds[i];
  }
  const int p = psx_clamp_int(m->config_player, 0, LAUNCHER_MAX_PLAYERS - 1);
  if (i < 0 || i >= launcher_model_active_button_count(m, p)) return nullptr;
  return pad ? &m->settings.pad_binds[p][i] : &m->settings.key_binds[p][i];
}

} // namespace

extern "C" {

// Returns the button count whether or not a capture began. An index out of range leaves the
// current capture as it was.
int launcher_model_begin_capture(LauncherModel *m, int button) {
  if (!m) return 0;
  const int n = current_count(m);
  if (button >= 0 && button < n) start_button_capture(m, button, false, false);
  return n;
}

// Slot 1 means the alternate binding and any other value the main one. The result tells only which
// was asked for, not whether the capture started.
int launcher_model_begin_capture_slot(LauncherModel *m, int button, int slot) {
  if (!m) return 0;
  if (button >= 0 && button < current_count(m)) start_button_capture(m, button, slot == 1, false);
  return slot == 1;
}

// An index out of range does not start a capture, but switches one that is already active to pad
// input and keeps its target.
void launcher_model_begin_pad_capture(LauncherModel *m, int button) {
  if (!m) return;
  if (button >= 0 && button < current_count(m))
    start_button_capture(m, button, false, true);
  else if (m->capture_active)
    m->capture_pad = 1;
}

void launcher_model_begin_assist_capture(LauncherModel *m, int shortcut, int pad) {
  if (!m || !m->host.shortcuts_offered || shortcut < 0 || shortcut >= m->host.shortcut_count) return;
  m->capture_active = 1;
  m->capture_assist = 1;
  m->capture_pad = pad ? 1 : 0;
  m->capture_index = shortcut;
  m->capture_alt = 0;
}

// Stores the code but leaves the capture active. Ending it, or moving the walk on, is a separate
// call.
void launcher_model_set_captured_key(LauncherModel *m, int code) {
  if (int32_t *slot = capture_target(m, false)) *slot = code;
}

void launcher_model_set_captured_pad(LauncherModel *m, int code) {
  if (int32_t *slot = capture_target(m, true)) *slot = code;
}

// Also abandons the guided walk. Codes stored so far stay in the settings.
void launcher_model_cancel_capture(LauncherModel *m) {
  if (!m) return;
  m->capture_active = 0;
  m->capture_pad = 0;
  m->capture_assist = 0;
  end_map_all(m);
}

// Turns a position in the walk into a button index: position 4 gives button 16, position 8 gives
// button 6. A position out of range gives 0.
int launcher_model_psx_bind_order(int i) {
  return i >= 0 && i < LAUNCHER_MAX_BUTTONS ? kPsxGamepadBindOrder[i] : 0;
}

void launcher_model_begin_map_all(LauncherModel *m) {
  if (!m || !launcher_model_is_psx(m)) return;
  const int p = psx_clamp_int(m->config_player, 0, LAUNCHER_MAX_PLAYERS - 1);
  // The walk needs a player whose input source is 2 and who has a pad id.
  if (m->settings.input_source[p] != 2 || !m->settings.pad_id[p][0]) return;
  m->map_all = 1;
  m->map_all_waiting = 0;
  m->map_all_step = 0;
  launcher_model_begin_pad_capture(m, kPsxGamepadBindOrder[0]);
}

// Moves to the next button, for example from step 3 to step 4, which asks for button 16. Past the
// last step both the walk and the capture end.
void launcher_model_map_all_advance(LauncherModel *m) {
  if (!m || !m->map_all) return;
  m->map_all_step += 1;
  if (m->map_all_step >= LAUNCHER_MAX_BUTTONS) {
    end_map_all(m);
    m->capture_active = 0;
    m->capture_pad = 0;
    return;
  }
  m->map_all_waiting = 1;
  const int button = kPsxGamepadBindOrder[m->map_all_step];
  if (button < current_count(m))
    start_button_capture(m, button, false, true);
  else
    m->capture_pad = m->capture_active;
}

// Clearing capture_active makes capture_target return null, so a code meant for the hotkey cannot
// overwrite a button binding.
void launcher_model_begin_hk_capture(LauncherModel *m, int hotkey) {
  if (!m || hotkey < 0 || hotkey > 15) return;
  m->capture_active = 0;
  m->camera_capture = 0;
  m->hk_capture = 1;
  m->hk_index = hotkey;
}

void launcher_model_cancel_hk_capture(LauncherModel *m) {
  if (m) m->hk_capture = 0;
}

void launcher_model_begin_camera_capture(LauncherModel *m, int slot) {
  if (!m || slot < 0 || slot > 11) return;
  m->capture_active = 0;
  m->capture_pad = 0;
  m->hk_capture = 0;
  m->camera_capture = 1;
  m->camera_index = slot;
}

void launcher_model_cancel_camera_capture(LauncherModel *m) {
  if (m) m->camera_capture = 0;
}

// Without can_restore the defaults record is still all zeros from launcher_model_init, and copying
// it would wipe the bindings.
void launcher_model_reset_player_bindings(LauncherModel *m, int player) {
  if (!m || !m->host.shortcuts_offered || !m->can_restore) return;
  const int p = psx_clamp_int(player, 0, LAUNCHER_MAX_PLAYERS - 1);
  std::memcpy(m->settings.key_binds[p], m->defaults.key_binds[p], sizeof m->settings.key_binds[p]);
  std::memcpy(m->settings.pad_binds[p], m->defaults.pad_binds[p], sizeof m->settings.pad_binds[p]);
}

// Shortcut bindings are shared by all players, so there is no player index; the rows come from the
// same defaults record as above.
void launcher_model_reset_assist_bindings(LauncherModel *m) {
  if (!m || !m->host.shortcuts_offered || !m->can_restore) return;
  std::memcpy(m->settings.assist_key_binds, m->defaults.assist_key_binds,
              sizeof m->settings.assist_key_binds);
  std::memcpy(m->settings.assist_pad_binds, m->defaults.assist_pad_binds,
              sizeof m->settings.assist_pad_binds);
}

} // extern "C"
