/*
 * Draws text into a 32-bit pixel buffer with a built-in 5 by 7 font. draw_text looks up a glyph
 * for each character, walks its bits and has fill_cell paint a scale by scale square for each set
 * bit, clipped to the buffer. text_width counts characters by the same rule as draw_text, so the
 * two agree on layout.
 */
#include "launcher/runtime_ui/runtime_ui_internal.h"

namespace runtime_ui {

namespace {

// Codes 32 to 95; row r of a glyph is the 5 bits from bit 5r, the highest
// of them the leftmost column. Unprintable codes take the second
// question-mark shape.
constexpr uint64_t kGlyphs[64] = {
    0x000000000ULL, 0x100421084ULL, 0x100420A2EULL, 0x295F57D4AULL,
    0x100420A2EULL, 0x0E6820B38ULL, 0x100420A2EULL, 0x000002084ULL,
    0x088842082ULL, 0x208210888ULL, 0x100420A2EULL, 0x0084F9080ULL,
    0x208400000ULL, 0x0000F8000ULL, 0x108000000ULL, 0x020820820ULL,
    0x3A39ACE2EULL, 0x388421184ULL, 0x7D041062EULL, 0x3A211105FULL,
    0x085F928C2ULL, 0x3A210FA1FULL, 0x3A31F4106ULL, 0x21082083FULL,
    0x3A317462EULL, 0x30417C62EULL, 0x008401080ULL, 0x100420A2EULL,
    0x088882082ULL, 0x001F07C00ULL, 0x208208888ULL, 0x10041062EULL,
    0x100420A2EULL, 0x4631FC62EULL, 0x7A31F463EULL, 0x3A308422EULL,
    0x72518C65CULL, 0x7E10F421FULL, 0x4210F421FULL, 0x3E31BC22EULL,
    0x4631FC631ULL, 0x38842108EULL, 0x324210847ULL, 0x4654C5251ULL,
    0x7E1084210ULL, 0x4631AD771ULL, 0x4633AE631ULL, 0x3A318C62EULL,
    0x4210F463EULL, 0x36558C62EULL, 0x4654F463EULL, 0x78217420FULL,
    0x10842109FULL, 0x3A318C631ULL, 0x11518C631ULL, 0x2AB5AC631ULL,
    0x462A22A31ULL, 0x108422A31ULL, 0x7E082083FULL, 0x39084210EULL,
    0x100420A2EULL, 0x38421084EULL, 0x100420A2EULL, 0x7C0000000ULL,
};
// Entry 2 of the table, also used for codes outside it.
constexpr uint64_t kSecondQuestion = kGlyphs['"' - 32];

// pitch is in bytes, hence the byte pointer. Pixels outside the buffer are skipped, so x and y may
// be negative, and alpha is forced to opaque.
void fill_cell(uint32_t *pixels, int width, int height, int pitch, int x, int y, int scale,
               uint32_t colour) {
  for (int dy = 0; dy < scale; ++dy) {
    const int py = y + dy;
    if (py < 0 || py >= height) continue;
    uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pixels) +
                                                 static_cast<size_t>(py) * static_cast<size_t>(pitch));
    for (int dx = 0; dx < scale; ++dx) {
      const int px = x + dx;
      if (px >= 0 && px < width) row[px] = colour | 0xFF000000u;
    }
  }
}

uint64_t glyph_for(unsigned char c) {
  // The table ends at code 95, so lower case is drawn as upper case.
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (c < 32 || c > 95) return kSecondQuestion;
  return kGlyphs[c - 32];
}

} // namespace

void draw_text(uint32_t *pixels, int width, int height, int pitch, int x, int y, int scale,
               uint32_t colour, const char *text, int right_limit) {
  if (!pixels || !text || scale < 1) return;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    // Bytes of multi-byte UTF-8 characters are dropped without taking any space.
    if (*p >= 0x80) continue;
    // Stops before a glyph that would cross the limit. At scale 2 from x = 10 with limit 30, the
    // first ends at 20; the second would run from 22 to 32 and is left out.
    if (x + 5 * scale > right_limit) return;
    const uint64_t g = glyph_for(*p);
    for (int r = 0; r < 7; ++r) {
      // Bit 0x10 is the left column, so bits of 0x11 light columns 0 and 4.
      const unsigned bits = static_cast<unsigned>(g >> (5 * r)) & 0x1Fu;
      for (int col = 0; col < 5; ++col)
        if (bits & (0x10u >> col))
          fill_cell(pixels, width, height, pitch, x + col * scale, y + r * scale, scale, colour);
    }
    x += 6 * scale;
  }
}

// Includes the gap after the last character: "On" at scale 2 is 2 * 6 * 2 = 24. Null text gives 0.
int text_width(const char *text, int scale) {
  int n = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); p && *p; ++p)
    n += *p < 0x80;
  return n * 6 * scale;
}

} // namespace runtime_ui
