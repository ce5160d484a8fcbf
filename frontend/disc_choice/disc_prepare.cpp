// The launcher's conversion of a raw dump into a cue sheet and track file.
#include <cstdio>
#include <system_error>

#include "frontend/bios_check/bios_check.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/spawn/spawn.h"

namespace fs = std::filesystem;

// The text goes through "%s" so that a percent sign in a path is not read as a format. Text too
// long for the buffer is cut but still terminated.
static void put(char *buf, size_t size, const std::string &text) {
  if (buf && size) std::snprintf(buf, size, "%s", text.c_str());
}

// Only the program's own folders are searched: a script found further up
// could belong to anybody.
static fs::path find_script(const fs::path &exe_dir) {
  std::error_code ec;
  // The tools folder comes first, so its script wins when both places hold one.
  for (const fs::path &p : {exe_dir / "tools" / "prepare_disc.py", exe_dir / "prepare_disc.py"})
    if (fs::is_regular_file(p, ec)) return p;
  return {};
}

int disc_prepare_in(const fs::path &exe_dir, const char *source, char *out_path, size_t out_size,
                    char *message, size_t message_size) {
  // Without a source or a place for the result, the call fails with no message; the failures
  // further down each leave one.
  if (!source || !*source || !out_path || out_size == 0) return 0;
  // Both outputs are emptied before any work, so a failed run cannot leave the caller reading text
  // from an earlier one.
  out_path[0] = '\0';
  if (message && message_size) message[0] = '\0';
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    put(message, message_size, "Source dump not found.");
    return 0;
  }
  const fs::path script = find_script(exe_dir);
  if (script.empty()) {
    put(message, message_size, "tools/prepare_disc.py not found near the executable.");
    return 0;
  }
  const fs::path out_dir = exe_dir / "ruvk";
  plat_make_folders(out_dir.c_str(), nullptr, 0); // a failure shows in the script's run
  // These strings must outlive the spawn, because argv holds pointers into them rather than
  // copies.
  const std::string script_s = script.string(), out_s = out_dir.string();
  const char *argv[] = {"python", script_s.c_str(), source, "--out-dir", out_s.c_str(), nullptr};
  const int status = plat_spawn_wait(argv);
  if (status != 0) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "prepare_disc.py failed (exit %d). Check the dump is 2448 bytes/sector.", status);
    put(message, message_size, text);
    return 0;
  }
  const fs::path cue = out_dir / "Ruvk Arena (USA).cue", bin = out_dir / "Ruvk Arena (USA).bin";
  // The cue sheet is preferred. With neither file present the result is the bin path, so the
  // single check below covers both missing.
  const fs::path result = fs::exists(cue, ec) ? cue : bin;
  if (!fs::exists(result, ec)) {
    put(message, message_size, "prepare_disc finished but no .cue/.bin was written.");
    return 0;
  }
  put(out_path, out_size, normalize_disc_path_for_launch(result).string());
  return 1;
}

// Supplies the launcher's own program folder; disc_prepare_in takes the folder as a parameter and
// does the work.
int zq_prepare_disc(const char *source, char *out_path, size_t out_size, char *message,
                    size_t message_size) {
  return disc_prepare_in(exe_dir_from_argv(g_lnch_argv0), source, out_path, out_size, message,
                         message_size);
}
