// The set-up's toolchain step: keep a working pack, repair what the host
// broke, else install the player's zip or download the pinned one.
#include "overlay/codegen_host/codegen_parts.h"

namespace {

// Added to the messages because cg_portable_cmake_ready also fails for a pack below the minimum
// version, not only for a cmake that does not run.
std::string min_version_note() {
  const char *min = cg_env("DUNMORO_TOOLCHAIN_MIN_VERSION");
  return min && *min ? " (or is below DUNMORO_TOOLCHAIN_MIN_VERSION)" : "";
}

} // namespace

// Mode 0 does not download, mode 1 keeps a working pack and otherwise downloads, and mode 2
// replaces the pack even if it works. A given zip goes before the download, and if it fails no
// download is tried. Success is returned only after cg_portable_cmake_ready agrees.
extern "C" int host_ensure_toolchain_with_progress(uint64_t mode, const char *zip, char *msg,
                                                   size_t msg_size, CodegenProgressFn progress,
                                                   void *user) {
  const auto report = [&](float f, const char *text) {
    if (progress) progress(user, f, text);
  };
  if (g_cg.project_root.empty()) return cg_fail(msg, msg_size, "Project root is not available.");
  // Activated before the first check so that the pack tested is the one the variables and folders
  // point to now.
  cg_activate_toolchain_path();
  if (mode != 2) {
    if (cg_portable_cmake_ready()) return 1;
    report(0.02f, "Checking for an existing portable toolchain\xE2\x80\xA6");
  }
  report(0.03f, mode == 2 ? "Preparing toolchain update\xE2\x80\xA6"
                          : "Repairing broken toolchain cache if needed\xE2\x80\xA6");
  // The pointers, the stamp and the fields all have to be cleared before activating again, since
  // each can lead the search back to the same broken folder.
  cg_heal_broken_pointers();
  cg_delete_project_stamp();
  cg_clear_toolchain_fields();
  cg_activate_toolchain_path();
  // The repair alone may bring back a working pack, which saves an install. An update goes on
  // regardless.
  if (mode != 2 && cg_portable_cmake_ready()) return 1;
  std::string message;
  if (zip && *zip) {
    report(0.05f, "Installing toolchain from zip\xE2\x80\xA6");
    if (!cg_install_toolchain_from_zip(zip, progress, user, message)) return cg_fail(msg, msg_size, message);
    if (cg_portable_cmake_ready()) return 1;
    return cg_fail(msg, msg_size,
                "Toolchain zip installed but cmake will not run" + min_version_note() +
                    ". Set DUNMORO_TOOLCHAIN_DIR to a pack whose bin/cmake passes --version.");
  }
  if (mode == 0)
    return cg_fail(msg, msg_size,
                "No portable toolchain found. Enable automatic download, pick a cmake-clang-v1 zip, "
                "or set DUNMORO_TOOLCHAIN_DIR.");
  report(0.05f, mode == 2 ? "Downloading toolchain update\xE2\x80\xA6"
                          : "Downloading latest portable cmake/clang\xE2\x80\xA6");
  if (!cg_download_and_install_toolchain(progress, user, message)) return cg_fail(msg, msg_size, message);
  if (cg_portable_cmake_ready()) return 1;
  // The shared cache is looked up only for the message, to show where the pack can be tried by
  // hand.
  std::string cache;
  cg_shared_cache(cache);
  return cg_fail(msg, msg_size,
              "Downloaded toolchain is present but cmake will not run" + min_version_note() + ". Check " +
                  cache + "/<tag>/bin/cmake --version, or set DUNMORO_TOOLCHAIN_DIR.");
}
