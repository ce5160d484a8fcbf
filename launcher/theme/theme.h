// The launcher's colours and sizes, one set per console family.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LauncherColor {
  float r, g, b, a;
} LauncherColor;

typedef struct LauncherTheme {
  LauncherColor bg, bg_alt, surface, surface_alt, frame, frame_hover, border, accent, accent_dim,
      on_accent, link, text, text_dim, ok, warn, focus, shade;
  float gap_small, pad_y, pad_x, window_pad, frame_round, window_round, size_a, font_size, size_b,
      size_c, focus_width;
  int32_t scanlines;
} LauncherTheme;

// The theme whose family code starts `platform_code` (null: the default).
LauncherTheme launcher_theme_for_platform(const char *platform_code);

#ifdef __cplusplus
}
#endif
