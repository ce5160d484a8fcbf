// The launcher's run as one step of start-up: the records it gets, the set-up
// checks, the call and what each result leads to.
#include <cstdio>
#include <cstring>

#include "core/dispatch/dispatch.h"
#include "frontend/bios_path/bios_path.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_checks.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "launcher/entry/entry.h"
#include "launcher/handoff/handoff.h"
#include "launcher/handoff/handoff_codegen.h"

namespace fs = std::filesystem;

const char *g_lnch_argv0 = nullptr;

namespace {

bool path_exists(const fs::path &p) {
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec);
}

// Only in builds with a selectable BIOS: the chosen or cached one, else a
// retail image found near the program.
void choose_bios(const StartupState &st, VantrelixV4::UserSettings &rec) {
  if (!psx_bios_has_selectable()) return;
  const char *argv0 = st.argv0();
  fs::path bios = st.bios_given ? fs::path(st.bios_path) : fs::path();
  const fs::path cached = read_cached_path(argv0, "bios.cfg");
  if (bios.empty()) bios = cached;
  if (!bios.empty()) {
    const fs::path r = resolve_bios_path(bios.string().c_str(), argv0 ? argv0 : "");
    rec.has_bios_path = path_exists(r);
    rec.bios_path = rec.has_bios_path ? handoff::canonical_or_absolute(r) : fs::path();
  }
  std::error_code ec;
  const fs::path cfg = exe_dir_from_argv(argv0) / "bios.cfg";
  if (rec.has_bios_path || fs::exists(cfg, ec)) return;
  const fs::path found =
      handoff::find_retail_bios(exe_dir_from_argv(argv0), bios_registry_compiled());
  if (found.empty()) return;
  rec.has_bios_path = true;
  rec.bios_path = handoff::canonical_or_absolute(found);
  write_cached_path(argv0, "bios.cfg", rec.bios_path);
  std::fprintf(stderr, "vantrelix: setup adopted retail BIOS %s\n", rec.bios_path.c_str());
}

// The BIOS verdict, and whether the player must go through set-up first.
bool setup_needed(const StartupState &st, VorlinLauncherCSettings &block, std::string &disc) {
  VorlinLauncherCBiosVerify v{};
  bool bios_ok = false;
  if (block.bios_path[0] && zq_bios_verify(block.bios_path, &v) && v.ok > 0) {
    const fs::path r = resolve_bios_path(block.bios_path, st.argv0() ? st.argv0() : "");
    if (path_exists(r))
      std::snprintf(block.bios_path, sizeof block.bios_path, "%s",
                    handoff::canonical_or_absolute(r).c_str());
    bios_ok = true;
  } else {
    block.bios_path[0] = '\0';
    v = VorlinLauncherCBiosVerify{};
    bios_ok = zq_bios_verify("", &v) && v.ok > 0;
  }
  if (disc.empty()) return true;
  const std::string expected = st.game ? st.game->id : std::string();
  if (path_exists(disc) && validate_disc_image(disc, expected).ok) return !bios_ok;
  disc.clear();
  return true;
}

} // namespace

int launcher_handoff_run(StartupState &st) {
  vorlin_launcher_set_preserve_sdl(1);
  const VantrelixV4::UserSettings saved = g_lnch_settings_path.empty()
                                               ? VantrelixV4::UserSettings()
                                               : VantrelixV4::load_user_settings(g_lnch_settings_path);
  st.disc_path = handoff::offered_disc(st, saved.has_disc_path ? saved.disc_path : fs::path());
  VantrelixV4::UserSettings rec = handoff::saved_record(st);
  choose_bios(st, rec);
  std::string disc = st.disc_path.string();

  VorlinLauncherCSettings block;
  handoff::fill_block(st, rec, saved.has_renderer, &block);
  const std::string title = (st.game && !st.game->name.empty() ? st.game->name : "PSX") +
                            std::string(" - Launcher");
  g_lnch_expected_serial = st.game ? st.game->id : std::string();
  g_lnch_has_crc = st.game && st.game->has_disc_crc ? 1 : 0;
  g_lnch_expected_crc = st.game ? st.game->disc_crc : 0;
  g_lnch_argv0 = st.argv0();
  handoff::HostTexts texts;
  VorlinLauncherCHost host;
  handoff::fill_host(st, texts, &host);
  host.setup_required = setup_needed(st, block, disc) ? 1 : 0;
  psx_game_codegen_setup_apply(&host);
  launcher_boot_timing_mark("host:setup_checks_done");

  char chosen[1024] = {};
  launcher_boot_timing_mark("host:before_run_window");
  const int code = vorlin_launcher_run_window(title.c_str(), &block, &host, nullptr, disc.c_str(),
                                              chosen, sizeof chosen);
  launcher_boot_timing_mark("host:after_run_window");
  if (code == 3) {
    const std::string relaunch_disc = chosen[0] ? chosen : disc;
    std::printf("vantrelix: relaunch after generate/rebuild\n");
    std::fflush(stdout);
    psx_game_codegen_relaunch_or_exit(relaunch_disc.c_str());
  }
  if (code == 1) {
    std::printf("vantrelix: launcher closed; exiting.\n");
    std::fflush(stdout);
    return 1;
  }
  if (code != 0) return 2;
  handoff::write_back(st, rec, block, chosen);
  return 0;
}
