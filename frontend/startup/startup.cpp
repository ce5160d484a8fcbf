#include "frontend/startup/startup.h"
#include "frontend/startup/startup_services.h"

#include <cstdio>

#include "frontend/command_line/command_line.h"
#include "frontend/boot/host_boot.h"
#include "frontend/host_exit/host_exit.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"
#include "overlay/codegen_host/codegen_host.h"
#include "platform/verbose/verbose.h"

void startup_line_buffer_output(void) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::setvbuf(stderr, nullptr, _IOLBF, 0);
}

int startup_run(StartupState &st, int argc, char **argv) {
  const StartupReceivers &r = startup_default_receivers();
  startup_line_buffer_output();
  launcher_boot_timing_mark("host:main_enter");
  psx_game_codegen_forward_if_built(argc, argv);
  psx_crash_trace_install_handlers();
  host_exit_install();
  launcher_boot_timing_mark("host:crash_handlers");
  psx_netplay_config_defaults(&st.net);
  psx_netplay_apply_env(&st.net);
  if (const int code = startup_parse_command_line(st, argc, argv); code >= 0) return code;
  if (plat_verbose_on()) std::fputs("vantrelix: main() entered\n", stderr);
  startup_apply_headless_env(st);
  startup_find_game_config(st);
  if (!startup_load_game_config(st, r)) return 1;
  launcher_boot_timing_mark("host:game_config_done");
  if (st.game && !st.game->name.empty()) st.picker_game_name = st.game->name;

  const std::filesystem::path exe_dir = exe_dir_from_argv(st.argv0());
  startup_load_user_settings(st, exe_dir / "settings.toml", r);
  startup_controller_lock(st, r);
  startup_mod_owned_clamps();
  startup_env_overrides();
  if (!startup_apply_memcard_dir(st, exe_dir)) return 1;
  startup_note_unkept(st, exe_dir);
  startup_remove_stale_temp_files(st, exe_dir);
  startup_game_options(st);
  startup_init_mods(st, exe_dir);
  launcher_boot_timing_mark("host:pre_overlay_worker");
  startup_start_overlay_worker(st);
  int code = startup_run_launcher(st);
  if (code >= 0) return code;
  if ((code = startup_join_overlay_worker(st)) >= 0) return code;
  if ((code = startup_commit_mods(st)) >= 0) return code;
  startup_activate_plugins(st);
  startup_set_language(st);
  return -1;
}

std::string startup_netplay_refusal(const PsxNetplayConfig &net, const NetplayDiscCheck &disc) {
  char line[512];
  if (!disc.accepted) {
    std::snprintf(
        line, sizeof line, "vantrelix: netplay refused — disc mount not valid for online (%s)\n",
        disc.reason.empty() ? "TOC fingerprint missing or policy failed" : disc.reason.c_str());
  } else if (!disc.has_fingerprint) {
    std::snprintf(line, sizeof line,
                  "vantrelix: netplay refused — no verified disc TOC fingerprint (mount the "
                  "supported .cue dump)\n");
  } else if (!net.bind[0]) {
    std::snprintf(line, sizeof line,
                  "vantrelix: netplay refused — empty bind (bind='%s' peer='%s' session=%u)\n",
                  net.bind, net.peer, net.session_id);
  } else {
    const int rc = psx_netplay_start(&net);
    std::snprintf(line, sizeof line,
                  "vantrelix: netplay start failed (%d) — this build has no netplay; start "
                  "without --netplay (slot=%d bind=%s peer=%s)\n",
                  rc, net.slot, net.bind, net.peer);
  }
  return line;
}

int startup_hand_over(StartupState &st) { return boot_run(st, BootOptions{}); }
