/*
 * Paints the open menu into a caller's 32-bit pixel buffer, over the picture already there. The
 * render function dims that picture, picks colours by platform code, then lays down panel, header,
 * list and footer in that order, since later drawing covers earlier. Positions derive from one
 * integer scale, and a small canvas value clips the fills and hands text to the shared font
 * routine. Each call that draws also counts a visible toast down, so toast time is measured in
 * calls.
 */
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "launcher/runtime_ui/runtime_ui_internal.h"

namespace runtime_ui {

namespace {

struct Palette {
  const char *prefix;
  uint32_t background, highlight, line, text, dim, accent;
};

// The first entry whose prefix the platform code starts with (ignoring
// letter case); the last is the default.
const Palette kPalettes[] = {
    {"gba", 0x17152A, 0x292545, 0x342F52, 0xEBEAF4, 0x8582A4, 0x766CF0},
    {"gbc", 0x1A121D, 0x2D1F34, 0x3B2943, 0xEEEAF0, 0x97899E, 0x9A5CFF},
    {"gb", 0x141A0F, 0x232C18, 0x2D381F, 0xE9ECDF, 0x8A9279, 0x9A5CFF},
    {"ge", 0x111725, 0x1F2C43, 0x25344B, 0xE9ECF5, 0x7E8AA3, 0x16A1E6},
    {"nds", 0x13151A, 0x212A30, 0x343B44, 0xEBEFF4, 0x8E97A2, 0x5392EC},
    {"n64", 0x181A1D, 0x2C2E34, 0x34363B, 0xECEDF0, 0x898E97, 0x3473DF},
    {"nes", 0x181B1E, 0x2C2F36, 0x33373C, 0xEBEBED, 0x898E95, 0xE43127},
    {"ps", 0x121725, 0x202C45, 0x283147, 0xE8EBF5, 0x7D89A2, 0x2D7CFF},
    {"", 0x131A28, 0x242F46, 0x2B3550, 0xEBEDF6, 0x8690A8, 0x9A5CFF},
};

// A longer code still matches, so "psx" takes the "ps" entry. "gba" has to be tried before "gb" or
// it would get that entry's colours. A null platform skips the comparisons and gets the last
// entry.
const Palette &palette_for(const char *platform) {
  for (const Palette &p : kPalettes)
    if (platform && strncasecmp(platform, p.prefix, std::strlen(p.prefix)) == 0) return p;
  return kPalettes[sizeof kPalettes / sizeof kPalettes[0] - 1];
}

struct Canvas {
  uint32_t *pixels;
  int width, height, pitch;
  // The pitch counts bytes, not pixels, so the row step is taken on a byte pointer.
  uint32_t *row(int y) const {
    return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pixels) +
                                        static_cast<size_t>(y) * static_cast<size_t>(pitch));
  }
  // Replaces each pixel of a half-open rectangle with f of its old value. Corners are clipped
  // first, so an off-canvas or inverted rectangle becomes an empty loop.
  template <class F> void each(int x0, int y0, int x1, int y1, F f) const {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, width), y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) row(y)[x] = f(row(y)[x]);
  }
  void fill(int x0, int y0, int x1, int y1, uint32_t c) const {
    each(x0, y0, x1, y1, [c](uint32_t) { return c | 0xFF000000u; });
  }
  void text(int x, int y, int s, uint32_t c, const std::string &t, int limit) const {
    draw_text(pixels, width, height, pitch, x, y, s, c, t.c_str(), limit);
  }
  // Text too wide for the space starts at min_x and may then run past `right`, as its limit is the
  // canvas width.
  void text_right(int right, int min_x, int y, int s, uint32_t c, const std::string &t) const {
    text(std::max(right - text_width(t.c_str(), s), min_x), y, s, c, t, width);
  }
};

// One part picture to fourteen parts background. A channel of 125 over 40 gives (125 + 560) / 15 =
// 45; the quotient cannot exceed 255, so nothing spills into the next channel.
uint32_t channel_mix(uint32_t px, uint32_t bg) {
  uint32_t out = 0xFF000000u;
  for (int sh = 0; sh < 24; sh += 8) {
    const uint32_t c = (px >> sh) & 0xFF, b = (bg >> sh) & 0xFF;
    out |= ((c + 14 * b) / 15) << sh;
  }
  return out;
}

uint32_t dimmed(uint32_t px) {
  uint32_t out = 0xFF000000u;
  for (int sh = 0; sh < 24; sh += 8) out |= (((px >> sh) & 0xFF) * 125 / 255) << sh;
  return out;
}

} // namespace

} // namespace runtime_ui

using namespace runtime_ui;

extern "C" void vorlin_runtime_ui_render_argb8888(VorlinRuntimeUi *ui, uint32_t *pixels, int width,
                                                  int height, int pitch) {
  if (!ui || !ui->open || !pixels || width <= 0 || height <= 0 ||
      static_cast<int64_t>(pitch) < 4 * static_cast<int64_t>(width))
    return;
  const Palette &pal = palette_for(ui->desc.platform);
  const Canvas cv{pixels, width, height, pitch};
  cv.each(0, 0, width, height, dimmed);

  // A height of 720 gives s = 3; with a width of 1280 the panel is 732 wide and starts at x = 274.
  const int s = height < 224 ? 1 : height / 224;
  const int W = std::min(244 * s, width - 12 * s);
  const int x0 = (width - W) / 2;
  const int top = 6 * s, bottom = height - 6 * s;
  cv.each(x0, top, x0 + W, bottom, [&](uint32_t px) { return channel_mix(px, pal.background); });
  cv.fill(x0, top, x0 + W, top + s, pal.accent);
  cv.fill(x0, bottom - s, x0 + W, bottom, pal.accent);
  cv.fill(x0, top, x0 + s, bottom, pal.accent);
  cv.fill(x0 + W - s, top, x0 + W, bottom, pal.accent);

  const std::string title = ui->desc.title ? ui->desc.title : "Settings";
  const std::string subtitle = ui->desc.subtitle ? ui->desc.subtitle : "";
  const int right = x0 + W - 8 * s, left = x0 + 8 * s;
  cv.text(left, 14 * s, s, pal.accent, title, width);
  // At s = 1 with a 244-pixel panel, 37 characters fit on one line (4 + 222 <= 228) but 38 do not.
  // The subtitle then takes a second line and the list moves down by 10 x s.
  const bool one_line =
      4 * s + 6 * s * static_cast<int>(title.size() + subtitle.size()) <= W - 16 * s;
  const int shift = one_line ? 0 : 10 * s;
  if (!subtitle.empty()) cv.text_right(right, left, one_line ? 14 * s : 24 * s, s, pal.dim, subtitle);
  cv.fill(left, 30 * s + shift, right, 31 * s + shift, pal.line);

  const uint64_t n = list_length(ui);
  const uint64_t cursor = ui->in_section ? ui->item_index : ui->section_index;
  const int rows = std::max(1, (height - 72 * s - shift) / (15 * s));
  // Scrolls just far enough to keep the cursor on the last visible row: with 10 rows and the
  // cursor at 12, the list starts at 3.
  const uint64_t first = cursor < static_cast<uint64_t>(rows) ? 0 : cursor - rows + 1;
  for (uint64_t i = first; i < n && i < first + static_cast<uint64_t>(rows); ++i) {
    const int y = 38 * s + shift + static_cast<int>(i - first) * 15 * s;
    const bool at = i == cursor;
    if (at) cv.fill(x0 + 4 * s, y - 3 * s, x0 + W - 4 * s, y + 12 * s, pal.highlight);
    if (!ui->in_section) {
      cv.text(left, y, s, at ? pal.text : pal.dim, ui->sections[i], x0 + W - 13 * s);
      cv.text(x0 + W - 13 * s, y, s, at ? pal.accent : pal.dim, ">", width);
      continue;
    }
    const VorlinRuntimeUiItem *item = vorlin_runtime_ui_section_item(ui, ui->section_index, i);
    // A disabled item under the cursor keeps its highlight bar, but its label and value stay dim.
    const bool lit = at && vorlin_runtime_ui_item_enabled(ui, item);
    bool readable = true;
    const std::string value = value_text(ui, *item, &readable);
    cv.text(left, y, s, lit ? pal.text : pal.dim, item->label ? item->label : "", right);
    cv.text_right(right, left, y, s, lit ? pal.accent : pal.dim, value);
  }

  cv.fill(left, height - 38 * s, right, height - 37 * s, pal.line);
  const VorlinRuntimeUiItem *item = ui->in_section ? current_item(ui) : nullptr;
  const char *hint = item && item->description ? item->description
                                               : "UP/DOWN SELECT  LEFT/RIGHT CHANGE  ENTER ACCEPT";
  cv.text(left, height - 31 * s, s, pal.dim, hint, right);
  if (ui->toast_frames > 0) {
    cv.text_right(right, left, height - 18 * s, s, pal.accent, ui->toast);
    --ui->toast_frames;
  }
}
