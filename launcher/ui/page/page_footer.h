// Private to launcher/ui/page.
// The page's footer: the view's own control on the left, PLAY on the right.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

void draw_page_footer(LauncherModel *m, const LauncherTheme *th);
