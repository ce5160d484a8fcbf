/*
 * Loads image files into OpenGL textures, with an optional colour key that makes the background
 * transparent. Both load functions pass through load_impl, which decodes to RGBA, applies the key
 * in memory and then uploads. Loading and freeing need a current GL context, while
 * launcher_image_colorkey works on plain pixels alone.
 */
#include <GL/gl.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>

#include "launcher/window/window.h"
#include "platform/file_kind/file_kind.h"

namespace {

int channel_gap(uint8_t a, uint8_t b) { return a > b ? a - b : b - a; }

// A negative tolerance loads without a key.
void load_impl(LauncherTexture *tex, const char *path, int tolerance) {
  // The reset below drops the old texture name without deleting it, so a loaded texture must be
  // freed before it is loaded again. It also means that each later early return leaves id 0.
  if (!tex) return;
  *tex = LauncherTexture{};
  if (!path || !*path) return;
  int w = 0, h = 0, n = 0;
  // Never a pipe or a device: its open could wait for ever.
  FILE *f = plat_fopen_regular_file(path, nullptr);
  if (!f) return;
  // 8 bits per channel: 16-bit images keep their high byte.
  stbi_uc *pixels = stbi_load_from_file(f, &w, &h, &n, 4);
  std::fclose(f);
  if (!pixels) return;
  if (tolerance >= 0) launcher_image_colorkey(pixels, w, h, tolerance);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The default minifying filter expects mipmaps; as none are uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  *tex = LauncherTexture{name, w, h};
}

} // namespace

extern "C" {

void launcher_image_colorkey(uint8_t *rgba, int width, int height, int tolerance) {
  if (!rgba || width <= 0 || height <= 0) return;
  if (tolerance < 0) tolerance = 0;
  const uint8_t kr = rgba[0], kg = rgba[1], kb = rgba[2];
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // With a key channel of 250 and a tolerance of 10, 240 still matches and 239 does not. Only
  // alpha is written; the colours stay.
  for (size_t i = 0; i < count; ++i) {
    uint8_t *p = rgba + i * 4;
    if (channel_gap(p[0], kr) <= tolerance && channel_gap(p[1], kg) <= tolerance &&
        channel_gap(p[2], kb) <= tolerance)
      p[3] = 0;
  }
}

void launcher_texture_load(LauncherTexture *tex, const char *path) { load_impl(tex, path, -1); }

void launcher_texture_load_colorkey(LauncherTexture *tex, const char *path, int tolerance) {
  // Raised to 0 because load_impl takes a negative tolerance as no key.
  load_impl(tex, path, tolerance < 0 ? 0 : tolerance);
}

void launcher_texture_free(LauncherTexture *tex) {
  if (!tex || tex->id == 0) return;
  const GLuint name = tex->id;
  glDeleteTextures(1, &name);
  tex->id = 0;
}

} // extern "C"
