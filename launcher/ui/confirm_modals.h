// Private to launcher/ui.
// The dialogs drawn over the page, each open while its model request is.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

void draw_confirmation_modals(LauncherModel *m, const LauncherTheme *th);

// The accessory dialog, opened by a click on an accessory port.
void draw_tpak_modal(LauncherModel *m, const LauncherTheme *th);
