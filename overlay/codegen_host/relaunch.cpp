// The process's last act after a scheduled rebuild: the player's choices go
// beside the program about to be built, then the rebuild helper (in a
// terminal window when there is a display) or the named program starts in a
// session of its own and this process ends.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/spawn/spawn.h"

namespace {

// Puts the same text beside the program, in the current folder and in the project root. The places
// are independent: one that cannot be formed is skipped and the others are still written.
void write_near(const std::string &ref_exe, const char *name, const std::string &text) {
  cg_write_sidecar_near_exe(ref_exe, name, text);
  std::string p;
  char cwd[kCgSidecarCap];
  if (getcwd(cwd, sizeof cwd) && cg_join(p, kCgSidecarCap, cwd, name)) cg_write_line_file(p, text);
  if (!g_cg.project_root.empty() && cg_join(p, kCgSidecarCap, g_cg.project_root, name))
    cg_write_line_file(p, text);
}

// The wizard's choice wins if it resolves to an existing file. Otherwise the path comes from an
// earlier bios.cfg, unless the player chose explicitly.
void settle_bios(const std::string &ref_exe) {
  std::string bios;
  if (g_cg.wizard_bios.empty() || !cg_absolutize_existing_file(bios, g_cg.wizard_bios)) {
    bios.clear();
    // An explicit choice that is empty or no longer resolves blanks the sidecars, the one in the
    // build folder included, so that an older path cannot come back through them.
    if (g_cg.wizard_bios_explicit) {
      write_near(ref_exe, "bios.cfg", "");
      std::string p;
      if (!g_cg.build_dir.empty() && cg_join(p, kCgSidecarCap, g_cg.build_dir, "bios.cfg"))
        cg_write_line_file(p, "");
      return;
    }
    char cwd[kCgSidecarCap];
    std::string p, line;
    if (getcwd(cwd, sizeof cwd) && cg_join(p, kCgSidecarCap, cwd, "bios.cfg")) line = cg_read_first_line(p);
    // The project's file is read only when the current folder gave no line. A line naming a
    // missing file does not fall through to the next place; the function then returns and leaves
    // the files as they are.
    if (line.empty() && !g_cg.project_root.empty() && cg_join(p, kCgSidecarCap, g_cg.project_root, "bios.cfg"))
      line = cg_read_first_line(p);
    if (line.empty() || !cg_absolutize_existing_file(bios, line)) return;
  }
  g_cg.wizard_bios = bios;
  // Written back even when the path came from a sidecar, so that the places agree on one absolute
  // path.
  write_near(ref_exe, "bios.cfg", bios);
}

int start_next(const std::string &relaunch) {
  std::vector<std::string> argv;
  std::string log;
  char term[kCgPathCap];
  if (g_cg.relaunch_is_helper) {
    std::fprintf(stderr, "vantrelix-codegen: starting deferred rebuild helper\n");
    // A terminal window needs both a display and a terminal program. Without either, the script's
    // output goes to a log beside it, named like the script with .log added.
    if (plat_display_present() && plat_find_program("x-terminal-emulator", term, sizeof term)) {
      argv = {term, "-e", "/bin/sh", relaunch};
    } else {
      argv = {"/bin/sh", relaunch};
      log = relaunch + ".log";
    }
  } else {
    std::fprintf(stderr, "vantrelix-codegen: relaunching %s\n", relaunch.c_str());
    argv = {relaunch, "--launcher"};
  }
  // The pointer arrays borrow from the strings in argv and env, so neither vector may change or go
  // away before the spawn call. The null at the end marks the end of each list.
  std::vector<const char *> args;
  for (const std::string &a : argv) args.push_back(a.c_str());
  args.push_back(nullptr);
  const std::vector<std::string> env = cg_child_environment();
  std::vector<const char *> envp;
  for (const std::string &e : env) envp.push_back(e.c_str());
  envp.push_back(nullptr);
  // The caller leaves through _exit on success, which does not flush stdio, so buffered output
  // would be lost without these two calls.
  std::fflush(stdout);
  std::fflush(stderr);
  return plat_spawn_detached(args.data(), g_cg.project_root.c_str(), envp.data(),
                             log.empty() ? nullptr : log.c_str());
}

} // namespace

// Does not return: each path ends the process, with status 0 only when the next program was
// started. The sidecars are written before the start, so the new program can find them.
extern "C" void vantrelix_codegen_host_relaunch_or_exit(const char *disc_path, const char *relaunch_path) {
  if (!relaunch_path || !*relaunch_path) {
    std::fprintf(stderr, "vantrelix-codegen: relaunch requested but no path\n");
    std::exit(1);
  }
  const std::string relaunch = relaunch_path;
  const std::string ref_exe = g_cg.exe_path.empty() ? relaunch : g_cg.exe_path;
  if (disc_path && *disc_path) write_near(ref_exe, "disc.cfg", disc_path);
  settle_bios(ref_exe);
  // _exit skips exit handlers and static destructors. When the start fails, the process ends
  // through the ordinary exit with status 1.
  if (start_next(relaunch) == 0) _exit(0);
  std::fprintf(stderr, "vantrelix-codegen: could not start %s\n", relaunch.c_str());
  std::exit(1);
}
