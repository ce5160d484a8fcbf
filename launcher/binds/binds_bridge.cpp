// The binding bridge: routes each edit to the store of the model's console
// profile and keeps the model's labels in step with what the store holds.
#include <algorithm>
#include <cstring>
#include <string>

#include "launcher/binds/binds.h"
#include "launcher/binds/binds_bridge_internal.h"
#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"
#include "launcher/binds/generic_store.h"
#include "launcher/binds/psx_key_store.h"
#include "launcher/binds/psx_pad_store.h"

// Connects the launcher's binding screen to the key and pad stores of each console. route_of picks
// the store from the profile code, an edit is written to that store, and the affected labels on
// the model are rebuilt. The two paths here are shared by all operations and are set by
// launcher_binds_load, which should run first; until then the default file names apply. Players
// are 1-based at the public calls, while most stores take a 0-based index.
std::string g_launcher_config_path;
std::string g_launcher_keybinds_path;

namespace launcher_binds_bridge {

namespace {

// Rows of the generic store per profile, as its button indices.
constexpr int kGbaKbIndex[] = {8, 9, 10, 11, 0, 1, 4, 5, 6, 7};
// Position is the row on screen and the value is the generic store's button index: row 0 edits
// button 8. The GBA table above leaves out indices 2 and 3.
constexpr int kKbIndexSnes[] = {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7};

} // namespace

Route route_of(const LauncherModel *m) {
  const char *code = m && m->profile ? m->profile->code : nullptr;
  // A missing model, profile or code falls through to the generic store, as does an unrecognised
  // code.
  if (!code) return Route::Generic;
  if (!std::strcmp(code, "psx")) return Route::Psx;
  if (!std::strcmp(code, "n64")) return Route::N64;
  if (!std::strcmp(code, "nes")) return Route::Nes;
  if (!std::strcmp(code, "genesis")) return Route::Genesis;
  if (!std::strcmp(code, "gb") || !std::strcmp(code, "gbc")) return Route::Gb;
  return Route::Generic;
}

const char *config_path() {
  // The pointer belongs to the global string, so it must not be kept across another
  // launcher_binds_load.
  return g_launcher_config_path.empty() ? "config.ini" : g_launcher_config_path.c_str();
}

// Each route passes its own default file name, but a path given by the host overrides all of them.
const char *keybinds_path(const char *fallback) {
  return g_launcher_keybinds_path.empty() ? fallback : g_launcher_keybinds_path.c_str();
}

std::string input_ini() {
  char buf[1024];
  psx_input_ini_path(buf, sizeof buf);
  return buf;
}

// Every dst must have room for 32 bytes, the capacity passed on here.
void set_label(char *dst, const std::string &text) { launcher_binds_text::copy_out(dst, 32, text); }

namespace {

using launcher_binds_text::key_label;

// The rows of the generic store this profile shows.
const int *kb_rows(const LauncherModel *m, int &count) {
  // Expects a non-null m; only the profile and its code are checked.
  const bool gba = m->profile && m->profile->code && !std::strcmp(m->profile->code, "gba");
  count = gba ? 10 : 12;
  return gba ? kGbaKbIndex : kKbIndexSnes;
}

// Expects a valid 1-based player. Input source 2 selects device 1 and any other source device 0,
// so players with the same kind of source share one set of bindings.
int n64_device(const LauncherModel *m, int player) {
  return m->settings.input_source[player - 1] == 2 ? 1 : 0;
}

std::string genesis_pad_label(int kind, int code, int direction) {
  if (kind == 2) return launcher_binds_text::pad_axis_name(code, direction);
  if (kind == 1) {
    const std::string name = launcher_binds_text::pad_button_name(code);
    return name.empty() ? "(unbound)" : name;
  }
  return "(unbound)";
}

// Here player is the 0-based index, unlike in the public functions.
std::string genesis_label(int player, int row) {
  int kind = 0, code = 0, dir = 0;
  vui_genesis_binds_get_pad(keybinds_path("settings.ini"), player, row, &kind, &code, &dir);
  return genesis_pad_label(kind, code, dir);
}

bool valid_player(int player) { return player >= 1 && player <= LAUNCHER_MAX_PLAYERS; }

void relabel_all(LauncherModel *m) {
  for (int p = 1; p <= LAUNCHER_MAX_PLAYERS; ++p) reload_player_display(m, p);
}

} // namespace

void reload_player_display(LauncherModel *m, int player) {
  if (!m || !valid_player(player)) return;
  const int p = player - 1;
  switch (route_of(m)) {
  case Route::Psx: {
    const char *kb = keybinds_path("keybinds.ini");
    const std::string ini = input_ini();
    for (int r = 0; r < VUI_PSX_INPUTS; ++r) {
      set_label(m->key_label[p][r], key_label(vui_psx_binds_get_slot(kb, p, r, 0)));
      set_label(m->key_label_alt[p][r], key_label(vui_psx_binds_get_slot(kb, p, r, 1)));
      char pad[48];
      // Pad bindings are looked up by the pad's id rather than by player, so the label follows
      // whichever pad is assigned.
      vui_psx_pad_binds_label(ini.c_str(), m->settings.pad_id[p], r, pad, sizeof pad);
      set_label(m->pad_label[p][r], pad);
    }
    break;
  }
  case Route::Nes:
    for (int r = 0; r < 8; ++r)
      set_label(m->key_label[p][r], key_label(vui_nes_binds_get(keybinds_path("keybinds.ini"), p, r)));
    break;
  case Route::Genesis:
    for (int r = 0; r < 12; ++r) {
      set_label(m->key_label[p][r],
                key_label(vui_genesis_binds_get_key(keybinds_path("settings.ini"), p, r)));
      // Only the first two players have Genesis pad bindings; the rest are shown as unbound
      // without asking the store.
      set_label(m->pad_label[p][r], p < 2 ? genesis_label(p, r) : "(unbound)");
    }
    break;
  case Route::Gb:
    // The Game Boy store has a single player, so the labels of the others are left untouched.
    if (p != 0) break;
    for (int r = 0; r < 8; ++r)
      set_label(m->key_label[0][r], key_label(vui_gb_binds_get(keybinds_path("runtime_prefs.ini"), r)));
    break;
  case Route::N64:
    for (int r = 0; r < VUI_N64_INPUTS; ++r) {
      for (int slot = 0; slot < 2; ++slot) {
        // Preset so that the values are defined before the store is asked to fill them.
        int kind = 0, value = -1;
        vui_n64_binds_get(keybinds_path("input.cfg"), n64_device(m, player), r, slot, &kind, &value);
        char text[64];
        vui_n64_binds_label(kind, value, text, sizeof text);
        set_label(slot ? m->key_label_alt[p][r] : m->key_label[p][r], text);
      }
    }
    break;
  case Route::Generic: {
    if (p > 1) break;
    int count = 0;
    const int *rows = kb_rows(m, count);
    for (int r = 0; r < count; ++r)
      set_label(m->key_label[p][r], key_label(vorlinui_keybinds_get_button(player, rows[r])));
    break;
  }
  }
}

} // namespace launcher_binds_bridge

using namespace launcher_binds_bridge;

extern "C" {

void psx_input_ini_path(char *buf, size_t cap) {
  if (!buf || cap == 0) return;
  const std::string kb = keybinds_path("keybinds.ini");
  // Accepts either slash, so Windows paths work too.
  const size_t sep = kb.find_last_of("/\\");
  std::string out = "input.ini";
  // Keeps the separator and replaces the file name: "cfg/keybinds.ini" gives "cfg/input.ini". The
  // folder part is cut at 1023 characters.
  if (sep != std::string::npos) out = kb.substr(0, std::min<size_t>(sep + 1, 1023)) + "input.ini";
  // The capacity is limited before the cast, so a huge size_t cannot become a negative int.
  launcher_binds_text::copy_out(buf, static_cast<int>(std::min<size_t>(cap, 1 << 20)), out);
}

// A null model is harmless, because reload_player_display returns at once for it. The result is 0
// in every case.
int launcher_binds_refresh(LauncherModel *m) {
  for (int p = 1; p <= LAUNCHER_MAX_PLAYERS; ++p) reload_player_display(m, p);
  return 0;
}

void launcher_binds_set_button_slot(LauncherModel *m, int player, int row, int slot, int code) {
  if (!m || route_of(m) != Route::Psx || !valid_player(player) || row < 0 || row >= VUI_PSX_INPUTS)
    return;
  vui_psx_binds_set_slot(keybinds_path("keybinds.ini"), player - 1, row, slot, code);
  // The label is built from what the store returns, not from code, so it shows what was really
  // kept.
  const int32_t stored = vui_psx_binds_get_slot(keybinds_path("keybinds.ini"), player - 1, row, slot);
  // Players 6-8 are not stored and read unbound.
  set_label(slot == 1 ? m->key_label_alt[player - 1][row] : m->key_label[player - 1][row],
            key_label(stored));
}

void launcher_binds_set_field(LauncherModel *m, int player, int row, int slot, int kind, int value) {
  if (!m || route_of(m) != Route::N64 || !valid_player(player) || row < 0 || row >= VUI_N64_INPUTS)
    return;
  vui_n64_binds_set(keybinds_path("input.cfg"), n64_device(m, player), row, slot, kind, value);
  // The edit belongs to a device that several players may share, so every player's labels are
  // rebuilt, not just this one's.
  relabel_all(m);
}

void launcher_binds_set_button(LauncherModel *m, int player, int row, int code) {
  if (!m || !valid_player(player)) return;
  const Route route = route_of(m);
  // N64 and PS1 edits go to their own functions before the two-player limit below, since those
  // profiles serve more players. Both write slot 0.
  if (route == Route::N64) return launcher_binds_set_field(m, player, row, 0, 1, code);
  if (route == Route::Psx) return launcher_binds_set_button_slot(m, player, row, 0, code);
  if (player > 2 || row < 0) return;
  const int p = player - 1;
  if (route == Route::Nes && row < 8) {
    vui_nes_binds_set(keybinds_path("keybinds.ini"), p, row, code);
  } else if (route == Route::Genesis && row < 12) {
    vui_genesis_binds_set_key(keybinds_path("settings.ini"), p, row, code);
  } else if (route == Route::Gb && p == 0 && row < 8) {
    vui_gb_binds_set(keybinds_path("runtime_prefs.ini"), row, code);
  } else if (route == Route::Generic) {
    int count = 0;
    const int *rows = kb_rows(m, count);
    // The row indexes the profile's table, so it must be checked against that table's length: 10
    // rows for GBA, 12 otherwise.
    if (row >= count) return;
    vorlinui_keybinds_set_button(player, rows[row], code);
    // The generic store needs this separate save call after a change; the other stores are given
    // their file path with the edit itself.
    vorlinui_keybinds_save();
  } else {
    // Reached when the row or player does not fit the route. Leaving here keeps the label from
    // showing a binding that was not passed to a store.
    return;
  }
  set_label(m->key_label[p][row], key_label(code));
}

void launcher_binds_set_pad_button(LauncherModel *m, int player, int row, int kind, int code,
                                   int direction) {
  if (!m || !valid_player(player) || row < 0) return;
  const int p = player - 1;
  const Route route = route_of(m);
  // PS1 pad bindings are filed under the pad's id, so without an assigned pad there is nothing to
  // attach the edit to and it is ignored.
  if (route == Route::Psx && row < VUI_PSX_INPUTS && m->settings.pad_id[p][0]) {
    const std::string ini = input_ini();
    const char *guid = m->settings.pad_id[p];
    vui_psx_pad_binds_set(ini.c_str(), guid, row, kind, code, direction);
    // Files the pad's display name under the same id as its bindings.
    vui_psx_pad_binds_remember(ini.c_str(), guid, m->pad_display_name[p], -1);
    char pad[48];
    vui_psx_pad_binds_label(ini.c_str(), guid, row, pad, sizeof pad);
    set_label(m->pad_label[p][row], pad);
  } else if (route == Route::Genesis && player <= 2 && row < 12) {
    vui_genesis_binds_set_pad(keybinds_path("settings.ini"), p, row, kind, code, direction);
    set_label(m->pad_label[p][row], genesis_label(p, row));
  }
}

// True only for an N64 player whose input source is 2, the same test that selects device 1 in
// n64_device.
int launcher_binds_wants_pad_capture(const LauncherModel *m, int player) {
  return m && valid_player(player) && route_of(m) == Route::N64 &&
                 m->settings.input_source[player - 1] == 2
             ? 1
             : 0;
}

void launcher_binds_set_camera(LauncherModel *m, int index, int code) {
  if (!m || route_of(m) != Route::Nes || index < 0 || index > 11) return;
  vui_nes_camera_bind_set(keybinds_path("keybinds.ini"), index, code);
  set_label(m->camera_label[index], key_label(code));
}

void launcher_binds_refresh_camera(LauncherModel *m) {
  if (!m || route_of(m) != Route::Nes) return;
  for (int i = 0; i < 12; ++i)
    set_label(m->camera_label[i], key_label(vui_nes_camera_bind_get(keybinds_path("keybinds.ini"), i)));
}

void launcher_binds_reset_camera(LauncherModel *m) {
  if (!m || route_of(m) != Route::Nes) return;
  vui_nes_camera_bind_reset(keybinds_path("keybinds.ini"));
  // Labels are read back after the reset so that they show the restored defaults.
  launcher_binds_refresh_camera(m);
}

// Takes no model, so it neither checks the profile nor updates the model's zapper fields, which
// launcher_binds_load fills.
void launcher_binds_set_zapper(int mouse, int crosshair) {
  vui_nes_zapper_set(keybinds_path("keybinds.ini"), mouse, crosshair);
}

void launcher_binds_reset_player(LauncherModel *m, int player) {
  if (!m || !valid_player(player)) return;
  const int p = player - 1;
  switch (route_of(m)) {
  case Route::N64:
    vui_n64_binds_reset_device(keybinds_path("input.cfg"), n64_device(m, player));
    // Resetting a device affects every player using it, hence the full relabel.
    return relabel_all(m);
  case Route::Psx:
    // With a pad assigned, only that pad's bindings are reset and the player's keys stay; without
    // one, the keys are reset.
    if (m->settings.pad_id[p][0])
      vui_psx_pad_binds_reset(input_ini().c_str(), m->settings.pad_id[p]);
    else
      vui_psx_binds_reset(keybinds_path("keybinds.ini"), p);
    return reload_player_display(m, player);
  case Route::Nes:
    if (player <= 2) vui_nes_binds_reset(keybinds_path("keybinds.ini"), p);
    break;
  case Route::Genesis:
    if (player <= 2) vui_genesis_binds_reset(keybinds_path("settings.ini"), p);
    break;
  case Route::Gb:
    if (player == 1) vui_gb_binds_reset(keybinds_path("runtime_prefs.ini"));
    break;
  case Route::Generic:
    if (player > 2) return;
    vorlinui_keybinds_reset_player(player);
    vorlinui_keybinds_save();
    break;
  }
  // Shared end for the routes that break out of the switch. N64 and PS1 have already returned
  // after their own relabelling.
  if (player <= 2) reload_player_display(m, player);
}

void launcher_binds_load(LauncherModel *m, const char *config, const char *keybinds) {
  // Stored before the null check, so the paths take effect even without a model. They must also
  // precede the switch, where the store calls read them.
  g_launcher_config_path = config ? config : "";
  g_launcher_keybinds_path = keybinds ? keybinds : "";
  if (!m) return;
  switch (route_of(m)) {
  case Route::Psx:
    vui_psx_binds_init(keybinds_path("keybinds.ini"));
    vui_psx_pad_binds_init(input_ini().c_str());
    launcher_binds_hydrate_psx_pad_names(m);
    break;
  case Route::N64: vui_n64_binds_init(keybinds_path("input.cfg")); break;
  case Route::Nes: {
    vui_nes_binds_init(keybinds_path("keybinds.ini"));
    // Both options count as on if the store leaves these values unchanged.
    int mouse = 1, crosshair = 1;
    vui_nes_zapper_get(keybinds_path("keybinds.ini"), &mouse, &crosshair);
    m->zapper_mouse = mouse ? 1 : 0;
    m->zapper_crosshair = crosshair ? 1 : 0;
    break;
  }
  case Route::Genesis: vui_genesis_binds_init(keybinds_path("settings.ini")); break;
  case Route::Gb: vui_gb_binds_init(keybinds_path("runtime_prefs.ini")); break;
  // The generic store is initialised with null instead of the host's keybinds path.
  case Route::Generic: vorlinui_keybinds_init(nullptr); break;
  }
  // Labels are read from the stores, so this must follow their initialisation above. The camera
  // refresh does nothing outside the NES profile.
  relabel_all(m);
  launcher_binds_refresh_camera(m);
  lb_load_hotkey_labels(m);
}

} // extern "C"
