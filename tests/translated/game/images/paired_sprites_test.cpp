// The paired sprites in every mode with the image helpers as stubs: the
// calls and entries 127 and 126 of each layout, the load address put back,
// and nothing but the two words for any other layout.
#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/images/guest_game_images.h"
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/translated/game/images/image_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace images_test;
using psx_test::RunMode;

constexpr u32 kPaired = 0x800FB3CCu, kWholeByFile = 0x800FB9FCu, kWholeByPath = 0x800FBB30u, kOne = 0x800FBC64u,
              kEntry = 0x800FBF50u;
constexpr u32 kLoadAt = 0x80160000u;

struct Call {
  u32 fn, a0, a1, a2;
  u32 flag = 0; // the loading-screen flag the call saw: no loading frames
  bool operator==(const Call &) const = default;
};

class PairedSpritesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGp;
    load_listing(PSX_LISTING("paired_sprites.s"), kPaired);
    // The whole-pack helpers move the load address as their loads do.
    for (u32 fn : {kWholeByFile, kWholeByPath, kOne})
      stub(fn, 0, psx_test::kCallerSaved, [this, fn](CPUState &c, const psx_test::StubCall &at) {
        calls.push_back({fn, at.gpr[4], at.gpr[5], at.gpr[6], c.read_word(guest_loading_screen_flag)});
        if (fn != kOne) c.write_word(guest_load_address, at.gpr[5] + 0x1000);
      });
    // The initialiser: a filled entry with the fields the sequence places.
    stub(kEntry, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      calls.push_back({kEntry, at.gpr[4], 0, 0, c.read_word(guest_loading_screen_flag)});
      const u32 e = guest_sprite_list_entry(at.gpr[4]);
      for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4) c.write_word(e + off, 0x77770000u + off);
    });
  }
  std::vector<Call> calls;
};

TEST_F(PairedSpritesTest, EachLayoutLoadsItsPacksAndPlacesBothSprites) {
  constexpr u32 kPath = guest_paired_pack_path;
  const struct {
    s32 layout;
    std::vector<Call> calls;
    u32 mask_127, mask_126;
    s16 x_127, x_126;
  } cases[] = {
      {0,
       {{kWholeByPath, kPath, kLoadAt, 1}, {kOne, 0, kLoadAt, 1}, {kEntry, 127, 0, 0}, {kOne, 1, kLoadAt, 1},
        {kEntry, 126, 0, 0}},
       3, 3, -80, 80},
      {1,
       {{kWholeByFile, GAME_FILE_PAIRED_EXTRA, kLoadAt, 1}, {kWholeByPath, kPath, kLoadAt, 1}, {kOne, 0, kLoadAt, 1},
        {kEntry, 127, 0, 0}, {kOne, 1, kLoadAt, 1}, {kEntry, 126, 0, 0}},
       1, 2, 0, 0},
      {2, {}, 0, 0, 0, 0},
      {-1, {}, 0, 0, 0, 0},
      {0x100, {}, 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << "layout " << c.layout << " " << run_mode_name(mode));
      calls.clear();
      for (u32 i : {125u, 126u, 127u})
        for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4) put_word(guest_sprite_list_entry(i) + off, 0x11);
      put_word(guest_load_address, kLoadAt);
      put_word(guest_split_layout, (u32)c.layout);
      put_word(guest_loading_screen_flag, 1);
      put_word(guest_saved_load_address, 0);
      call(kPaired);
      EXPECT_EQ(calls, c.calls);
      EXPECT_EQ(word(guest_loading_screen_flag), 0u);
      EXPECT_EQ(word(guest_saved_load_address), kLoadAt);
      EXPECT_EQ(word(guest_load_address), kLoadAt) << "as on entry";
      EXPECT_EQ(word(guest_sprite_list_entry(125)), 0x11u);
      if (c.calls.empty()) {
        EXPECT_EQ(word(guest_sprite_list_entry(127)), 0x11u);
        EXPECT_EQ(word(guest_sprite_list_entry(126) + SPRITE_LIST_VIEW_MASK), 0x11u);
        return;
      }
      const struct {
        u32 index, mask;
        s16 x;
      } placed[] = {{127, c.mask_127, c.x_127}, {126, c.mask_126, c.x_126}};
      for (const auto &p : placed) {
        const u32 e = guest_sprite_list_entry(p.index);
        EXPECT_EQ(word(e + SPRITE_LIST_ENABLE), 1u) << p.index;
        EXPECT_EQ(word(e + SPRITE_LIST_PRIORITY), 2u);
        EXPECT_EQ(word(e + SPRITE_LIST_VIEW_MASK), p.mask);
        EXPECT_EQ(half(e + SPRITE_LIST_RECORD + SPRITE_POS_X), (u16)p.x);
        EXPECT_EQ(half(e + SPRITE_LIST_RECORD + SPRITE_POS_Y), 0u);
        for (u32 off = 8; off < SPRITE_LIST_ENTRY_BYTES; off += 4)
          if (off != SPRITE_LIST_VIEW_MASK && off != SPRITE_LIST_RECORD + SPRITE_POS_X) {
            EXPECT_EQ(word(e + off), 0x77770000u + off) << p.index << " " << off;
          }
      }
    });
  }
}

TEST_F(PairedSpritesTest, TheFieldsComeInTheirOrderAfterTheInitialiser) {
  unstub(kEntry);
  stub(kEntry, 0);
  put_word(guest_load_address, kLoadAt);
  record_stores();
  // Of each entry: enable, view mask, x, y, then the priority.
  const std::vector<u32> want = {SPRITE_LIST_ENABLE, SPRITE_LIST_VIEW_MASK, SPRITE_LIST_RECORD + SPRITE_POS_X,
                                 SPRITE_LIST_RECORD + SPRITE_POS_Y, SPRITE_LIST_PRIORITY};
  for (u32 layout : {0u, 1u}) {
    put_word(guest_split_layout, layout);
    in_all_modes([&](RunMode mode) {
      call(kPaired);
      for (u32 index : {127u, 126u}) {
        const u32 e = guest_sprite_list_entry(index);
        std::vector<u32> order;
        for (const auto &s : stores())
          if (s.address - e < SPRITE_LIST_ENTRY_BYTES) order.push_back(s.address - e);
        EXPECT_EQ(order, want) << layout << " " << index << " " << run_mode_name(mode);
      }
    });
  }
}

} // namespace
