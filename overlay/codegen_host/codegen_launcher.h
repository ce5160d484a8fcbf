// What the code-generation host adds to the launcher: its set-up entries in
// the host record, and the program's relaunch after a rebuild.
#pragma once

struct VorlinLauncherCHost;

// Fills the record's code-generation members.
void psx_game_codegen_setup_apply(VorlinLauncherCHost *host);
// Starts the rebuilt program on `disc_path`; returns only when it could not.
void psx_game_codegen_relaunch_or_exit(const char *disc_path);
