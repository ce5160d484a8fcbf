// The stage sprite sets in every mode with the image helpers as stubs: the
// packs and images each set takes, the entries placed and copied for the
// second view, and the run-time frame flag that skips the packs.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/images/guest_game_images.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

namespace {

using psx_test::RunMode;

// kSecond lies 0x164 bytes past kFirst, so the single listing loaded at kFirst supplies both entry
// points.
constexpr u32 kGp = 0x8013B7BCu, kFirst = 0x800FC428u, kSecond = 0x800FC58Cu;
constexpr u32 kWholeByFile = 0x800FB9FCu, kWholeByPath = 0x800FBB30u, kOne = 0x800FBC64u, kEntry = 0x800FBF50u;
// Put in guest_sprite_set_address by each test; it must come back as a1 of each pack and image
// call the sets make.
constexpr u32 kSetAt = 0x80175000u;

// One helper call in the order made. The entry initialiser logs only a0 and leaves a1 and a2 at 0,
// so leftovers in those registers cannot fail a comparison.
struct Call {
  u32 fn, a0, a1, a2;
  bool operator==(const Call &) const = default;
};

class SpriteSetsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGp;
    load_listing(PSX_LISTING("sprite_sets.s"), kFirst);
    for (u32 fn : {kWholeByFile, kWholeByPath, kOne})
      stub(fn, 0, psx_test::kCallerSaved, [this, fn](CPUState &c, const psx_test::StubCall &at) {
        calls.push_back({fn, at.gpr[4], at.gpr[5], at.gpr[6]});
        // Only the single-image helper notes its image number. The initialiser stub reads it back,
        // so an entry set up after the wrong image carries the wrong contents as well as the wrong
        // call order.
        if (fn == kOne) c.write_word(kParsed, at.gpr[4]);
      });
    // The initialiser as the real one leaves an entry (disabled, priority
    // 0x800, view mask 3, at 0, 0), the rest telling the image it came from.
    stub(kEntry, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      calls.push_back({kEntry, at.gpr[4], 0, 0});
      const u32 e = guest_sprite_list_entry(at.gpr[4]), image = c.read_word(kParsed);
      // Gives every word a value that names its image and offset: image 2 puts 0x6008 in word 8.
      // The fixed fields are stored afterwards because this loop covers them too.
      for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4) c.write_word(e + off, 0x3000u * image + off);
      c.write_word(e + SPRITE_LIST_ENABLE, 0);
      c.write_word(e + SPRITE_LIST_PRIORITY, 0x800);
      c.write_word(e + SPRITE_LIST_VIEW_MASK, 3);
      c.write_word(e + SPRITE_LIST_RECORD + SPRITE_POS_X, 0);
    });
  }
  // Where the image-helper stub notes the image parsed last.
  static constexpr u32 kParsed = 0x80180000u;
  // Fills every word of every entry with 0xBB00 plus its index. With the index in the value, a
  // copy from another entry shows as well: entry 24 holds 0xBB18, entry 34 holds 0xBB22.
  void mark_entries() {
    for (u32 i = 0; i < SPRITE_LIST_ENTRIES; ++i)
      for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4) put_word(guest_sprite_list_entry(i) + off, 0xBB00u + i);
  }
  // True only while the whole entry still holds what mark_entries wrote, so one changed word is
  // enough to count as touched.
  bool marked(u32 i) {
    for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4)
      if (word(guest_sprite_list_entry(i) + off) != 0xBB00u + i) return false;
    return true;
  }
  // The cast matters for positions above the origin: -32 is stored as 0xFFE0 and would read as
  // 65504 unsigned.
  s16 y(u32 i) { return (s16)half(guest_sprite_list_entry(i) + SPRITE_LIST_RECORD + SPRITE_POS_Y); }
  s16 x(u32 i) { return (s16)half(guest_sprite_list_entry(i) + SPRITE_LIST_RECORD + SPRITE_POS_X); }
  u32 mask(u32 i) { return word(guest_sprite_list_entry(i) + SPRITE_LIST_VIEW_MASK); }
  u32 priority(u32 i) { return word(guest_sprite_list_entry(i) + SPRITE_LIST_PRIORITY); }
  std::vector<Call> calls;
};

TEST_F(SpriteSetsTest, TheRuntimeFrameFlagSkipsThePacks) {
  // 1 and all ones show that the sets test the flag for nonzero, not for one particular value.
  for (u32 flag : {1u, 0xFFFFFFFFu}) {
    put_word(guest_overlay_frame_enable, flag);
    put_word(guest_sprite_set_address, kSetAt);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << flag << " " << run_mode_name(mode));
      mark_entries();
      calls.clear();
      EXPECT_EQ(call(kFirst), 0xFFFFFFFFu);
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(call(kSecond), 0xFFFFFFFFu);
      // With the flag set the second set still parses image 11 and initialises entries 50 and 51;
      // only the pack load and images 0 to 10 drop out. Its result is -1 all the same.
      const std::vector<Call> want = {{kOne, 11, kSetAt, 1}, {kEntry, 50, 0, 0}, {kEntry, 51, 0, 0}};
      EXPECT_EQ(calls, want);
      for (u32 i = 0; i < 50; ++i) EXPECT_TRUE(marked(i)) << i;
      for (u32 i : {50u, 51u}) {
        EXPECT_EQ(y(i), -32);
        EXPECT_EQ(priority(i), 1u);
      }
    });
  }
}

TEST_F(SpriteSetsTest, TheFirstSetFillsEntries22To34) {
  put_word(guest_overlay_frame_enable, 0);
  put_word(guest_sprite_set_address, kSetAt);
  in_all_modes([&](RunMode mode) {
    mark_entries();
    calls.clear();
    EXPECT_EQ(call(kFirst), 0u) << run_mode_name(mode);
    std::vector<Call> want = {{kWholeByFile, GAME_FILE_STAGE_SPRITES, kSetAt, 0}};
    // Image i goes to entry 22 + i. Image 2 fills a second entry, 34, straight after entry 24 and
    // before image 3 is parsed, so both are built from the same image.
    for (u32 i = 0; i < 12; ++i) {
      want.push_back({kOne, i, kSetAt, 1});
      want.push_back({kEntry, 22 + i, 0, 0});
      if (i == 2) want.push_back({kEntry, 34, 0, 0});
    }
    EXPECT_EQ(calls, want);
    // A word-by-word match proves that 34 is a full twin of 24, including the fields the
    // initialiser fixes.
    for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 4)
      EXPECT_EQ(word(guest_sprite_list_entry(24) + off), word(guest_sprite_list_entry(34) + off)) << off;
    for (u32 i = 22; i < 34; ++i) {
      // 0x800 is the initialiser's own priority, so this set must leave it alone, where the second
      // set lowers its entries to 1.
      EXPECT_EQ(priority(i), 0x800u) << "not placed";
      // Word 8 still has the image stamp: entry 30 came from image 8 and holds 0x18008.
      EXPECT_EQ(word(guest_sprite_list_entry(i) + 8), 0x3000u * (i - 22) + 8);
    }
    EXPECT_TRUE(marked(21));
    EXPECT_TRUE(marked(35));
  });
}

TEST_F(SpriteSetsTest, TheSecondSetPlacesItsEntriesForTheLayout) {
  // 0 is one view. 1 and 0x80000000 must both give two views, so a test of the low bit or of a
  // positive value would fail here.
  for (u32 layout : {0u, 1u, 0x80000000u}) {
    put_word(guest_overlay_frame_enable, 0);
    put_word(guest_sprite_set_address, kSetAt);
    put_word(guest_split_layout, layout);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << layout << " " << run_mode_name(mode));
      mark_entries();
      calls.clear();
      EXPECT_EQ(call(kSecond), 0u);
      std::vector<Call> want = {{kWholeByPath, guest_stage_sprite_path, kSetAt, 0}};
      for (u32 i = 0; i < 11; ++i) {
        want.push_back({kOne, i, kSetAt, 1});
        want.push_back({kEntry, i, 0, 0});
      }
      // Image 11 is parsed once and serves two entries, 50 and 51, after the eleven single ones.
      want.insert(want.end(), {{kOne, 11, kSetAt, 1}, {kEntry, 50, 0, 0}, {kEntry, 51, 0, 0}});
      EXPECT_EQ(calls, want);
      for (u32 i = 0; i < 11; ++i) {
        // Entry 0 sits at -32 and entries 1 to 10 at 16, whatever the layout.
        EXPECT_EQ(y(i), i ? 16 : -32) << i;
        EXPECT_EQ(priority(i), 1u);
        EXPECT_EQ(word(guest_sprite_list_entry(i) + 8), 0x3000u * i + 8);
        // In two views the original moves to x 80 and is limited to view 1; its copy, eleven
        // entries on, takes x -80 and view mask 2. In one view it keeps the initialiser's x 0 and
        // mask 3.
        EXPECT_EQ(x(i), layout ? 80 : 0);
        EXPECT_EQ(mask(i), layout ? 1u : 3u);
        if (!layout) {
          EXPECT_TRUE(marked(11 + i)) << "untouched in one view";
          continue;
        }
        // Steps by halfwords because x is one: a word compare would mix x with its neighbour. The
        // mask is a whole word, so its branch adds 2 more to pass the second half.
        for (u32 off = 0; off < SPRITE_LIST_ENTRY_BYTES; off += 2) {
          const u32 a = guest_sprite_list_entry(i) + off, b = guest_sprite_list_entry(11 + i) + off;
          if (off == SPRITE_LIST_RECORD + SPRITE_POS_X) {
            EXPECT_EQ((s16)half(b), -80);
          } else if (off == SPRITE_LIST_VIEW_MASK) {
            EXPECT_EQ(word(b), 2u);
            off += 2;
          } else {
            EXPECT_EQ(half(a), half(b)) << i << " " << off;
          }
        }
      }
      for (u32 i : {50u, 51u}) {
        EXPECT_EQ(y(i), -32);
        EXPECT_EQ(priority(i), 1u);
        EXPECT_EQ(word(guest_sprite_list_entry(i) + 8), 0x3000u * 11 + 8);
      }
      // 22 and 49 are the first and last entries between the two ranges this set may write, 0 to
      // 21 and 50 to 51.
      EXPECT_TRUE(marked(22));
      EXPECT_TRUE(marked(49));
    });
  }
}

} // namespace
