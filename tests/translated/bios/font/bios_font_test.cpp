// The font lookup in every run mode: glyph numbers through a fixture range
// table, glyph addresses in the two areas, and the shipped image's font.
#include "translated/bios/font/guest_bios_font.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

namespace {

using psx_test::RunMode;

constexpr u32 kGlyphNumber = 0xBFC03DE0u, kGlyphAddress = 0xBFC03E70u;

class FontTest : public psx_test::GuestHarness {
 protected:
  void use(psx_test::RomImageBuilder &rom) {
    activate(rom.install());
    load_listing(PSX_LISTING("../files/file_layer.s"), 0xBFC03DE0u);
    cpu.gpr[29] = 0x801FFF00u;
  }
  // Ranges with glyph numbers that differ from their codes' places, and an
  // entry past the font's last code to end the search.
  static psx_test::RomImageBuilder &fixture_rom() {
    static psx_test::RomImageBuilder s_rom = [] {
      psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::empty();
      rom.words(bios_rom_font_table, {0x8140u | 5u << 16, 0x8180u | 100u << 16, 0x84BFu | 7u << 16,
                                      0x889Fu | 3u << 16, 0xFFFFu});
      return rom;
    }();
    return s_rom;
  }
};

TEST_F(FontTest, NumbersAndAddressesOfCodesInAndAroundBothAreas) {
  use(fixture_rom());
  struct Case {
    u32 code, number, address;
  };
  const u32 none = 0xFFFFFFFFu;
  const Case cases[] = {
      {0x8140, 5, bios_rom_font_first + 30 * 5},
      {0x8180, 100, bios_rom_font_first + 30 * 100}, // a range's first code: its number exactly
      {0x8181, 101, bios_rom_font_first + 30 * 101},
      {0x84BE, 930, bios_rom_font_first + 30 * 930},
      {0x84BF, 7, none}, // between the areas: a number, no glyph
      {0x889E, 998, none},
      {0x889F, 3, bios_rom_font_second + 30 * 3},
      {0x9872, 4054, bios_rom_font_second + 30 * 4054},
      {0x813F, 0, none}, // outside the font
      {0x9873, 0, none},
      {0x18140, 5, bios_rom_font_first + 30 * 5}, // only the low 16 bits count
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kGlyphNumber, {c.code}), c.number) << std::hex << c.code;
      EXPECT_EQ(call(kGlyphAddress, {c.code}), c.address) << std::hex << c.code;
    });
  }
}

TEST_F(FontTest, TheShippedFontNumbersEachAreaFromZeroAndItsLastGlyphEndsInsideTheImage) {
  static psx_test::RomImageBuilder s_shipped = psx_test::RomImageBuilder::shipped();
  use(s_shipped);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kGlyphAddress, {0x8140}), bios_rom_font_first);
    EXPECT_EQ(call(kGlyphAddress, {0x889F}), bios_rom_font_second);
    EXPECT_LE(call(kGlyphAddress, {0x9872}) + bios_font_glyph_size, 0xBFC80000u);
  });
}

} // namespace
