// The shipped font: the range table as the BIOS glyph lookup searches it,
// and a box behind every address the lookup can give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"

namespace {

struct Font {
  std::vector<u8> rom;
  std::vector<std::pair<u32, u32>> entries; // first code, glyph number

  Font() {
    const std::string s = psx_test::read_file(psx_test::shipped_rom_path());
    rom.assign(s.begin(), s.end());
    for (u32 at = 0xA1B8; at < 0xA500; at += 4) {
      entries.push_back({half(at), half(at + 2)});
      if (entries.back().first > 0x9872) break;
    }
  }
  u32 half(u32 at) const { return rom[at] | (u32)rom[at + 1] << 8; }

  // The glyph number routine, step by step.
  u32 number(u32 code) const {
    size_t i = 1;
    while (i < entries.size() && code >= entries[i].first) ++i;
    return (code - entries[i - 1].first + entries[i - 1].second) & 0xFFFFu;
  }
  // The glyph address routine's image offset, or 0 for a code without one.
  u32 glyph(u32 code) const {
    if (code - 0x8140u < 895u) return 0x66000u + 30 * number(code);
    if (code - 0x889Fu < 4052u) return 0x69D68u + 30 * number(code);
    return 0;
  }
};

bool valid_trail(u32 code) {
  const u32 t = code & 0xFF;
  return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
}

TEST(ShippedFont, TheTableEndsAboveEveryCodeAndNumbersEachAreaFromZero) {
  const Font f;
  ASSERT_GT(f.entries.size(), 2u);
  EXPECT_GT(f.entries.back().first, 0x9872u) << "the search needs an entry past the last range";
  for (size_t i = 1; i < f.entries.size(); ++i) EXPECT_LT(f.entries[i - 1].first, f.entries[i].first);
  struct Case {
    u32 code, number;
  };
  for (Case c : {Case{0x8140, 0}, Case{0x8141, 1}, Case{0x817E, 62}, Case{0x8180, 63}, Case{0x8240, 188},
                 Case{0x84BE, 689}, Case{0x889F, 0}, Case{0x88FC, 93}, Case{0x8940, 94}, Case{0x9872, 2964}})
    EXPECT_EQ(f.number(c.code), c.number) << std::hex << c.code;
  // Valid codes of an area follow each other without gaps or repeats.
  for (auto [first, last] : {std::pair<u32, u32>{0x8140, 0x84BE}, {0x889F, 0x9872}}) {
    u32 expected = 0;
    for (u32 c = first; c <= last; ++c)
      if (valid_trail(c)) {
        ASSERT_EQ(f.number(c), expected++) << std::hex << c;
      }
  }
}

TEST(ShippedFont, EveryGlyphAddressHoldsABoxInsideTheRom) {
  const Font f;
  std::vector<u8> box;
  for (int row = 0; row < 15; ++row) {
    const bool edge = row == 0 || row == 14;
    box.push_back(edge ? 0xFF : 0x80);
    box.push_back(edge ? 0xFF : 0x01);
  }
  for (u32 c = 0x8140; c <= 0x9872; ++c) {
    const u32 at = f.glyph(c);
    if (!at) continue;
    ASSERT_LE(at + 30, f.rom.size()) << std::hex << c;
    ASSERT_TRUE(std::equal(box.begin(), box.end(), f.rom.begin() + at)) << std::hex << "code 0x" << c;
  }
  EXPECT_EQ(f.glyph(0x84BF), 0u);
  EXPECT_EQ(f.glyph(0x889E), 0u);
}

} // namespace
