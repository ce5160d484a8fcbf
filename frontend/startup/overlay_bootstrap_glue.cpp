// The start-up worker's overlay set-up, from the values game.toml gave.
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_services.h"
#include "overlay/bootstrap/bootstrap.h"
#include "frontend/startup/startup_state.h"

void overlay_bootstrap(const StartupState &st) {
  const OverlayCacheInputs &in = *st.overlay_cache;
  OverlayBootstrapSettings s;
  s.exe_dir = exe_dir_from_argv(st.argv0());
  s.project_root = in.project_root;
  s.game_id = st.game ? st.game->id : std::string();
  s.history_enabled = in.capture_history;
  s.persist_dir = in.capture_persist_dir;
  s.config_hash = in.config_hash;
  s.native_block = in.native_block;
  s.backend_name = in.backend;
  s.has_autocompile_cmd = in.has_autocompile_cmd;
  s.autocompile_cmd = in.autocompile_cmd;
  s.has_tcc_cmd = in.has_autocompile_cmd_tcc;
  s.tcc_cmd = in.autocompile_cmd_tcc;
  s.game_config_path = st.game_config_path ? st.game_config_path_text.c_str() : nullptr;
  overlay_bootstrap_run(s);
}
