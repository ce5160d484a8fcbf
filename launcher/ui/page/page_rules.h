// Public header of launcher/ui/page.
// Rules of the launcher page that the drawing follows: which views the
// header offers, when PLAY is live, what its tooltip says and what a press
// does. Kept apart from the drawing so they can be checked without a window.
#pragma once

#include <stddef.h>

#include "launcher/model/model.h"

enum {
  kViewDashboard = 0,
  kViewSettings = 1,
  kViewController = 2,
  kViewNetplay = 3,
  kViewMods = 4,
  kViewAssistTools = 5,
  kViewCredits = 6,
};

// The views the Dashboard's header links to, in order; returns their count
// (at most 4).
int launcher_nav_views(const LauncherModel *m, int out[4]);

// Whether the host offers the first-run set-up wizard.
bool launcher_setup_available(const LauncherModel *m);

// PLAY is live when the game can start, or when the BIOS blocks it so that
// a press can explain why.
bool launcher_play_enabled(const LauncherModel *m);

// Why PLAY is disabled, for its tooltip.
void launcher_play_disabled_text(const LauncherModel *m, char *out, size_t size);

// The commit a mod provider makes before play; a null commit means there is
// none and play starts at once.
struct LauncherModCommit {
  int (*commit)(void *user, const char *rom_path);
  const char *(*last_error)(void *user);
  void *user;
};

// A press on the live PLAY: explains a BIOS problem, else prepares the ROM
// patch and commits the mods before asking to play; a patch that cannot be
// prepared leads to the Mods view, where its error shows.
void launcher_play_pressed(LauncherModel *m, const LauncherModCommit *mods);

// A click on the disabled PLAY asks for the set-up wizard when there is one.
void launcher_play_disabled_clicked(LauncherModel *m);

// Whether the wizard or the progress modal is drawn after the page.
bool launcher_setup_flow_shown(const LauncherModel *m);
