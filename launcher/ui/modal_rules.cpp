// The confirmation dialogs' texts and the gate of their rebuild button.
#include "launcher/ui/modal_rules.h"

#include <cstdio>

#include "launcher/ui/file_picker/file_picker.h"

// The host is tested first, because without a codegen host choosing a disc would not unblock the
// button.
const char *launcher_bios_generate_blocked(const LauncherModel *m) {
  if (!m || !m->host.codegen_host)
    return "Generate is unavailable (project/SDK not found).\nRun the game from its source tree "
           "(src/current), where the project and its build tools are found.";
  if (!m->rom_set || !m->rom_path[0]) return "Select a disc image first";
  return nullptr;
}

// snprintf cuts a long path to fit and still terminates it, so out is a valid string whenever size
// is above 0.
void launcher_bios_choice_text(const char *prefix, const char *path, char *out, size_t size) {
  if (!out || size == 0) return;
  std::snprintf(out, size, "%s %s", prefix ? prefix : "", path && *path ? path : "ReduZERE");
}

const char *launcher_skip_dialog_text() {
  return "The launcher will no longer appear - the game boots straight in. Run with "
         "\"--launcher\" or set \"skip_launcher = false\" under [launcher] in settings.toml to "
         "bring it back.";
}

// ImGui hides the part from ## on but still hashes it into the dialog's ID.
const char *launcher_picker_modal_title(int kind) {
  switch (kind) {
  case PICK_BIOS: return "Select BIOS file##builtin";
  case PICK_TOOLCHAIN: return "Select toolchain zip##builtin";
  default: return "Select game file##builtin";
  }
}

// The slot must be below both the host's count and 4: with a tpak_count of 6, slot 4 is still
// refused.
bool launcher_tpak_slot_valid(const LauncherModel *m, int slot) {
  return m && slot >= 0 && slot < m->host.tpak_count && slot < 4;
}
