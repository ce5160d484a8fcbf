// The two sprite initialisers in every mode with the page word as a stub:
// a SpriteList entry and a loading sprite from the image record, field by
// field, with the depth bit, the truncating remainders and the untouched
// neighbours.
#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/images/guest_game_images.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/translated/game/images/image_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace images_test;
using psx_test::RunMode;

constexpr u32 kSpriteEntry = 0x800FBF50u, kLoadingSprite = 0x800FC748u;

// Where each initialiser builds, and what differs between them.
struct Target {
  u32 fn, base, stride, record;
  bool full_header; // the words 8-27 and the view mask
  bool intensity;   // r, g, b from guest_sprite_intensity, else 128
};
constexpr Target kTargets[] = {
    {kSpriteEntry, guest_sprite_list, SPRITE_LIST_ENTRY_BYTES, SPRITE_LIST_RECORD, true, true},
    {kLoadingSprite, guest_loading_indicator, LOADING_SPRITE_BYTES, LOADING_SPRITE_RECORD, false, false},
};

class SpriteEntriesTest : public ImageHarness {
 protected:
  void SetUp() override {
    ImageHarness::SetUp();
    load_listing(PSX_LISTING("sprite_entry.s"), kSpriteEntry);
    load_listing(PSX_LISTING("../loading_screen/loading_sprite.s"), kLoadingSprite);
    put_byte(guest_sprite_intensity, 0x5A);
  }
  void put_byte(u32 a, u8 v) { cpu.write_byte(a, v); }
  void image(u32 mode, Rect px, s16 clut_x, s16 clut_y) {
    put_word(guest_flow_image_info + TEXIMG_FLAGS, mode);
    put_word(guest_flow_image_info + TEXIMG_PIXEL_RECT, (u16)px.x | (u32)(u16)px.y << 16);
    put_word(guest_flow_image_info + TEXIMG_PIXEL_RECT + 4, (u16)px.w | (u32)(u16)px.h << 16);
    put_word(guest_flow_image_info + TEXIMG_CLUT_RECT, (u16)clut_x | (u32)(u16)clut_y << 16);
  }
  void fill(u32 from, u32 bytes) {
    for (u32 i = 0; i < bytes; i += 4) put_word(from + i, 0xEEEE0000u + i);
  }
};

TEST_F(SpriteEntriesTest, AnEntryFromTheImageRecord) {
  const struct {
    const char *what;
    u32 mode;
    Rect px;
    u32 mode_after, attribute, page;
    u16 w;
    u8 u, v;
  } cases[] = {
      {"8-bit at (640, 256)", 9, {640, 256, 10, 7}, 1, 0x01000000u, 0x9A, 20, 0, 0},
      {"4-bit at x -3", 0x10, {-3, 5, 3, 9}, 0, 0, 0x0F, 12, 0xF4, 5},
      {"4-bit, w past 16 bits", 0xFFFFFFFEu, {200, 600, 0x5000, 2}, 0, 0, 0x803, 0x4000, 32, 88},
      {"8-bit, negative y", 0x0000FFFFu, {-70, -300, 1, 1}, 1, 0x01000000u, 0x0000088Eu, 2, (u8)(-6 * 2), (u8)-44},
  };
  for (const Target &t : kTargets)
    for (u32 index : {0u, 2u})
      for (const auto &c : cases) {
        in_all_modes([&](RunMode mode) {
          SCOPED_TRACE(testing::Message() << std::hex << t.fn << " " << index << " " << c.what << " "
                                          << run_mode_name(mode));
          fill(t.base, t.stride * 4);
          image(c.mode, c.px, 0x1F3, -2);
          call(t.fn, {index});
          const u32 e = t.base + t.stride * index, r = e + t.record;
          EXPECT_EQ(word(guest_flow_image_info + TEXIMG_FLAGS), c.mode_after);
          ASSERT_EQ(stub_calls(kPageWord).size(), 1u);
          const auto &pg = stub_calls(kPageWord)[0].gpr;
          EXPECT_EQ(pg[4], c.mode_after);
          EXPECT_EQ(pg[5], 0u);
          EXPECT_EQ(pg[6], (u32)(s32)c.px.x);
          EXPECT_EQ(pg[7], (u32)(s32)c.px.y);
          EXPECT_EQ(word(e), 0u);
          EXPECT_EQ(word(e + 4), 0x800u);
          if (t.full_header) {
            for (u32 off : {8u, 12u, 16u, 20u}) EXPECT_EQ(word(e + off), 0u);
            EXPECT_EQ(word(e + 24), 1u);
            EXPECT_EQ(word(e + SPRITE_LIST_VIEW_MASK), 3u);
          }
          EXPECT_EQ(word(r + SPRITE_ATTRIBUTES), c.attribute);
          EXPECT_EQ(word(r + SPRITE_POS_X), 0u); // x and y
          EXPECT_EQ(half(r + SPRITE_WIDTH), c.w);
          EXPECT_EQ(half(r + SPRITE_HEIGHT), (u16)c.px.h);
          EXPECT_EQ(half(r + SPRITE_TEXTURE_PAGE), c.page);
          EXPECT_EQ(cpu.read_byte(r + SPRITE_U), c.u);
          EXPECT_EQ(cpu.read_byte(r + SPRITE_V), c.v);
          EXPECT_EQ(half(r + SPRITE_CLUT_X), 0x1F3u);
          EXPECT_EQ(half(r + SPRITE_CLUT_Y), 0xFFFEu);
          const u8 rgb = t.intensity ? 0x5A : 128;
          for (u32 k : {SPRITE_R, SPRITE_G, SPRITE_B}) EXPECT_EQ(cpu.read_byte(r + k), rgb);
          EXPECT_EQ(cpu.read_byte(r + SPRITE_B + 1), 0xEEu) << "the byte after b is not written";
          EXPECT_EQ(half(r + SPRITE_ANCHOR_X), (u16)(c.w >> 1));
          EXPECT_EQ(half(r + SPRITE_ANCHOR_Y), (u16)((u16)c.px.h >> 1));
          EXPECT_EQ(half(r + SPRITE_SCALE_X), 4096u);
          EXPECT_EQ(half(r + SPRITE_SCALE_Y), 4096u);
          EXPECT_EQ(word(r + SPRITE_ANGLE), 0u);
          // The neighbours keep their bytes.
          const u32 next = e + t.stride;
          EXPECT_EQ(word(next), 0xEEEE0000u + t.stride * (index + 1));
          if (index) { EXPECT_EQ(word(e - 4), 0xEEEE0000u + t.stride * index - 4); }
        });
      }
}

TEST_F(SpriteEntriesTest, TwoCallsWithoutAParseBuildTheSameEntry) {
  for (const Target &t : kTargets) {
    in_all_modes([&](RunMode mode) {
      fill(t.base, t.stride * 3);
      image(0x209, {700, 300, 6, 4}, 16, 481);
      call(t.fn, {0});
      call(t.fn, {2});
      for (u32 off = 0; off < t.stride; off += 4)
        EXPECT_EQ(word(t.base + off), word(t.base + 2 * t.stride + off)) << off << " " << run_mode_name(mode);
    });
  }
}

} // namespace
