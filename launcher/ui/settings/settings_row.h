// Public header of launcher/ui/settings.
// The Settings panels' row: a dim label, then its control after the medium
// spacing or at a label column.
#pragma once

#include "launcher/theme/theme.h"

// Draws the label; the caller's control follows on the same line, `column`
// units after the label's start when it is positive.
void settings_row_label(const LauncherTheme *th, const char *label, float column = 0.0f);

// A row whose control is a button labelled `value`; true when clicked.
bool settings_row_button(const LauncherTheme *th, const char *label, const char *value,
                         const char *id, float w, float h, float column = 0.0f);

// A row whose control is a checkbox; true when clicked.
bool settings_row_checkbox(const LauncherTheme *th, const char *label, const char *id, bool on,
                           float column = 0.0f);

// Width of the widest label plus 18 units.
float settings_label_column(const char *const *labels, int count);
