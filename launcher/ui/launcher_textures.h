// Private to launcher/ui.
// The pictures the launcher's views draw, loaded for one run of the loop.
#pragma once

#include "launcher/model/model.h"
#include "launcher/window/window.h"

// In their own namespace: the pad device already owns a global `g_pad`.
namespace launcher_ui {
extern LauncherTexture g_boxart, g_pad, g_pad_analog, g_pad_digital, g_brand, g_wordmark;
extern LauncherTexture g_cart[5];
extern LauncherTexture g_verdict_ok, g_verdict_warn, g_verdict_bad, g_verdict_none, g_memcard;
} // namespace launcher_ui

void launcher_textures_load(const LauncherModel *m);
void launcher_textures_free();
// A pad picture keeps its own alpha only when its TGA header says 32 bits
// per pixel; others are colour-keyed.
bool pad_image_has_alpha(const char *path);
