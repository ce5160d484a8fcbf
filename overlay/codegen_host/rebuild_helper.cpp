// The deferred rebuild: a shell script in the build folder waits for this
// process to end, has the tool make sure of the toolchain, rebuilds the
// program (or trains and rebuilds it for the movie-playback profile) and
// starts the new program in the launcher.
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

// POSIX single quotes keep every character but the quote itself.
std::string quoted(const std::string &value) {
  std::string q = "'";
  // A quote in the value closes the string, adds an escaped quote and opens the string again, so
  // it's becomes 'it'\''s'.
  for (char c : value) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Signal 0 only tests whether the process still exists, so the loop polls once a second without
// disturbing it, and nothing is rebuilt while the program still runs. The block leans on the
// variables and on pause_for_key, which cg_rebuild_helper_text writes ahead of it. TC_BIN is read
// with an empty default because its line may be left out.
const char *const kWaitBlock =
    "echo \"Waiting for $GAME_NAME to exit...\"\n"
    "while kill -0 \"$PARENT_PID\" 2>/dev/null; do\n"
    "  sleep 1\n"
    "done\n"
    "echo \"Ensuring toolchain...\"\n"
    "cd \"$ROOT\" || exit 1\n"
    "if [ -n \"${TC_BIN:-}\" ]; then PATH=\"$TC_BIN:$PATH\"; export PATH; fi\n"
    "if ! \"$PYTHON\" \"$CLI\" ensure-toolchain --project-root \"$ROOT\"; then\n"
    "  echo\n"
    "  echo \"Toolchain missing. Download cmake-clang-v1 or set\"\n"
    "  echo \"DUNMORO_TOOLCHAIN_DIR / pass --toolchain-zip on rebuild.\"\n"
    "  pause_for_key\n"
    "  exit 1\n"
    "fi\n";

// The text stops inside an open if, after then. It has to be followed directly by kClosing, which
// holds the failure branch and the closing fi.
const char *const kRebuild =
    "echo \"Building...\"\n"
    "if ! \"$PYTHON\" \"$CLI\" rebuild --project-root \"$ROOT\" --config \"$CONFIG\" --build-dir "
    "\"$BUILD_DIR\" --target \"$TARGET\" --exe-basename \"$EXE_BASE\" --no-pgo --prune-after "
    "build-intermediates; then\n";

// Ends in an open if like kRebuild and needs kClosing after it. It reads DISC, which the script
// defines only for this profile, and rebuild_game_ex turns down a profile run without a disc file.
const char *const kPgo =
    "echo \"PGO optimize (instrument + train + rebuild)...\"\n"
    "if ! \"$PYTHON\" \"$CLI\" rebuild --project-root \"$ROOT\" --config \"$CONFIG\" --build-dir "
    "\"$BUILD_DIR\" --target \"$TARGET\" --exe-basename \"$EXE_BASE\" --disc \"$DISC\" --force-pgo "
    "--pgo-video; then\n";

// The first four commands are the failure branch of the if opened by kPgo or kRebuild; the lines
// after fi run only when the build succeeded. The exec replaces the shell with the new program, so
// no shell stays behind it.
const char *const kClosing =
    "  echo\n"
    "  echo \"Build failed. Fix the errors above, then rebuild manually.\"\n"
    "  pause_for_key\n"
    "  exit 1\n"
    "fi\n"
    "echo \"Starting $GAME_NAME...\"\n"
    "cd \"$ROOT\" || exit 1\n"
    "exec \"$EXE\" --launcher\n";

// Nothing is built here. A result of 1 means the script is on disk and its path is in out; the
// script then waits until the caller's process ends.
int rebuild_game_ex(const char *disc, bool pgo, char *out, size_t out_size, char *msg, size_t msg_size,
                    CodegenProgressFn progress, void *user) {
  // Cleared before the first check, so an attempt that fails cannot leave an earlier run's flag
  // behind and make start_next hand a program to the shell as a script.
  g_cg.relaunch_is_helper = false;
  if (!g_cg.ready || g_cg.build_dir.empty())
    return cg_fail(msg, msg_size, "CMake build environment is not available.");
  const std::string disc_path = disc ? disc : "";
  if (pgo && vantrelix_codegen_host_sources_missing(g_cg.cfg))
    return cg_fail(msg, msg_size,
                "Generated game C is missing \xE2\x80\x94 finish Generate & rebuild in the setup "
                "wizard first.");
  if (pgo && !cg_is_file(disc_path))
    return cg_fail(msg, msg_size, "Select a playable disc image before optimizing FMV.");
  // Mode 1 keeps a working pack and allows a download if there is none. The call receives msg
  // itself, so the failure is passed on without a second message.
  if (!host_ensure_toolchain_with_progress(1, nullptr, msg, msg_size, progress, user)) return 0;
  // Resolves the pack again so that toolchain_bin is current when the TC_BIN line is written, and
  // so that cg_find_python sees the variables the pack sets.
  cg_activate_toolchain_path();
  if (!cg_find_python()) return cg_fail(msg, msg_size, kCgNoPython);
  if (progress)
    progress(user, 0.4f, pgo ? "Scheduling PGO optimize after exit\xE2\x80\xA6"
                             : "Scheduling rebuild after exit\xE2\x80\xA6");
  std::string helper;
  if (!cg_join(helper, kCgPathCap, g_cg.build_dir, "vorlin_deferred_rebuild.sh"))
    return cg_fail(msg, msg_size, "Failed to form helper path.");
  g_cg.helper_path = helper;
  if (!cg_mkdir_p(g_cg.build_dir)) return cg_fail(msg, msg_size, "Failed to create build dir: " + g_cg.build_dir);
  // The process id is this program's own, the one the script's wait loop watches.
  const std::string text = cg_rebuild_helper_text(pgo, disc_path, (long)getpid());
  if (plat_write_file_atomic(helper.c_str(), text.data(), text.size(), nullptr, 0) != 0)
    return cg_fail(msg, msg_size, "Failed to write rebuild helper: " + helper);
  // start_next passes the script to /bin/sh as an argument, so the launch does not depend on the
  // execute bit; the bit lets the script also be run directly.
  chmod(helper.c_str(), 0755);
  // Set only once the script has been written. start_next reads it to choose between running a
  // shell script and starting a program.
  g_cg.relaunch_is_helper = true;
  cg_copy_out(out, out_size, helper);
  if (progress)
    progress(user, 1.0f, pgo ? "Exiting so the PGO train + rebuild can run\xE2\x80\xA6"
                             : "Exiting so the rebuild can run safely\xE2\x80\xA6");
  return 1;
}

} // namespace

// The order of the parts matters: variables and pause_for_key come first because the later blocks
// use them, then the wait, one of the two build commands, and the closing that completes its if.
std::string cg_rebuild_helper_text(bool pgo, const std::string &disc, long parent_pid) {
  std::string s = "#!/bin/sh\n# " + g_cg.display + " - " + (pgo ? "PGO optimize" : "rebuilding") + "\n";
  const std::pair<const char *, std::string> vars[] = {
      {"PARENT_PID", std::to_string(parent_pid)}, {"PYTHON", g_cg.python},
      {"CLI", g_cg.cli_path},          {"ROOT", g_cg.project_root},
      {"CONFIG", g_cg.game_toml},      {"BUILD_DIR", g_cg.build_dir},
      {"TARGET", g_cg.cmake_target},   {"EXE_BASE", g_cg.exe_basename},
      {"EXE", g_cg.exe_path},          {"GAME_NAME", g_cg.display}};
  // Every value is quoted, so a space or a dollar sign in a path reaches the script unchanged.
  for (const auto &[name, value] : vars) s += std::string(name) + "=" + quoted(value) + "\n";
  if (pgo && !disc.empty()) s += "DISC=" + quoted(disc) + "\n";
  if (!g_cg.toolchain_bin.empty()) s += "TC_BIN=" + quoted(g_cg.toolchain_bin) + "\n";
  // read fails at end of input, for instance when the script has no terminal; the fallback turns
  // that into success.
  s += "pause_for_key() { printf 'Press Enter to close. '; read -r _ || true; }\n";
  s += kWaitBlock;
  s += pgo ? kPgo : kRebuild;
  s += kClosing;
  return s;
}

// The disc does not influence a plain rebuild: the DISC line is written only for the profile run,
// and only that command uses it.
extern "C" int host_rebuild_game(const char *disc, char *out, size_t out_size, char *msg,
                                 size_t msg_size, CodegenProgressFn progress, void *user) {
  return rebuild_game_ex(disc, false, out, out_size, msg, msg_size, progress, user);
}

extern "C" int host_pgo_optimize(const char *disc, char *out, size_t out_size, char *msg,
                                 size_t msg_size, CodegenProgressFn progress, void *user) {
  return rebuild_game_ex(disc, true, out, out_size, msg, msg_size, progress, user);
}
