// None, the keyboard, then every gamepad the player may take; a pad another
// player holds is shown but cannot be chosen.
#include "launcher/ui/source_list.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>

#include "launcher/binds/binds.h"
#include "launcher/ui/dashboard/dashboard.h"
#include "launcher/ui/ui.h"

namespace {

// Draws the choices for one player's input source and writes a click straight to the model, where
// 0 is none, 1 the keyboard and 2 a gamepad. Each change made through launcher_model_set_source is
// followed by a bindings refresh on a PSX model; for a pad, its profile is applied before that.
void after_change(LauncherModel *m) {
  if (launcher_model_is_psx(m)) launcher_binds_refresh(m);
}

} // namespace

void draw_source_selectables(LauncherModel *m, int player) {
  if (!m || player < 0 || player >= LAUNCHER_MAX_PLAYERS) return;
  const int src = m->settings.input_source[player];
  if (ImGui::Selectable("None", src == 0)) {
    launcher_model_set_source(m, player, 0, 0, nullptr, nullptr);
    after_change(m);
  }
  // Only player 0 can get the mouse row. The keyboard then has two rows with the same source 1,
  // told apart by mouse_source.
  if (player != 0 || !m->host.mouse_offered) {
    if (ImGui::Selectable("Keyboard", src == 1)) {
      launcher_model_set_source(m, player, 1, 0, nullptr, nullptr);
      after_change(m);
    }
  } else {
    const bool mouse = m->settings.mouse_source != 0;
    if (ImGui::Selectable("Keyboard + Mouse", src == 1 && mouse)) launcher_model_set_mouse_source(m, 1);
    if (ImGui::Selectable("Keyboard", src == 1 && !mouse)) launcher_model_set_mouse_source(m, 0);
  }
  LauncherSourceEntry entries[kSourceEntriesMax];
  const int n = launcher_source_entries(m, player, g_pads, g_pad_count, entries, kSourceEntriesMax);
  for (int i = 0; i < n; ++i) {
    const LauncherSourceEntry &e = entries[i];
    char text[96];
    // ImGui hides the text from "##" on but uses it in the item's ID, so two pads of the same name
    // stay separate rows.
    std::snprintf(text, sizeof text, e.connected ? "%s##%d" : "%s (disconnected)##%d", e.name, i);
    const bool selected = src == 2 && std::strcmp(m->settings.pad_id[player], e.guid) == 0;
    const bool taken = launcher_source_taken(m, player, e.guid);
    // Begin and end test the same local, so they stay paired even if a click changes the model in
    // between.
    if (taken) ImGui::BeginDisabled(true);
    if (ImGui::Selectable(text, selected) && !taken) {
      launcher_model_set_source(m, player, 2, e.instance, e.name, e.guid);
      if (launcher_model_is_psx(m)) launcher_binds_apply_psx_pad_profile(m, player);
      after_change(m);
    }
    if (taken) ImGui::EndDisabled();
  }
}
