// The BIOS font for two-byte (Shift-JIS) codes: a range table that numbers
// the codes of each area run by run, and a glyph for every number a code of
// an area can reach. No real glyphs ship: each is the same box.
#include "tools/bios_image/rom_image.h"

#include <algorithm>
#include <stdexcept>

namespace RomImage {

namespace {

constexpr uint32_t kGlyphBytes = 30; // 16 x 15 pixels, two bytes a row
constexpr uint32_t kGlyphRows = 15;

// Shift-JIS trail bytes.
bool valid_trail(uint32_t code) {
  const uint32_t t = code & 0xFFu;
  return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
}

struct Entry {
  uint32_t code, glyph;
};

// The glyph number the lookup gives a code: the last entry whose first code
// is not above it (entry 0 for codes below entry 1) plus the distance.
uint32_t glyph_number(const std::vector<Entry> &entries, uint32_t code) {
  size_t i = 1;
  while (i < entries.size() && code >= entries[i].code) ++i;
  const Entry &e = entries[i - 1];
  return (code - e.code + e.glyph) & 0xFFFFu;
}

void put16(std::vector<uint8_t> &b, uint32_t v) {
  b.push_back((uint8_t)v);
  b.push_back((uint8_t)(v >> 8));
}

} // namespace

void Layout::add_font(std::vector<Item> &items) const {
  if (font_table_ < 0 && font_areas_.empty()) return;
  if (font_table_ < 0 || font_areas_.empty())
    throw std::runtime_error((font_origin_.empty() ? std::string("font") : font_origin_) +
                             ": a font needs one font-table and at least one font-area");
  std::vector<Entry> entries;
  for (const FontArea &a : font_areas_) {
    if (!entries.empty() && a.first <= entries.back().code)
      throw std::runtime_error(font_origin_ + ": font areas must come in ascending code order");
    uint32_t n = 0;
    for (uint32_t c = a.first; c <= a.last; ++c) {
      if (!valid_trail(c)) continue;
      if (c == a.first || !valid_trail(c - 1)) entries.push_back({c, n});
      ++n;
    }
  }
  if (entries.empty()) throw std::runtime_error(font_origin_ + ": the font areas hold no valid code");
  // The search has no bound of its own: an entry above every code ends it.
  entries.push_back({0xFFFFu, 0});

  uint32_t lo = kSize, hi = 0;
  for (const FontArea &a : font_areas_) lo = std::min(lo, a.offset);
  for (const FontArea &a : font_areas_) {
    if ((a.offset - lo) % kGlyphBytes)
      throw std::runtime_error(font_origin_ + ": font areas must lie a whole number of glyphs apart");
    uint32_t top = 0;
    for (uint32_t c = a.first; c <= a.last; ++c) top = std::max(top, glyph_number(entries, c));
    const uint64_t end = (uint64_t)a.offset + (uint64_t)(top + 1) * kGlyphBytes;
    if (end > kSize)
      throw std::runtime_error(font_origin_ + ": glyph " + std::to_string(top) + " of the area at image offset " +
                               std::to_string(a.offset) + " passes the end of the ROM");
    hi = std::max(hi, (uint32_t)end);
  }

  std::vector<uint8_t> table;
  for (const Entry &e : entries) {
    put16(table, e.code);
    put16(table, e.glyph);
  }
  std::vector<uint8_t> glyphs;
  for (uint32_t at = lo; at < hi; at += kGlyphBytes)
    for (uint32_t row = 0; row < kGlyphRows; ++row) {
      const bool edge = row == 0 || row == kGlyphRows - 1;
      glyphs.push_back(edge ? 0xFF : 0x80); // leftmost pixel in the first byte's top bit
      glyphs.push_back(edge ? 0xFF : 0x01);
    }
  items.push_back({Space::rom, kBase + (uint32_t)font_table_, (uint32_t)font_table_, table, font_origin_, false});
  items.push_back({Space::rom, kBase + lo, lo, glyphs, font_origin_ + " (glyphs)", false});
}

} // namespace RomImage
