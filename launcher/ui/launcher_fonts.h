// Private to launcher/ui.
// The launcher's fonts and ImGui style, built from the theme.
#pragma once

#include <string>

#include "launcher/theme/theme.h"

// The emoji face is left out: this ImGui's 16-bit glyph codes cannot name
// its code points.
struct LauncherFontPaths {
  std::string main, japanese, symbols;
};

// Paths of the font files under the program's assets.
LauncherFontPaths launcher_font_paths();
// Rebuilds fonts, font texture and style when `scale` differs from the
// scale of the last build (or nothing was built). True when it rebuilt.
bool launcher_fonts_refresh(const LauncherFontPaths &paths, const LauncherTheme *theme,
                            float scale);
// Forgets the last build (the ImGui context is going away).
void launcher_fonts_reset();
