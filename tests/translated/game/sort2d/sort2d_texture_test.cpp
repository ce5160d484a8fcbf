// The texture-image header reader, in every run mode.
#include "tests/support/guest_harness.h"

#include "translated/game/sort2d/guest_game_sort2d.h"

#include <string>

namespace {

using psx_test::RunMode;

constexpr u32 kRead = 0x8011402Cu, kFile = 0x80100000u, kInfo = 0x80108000u;

class TextureHeaderTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sort2d_texture.s"), kRead);
  }
  // A block header at `at`: its length and a rectangle that differs per
  // field and per block.
  void put_block(u32 at, u32 length, u16 tag) {
    put_word(at, length);
    for (u32 k = 0; k < 4; ++k) put_half(at + 4 + 2 * k, (u16)(tag + 0x111 * (k + 1)));
  }
  void expect_rect(u32 at, u16 tag, const std::string &m) {
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(half(at + 2 * k), (u16)(tag + 0x111 * (k + 1))) << m << " field " << k;
  }
};

TEST_F(TextureHeaderTest, TheRecordTakesEachBlocksRectangleAndData) {
  struct Case {
    const char *name;
    u32 flags, clut_length; // the colour table's length word, when there is one
    u32 pixel_offset;       // where the pixel block starts, from the first block
  };
  const Case cases[] = {
      {"no colour table", 0x00000002u, 0, 0},
      {"table of 44", 0x00000008u, 44, 44},
      {"table of 46 rounds down", 0x00000009u, 46, 44},
      {"table below a word", 0xFFFFFFF8u, 2, 0},
  };
  for (const Case &k : cases) {
    const u32 first = kFile + 8;
    const bool clut = k.flags & TEXIMG_HAS_CLUT;
    put_word(kFile, 0x10);
    put_word(kFile + 4, k.flags);
    if (clut) put_block(first, k.clut_length, 0x4000);
    // A table below a word leaves the pixel block on the table's own header.
    if (!clut || k.pixel_offset != 0) put_block(first + k.pixel_offset, 0xDEAD0000u, 0x2000);
    const u16 pixel_tag = clut && k.pixel_offset == 0 ? 0x4000 : 0x2000;
    for (u32 b = 0; b < TEXIMG_BYTES; b += 4) put_word(kInfo + b, 0xA5A5A5A5u);
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " " + k.name;
      call(kRead, {kFile + 4, kInfo});
      EXPECT_EQ(word(kInfo + TEXIMG_FLAGS), k.flags) << m;
      expect_rect(kInfo + TEXIMG_PIXEL_RECT, pixel_tag, m);
      EXPECT_EQ(word(kInfo + TEXIMG_PIXEL_DATA), first + k.pixel_offset + 12) << m;
      if (clut) {
        expect_rect(kInfo + TEXIMG_CLUT_RECT, 0x4000, m);
        EXPECT_EQ(word(kInfo + TEXIMG_CLUT_DATA), first + 12) << m;
        EXPECT_EQ(cpu.gpr[2], first + k.pixel_offset + 12) << m << ": v0 holds the pixel data";
      } else {
        for (u32 b = TEXIMG_CLUT_RECT; b < TEXIMG_BYTES; b += 4)
          EXPECT_EQ(word(kInfo + b), 0xA5A5A5A5u) << m << " +" << b << " stays";
        EXPECT_EQ(cpu.gpr[2], (u32)(u16)(0x2000 + 0x111 * 4)) << m << ": v0 holds the height";
      }
    });
  }
}

} // namespace
