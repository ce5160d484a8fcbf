// Public header of launcher/ui/panels.
// Drawing helpers the launcher's panels share: headings, marks, rows,
// fitted pictures and steppers. They draw at the ImGui cursor in the
// running theme (g_th).
#pragma once

#include <imgui.h>

#include "launcher/theme/theme.h"
#include "launcher/window/window.h"

// A letter-spaced section heading with a bar before it, in the link colour.
void eyebrow(const char *text);

// A check mark (ok) or a cross, one line high.
void state_mark(bool ok, const LauncherTheme *th);

// One row of a three-column table: key (dim), value, and a mark on request.
void kv_row(const char *key, const char *value, const LauncherTheme *th, bool with_mark, bool ok);

// The size a texture is drawn at inside max_w by max_h, aspect kept; the
// whole box when the texture is not usable.
void launcher_image_fit_size(const LauncherTexture *tex, float max_w, float max_h, float *w,
                             float *h);

// The texture fitted into max_w by max_h, centred across avail_w; an empty
// item of the box size when the texture is not usable.
void image_fit_centered(const LauncherTexture *tex, float max_w, float max_h, float avail_w);

// "-" value "+" under id; sets *delta to -5 or +5 when a button is pressed.
void stepper(const char *id, int value, const char *suffix, int *delta);

// ImGui colour of a theme colour, with its alpha scaled.
unsigned launcher_colour_u32(const LauncherColor &c, float alpha_scale);

// ImGui colour of a theme colour.
inline ImVec4 theme_colour(const LauncherColor &c) { return ImVec4(c.r, c.g, c.b, c.a); }

// The last part of a path, after its last '/' or '\\'.
const char *path_file_name(const char *path);

// Text centred across what is left of the line.
void centred_text(const ImVec4 &colour, const char *text);
