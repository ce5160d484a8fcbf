// The loading screen's start and end in every mode with the random number,
// the image helpers, the loading-sprite initialiser and the frame routine as
// stubs: the pack chosen, the three sprites placed, the layout request
// parked and given back, the five entries of the end.
#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/images/guest_game_images.h"
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

namespace {

using psx_test::RunMode;

// Runs the loading screen's start and end routines over stubs that log their calls and imitate the
// side effects the two routines depend on. The start picks and loads a pack, sets up three sprites
// from it, parks the pending layout request and then raises the flag before running frames. The
// end lowers the flag, runs frames again, rebuilds five sprite-list entries and gives the request
// back. The last test replaces the entry stub with real code to check what those entries contain.
constexpr u32 kGp = 0x8013B7BCu, kStart = 0x800FC284u, kEnd = 0x800FC3C8u;
constexpr u32 kRandom = 0x801282BCu, kWhole = 0x800FB9FCu, kOne = 0x800FBC64u, kOneAt576 = 0x800FBD5Cu,
              kOneClutAt510 = 0x800FBE54u, kSprite = 0x800FC748u, kFrames = 0x800FC0F0u, kEntry = 0x800FBF50u;
constexpr u32 kLoadAt = 0x80170000u;

// The flag is part of the log because its timing matters: the frame routine must see it raised in
// the start and lowered in the end.
struct Call {
  u32 fn, a0, a1, a2;
  u32 flag; // the loading-screen flag the call saw
  bool operator==(const Call &) const = default;
};

class LoadingScreenTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGp;
    load_listing(PSX_LISTING("loading_screen.s"), kStart);
    for (u32 fn : {kRandom, kWhole, kOne, kOneAt576, kOneClutAt510, kSprite, kFrames, kEntry})
      stub(fn, 0, psx_test::kCallerSaved, record(fn));
  }
  // Logs the call first and applies the side effects after it, so the logged flag is the one the
  // caller had set.
  psx_test::StubEffect record(u32 fn) {
    return [this, fn](CPUState &c, const psx_test::StubCall &at) {
      calls.push_back({fn, at.gpr[4], at.gpr[5], at.gpr[6], c.read_word(guest_loading_screen_flag)});
      // Moving the load address on makes a late read visible: an image call that took its address
      // from this word after the pack load would get kLoadAt + 0x2000 instead of kLoadAt.
      if (fn == kWhole) c.write_word(guest_load_address, at.gpr[5] + 0x2000);
      if (fn == kSprite) // the initialiser: a filled sprite the start then places
        for (u32 off = 0; off < LOADING_SPRITE_BYTES; off += 4)
          c.write_word(guest_loading_sprite(at.gpr[4]) + off, 0x66660000u + off);
      // The frame call wipes the request, so the start has to save it beforehand and the end can
      // restore it only afterwards.
      if (fn == kFrames) c.write_word(guest_screen_mode_request, 0); // its full-width set-up
    };
  }
  std::vector<u32> fns() const {
    std::vector<u32> v;
    for (const auto &c : calls) v.push_back(c.fn);
    return v;
  }
  std::vector<Call> calls;
};

// Play mode 1 takes the indexed pack plus the play index and draws no random number; other modes
// add a signed remainder to 265. A random value of 0x7FFF gives 265 + 7 = 272, while 0xFFFFFFF9 is
// -7 and gives 258, below the base.
TEST_F(LoadingScreenTest, TheStartLoadsThePackOfThePlayModeOrARandomOne) {
  const struct {
    u32 play_mode, play_index, random, pack;
  } cases[] = {
      {1, 0, 0, GAME_FILE_PICTURES_INDEXED},
      {1, 5, 0, GAME_FILE_PICTURES_INDEXED + 5},
      {0, 0, 0x1234, 269},
      {2, 9, 0x7FFF, 272},
      {0xFFFFFFFFu, 0, 0, 265},
      {0, 0, 0xFFFFFFF9u, 258}, // the remainder truncates toward zero
  };
  for (const auto &c : cases) {
    // The fixture's stub returns 0, so it is replaced for each case by one with that case's random
    // number and the same log.
    unstub(kRandom);
    stub(kRandom, c.random, psx_test::kCallerSaved, record(kRandom));
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << c.play_mode << " " << c.play_index << " " << std::hex << c.random << " "
                                      << run_mode_name(mode));
      calls.clear();
      put_word(guest_variant_mode, c.play_mode);
      put_word(guest_play_index, c.play_index);
      put_word(guest_load_address, kLoadAt);
      put_word(guest_screen_mode_request, 0);
      put_word(guest_loading_screen_flag, 0);
      call(kStart);
      std::vector<Call> want;
      if (c.play_mode != 1) want.push_back({kRandom, 0, 0, 0, 0});
      // Each image goes up just before the initialiser of the sprite with the same index. The flag
      // stays 0 until the frame call, so it is raised only when the three sprites are ready.
      const std::vector<Call> rest = {
          {kWhole, c.pack, kLoadAt, 0, 0},       {kOneAt576, 0, kLoadAt, 1, 0},     {kSprite, 0, 0, 0, 0},
          {kOne, 1, kLoadAt, 1, 0},              {kSprite, 1, 0, 0, 0},             {kOneClutAt510, 2, kLoadAt, 1, 0},
          {kSprite, 2, 0, 0, 0},                 {kFrames, 0, 0, 0, 1}};
      want.insert(want.end(), rest.begin(), rest.end());
      ASSERT_EQ(calls.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(calls[i].fn, want[i].fn) << i;
        // The random call takes no arguments, so its logged registers hold leftovers. The checks
        // below likewise compare only the arguments a call really passes.
        if (want[i].fn == kRandom) continue;
        if (want[i].fn != kFrames) { EXPECT_EQ(calls[i].a0, want[i].a0) << i; }
        if (want[i].fn != kSprite && want[i].fn != kFrames) {
          EXPECT_EQ(calls[i].a1, want[i].a1) << i;
          EXPECT_EQ(calls[i].a2, want[i].a2) << i;
        }
        EXPECT_EQ(calls[i].flag, want[i].flag) << i;
      }
      EXPECT_EQ(word(guest_loading_pack_address), kLoadAt);
      EXPECT_EQ(word(guest_load_address), kLoadAt + 0x2000) << "past the pack";
      EXPECT_EQ(word(guest_loading_screen_flag), 1u);
    });
  }
}

// Compares the three sprites byte by byte with the initialiser's fill, so a write to a field that
// is not listed fails as well as a wrong value.
TEST_F(LoadingScreenTest, TheStartPlacesTheThreeSprites) {
  put_word(guest_variant_mode, 1);
  put_word(guest_load_address, kLoadAt);
  in_all_modes([&](RunMode mode) {
    call(kStart);
    // Fields as the initialiser left them unless placed here.
    const struct {
      // The value is compared over its first bytes in little-endian order: 0xFFE4 with 2 bytes is
      // a signed -28, stored as E4 FF.
      u32 index, off, bytes, value;
    } placed[] = {
        {0, LOADING_SPRITE_ENABLE, 4, 0},
        {0, LOADING_SPRITE_PRIORITY, 4, 0},
        {0, LOADING_SPRITE_RECORD + SPRITE_POS_X, 2, 80},
        {0, LOADING_SPRITE_RECORD + SPRITE_POS_Y, 2, 94},
        {0, LOADING_SPRITE_RECORD + SPRITE_R, 1, 128},
        {0, LOADING_SPRITE_RECORD + SPRITE_G, 1, 128},
        {0, LOADING_SPRITE_RECORD + SPRITE_B, 1, 128},
        {1, LOADING_SPRITE_ENABLE, 4, 1},
        {1, LOADING_SPRITE_PRIORITY, 4, 1},
        {1, LOADING_SPRITE_RECORD + SPRITE_POS_X, 2, 0xFFE4},
        {1, LOADING_SPRITE_RECORD + SPRITE_POS_Y, 2, 0},
        {2, LOADING_SPRITE_ENABLE, 4, 1},
        {2, LOADING_SPRITE_PRIORITY, 4, 1},
        {2, LOADING_SPRITE_RECORD + SPRITE_POS_X, 2, 128},
        {2, LOADING_SPRITE_RECORD + SPRITE_POS_Y, 2, 0},
        {2, LOADING_SPRITE_RECORD + SPRITE_WIDTH, 2, 56},
        {2, LOADING_SPRITE_RECORD + SPRITE_ANCHOR_X, 2, 28},
    };
    for (u32 i = 0; i < LOADING_SPRITES; ++i)
      for (u32 b = 0; b < LOADING_SPRITE_BYTES; ++b) {
        const u32 a = guest_loading_sprite(i) + b;
        // The fill word at offset 4 is 0x66660004, so bytes 4 to 7 are expected as 04 00 66 66.
        u32 want = (0x66660000u + (b & ~3u)) >> (8 * (b & 3)) & 0xFF;
        // The subtraction is unsigned: a byte before the field wraps to a huge number and fails
        // the comparison, so one test covers both ends of the field.
        for (const auto &p : placed)
          if (p.index == i && b - p.off < p.bytes) want = p.value >> (8 * (b - p.off)) & 0xFF;
        EXPECT_EQ(cpu.read_byte(a), want) << i << " byte " << b << " " << run_mode_name(mode);
      }
  });
}

TEST_F(LoadingScreenTest, TheLayoutRequestIsParkedUntilTheEnd) {
  // Both 0 and 0xFFFFFFFF are included because the request must come back unchanged as a whole
  // word, not as a yes or no.
  for (u32 request : {0u, 1u, 2u, 0xFFFFFFFFu}) {
    put_word(guest_variant_mode, 1);
    put_word(guest_load_address, kLoadAt);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << request << " " << run_mode_name(mode));
      calls.clear();
      put_word(guest_screen_mode_request, request);
      call(kStart);
      EXPECT_EQ(word(guest_saved_layout_request), request);
      EXPECT_EQ(word(guest_screen_mode_request), 0u) << "cleared by the first frame";
      EXPECT_EQ(word(guest_loading_indicator), 0u) << "the read indicator waits for the hook";
      // An address unlike the start's shows that the end copies the current load address to the
      // pack address and leaves the load address itself alone.
      put_word(guest_load_address, 0x80188888u);
      calls.clear();
      call(kEnd);
      // Entry 118 comes first, then 127 down to 124. The flag is 0 in the frame call too, so it
      // has to be cleared before that call.
      const std::vector<Call> want = {{kFrames, 0, 0, 0, 0},       {kEntry, 118, 0, 0, 0}, {kEntry, 127, 0, 0, 0},
                                      {kEntry, 126, 0, 0, 0},      {kEntry, 125, 0, 0, 0}, {kEntry, 124, 0, 0, 0}};
      ASSERT_EQ(fns().size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(calls[i].fn, want[i].fn);
        EXPECT_EQ(calls[i].flag, 0u);
        // Index 0 is the frame call, whose argument register carries no meaning.
        if (i) { EXPECT_EQ(calls[i].a0, want[i].a0); }
      }
      EXPECT_EQ(word(guest_screen_mode_request), request) << "given back";
      EXPECT_EQ(word(guest_loading_pack_address), 0x80188888u);
      EXPECT_EQ(word(guest_load_address), 0x80188888u);
      EXPECT_EQ(word(guest_loading_screen_flag), 0u);
    });
  }
}

// The end with the real entry initialiser: five identical disabled copies
// of the image parsed last.
TEST_F(LoadingScreenTest, TheEndBuildsFiveCopiesOfTheLastImage) {
  constexpr u32 kPageWord = 0x80124FBCu;
  // The stub has to go before the listing is loaded at the same address, otherwise the end would
  // keep calling the stub.
  unstub(kEntry);
  load_listing(PSX_LISTING("../images/sprite_entry.s"), kEntry);
  stub(kPageWord, 0x1B3);
  // The mode changes the texel width of the same pixel rectangle: 8 units of 16 bits are 32 texels
  // at 4 bits each and 16 texels at 8 bits each.
  for (u32 mode : {0u, 1u}) {
    put_word(guest_flow_image_info + TEXIMG_FLAGS, 8 | mode);
    put_word(guest_flow_image_info + TEXIMG_PIXEL_RECT, 0x01100290u);
    put_word(guest_flow_image_info + TEXIMG_PIXEL_RECT + 4, 0x00200008u);
    put_word(guest_flow_image_info + TEXIMG_CLUT_RECT, 0x01E00030u);
    in_all_modes([&](RunMode run) {
      // Enabling the whole range first makes the clearing visible and lets the neighbours 117, 119
      // and 123 show that nothing wrote to their enable words.
      for (u32 i = 117; i < 128; ++i) put_word(guest_sprite_list_entry(i) + SPRITE_LIST_ENABLE, 1);
      call(kEnd);
      for (u32 i : {118u, 124u, 125u, 126u, 127u}) {
        EXPECT_EQ(word(guest_sprite_list_entry(i) + SPRITE_LIST_ENABLE), 0u) << i << " " << run_mode_name(run);
        for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4)
          EXPECT_EQ(word(guest_sprite_list_entry(i) + off), word(guest_sprite_list_entry(118) + off)) << i;
      }
      EXPECT_EQ(half(guest_sprite_list_entry(118) + SPRITE_LIST_RECORD + SPRITE_WIDTH), mode ? 16u : 32u);
      EXPECT_EQ(half(guest_sprite_list_entry(118) + SPRITE_LIST_RECORD + SPRITE_TEXTURE_PAGE), 0x1B3u);
      for (u32 i : {117u, 119u, 123u}) EXPECT_EQ(word(guest_sprite_list_entry(i) + SPRITE_LIST_ENABLE), 1u);
    });
  }
}

} // namespace
