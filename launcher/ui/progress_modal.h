// Private to launcher/ui.
// The modal shown while a set-up job runs, and the rules it draws by.
#pragma once

#include <stddef.h>

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// Status lines that start with "WARNING" or hold "Do not close" or "DO NOT"
// are shown as warnings.
bool launcher_progress_status_is_warning(const char *status);

// The bar's value: the job's fraction when known, else the idle pulse.
float launcher_progress_bar_value(float fraction, float pulse);

// The heading: the job's title, else the host's set-up label, else "Setup".
const char *launcher_progress_heading(const char *job_title, const char *setup_label);

// "Please wait — <game> is working. Do not close this window."
void launcher_progress_wait_text(const char *game_title, char *out, size_t size);

// Opens and draws the modal while the model's job runs.
void draw_setup_progress_modal(LauncherModel *m, const LauncherTheme *th);
