/*
 * Loads the launcher's pictures into shared textures and frees them again. The system profile and
 * the host choose some file names, with standard pictures as fallback. Optional pictures are
 * skipped when nothing asks for them, so their textures stay as they were before the load.
 */
#include "launcher/ui/launcher_textures.h"

#include <cstdio>
#include <string>

#include "launcher/ui/launcher_assets.h"
#include "platform/file_kind/file_kind.h"

namespace launcher_ui {
LauncherTexture g_boxart, g_pad, g_pad_analog, g_pad_digital, g_brand, g_wordmark;
LauncherTexture g_cart[5];
LauncherTexture g_verdict_ok, g_verdict_warn, g_verdict_bad, g_verdict_none, g_memcard;
} // namespace launcher_ui

using namespace launcher_ui;

namespace {

constexpr int kPadKeyTolerance = 24;

std::string img(const char *name) { return asset((std::string("assets/img/") + name).c_str()); }

void load(LauncherTexture &t, const std::string &path) { launcher_texture_load(&t, path.c_str()); }

void load_pad(const char *name) {
  const std::string path = img(name);
  // A picture with its own alpha is loaded as it is; one without goes through the colour-key
  // loader to get its transparency.
  if (pad_image_has_alpha(path.c_str()))
    launcher_texture_load(&g_pad, path.c_str());
  else
    launcher_texture_load_colorkey(&g_pad, path.c_str(), kPadKeyTolerance);
}

} // namespace

bool pad_image_has_alpha(const char *path) {
  unsigned char header[18] = {};
  FILE *f = path ? plat_fopen_regular_file(path, nullptr) : nullptr;
  if (!f) return false;
  const size_t got = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  // A TGA header is 18 bytes long and byte 16 gives the bits per pixel: 32 counts as alpha, 24
  // does not. A shorter file fails the size test.
  return got == sizeof header && header[16] == 32;
}

void launcher_textures_load(const LauncherModel *m) {
  const LauncherSystemProfile *p = m ? m->profile : nullptr;
  const char *boxart = m && m->host.boxart_path && m->host.boxart_path[0] ? m->host.boxart_path
                                                                           : nullptr;
  // The host's path goes through asset, so it may be absolute; the fallback comes from the image
  // folder.
  load(g_boxart, boxart ? asset(boxart) : img("boxart.tga"));
  load_pad(p && p->pad_images[0] ? p->pad_images[0] : "pad.tga");
  if (p && p->pad_images[1]) load(g_pad_analog, img(p->pad_images[1]));
  if (p && p->pad_images[2]) load(g_pad_digital, img(p->pad_images[2]));
  const char *brand = p && p->brand_image ? p->brand_image : "brand_mark.tga";
  // A null brand name selects the standard mark, while an empty one means no brand picture.
  if (brand[0]) load(g_brand, img(brand));
  // The cartridge pictures are loaded only if the host reports at least one tpak.
  if (m && m->host.tpak_count > 0) {
    const char *carts[5] = {"cart_empty.tga", "cart_red.tga", "cart_blue.tga", "cart_yellow.tga",
                            "cart_green.tga"};
    for (int i = 0; i < 5; ++i) load(g_cart[i], img(carts[i]));
  }
  load(g_verdict_ok, img("verdict_ok.tga"));
  load(g_verdict_warn, img("verdict_warn.tga"));
  load(g_verdict_bad, img("verdict_bad.tga"));
  load(g_verdict_none, img("verdict_none.tga"));
  load(g_memcard, img("memcard.tga"));
}

void launcher_textures_free() {
  // Lists all the textures declared above, loaded or not. A new global has to be added here as
  // well, or it is not freed.
  LauncherTexture *all[] = {&g_boxart, &g_pad, &g_pad_analog, &g_pad_digital, &g_brand,
                            &g_wordmark, &g_cart[0], &g_cart[1], &g_cart[2], &g_cart[3],
                            &g_cart[4], &g_verdict_ok, &g_verdict_warn, &g_verdict_bad,
                            &g_verdict_none, &g_memcard};
  for (LauncherTexture *t : all) launcher_texture_free(t);
}
