// The first-run set-up wizard: the build-tools page, then the BIOS, disc
// and generate steps. Drawn after the page while set-up is asked for.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// The dialog's height at most, as a share of the work area: on a 720-high
// window the disc step and the buttons still show whole.
constexpr float kSetupDialogHeightShare = 0.96f;

// Draws the wizard; returns true when a job started this frame, so that the
// progress modal takes over at once.
bool draw_setup_wizard(LauncherModel *m, const LauncherTheme *th);

// The media page's steps, inside the wizard's popup.
bool draw_setup_media_page(LauncherModel *m, const LauncherTheme *th);
