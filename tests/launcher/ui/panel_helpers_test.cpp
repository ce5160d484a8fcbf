// Pictures fitted into boxes: aspect kept, the whole box for a picture that
// is not loaded.
#include <gtest/gtest.h>

#include "launcher/ui/panels/panel_helpers.h"

TEST(PanelHelpers, PicturesFitTheirBoxKeepingTheirShape) {
  const struct {
    LauncherTexture tex;
    float max_w, max_h, w, h;
  } cases[] = {
      {{7, 200, 100}, 100.0f, 100.0f, 100.0f, 50.0f},
      {{7, 100, 200}, 100.0f, 100.0f, 50.0f, 100.0f},
      {{7, 50, 50}, 240.0f, 20.0f, 20.0f, 20.0f},
      {{0, 200, 100}, 44.0f, 33.0f, 44.0f, 33.0f}, // not loaded
      {{7, 200, 0}, 240.0f, 20.0f, 240.0f, 20.0f}, // no height
      {{7, -5, 10}, 240.0f, 20.0f, 240.0f, 20.0f},
  };
  for (const auto &c : cases) {
    float w = -1.0f, h = -1.0f;
    launcher_image_fit_size(&c.tex, c.max_w, c.max_h, &w, &h);
    EXPECT_FLOAT_EQ(w, c.w) << c.tex.width << "x" << c.tex.height;
    EXPECT_FLOAT_EQ(h, c.h) << c.tex.width << "x" << c.tex.height;
  }
  float w = 0.0f;
  launcher_image_fit_size(nullptr, 12.0f, 8.0f, &w, nullptr);
  EXPECT_FLOAT_EQ(w, 12.0f);
}
