// The rewind panel: drawn on the emulation thread and handed to the
// presenter as a published copy, so a present never sees a half-drawn image
// or a thumbnail list being compacted.
#include <stdio.h>

#include <atomic>

#include "savestate/image/image.h"
#include "savestate/image/overlay_draw.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"

// Draws the browser from g_rewind and passes it to the presenter. rewind_panel_publish draws into
// the publisher's back buffer only when the image is stale and wanted, then stores the slide and
// presence in atomics. rewind_panel_image and the two getters read just those and the published
// image, never g_rewind, which belongs to the emulation thread.
#define PANEL_PIXELS (REWIND_PANEL_W * REWIND_PANEL_H)
#define BACKGROUND 0xE0101218u
#define LEGEND_Y 159
#define CARD_STEP 106
#define VISIBLE_SLIDE 0.01f

// Room for three whole panels, shared out by the publisher.
static u32 s_pixels[3 * PANEL_PIXELS];
static OverlayPublisher s_image(s_pixels, PANEL_PIXELS);
static std::atomic<float> s_slide;
static std::atomic<int> s_present;

static const OverlayButtonStyle kButtons = {LEGEND_Y + 4, BACKGROUND, 0};

static void draw_card(const OverlayCanvas *c, const RewindThumb *thumb, int left, int top, int w, int h, int border,
                      u32 border_colour) {
  // Skips cards wholly outside the panel; the test inside the loops clips those partly outside.
  if (left > REWIND_PANEL_W - 1 || left + w < 0) return;
  for (int j = -border; j < h + border; ++j)
    for (int i = -border; i < w + border; ++i) {
      const int x = left + i, y = top + j;
      if (x < 0 || x >= REWIND_PANEL_W || y < 0 || y >= REWIND_PANEL_H) continue;
      const bool inside = i >= 0 && i < w && j >= 0 && j < h;
      // Scales by nearest pixel: in a card 120 wide, column 60 reads thumbnail column 60 * 128 /
      // 120 = 64.
      c->px[y * REWIND_PANEL_W + x] =
          inside ? thumb->pixels[((j * REWIND_THUMB_H) / h) * REWIND_THUMB_W + (i * REWIND_THUMB_W) / w]
                 : border_colour;
    }
}

static void draw(u32 *px) {
  const RewindState &r = g_rewind;
  const OverlayCanvas c = {px, REWIND_PANEL_W, REWIND_PANEL_H};
  overlay_fill_rect(&c, 0, 0, REWIND_PANEL_W, REWIND_PANEL_H, BACKGROUND);
  overlay_draw_text(&c, 12, 8, "REWIND", 0xFFFFD24Du, 1);
  char text[64];
  if (r.count) {
    snprintf(text, sizeof text, "%d / %u   F%u", r.sel + 1, (u32)r.count, r.ticks[r.sel]);
    overlay_draw_text(&c, 120, 8, text, 0xFFE8E8E8u, 1);
  } else {
    overlay_draw_text(&c, 120, 8, "NO SNAPSHOTS YET", 0xFF888888u, 1);
  }
  char label[32];
  rewind_neighbours()->key_label(label, sizeof label);
  overlay_draw_button(&c, 12, 'd', &kButtons);
  overlay_draw_text(&c, 36, LEGEND_Y, "SEEK", 0xFFE2E5EBu, 1);
  overlay_draw_button(&c, 116, 'x', &kButtons);
  overlay_draw_text(&c, 140, LEGEND_Y, "LOAD", 0xFFE2E5EBu, 1);
  overlay_draw_button(&c, 216, 'o', &kButtons);
  overlay_draw_text(&c, 240, LEGEND_Y, "CLOSE", 0xFFE2E5EBu, 1);
  snprintf(text, sizeof text, "%s MENU", label[0] ? label : "F8");
  overlay_draw_text(&c, 512, LEGEND_Y, text, 0xFFAAAAAAu, 1);
  for (s32 e = 0; e < r.count; ++e) {
    const bool sel = e == r.sel;
    // The selected card covers x 260 to 379, centred on 320. The one before starts at 260 - 106 =
    // 154 and ends at 249, the one after starts at 284 + 106 = 390, leaving 10 pixels on either
    // side before borders.
    const int left = (sel || e < r.sel ? 260 : 284) + (e - r.sel) * CARD_STEP;
    if (sel)
      draw_card(&c, &r.thumbs[e], left, 20, 120, 90, 3, 0xFFFFD24Du);
    else
      draw_card(&c, &r.thumbs[e], left, 28, 96, 72, 1, 0xFF3A3A3Au);
  }
}

static int wants_present(void) {
  const RewindState &r = g_rewind;
  return r.open || r.anim_dir != 0 || r.slide > VISIBLE_SLIDE;
}

extern "C" void rewind_panel_publish(void) {
  RewindState &r = g_rewind;
  // Here panel_dirty at 0 means stale and 1 means drawn. Slide ticks leave it at 1, so an
  // animation reuses the image and updates only the atomics.
  if (!r.panel_dirty && wants_present()) {
    draw(s_image.back());
    r.panel_dirty = 1;
    s_image.publish();
  }
  // Stored after the image is published, so a slide that has just become visible already has an
  // image behind it.
  s_slide = r.slide;
  s_present = wants_present();
}

extern "C" int rewind_panel_image(u32 **pixels, int *width, int *height) {
  // The slide is tested first, so a hidden panel takes no image; the outputs are then null and
  // zeros, and each output pointer may itself be null.
  u32 *img = s_slide > VISIBLE_SLIDE ? s_image.take() : nullptr;
  if (pixels) *pixels = img;
  if (width) *width = img ? REWIND_PANEL_W : 0;
  if (height) *height = img ? REWIND_PANEL_H : 0;
  return img != nullptr;
}

extern "C" float rewind_current_slide(void) { return s_slide; }

extern "C" int rewind_wants_present(void) { return s_present; }
