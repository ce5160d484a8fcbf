// The Settings panels' choices, kept apart from their drawing.
#include "launcher/ui/settings/settings.h"

#include <cstdio>
#include <cstring>

#include "launcher/ui/panels/panel_text.h"

namespace {

// Fullscreen, Fast-forward, Volume up and down, FPS readout, Rewind and
// the save-states menu.
constexpr unsigned kPsxHotkeys =
    1u << 0 | 1u << 4 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 14 | 1u << 15;
constexpr unsigned kOtherHotkeys = 0x7FFu; // 0 to 10
// Hotkeys 11 to 13, added to either console's mask when the host offers solar.
constexpr unsigned kSolarHotkeys = 1u << 11 | 1u << 12 | 1u << 13;

} // namespace

bool launcher_display_compact(const LauncherModel *m) {
  if (!m) return false;
  const VorlinLauncherCHost &h = m->host;
  // The window-size switch alone rules the compact block out, whatever the other rows are.
  if (h.window_size_offered) return false;
  return !(h.renderer_offered || h.supersampling_offered || h.antialiasing_offered ||
           h.texture_filter_offered || h.screen_kind_offered || h.fmv_filter_offered ||
           h.frame_interp_offered || h.skip_fmv_offered || h.perspective_offered ||
           h.rewind_offered || h.vsync_offered);
}

bool launcher_fmv_filter_forced_nearest(const LauncherModel *m) {
  return m && m->host.antialiasing_offered && m->settings.antialiasing == 0;
}

bool launcher_frame_interp_row_shown(const LauncherModel *m) {
  return m && m->host.frame_interp_offered && m->settings.renderer != 0;
}

bool launcher_hotkey_shown(const LauncherModel *m, int index) {
  // Keeps the shift below within the sixteen hotkeys and off negative counts.
  if (index < 0 || index > 15) return false;
  const bool psx = launcher_model_is_psx(m);
  unsigned mask = psx ? kPsxHotkeys : kOtherHotkeys;
  if (m && m->host.solar_offered) mask |= kSolarHotkeys;
  // Moves the hotkey's bit down to bit 0. For index 4 the PlayStation mask gives 1, and for index
  // 5 it gives 0.
  return (mask >> index) & 1u;
}

namespace {

constexpr int kRewindHotkey = 14; // then the save-states menu

int shortcut_hotkey(const LauncherModel *m, int action) {
  // Action 0 gives hotkey 14 and action 1 gives 15. Other actions and other consoles give -1,
  // which sends callers to the assist key binds.
  return launcher_model_is_psx(m) && action >= 0 && action < 2 ? kRewindHotkey + action : -1;
}

} // namespace

void launcher_shortcut_key_text(const LauncherModel *m, int action, char *out, size_t size) {
  if (!out || size == 0) return;
  const int hk = shortcut_hotkey(m, action);
  // A hotkey with an empty label reads "(unbound)".
  if (hk >= 0)
    std::snprintf(out, size, "%s", m->hotkey_label[hk][0] ? m->hotkey_label[hk] : "(unbound)");
  else
    scancode_label(m && action >= 0 && action < 8 ? m->settings.assist_key_binds[action] : 0, out,
                   size);
}

bool launcher_shortcut_key_capturing(const LauncherModel *m, int action) {
  if (!m) return false;
  const int hk = shortcut_hotkey(m, action);
  if (hk >= 0) return m->hk_capture && m->hk_index == hk;
  // Capture state is shared by several kinds of binding, so the assist flag, the keyboard side and
  // the index must agree before this row shows as waiting.
  return m->capture_active && m->capture_assist && !m->capture_pad && m->capture_index == action;
}

void launcher_shortcut_begin_key_capture(LauncherModel *m, int action) {
  const int hk = shortcut_hotkey(m, action);
  // The same choice as in the text and capturing functions, so a row shows, waits on and sets one
  // binding.
  if (hk >= 0) launcher_model_begin_hk_capture(m, hk);
  else launcher_model_begin_assist_capture(m, action, 0);
}
