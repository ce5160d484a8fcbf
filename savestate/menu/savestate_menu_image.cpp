// The save-state menu's image, drawn on the emulation thread whenever the
// state changes while open, and handed to the presenter as a published copy.
#include <stdio.h>
#include <time.h>

#include <atomic>

#include "savestate/image/image.h"
#include "savestate/image/overlay_draw.h"
#include "savestate/menu/menu.h"
#include "savestate/slots/slots.h"

// Draws the menu into the publisher's back buffer and lets another thread collect finished
// drawings. A change of state or slots goes through redraw, which draws, publishes and only then
// updates s_open_shown. The presenter polls that flag and fetches the image through
// savestate_menu_image. The open state, selection and thumbnails are plain variables for the
// drawing thread alone; only the flag and the publisher cross between threads.
#define MENU_PIXELS (SAVESTATE_MENU_W * SAVESTATE_MENU_H)
#define THUMB_PIXELS (SAVESTATE_THUMB_W * SAVESTATE_THUMB_H)
#define GOLD 0xFFFFD24Du
#define BAND 0xFF171B25u
#define LEGEND_Y 428

static u32 s_pixels[3 * MENU_PIXELS];
static OverlayPublisher s_image(s_pixels, MENU_PIXELS);
// The presenter's copy of s_open, atomic because it is read on the other thread.
static std::atomic<int> s_open_shown;
static int s_open, s_selected;
static u32 s_thumbs[SAVESTATE_SLOTS][THUMB_PIXELS];
static int s_have_thumb[SAVESTATE_SLOTS];

static void no_label(char *buf, int size) {
  if (buf && size > 0) buf[0] = 0;
}
// Never null, so draw can call it unconditionally; an empty label makes draw show "F7".
static void (*s_key_label)(char *, int) = no_label;

static const OverlayButtonStyle kButtons = {LEGEND_Y + 5, BAND, 1};

static void draw_thumb(const OverlayCanvas *c, int slot, int y0) {
  const int x0 = 146, y = y0 + 3, w = 136, h = 102;
  if (!s_have_thumb[slot]) {
    overlay_fill_rect(c, x0, y, w, h, 0xFF242A35u);
    overlay_stroke_rect(c, x0, y, w, h, 0xFF3A4352u);
    overlay_draw_text(c, 197, y0 + 46, "NEW", 0xFF707887u, 1);
    return;
  }
  // Nearest-pixel scaling to 136 x 102: each target position is multiplied by the thumbnail's size
  // and divided by the target's. These writes bypass the clipping of the overlay primitives, so
  // the box must lie inside the canvas; the lowest row ends at 391 of 480. The final OR makes
  // every pixel opaque.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      c->px[(y + j) * SAVESTATE_MENU_W + x0 + i] =
          s_thumbs[slot][((j * SAVESTATE_THUMB_H) / h) * SAVESTATE_THUMB_W + (i * SAVESTATE_THUMB_W) / w] |
          0xFF000000u;
}

// The file's local time, or "NEW SLOT" without one.
static void slot_time(int slot, char *text, size_t size) {
  int64_t mtime = 0;
  struct tm local;
  if (savestate_slot_mtime((unsigned)slot, &mtime)) {
    const time_t t = (time_t)mtime;
    // A failed conversion, or a strftime result of 0, falls through to the same text as a missing
    // file.
    if (localtime_r(&t, &local) && strftime(text, size, "%Y-%m-%d %H:%M", &local)) return;
  }
  snprintf(text, size, "NEW SLOT");
}

static void draw_row(const OverlayCanvas *c, int slot, int k) {
  // Rows start at 58, 172 and 286, each 108 high with a gap of 6.
  const int y0 = 58 + 114 * k;
  const bool sel = slot == s_selected;
  overlay_fill_rect(c, 28, y0, 584, 108, sel ? 0xFF2B2830u : 0xFF191D27u);
  overlay_stroke_rect(c, 28, y0, 584, 108, sel ? GOLD : 0xFF303746u);
  char text[40];
  snprintf(text, sizeof text, "SLOT %02d", slot + 1);
  overlay_draw_text(c, 46, y0 + 18, text, sel ? GOLD : 0xFFE2E5EBu, 1);
  draw_thumb(c, slot, y0);
  slot_time(slot, text, sizeof text);
  overlay_draw_text(c, 306, y0 + 42, text, sel ? 0xFFFFFFFFu : 0xFFB2B8C2u, 1);
  if (sel) overlay_draw_text(c, 524, y0 + 82, "SELECT", GOLD, 1);
}

static void draw(u32 *px) {
  const OverlayCanvas c = {px, SAVESTATE_MENU_W, SAVESTATE_MENU_H};
  overlay_fill_rect(&c, 0, 0, SAVESTATE_MENU_W, SAVESTATE_MENU_H, 0xFF0F1118u);
  overlay_fill_rect(&c, 0, 0, SAVESTATE_MENU_W, 46, BAND);
  overlay_draw_text(&c, 24, 14, "SAVE STATES", GOLD, 2);
  char label[32], text[48];
  s_key_label(label, sizeof label);
  snprintf(text, sizeof text, "%s MENU", label[0] ? label : "F7");
  overlay_draw_text(&c, 432, 18, text, 0xFFB8BDC8u, 1);
  // All slots are read again on each redraw, which is why a change to the slots needs nothing more
  // than a redraw.
  for (unsigned s = 0; s < SAVESTATE_SLOTS; ++s)
    s_have_thumb[s] = savestate_read_thumb(s, s_thumbs[s], SAVESTATE_THUMB_W, SAVESTATE_THUMB_H);
  // m is the number, counted from 1, of the first row shown. Index 5 gives 5, so slots 05 to 07
  // appear with the selected slot 06 in the middle. At the ends index 0 gives 1 and index 11 gives
  // 10, which keeps three valid slots on screen.
  int m = s_selected < 1 ? 1 : s_selected > 10 ? 10 : s_selected;
  snprintf(text, sizeof text, "%02d-%02d / %02d", m, m + 2, (int)SAVESTATE_SLOTS);
  overlay_draw_text(&c, 24, 42, text, 0xFF7F8796u, 1);
  // m - 1 turns the shown number back into a slot index.
  for (int k = 0; k < 3; ++k) draw_row(&c, m - 1 + k, k);
  overlay_fill_rect(&c, 0, 410, SAVESTATE_MENU_W, 70, BAND);
  const struct {
    int x;
    char kind;
    const char *text;
  } legend[] = {{32, 'd', "SLOT"}, {132, 'x', "LOAD"}, {230, 's', "SAVE"}, {328, 'o', "BACK"}};
  // 'd' is no kind of its own and so draws the direction pad. The text starts 24 pixels along,
  // clear of the glyph.
  for (const auto &l : legend) {
    overlay_draw_button(&c, l.x, l.kind, &kButtons);
    overlay_draw_text(&c, l.x + 24, LEGEND_Y, l.text, 0xFFE2E5EBu, 1);
  }
  overlay_draw_text(&c, 32, 454, "KEYS: ARROWS SLOT  ENTER/L LOAD  SHIFT+ENTER/S SAVE  ESC BACK", 0xFFB8BDC8u, 1);
}

static void redraw(void) {
  if (s_open) {
    draw(s_image.back());
    // Publishing before the flag is set ensures that a presenter that sees the menu open finds a
    // finished drawing. While closed nothing is drawn, and opening draws afresh.
    s_image.publish();
  }
  s_open_shown = s_open;
}

extern "C" void psx_savestate_menu_set_state(int open, int selected) {
  if (selected < 0) selected = 0;
  if (selected > (int)SAVESTATE_SLOTS - 1) selected = (int)SAVESTATE_SLOTS - 1;
  open = open ? 1 : 0;
  // Compared after clamping and reducing open to 0 or 1, so repeated calls with an equivalent
  // state cost no redraw.
  if (open == s_open && selected == s_selected) return;
  s_open = open;
  s_selected = selected;
  redraw();
}

extern "C" void psx_savestate_menu_note_slots_changed(void) { redraw(); }

extern "C" int savestate_menu_wants_present(void) { return s_open_shown; }

extern "C" int savestate_menu_image(u32 **pixels, int *width, int *height) {
  // The image stays unchanged until the next call takes a newer one. While closed the caller gets
  // null, zero sizes and 0, and any of the three out pointers may be null.
  u32 *img = s_open_shown ? s_image.take() : nullptr;
  if (pixels) *pixels = img;
  if (width) *width = img ? SAVESTATE_MENU_W : 0;
  if (height) *height = img ? SAVESTATE_MENU_H : 0;
  return img != nullptr;
}

// Null restores the default label. The new one appears with the next redraw, as nothing is drawn
// here.
extern "C" void savestate_menu_key_label_install(void (*label)(char *buf, int size)) {
  s_key_label = label ? label : no_label;
}
