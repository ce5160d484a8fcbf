/*
 * Turns a platform code into a complete set of launcher colours and sizes. Codes starting with
 * "ps" have a full palette of their own, other known families put their accent on the default
 * surfaces, and the rest get the default. The chosen palette is then expanded into a theme, where
 * status colours and sizes are the same for each family.
 */
#include "launcher/theme/theme.h"

#include <cctype>

namespace {
// Maps 0..255 channels to 0..1 floats, so 125 becomes about 0.49; alpha is opaque unless given.
constexpr LauncherColor rgb(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Surfaces, accent and text of one family; the rest is shared.
struct Palette {
  // The palettes below are initialised by position, so reordering these fields would silently swap
  // colours.
  LauncherColor bg, bg_alt, surface, surface_alt, frame, frame_hover, border, accent, accent_dim,
      text, text_dim;
  int32_t scanlines;
};

constexpr Palette kPsx = {rgb(10, 12, 20),  rgb(16, 20, 31),  rgb(18, 24, 38),  rgb(28, 39, 64),
                          rgb(22, 29, 46),  rgb(33, 45, 69),  rgb(40, 50, 72),  rgb(46, 125, 255),
                          rgb(26, 90, 214), rgb(232, 236, 245), rgb(126, 138, 163), 0};
constexpr Palette kDefault = {rgb(10, 13, 22),  rgb(18, 23, 37),  rgb(20, 26, 40),  rgb(32, 42, 62),
                              rgb(27, 35, 53),  rgb(37, 48, 71),  rgb(43, 53, 80),  rgb(154, 92, 255),
                              rgb(110, 63, 207), rgb(236, 238, 246), rgb(135, 144, 168), 1};

// The other families keep the default surfaces with an accent of their own.
struct FamilyAccent {
  const char *prefix;
  LauncherColor accent, accent_dim;
};
// Longer prefixes first: "gba" and "gbc" before "gb".
constexpr FamilyAccent kFamilies[] = {
    {"gba", rgb(92, 110, 255), rgb(62, 78, 200)},  {"gbc", rgb(255, 196, 60), rgb(205, 150, 30)},
    {"gb", rgb(140, 190, 60), rgb(100, 145, 40)},   {"ge", rgb(60, 150, 255), rgb(40, 105, 200)},
    {"nds", rgb(200, 200, 215), rgb(150, 150, 170)}, {"n64", rgb(60, 200, 120), rgb(40, 150, 90)},
    {"nes", rgb(230, 60, 60), rgb(180, 40, 40)},
};

// Only `text` is lowercased, so prefixes must be written in lower case. A text shorter than the
// prefix fails at its terminating zero, before anything beyond it is read.
bool starts_with_ci(const char *text, const char *prefix) {
  for (; *prefix; ++text, ++prefix)
    if (std::tolower((unsigned char)*text) != *prefix) return false;
  return true;
}

LauncherTheme build(const Palette &p) {
  LauncherTheme t{};
  t.bg = p.bg;
  t.bg_alt = p.bg_alt;
  t.surface = p.surface;
  t.surface_alt = p.surface_alt;
  t.frame = p.frame;
  t.frame_hover = p.frame_hover;
  t.border = p.border;
  t.accent = p.accent;
  t.accent_dim = p.accent_dim;
  t.on_accent = rgb(255, 255, 255);
  // Links follow the family accent, while the text on top of an accent stays white.
  t.link = p.accent;
  t.text = p.text;
  t.text_dim = p.text_dim;
  t.ok = rgb(70, 227, 155);
  t.warn = rgb(245, 178, 60);
  t.focus = rgb(56, 225, 230);
  t.shade = rgb(0, 0, 0, 46);
  t.gap_small = 4;
  t.pad_y = 8;
  t.pad_x = 16;
  t.window_pad = 24;
  t.frame_round = 6;
  t.window_round = 14;
  t.size_a = 44;
  t.font_size = 18;
  t.size_b = 34;
  t.size_c = 13;
  t.focus_width = 2.5f;
  t.scanlines = p.scanlines;
  return t;
}
} // namespace

LauncherTheme launcher_theme_for_platform(const char *code) {
  // Null must be caught here because the prefix test reads its text at once.
  if (!code) return build(kDefault);
  if (starts_with_ci(code, "ps")) return build(kPsx);
  for (const FamilyAccent &f : kFamilies) {
    if (!starts_with_ci(code, f.prefix)) continue;
    // A copy of the default, so "gbc" changes the two accents but keeps the default text, surfaces
    // and scanlines = 1.
    Palette p = kDefault;
    p.accent = f.accent;
    p.accent_dim = f.accent_dim;
    return build(p);
  }
  return build(kDefault);
}

