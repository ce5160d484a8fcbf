// Private to launcher/ui.
// The disc's verdict: an icon and heading, then serial, region and ISO
// header rows with their marks.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

void draw_verdict_block(const LauncherModel *m, const LauncherTheme *th, float width);
