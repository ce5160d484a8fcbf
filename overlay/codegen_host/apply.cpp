// Wiring the host into the launcher: find the project, the tool, the game
// configuration and the build folder, then offer the set-up steps that fit.
#include <cstdlib>

#include "overlay/codegen_host/codegen_parts.h"

namespace {

// Unset, empty or anything that begins with '0' means off; any other text, even "no", means on.
bool forced(const CodegenHostConfig *config) {
  const char *v = cg_env(cg_cfg_text(config->force_setup_env, "VANTRELIX_FORCE_SETUP"));
  return v && *v && *v != '0';
}

// Starts the host afresh so that apply can run again, dropping earlier paths and environment
// overrides. Only the BIOS choice is carried across.
void reset_state(const CodegenHostConfig *config) {
  const std::string bios = g_cg.wizard_bios;
  const bool bios_explicit = g_cg.wizard_bios_explicit;
  g_cg = CgHostState{};
  cg_env_reset();
  // Only the pointer is kept, so the configuration must outlive the host's use of it.
  g_cg.cfg = config;
  g_cg.wizard_bios = bios;
  g_cg.wizard_bios_explicit = bios_explicit;
  g_cg.display = std::string(cg_cfg_text(config->display, "Game")).substr(0, 127);
  g_cg.cmake_target = std::string(config->cmake_target).substr(0, 255);
  g_cg.exe_basename = std::string(config->exe_basename).substr(0, 255);
}

// The environment variable wins and is not checked for existence. Next comes the first folder that
// exists, so a project with only build-ci gets that. If none exists, the configured name or
// build-release is joined anyway, for a build still to come.
bool resolve_build_dir(const CodegenHostConfig *config) {
  const char *env = cg_env(cg_cfg_text(config->build_dir_env, "VANTRELIX_BUILD_DIR"));
  if (env && *env) {
    g_cg.build_dir = std::string(env).substr(0, kCgPathCap - 1);
    return true;
  }
  const char *preferred = cg_cfg_text(config->default_build_dir, "build");
  std::string p;
  for (const char *name : {preferred, "build-release", "build", "build-ci"})
    if (cg_join(p, kCgPathCap, g_cg.project_root, name) && cg_is_dir(p)) {
      g_cg.build_dir = p;
      return true;
    }
  return cg_join(g_cg.build_dir, kCgPathCap, g_cg.project_root,
                 cg_cfg_text(config->default_build_dir, "build-release"));
}

} // namespace

// False means only that a required argument was missing. Every later exit returns true, and the
// offer then holds just the steps whose needs were met: project root, tool, game configuration,
// and last the build folder.
extern "C" bool vantrelix_codegen_host_apply(CodegenHostOffer *o, const CodegenHostConfig *config) {
  if (!o || !config || !config->cmake_target || !config->exe_basename) return false;
  reset_state(config);
  // Read after the reset, because cg_env prefers overrides and an old one could otherwise answer
  // for the real environment.
  const bool force = forced(config);
  o->codegen_available = 1;
  const auto require_setup = [o] { o->setup_required = o->rebuild_required = 1; };
  // Without a project nothing can be generated, so set-up is demanded only when forced.
  if (!cg_discover_project_root()) {
    if (force) require_setup();
    return true;
  }
  if (!cg_resolve_cli_path(g_cg.project_root, g_cg.cli_path)) {
    // With a project but no tool, missing sources are reason enough to demand set-up.
    if (force || vantrelix_codegen_host_sources_missing(config)) require_setup();
    return true;
  }
  // Without the configuration file `ready` stays false and no generate step is offered.
  if (!cg_join(g_cg.game_toml, kCgPathCap, g_cg.project_root, cg_cfg_text(config->config_name, "game.toml")) ||
      !cg_is_file(g_cg.game_toml))
    return true;
  g_cg.ready = true;
  // Only the generate job takes another BIOS: without it the build boots
  // its own, whatever the player picks.
  o->bios_selectable = 1;
  cg_activate_toolchain_path();
  cg_find_python();
  o->persist_setup = host_persist_setup;
  o->persist_setup_ctx = nullptr;
  o->generate = host_prepare_generate;
  o->prepare_uses_selected_disc = 1;
  o->prepare_step_title = "Generate BIOS + game C & rebuild";
  o->prepare_busy_text = "Generating BIOS + game sources\xE2\x80\xA6";
  o->prepare_done_text = "Sources ready \xE2\x80\x94 building\xE2\x80\xA6";
  // Rebuild, toolchain and PGO steps need the path of the program to replace, so they are offered
  // only when both the folder and that path resolve.
  if (resolve_build_dir(config) &&
      cg_join(g_cg.exe_path, kCgPathCap, g_cg.build_dir, g_cg.exe_basename)) {
    o->prepare_label = "Generate & rebuild\xE2\x80\xA6";
    o->prepare_help = cg_cfg_text(config->help_rebuild,
                                  "Uses your disc with the local vantrelix SDK to regenerate generated/, "
                                  "then quits and rebuilds via a helper so the running program is not "
                                  "replaced while it runs.");
    o->rebuild_busy_text = "Scheduling rebuild\xE2\x80\xA6";
    o->rebuild_done_text = "Exiting for the rebuild \xE2\x80\x94 a terminal will finish the build\xE2\x80\xA6";
    o->rebuild = host_rebuild_game;
    o->rebuild_after_generate = 1;
    o->relaunch_after_rebuild = 1;
    o->toolchain_step = 1;
    o->toolchain_is_ready = host_toolchain_is_ready;
    o->toolchain_ensure = host_ensure_toolchain_with_progress;
    o->toolchain_update_available = host_toolchain_update_available;
    o->toolchain_repair_note = host_toolchain_repair_note;
    o->pgo_optimize = host_pgo_optimize;
    o->pgo_busy_text = "Scheduling FMV PGO optimize\xE2\x80\xA6";
    o->pgo_done_text = "Exiting for PGO train + rebuild\xE2\x80\xA6";
  } else {
    // The folder may have resolved although joining the program name failed. Both are emptied
    // together because other code, such as the BIOS search, takes an empty exe_path as unknown.
    g_cg.build_dir.clear();
    g_cg.exe_path.clear();
    o->prepare_label = "Generate sources\xE2\x80\xA6";
    o->prepare_help = cg_cfg_text(config->help_generate_only,
                                  "Regenerates generated/ with the local vantrelix SDK. Build dir could "
                                  "not be resolved \xE2\x80\x94 rebuild manually, then relaunch.");
    // Replaces the text set earlier, which promises a build that does not follow here.
    o->prepare_done_text = "Sources generated. Rebuild manually, then relaunch.";
  }
  o->persist_setup = host_persist_setup;
  if (force || vantrelix_codegen_host_sources_missing(config)) require_setup();
  return true;
}
