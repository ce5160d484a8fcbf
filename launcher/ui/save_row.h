// Private to launcher/ui.
// The cartridge families' save row: the stored password with its editor.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// Whether the host offers a password or a battery save.
bool launcher_save_row_offered(const LauncherModel *m);

void draw_save_row(LauncherModel *m, const LauncherTheme *th);
