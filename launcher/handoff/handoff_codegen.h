// Private to launcher/handoff.
// The start-up glue between the launcher's host record and the
// code-generation host, which sits below the record.
#pragma once

#include "frontend/launcher/launcher.h"

// Forwards the record and this build's settings to the code-generation host
// and copies what it offers into the record.
bool psx_game_codegen_setup_apply(VorlinLauncherCHost *host);
// Hands the launcher's relaunch path to the host, which ends the process.
[[noreturn]] void psx_game_codegen_relaunch_or_exit(const char *disc_path);
