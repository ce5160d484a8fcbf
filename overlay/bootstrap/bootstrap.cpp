// The start-up worker's overlay set-up, once per process.
#include "overlay/bootstrap/bootstrap.h"

#include "core/cpu/cpu.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/capture.h"
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"
#include "overlay/modules/modules.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
fs::path store_capture_path(const OverlayBootstrapSettings &s) {
  fs::path file = capture_file_choose(s);
  if (!overlay_capture_set_path(file.c_str())) {
    file = s.exe_dir / "overlay_captures.json";
    if (!overlay_capture_set_path(file.c_str())) throw std::runtime_error("overlay capture path exceeds runtime limit");
  }
  return file;
}

void configure_history(const OverlayBootstrapSettings &s) {
  if (!s.history_enabled) {
    overlay_capture_configure_history(0, nullptr, s.game_id.c_str());
    return;
  }
  std::string dir;
  if (!s.persist_dir.empty()) {
    const fs::path folder = s.project_root / s.persist_dir;
    char why[512];
    if (plat_make_folders(folder.c_str(), why, sizeof why) != 0)
      fprintf(stderr, "vantrelix: cannot create overlay capture history: %s\n", why);
    else
      dir = folder.string();
  }
  overlay_capture_configure_history(1, dir.empty() ? nullptr : dir.c_str(), s.game_id.c_str());
}

// The command as text for the shell, or as an argument list; both empty
// when there is none.
struct Command {
  std::string shell;
  std::vector<std::string> argv;
  bool any() const { return !shell.empty() || !argv.empty(); }
};

Command choose_command(const OverlayBootstrapSettings &s, int backend, const fs::path &captures) {
  Command cmd;
  const fs::path t = s.exe_dir / "overlay_toolchain";
  if (backend == OVERLAY_BACKEND_TCC && s.has_tcc_cmd) {
    cmd.shell = s.tcc_cmd;
  } else if (backend == OVERLAY_BACKEND_TCC) {
    if (fs::exists(t / "python" / "python")) {
      cmd.argv = toolchain_command(s.exe_dir, captures, s.game_config_path, g_psx_cps_mode != 0);
      printf("vantrelix: tcc tier using bundled toolchain (%s)\n", t.c_str());
    } else {
      printf("vantrelix: tcc tier active but no bundled toolchain at %s (overlay gaps -> interpreter)\n", t.c_str());
    }
  } else if (s.has_autocompile_cmd) {
    cmd.shell = s.autocompile_cmd;
  }
  if (const char *override_cmd = psx_env_value("PSX_OVERLAY_AUTOCOMPILE_CMD")) {
    cmd.shell = override_cmd;
    cmd.argv.clear();
    printf("vantrelix: overlay autocompile command overridden by environment\n");
  }
  return cmd;
}
} // namespace

void overlay_bootstrap_run(const OverlayBootstrapSettings &s) {
  const fs::path cache_root = s.exe_dir / "cache";
  overlay_capture_attach();
  const fs::path captures = store_capture_path(s);
  overlay_capture_set_enabled(1);
  printf("vantrelix: additive overlay capture store = %s (+ .d history)\n", captures.c_str());
  configure_history(s);

  overlay_loader_attach();
  overlay_loader_init(cache_root.c_str(), s.game_id.c_str(), s.config_hash);
  for (uint32_t address : s.native_block) overlay_loader_native_block_add(address);
  if (!s.native_block.empty())
    printf("vantrelix: overlay native blocklist seeded with %zu entr%s\n", s.native_block.size(),
           s.native_block.size() == 1 ? "y" : "ies");
  overlay_autocapture_set_enabled(0);

  const int gcc_available = s.has_autocompile_cmd ? autocompile_toolchain_available() : 0;
  const char *backend_name = s.backend_name.empty() ? nullptr : s.backend_name.c_str();
  const int backend = overlay_backend_resolve(backend_name, gcc_available);
  const Command cmd = choose_command(s, backend, captures);

  if (ovl_env_on("PSX_OVERLAY_AUTOCOMPILE_OFF")) {
    printf("vantrelix: overlay autocompile disabled by environment\n");
  } else if (cmd.any()) {
    autocompile_set_cache_paths(cache_root.c_str(), captures.c_str());
    const char *cwd_override = psx_env_value("PSX_OVERLAY_AUTOCOMPILE_CWD");
    const std::string cwd = cwd_override ? cwd_override : s.project_root.string();
    if (!cmd.argv.empty()) {
      std::vector<const char *> argv;
      for (const std::string &a : cmd.argv) argv.push_back(a.c_str());
      argv.push_back(nullptr);
      autocompile_configure_argv(argv.data(), cwd.c_str());
    } else {
      autocompile_configure(cmd.shell.c_str(), cwd.c_str());
    }
    overlay_autocapture_set_enabled(1);
    printf("vantrelix: overlay autocompile enabled (%s); cache=%s; captures=%s\n", overlay_backend_name(backend),
           cache_root.c_str(), captures.c_str());
  }
  code_provider_init(backend_name, gcc_available);
  fflush(stdout);
}
