/*
 * Decides which panels a view shows. One table maps each panel id to its place, its availability
 * test and its draw function, while separate id lists say which panels a view names for the
 * model's console. A lookup goes through the view's list first, then the table, then the test, so
 * a panel needs an entry in both to appear. The tables are constant, and each ends in a null that
 * the loops rely on.
 */
#include "launcher/ui/panels/panels.h"

#include <cstring>

namespace {

int avail_identity(const LauncherModel *m) { return m->host.identity_offered != 0; }
// Memory cards for disc families; battery saves where the host keeps one.
int avail_save(const LauncherModel *m) {
  // A disc family has the panel without further conditions; the others need a host save path that
  // is neither null nor empty.
  return (m->profile && m->profile->disc_based) || (m->host.sram_path && m->host.sram_path[0]);
}
int avail_tpak(const LauncherModel *m) { return m->host.tpak_count > 0; }
// Either multitap option is enough to show the panel.
int avail_input(const LauncherModel *m) {
  return launcher_model_multitap_available(m) || launcher_model_multitap_analog_available(m);
}
int avail_system(const LauncherModel *m) { return m->host.bios_select_offered != 0; }
int avail_solar(const LauncherModel *m) { return m->host.solar_offered != 0; }

// A null test means the panel is available on any model. The row with the null id ends the search
// in launcher_panel_find and has to stay last.
const LauncherPanel kPanelRegistry[] = {
    {"game", 0, 0, nullptr, panel_game_draw},
    {"controller", 0, 1, nullptr, panel_controller_draw},
    {"identity", 0, 1, avail_identity, panel_identity_draw},
    {"save", 0, 2, avail_save, panel_save_draw},
    {"tpak", 0, 2, avail_tpak, panel_tpak_draw},
    {"video", 1, 0, nullptr, panel_video_draw},
    {"audio", 1, 1, nullptr, panel_audio_draw},
    {"input", 1, 1, avail_input, panel_input_draw},
    {"system", 1, 1, avail_system, panel_system_draw},
    {"solar", 1, 1, avail_solar, panel_solar_draw},
    {"hotkeys", 1, 2, nullptr, panel_hotkeys_draw},
    {"controller_config", 2, 2, nullptr, panel_controller_config_draw},
    {nullptr, 0, 0, nullptr, nullptr},
};

// The PlayStation's own lists; the other families list every panel of a
// view and leave the choice to the availability tests.
const char *const kPanelsDashboardPsx[] = {"game", "controller", "save", nullptr};
const char *const kPanelsSettingsPsx[] = {"video", "audio", "input", "system", "hotkeys", nullptr};
// "identity" and "tpak" are named here and not in the PlayStation list, so on a PlayStation model
// they stay hidden whatever their tests say.
const char *const kPanelsDashboardAll[] = {"game", "controller", "identity", "save", "tpak", nullptr};
const char *const kPanelsSettingsAll[] = {"video", "audio",  "input",  "system",
                                          "solar", "hotkeys", nullptr};
const char *const kPanelsControllerCommon[] = {"controller_config", nullptr};
const char *const kPanelsNone[] = {nullptr};

} // namespace

const LauncherPanel *launcher_panels_all() { return kPanelRegistry; }

const LauncherPanel *launcher_panel_find(const char *id) {
  if (!id) return nullptr;
  for (const LauncherPanel *p = kPanelRegistry; p->id; ++p)
    if (std::strcmp(p->id, id) == 0) return p;
  return nullptr;
}

bool launcher_panel_available(const LauncherPanel *panel, const LauncherModel *m) {
  if (!panel) return false;
  if (!panel->available) return true;
  // A panel with a test needs a model to be available; one without a test has already passed
  // above, even with a null model.
  return m && panel->available(m) != 0;
}

const char *const *launcher_view_panel_ids(const LauncherModel *m, int page) {
  const bool psx = launcher_model_is_psx(m);
  switch (page) {
  case 0: return psx ? kPanelsDashboardPsx : kPanelsDashboardAll;
  case 1: return psx ? kPanelsSettingsPsx : kPanelsSettingsAll;
  case 2: return kPanelsControllerCommon;
  // An unknown page gets an empty list instead of null, so callers can loop without a check.
  default: return kPanelsNone;
  }
}

// The lists decide the view; the table's page field is not compared here. "tpak" on page 0 of a
// PlayStation model gives null even when the host reports ports, because the list does not name
// it.
const LauncherPanel *launcher_view_panel(const LauncherModel *m, int page, const char *id) {
  if (!id) return nullptr;
  for (const char *const *p = launcher_view_panel_ids(m, page); *p; ++p) {
    if (std::strcmp(*p, id) != 0) continue;
    const LauncherPanel *panel = launcher_panel_find(id);
    return launcher_panel_available(panel, m) ? panel : nullptr;
  }
  return nullptr;
}
