// Private to launcher/ui.
// The items of an open input-source combo for one player.
#pragma once

#include "launcher/model/model.h"

void draw_source_selectables(LauncherModel *m, int player);
