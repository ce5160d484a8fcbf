// Ties each PS1 gamepad player to one pad by GUID and to that pad's profile
// in input.ini, across unplugging, renaming and the final save before Play.
#include <cstring>
#include <string>

#include "launcher/binds/binds.h"
#include "launcher/binds/binds_bridge_internal.h"
#include "launcher/binds/binds_text.h"
#include "launcher/binds/psx_pad_store.h"
#include "platform/clamp/clamp.h"

using namespace launcher_binds_bridge;
using launcher_binds_text::guid_fallback_name;

namespace {

// Connects gamepad players to pads by GUID, which is also the key of the profiles in the INI file.
// The sync pass goes over the visible players, finds a pad or known profile for one without a
// GUID, and updates instance and display name. The prepare pass goes over all players before
// launch and saves a profile for each gamepad player that has a GUID. The remaining entry points
// apply, rename, save, delete or look up profiles. An empty name or "Gamepad" counts as missing,
// and a name flagged custom takes precedence over the platform's.
bool name_missing(const char *n) { return !n || !*n || std::strcmp(n, "Gamepad") == 0; }
bool is_gamepad(const LauncherModel *m, int p) { return m->settings.input_source[p] == 2; }
const char *guid_of(const LauncherModel *m, int p) { return m->settings.pad_id[p]; }

std::string stored_name(const char *guid) {
  char name[64];
  vui_psx_pad_binds_name(input_ini().c_str(), guid, name, sizeof name);
  return name;
}

void set_display(LauncherModel *m, int p, const std::string &name) {
  launcher_binds_text::copy_out(m->pad_display_name[p], sizeof m->pad_display_name[p], name);
}

// An empty GUID matches nothing, so null means the player's pad is not connected or was never
// chosen.
const LauncherPadInfo *pad_with_guid(const LauncherPadInfo *pads, int count, const char *guid) {
  for (int i = 0; i < count; ++i)
    if (guid[0] && std::strcmp(pads[i].guid, guid) == 0) return &pads[i];
  return nullptr;
}

void take_pad(LauncherModel *m, int p, const LauncherPadInfo &pad) {
  launcher_model_set_source(m, p, 2, pad.instance_id, pad.name, pad.guid);
}

// A player without a pad: a free connected pad (else the first), or with
// none connected the first known profile nobody holds.
void assign_pad(LauncherModel *m, int p, const LauncherPadInfo *pads, int count) {
  if (count > 0) {
    // Pads without a GUID are passed over, since they could not be recognised again later.
    for (int i = 0; i < count; ++i)
      if (pads[i].guid[0] && !psx_guid_claimed_by_other(m, p, pads[i].guid)) return take_pad(m, p, pads[i]);
    // Sharing is allowed as a last resort: with one pad and two gamepad players, both get it.
    return take_pad(m, p, pads[0]);
  }
  const std::string ini = input_ini();
  const int known = vui_psx_pad_binds_known_count(ini.c_str());
  for (int k = 0; k < known; ++k) {
    char guid[40], name[64];
    if (!vui_psx_pad_binds_known_at(ini.c_str(), k, guid, sizeof guid, name, sizeof name)) continue;
    if (psx_guid_claimed_by_other(m, p, guid)) continue;
    // Instance 0 goes with a pad that is not connected. The fallback string lives until the call
    // ends, so passing its c_str() is valid.
    launcher_model_set_source(m, p, 2, 0, name_missing(name) ? guid_fallback_name(guid).c_str() : name,
                              guid);
    return;
  }
}

void sync_player(LauncherModel *m, int p, const LauncherPadInfo *pads, int count) {
  if (!guid_of(m, p)[0]) assign_pad(m, p, pads, count);
  // Read after assign_pad, which may have filled it in. It is still empty when there is neither a
  // pad nor a free profile.
  const char *guid = guid_of(m, p);
  if (!guid[0]) return;
  const LauncherPadInfo *pad = pad_with_guid(pads, count, guid);
  if (!pad) {
    // The player keeps the GUID while the pad is unplugged, so the same pad is matched again on
    // its return. For the name, the stored one comes first, then whatever is already shown, then
    // one made from the GUID.
    m->pad_instance[p] = 0;
    const std::string stored = stored_name(guid);
    if (!name_missing(stored.c_str()))
      set_display(m, p, stored);
    else if (name_missing(m->pad_display_name[p]))
      set_display(m, p, guid_fallback_name(guid));
    return;
  }
  m->pad_instance[p] = pad->instance_id;
  const std::string ini = input_ini();
  // A custom name is shown as stored, and the platform's name for the pad is not looked at.
  if (vui_psx_pad_binds_name_is_custom(ini.c_str(), guid)) {
    const std::string stored = stored_name(guid);
    if (!stored.empty()) set_display(m, p, stored);
    return;
  }
  // A pad the platform cannot name never replaces a name we know.
  if (name_missing(pad->name) || std::strcmp(pad->name, m->pad_display_name[p]) == 0) return;
  // Just a usable name that differs from the shown one gets here, so a sync with nothing new
  // leaves the profile alone.
  set_display(m, p, pad->name);
  vui_psx_pad_binds_remember(ini.c_str(), guid, pad->name, -1);
}


// Callers count players from 1 here, while the model's arrays start at 0; hence the player - 1 in
// the functions that use this test.
bool valid_player(int player) { return player >= 1 && player <= LAUNCHER_MAX_PLAYERS; }

// A gamepad player of a lower index already holds `guid`.
bool held_by_earlier(const LauncherModel *m, int p, const char *guid) {
  for (int q = 0; q < p; ++q)
    if (is_gamepad(m, q) && std::strcmp(guid_of(m, q), guid) == 0) return true;
  return false;
}

void prepare_player(LauncherModel *m, int p, const LauncherPadInfo *pads, int count) {
  if (!guid_of(m, p)[0] && count > 0) {
    int pick = 0;
    // Counting down leaves the lowest free pad in pick: with three pads and the first one held,
    // pick goes 2, then 1, and stays there. If all are held it remains 0 and the first pad is
    // shared.
    for (int i = count - 1; i >= 0; --i)
      if (!held_by_earlier(m, p, pads[i].guid)) pick = i;
    take_pad(m, p, pads[pick]);
  }
  const char *guid = guid_of(m, p);
  if (!guid[0]) return;
  const std::string ini = input_ini();
  // Read once and handed back to the save below, so preparing a launch does not change whether the
  // name is custom.
  const int custom = vui_psx_pad_binds_name_is_custom(ini.c_str(), guid);
  std::string name;
  if (custom) {
    name = stored_name(guid);
    if (name.empty()) name = guid_fallback_name(guid);
  } else {
    name = name_missing(m->pad_display_name[p]) ? guid_fallback_name(guid) : m->pad_display_name[p];
    // At the end any name the platform gives is kept, "Gamepad" included.
    const LauncherPadInfo *pad = pad_with_guid(pads, count, guid);
    // A connected pad's own name replaces the shown one, but just in this branch, where the name
    // is not custom.
    if (pad && pad->name[0]) {
      name = pad->name;
      set_display(m, p, name);
      m->pad_instance[p] = pad->instance_id;
    }
  }
  vui_psx_pad_binds_save_profile(ini.c_str(), guid, name.c_str(), custom,
                                 psx_clamp_int(m->settings.deadzone_pct[p], 0, 100));
}

} // namespace

extern "C" {

int psx_guid_claimed_by_other(const LauncherModel *m, int player_index, const char *guid) {
  // An empty GUID counts as unclaimed; otherwise players without a pad would appear to hold each
  // other's.
  if (!m || !guid || !*guid) return 0;
  for (int q = 0; q < LAUNCHER_MAX_PLAYERS; ++q)
    if (q != player_index && is_gamepad(m, q) && std::strcmp(guid_of(m, q), guid) == 0) return 1;
  return 0;
}

void launcher_binds_sync_psx_pad_sources(LauncherModel *m, const LauncherPadInfo *pads, int count) {
  if (!launcher_model_is_psx(m)) return;
  // Without a usable list the pass still runs as if no pad were connected, so names and instances
  // are updated.
  if (!pads || count < 0) count = 0;
  const int visible = launcher_model_visible_player_count(m);
  // Order matters: a pad given to player 0 is seen as claimed when player 1 looks for a free one.
  for (int p = 0; p < visible && p < LAUNCHER_MAX_PLAYERS; ++p)
    if (is_gamepad(m, p)) sync_player(m, p, pads, count);
}

void launcher_binds_apply_psx_pad_profile(LauncherModel *m, int player_index) {
  if (!launcher_model_is_psx(m)) return;
  // Out of range indexes are pulled in rather than refused: -1 becomes 0 and 9 becomes 7.
  const int p = player_index < 0 ? 0 : (player_index > 7 ? 7 : player_index);
  const char *guid = guid_of(m, p);
  if (!is_gamepad(m, p) || !guid[0]) return;
  const std::string stored = stored_name(guid);
  if (!name_missing(stored.c_str())) set_display(m, p, stored);
  m->settings.deadzone_pct[p] = vui_psx_pad_binds_deadzone(input_ini().c_str(), guid);
  // reload_player_display is given player numbers from 1, hence p + 1.
  reload_player_display(m, p + 1);
}

void launcher_binds_rename_psx_gamepad(LauncherModel *m, int player, const char *name) {
  if (!launcher_model_is_psx(m) || !valid_player(player) || !name || !*name) return;
  const int p = player - 1;
  if (!guid_of(m, p)[0]) return;
  vui_psx_pad_binds_rename(input_ini().c_str(), guid_of(m, p), name);
  set_display(m, p, name);
}

void launcher_binds_save_psx_gamepad(LauncherModel *m, int player) {
  if (!launcher_model_is_psx(m) || !valid_player(player)) return;
  const int p = player - 1;
  const char *guid = guid_of(m, p);
  if (!is_gamepad(m, p) || !guid[0]) return;
  const std::string ini = input_ini();
  const std::string name =
      name_missing(m->pad_display_name[p]) ? guid_fallback_name(guid) : m->pad_display_name[p];
  // The custom flag is read back from the file and passed on, so saving an automatic name does not
  // turn it into a custom one.
  vui_psx_pad_binds_save_profile(ini.c_str(), guid, name.c_str(),
                                 vui_psx_pad_binds_name_is_custom(ini.c_str(), guid),
                                 psx_clamp_int(m->settings.deadzone_pct[p], 0, 100));
  set_display(m, p, name);
  reload_player_display(m, player);
}

void launcher_binds_delete_psx_gamepad(LauncherModel *m, int player) {
  if (!launcher_model_is_psx(m) || !valid_player(player)) return;
  // A copy, because the loop below resets players' sources while still comparing against this
  // GUID.
  const std::string guid = guid_of(m, player - 1);
  if (guid.empty()) return;
  vui_psx_pad_binds_delete(input_ini().c_str(), guid.c_str());
  // Several players can share one pad, so each gamepad player holding the GUID is moved to source
  // 1.
  for (int q = 0; q < LAUNCHER_MAX_PLAYERS; ++q)
    if (is_gamepad(m, q) && guid == guid_of(m, q)) launcher_model_set_source(m, q, 1, 0, nullptr, nullptr);
  launcher_binds_refresh(m);
}

int launcher_binds_psx_known_count(void) { return vui_psx_pad_binds_known_count(input_ini().c_str()); }

int launcher_binds_psx_known_at(int index, char *guid, int guid_cap, char *name, int name_cap) {
  return vui_psx_pad_binds_known_at(input_ini().c_str(), index, guid, guid_cap, name, name_cap);
}

int launcher_binds_psx_name_is_custom(const char *guid) {
  if (!guid || !*guid) return 0;
  return vui_psx_pad_binds_name_is_custom(input_ini().c_str(), guid);
}

void launcher_binds_prepare_psx_launch(LauncherModel *m, const LauncherPadInfo *pads, int count) {
  if (!launcher_model_is_psx(m)) return;
  if (!pads || count < 0) count = 0;
  // Covers hidden players too, unlike the sync, and runs in rising order because held_by_earlier
  // looks at lower indexes.
  for (int p = 0; p < LAUNCHER_MAX_PLAYERS; ++p)
    if (is_gamepad(m, p)) prepare_player(m, p, pads, count);
}

void launcher_binds_hydrate_psx_pad_names(LauncherModel *m) {
  if (!launcher_model_is_psx(m)) return;
  for (int p = 0; p < LAUNCHER_MAX_PLAYERS; ++p) {
    const char *guid = guid_of(m, p);
    // Fills gaps only: a player who already has a usable name keeps it, and nothing is saved.
    if (!is_gamepad(m, p) || !guid[0] || !name_missing(m->pad_display_name[p])) continue;
    const std::string stored = stored_name(guid);
    set_display(m, p, name_missing(stored.c_str()) ? guid_fallback_name(guid) : stored);
  }
}

} // extern "C"
