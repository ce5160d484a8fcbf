// The Dashboard panels' choices, kept apart from their drawing.
#include "launcher/ui/dashboard/dashboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/binds/binds.h"

namespace {

bool has_text(const char *s) { return s && *s; }

// Out-of-range players fall on the nearest slot: -1 becomes 0 and 9 becomes 7.
int clamp_player(int p) { return p < 0 ? 0 : (p > 7 ? 7 : p); }

// Accepts a null pad list, and skips pads without a GUID so that they cannot match. The wanted
// GUID itself must not be null.
const LauncherGamepadEntry *pad_with_guid(const LauncherGamepadEntry *pads, int count,
                                          const char *guid) {
  for (int i = 0; pads && i < count; ++i)
    if (pads[i].guid[0] && std::strcmp(pads[i].guid, guid) == 0) return &pads[i];
  return nullptr;
}

// Fills the caller's array without owning it. The first entry with a given GUID wins, so the order
// of the add calls decides both the list order and which name and instance are kept.
struct EntryList {
  LauncherSourceEntry *out;
  int max, n;
  bool has(const char *guid) const {
    for (int i = 0; i < n; ++i)
      if (std::strcmp(out[i].guid, guid) == 0) return true;
    return false;
  }
  void add(int instance, bool connected, const char *name, const char *guid) {
    if (!has_text(guid) || n >= max || has(guid)) return;
    LauncherSourceEntry &e = out[n++];
    e.instance = instance;
    e.connected = connected;
    // A missing name and the stock name "Gamepad" are both shown as "Controller".
    const bool generic = !has_text(name) || std::strcmp(name, "Gamepad") == 0;
    std::snprintf(e.name, sizeof e.name, "%s", generic ? "Controller" : name);
    std::snprintf(e.guid, sizeof e.guid, "%s", guid);
  }
};

} // namespace

LauncherVerdictLook launcher_verdict_look(const LauncherModel *m) {
  if (!m || !m->rom_set || !m->rom_path[0]) return {"No disc selected", kVerdictIconNone, kToneDim};
  switch (m->disc_result.verdict) {
  case 1: return {"Disc verified", kVerdictIconOk, kToneOk};
  case 2: return {"Disc verified (warnings)", kVerdictIconWarn, kToneWarn};
  case 3: return {"Disc verification failed", kVerdictIconBad, kToneFail};
  default: return {"Disc not recognized", kVerdictIconNone, kToneWarn};
  }
}

bool launcher_serial_marked(const VorlinLauncherCDiscVerify *d) {
  return d && d->serial[0] && (d->verdict == 1 || d->verdict == 2);
}

// Subtracts the room the panel's other rows need, then clamps. A disc game with an SRAM path
// reserves 318 + 96 = 414, so 700 available gives art of 286, while 450 would leave 36 and is
// raised to 96.
float launcher_game_art_height(const LauncherModel *m, float avail_height) {
  const bool verifies = m && m->profile && m->profile->disc_based;
  float reserve = verifies ? 318.0f : 198.0f;
  if (m && has_text(m->host.sram_path)) reserve += 96.0f;
  if (m && has_text(m->host.password_file)) reserve += 96.0f;
  if (m && m->msu1_patch_pending) reserve += 198.0f;
  // A failed disc's cause, two lines under the verdict.
  if (verifies && m->rom_set && m->disc_result.verdict == 3 && m->disc_result.message[0]) reserve += 52.0f;
  return std::clamp(avail_height - reserve, 96.0f, 368.0f);
}

// Images 1 and 2 must both be present, or the default picture is used. The digital one needs
// analog disallowed together with mode 2.
LauncherPadPicture launcher_pad_picture(const LauncherModel *m) {
  if (!m || !m->profile || !has_text(m->profile->pad_images[1]) ||
      !has_text(m->profile->pad_images[2]))
    return kPadPictureDefault;
  if (!m->host.analog_allowed && m->host.analog_mode == 2) return kPadPictureDigital;
  return kPadPictureAnalog;
}

bool launcher_pad_mode_disabled(const LauncherModel *m, int player, int mode) {
  return m && mode == 1 && m->settings.input_source[clamp_player(player)] == 1;
}

bool launcher_player_has_device(const LauncherModel *m, int player) {
  return m && m->settings.input_source[clamp_player(player)] != 0;
}

int launcher_source_entries(const LauncherModel *m, int player, const LauncherGamepadEntry *pads,
                            int pad_count, LauncherSourceEntry *out, int max) {
  if (!m || !out || max <= 0) return 0;
  // The list stops at the smaller of the caller's max and kSourceEntriesMax; further entries are
  // dropped silently.
  EntryList list{out, std::min(max, int(kSourceEntriesMax)), 0};
  const int p = clamp_player(player);
  if (launcher_model_is_psx(m)) {
    const int known = launcher_binds_psx_known_count();
    for (int j = 0; j < known; ++j) {
      char guid[40] = "", name[64] = "";
      if (!launcher_binds_psx_known_at(j, guid, sizeof guid, name, sizeof name)) continue;
      const LauncherGamepadEntry *pad = pad_with_guid(pads, pad_count, guid);
      // A connected pad's reported name replaces the stored one, unless the stored name is custom
      // or the reported one is empty or just "Gamepad".
      if (pad && !launcher_binds_psx_name_is_custom(guid) && has_text(pad->name) &&
          std::strcmp(pad->name, "Gamepad") != 0)
        std::snprintf(name, sizeof name, "%s", pad->name);
      list.add(pad ? pad->instance : 0, pad != nullptr, name, guid);
    }
    // The player's chosen pad is listed even while unplugged, so the current choice does not
    // vanish. It then keeps the instance and display name held in the model.
    const char *own = m->settings.pad_id[p];
    if (m->settings.input_source[p] == 2 && has_text(own)) {
      const LauncherGamepadEntry *pad = pad_with_guid(pads, pad_count, own);
      list.add(pad ? pad->instance : m->pad_instance[p], pad != nullptr, m->pad_display_name[p],
               own);
    }
  }
  // On a PS1 model this adds the pads not listed above, as EntryList drops repeats; on other
  // systems it is the sole source of entries.
  for (int i = 0; pads && i < pad_count; ++i)
    list.add(pads[i].instance, true, pads[i].name, pads[i].guid);
  return list.n;
}

bool launcher_source_taken(const LauncherModel *m, int player, const char *guid) {
  if (!m || !has_text(guid)) return false;
  // Players beyond the visible count do not block a pad, even if their settings still name it. The
  // asking player is skipped as well, so their own pad is not reported as taken.
  const int visible = std::min(launcher_model_visible_player_count(m), int(LAUNCHER_MAX_PLAYERS));
  for (int q = 0; q < visible; ++q)
    if (q != player && m->settings.input_source[q] == 2 &&
        std::strncmp(m->settings.pad_id[q], guid, sizeof m->settings.pad_id[q]) == 0)
      return true;
  return false;
}
