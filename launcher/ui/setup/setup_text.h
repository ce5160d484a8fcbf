// Private to launcher/ui/setup.
// The set-up wizard's choices that depend on the console and the picked file.
#pragma once

#include <stddef.h>

#include "launcher/model/model.h"

enum LauncherSetupKind {
  kSetupKindOther = 0,
  kSetupKindPlayStation = 1,
  kSetupKindGameBoyAdvance = 2,
  kSetupKindSuperNintendo = 3,
};

// The console kind a platform name names, by words found in it in any case;
// the first kind in the order above that matches wins.
LauncherSetupKind launcher_setup_kind(const char *platform_name);

// What the media step asks for on consoles other than the PlayStation.
const char *launcher_setup_rom_prompt(LauncherSetupKind kind);

// The PlayStation media step's note on the dumps this build plays.
const char *launcher_setup_disc_note(void);

// Whether the generate step has a job to run: the host generates sources or
// prepares discs.
bool launcher_setup_prepare_offered(const LauncherModel *m);

// For a picked single track image (.bin, .img, .car in any case), writes the
// hint to pick the matching .cue and returns true.
bool launcher_setup_track_hint(const char *path, char *out, size_t size);

// The wizard's media page heading and its introduction for this model.
const char *launcher_setup_media_heading(const LauncherModel *m);
void launcher_setup_intro_text(const LauncherModel *m, char *out, size_t size);

// Whether the media row says "Needed": nothing usable selected, or a disc
// that did not verify.
bool launcher_setup_media_needed(const LauncherModel *m);

// Why the wizard cannot finish yet (its button's tooltip), or null.
const char *launcher_setup_finish_blocked(const LauncherModel *m, char *buf, size_t size);

// The generate step's button label.
const char *launcher_setup_generate_label(const LauncherModel *m);
