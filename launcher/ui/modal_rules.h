// Private to launcher/ui.
// Texts and gates of the launcher's confirmation dialogs.
#pragma once

#include <stddef.h>

#include "launcher/model/model.h"

// Why "Generate & rebuild…" cannot run, or null when it can.
const char *launcher_bios_generate_blocked(const LauncherModel *m);

// "<prefix> <path>", or "<prefix> ReduZERE" for the bundled BIOS (empty path).
void launcher_bios_choice_text(const char *prefix, const char *path, char *out, size_t size);

// What the skip-launcher confirmation tells the player.
const char *launcher_skip_dialog_text();

// The built-in browser's dialog title for a picker kind.
const char *launcher_picker_modal_title(int kind);

// Whether an accessory port asked for exists on this model.
bool launcher_tpak_slot_valid(const LauncherModel *m, int slot);
