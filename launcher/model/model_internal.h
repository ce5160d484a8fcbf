// Public header of launcher/model.
// Steps of the model that its own files call on each other.
#pragma once

#include "launcher/model/model.h"

// Accessories, mouse, gyro and the password of the other families at start.
void lm_other_families_init(LauncherModel *m);
// The set-up screen, build-tools state and update check at start.
void lm_setup_at_start(LauncherModel *m);
// Starts a set-up job of `kind` on its worker; false when it could not.
bool lm_start_job(LauncherModel *m, int kind, const char *input, int tools_mode, const char *pack);
// Commits a BIOS change that a finished job made permanent.
void lm_bios_commit_pending(LauncherModel *m);
// A verdict of 1 or 2: the disc may be played.
bool lm_disc_playable(const LauncherModel *m);
// The chosen image's size could be read.
bool lm_rom_size_known(const LauncherModel *m);
