// The two pages of the Mods view and the install button they share.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// "Install <extension>": the picker, then the provider's install.
void draw_mod_install_button(LauncherModel *m);
void draw_mod_features_page(LauncherModel *m, const LauncherTheme *th);
void draw_mod_packages_page(LauncherModel *m, const LauncherTheme *th);
