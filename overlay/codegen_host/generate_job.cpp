// The set-up's generate job: the project's tool regenerates the translated
// sources from the player's disc, reporting progress as JSON lines.
#include <cstdio>

#include "overlay/codegen_host/codegen_parts.h"

namespace {

// Runs the tool's generate command on the chosen disc and turns its output into progress calls.
// The job first secures an interpreter, then settles the BIOS, saves both choices and only then
// starts the tool. LineSink carries the launcher's callback through cg_run's untyped pointer to
// on_tool_line, which separates JSON lines from plain text. The BIOS choice stays in g_cg for
// later jobs.
struct LineSink {
  CodegenProgressFn progress;
  void *user;
};

// The tool's other output still reaches the player's console.
void on_tool_line(const std::string &line, void *user) {
  const LineSink *sink = static_cast<const LineSink *>(user);
  if (!line.empty() && line[0] == '{') cg_handle_progress_line(line, sink->progress, sink->user);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

extern "C" int host_prepare_generate(const char *disc, char *out, size_t out_size, char *msg,
                                     size_t msg_size, CodegenProgressFn progress, void *user) {
  if (!g_cg.ready) return cg_fail(msg, msg_size, "Local codegen tools are not available.");
  if (!disc || !*disc) return cg_fail(msg, msg_size, "No disc selected.");
  cg_activate_toolchain_path();
  if (!cg_find_python()) {
    // A failed install keeps its own reason.
    const int ensured = host_ensure_toolchain_with_progress(1, nullptr, msg, msg_size, progress, user);
    // Repeated so that the second search can see what the install put in place.
    cg_activate_toolchain_path();
    if (!cg_find_python()) return ensured ? cg_fail(msg, msg_size, kCgNoPython) : 0;
  }
  if (progress) progress(user, 0.02f, "Starting vantrelix generate\xE2\x80\xA6");
  std::string bios;
  // A BIOS already chosen must still exist, or the job stops. With none chosen, the host looks for
  // one itself only while no explicit choice, not even an empty one, has been recorded.
  if (!g_cg.wizard_bios.empty()) {
    if (!cg_absolutize_existing_file(bios, g_cg.wizard_bios))
      return cg_fail(msg, msg_size, "Staged BIOS not found: " + g_cg.wizard_bios);
    g_cg.wizard_bios = bios;
  } else if (!g_cg.wizard_bios_explicit && cg_resolve_bios_arg(bios)) {
    g_cg.wizard_bios = bios;
  }
  // host_persist_setup assigns g_cg.wizard_bios, so it gets a copy rather than a pointer into the
  // string it overwrites. The call also marks the choice as explicit, even when it is empty.
  const std::string persisted = g_cg.wizard_bios;
  host_persist_setup(nullptr, disc, persisted.c_str());
  // Read back because saving resolves the path again and may leave it empty.
  bios = g_cg.wizard_bios;
  std::fprintf(stderr, "vantrelix-codegen: generate disc=%s bios=%s\n", disc,
               bios.empty() ? "(ReduZERE)" : bios.c_str());
  std::vector<std::string> argv{g_cg.python, g_cg.cli_path, "generate", "--project-root",
                                g_cg.project_root, "--config", g_cg.game_toml, "--disc", disc};
  if (!bios.empty()) argv.insert(argv.end(), {"--bios", bios});
  argv.push_back("--json-progress");
  LineSink sink{progress, user};
  const int code = cg_run(argv, g_cg.project_root, on_tool_line, &sink);
  if (code < 0) return cg_fail(msg, msg_size, "Failed to spawn vantrelix generate.");
  if (code == 3) return cg_fail(msg, msg_size, "Disc verification failed (wrong dump).");
  if (code != 0)
    return cg_fail(msg, msg_size, "vantrelix generate failed (exit " + std::to_string(code) + ").");
  // Generating makes no new disc path, so the launcher gets the same one back.
  cg_copy_out(out, out_size, disc);
  if (progress) progress(user, 1.0f, "Generate complete");
  return 1;
}
