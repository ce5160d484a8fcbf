// The 2D list drawer in every mode: which entries it sorts into which view's
// table, in what order and at what priority, with the sorters as stubs.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kDrawer = 0x800FB148u, kSpriteSort = 0x8011205Cu, kBoxSort = 0x80111DACu;
// Two distinct frame areas let decode tell from the header address alone which area the drawer had
// read when it made a sort.
constexpr u32 kArea = 0x80150000u, kOtherArea = 0x80170000u;

enum Kind : u32 { Sprite, Box };
// An entry to set up: kind, index, enable word, view mask, priority word.
struct Entry {
  Kind kind;
  u32 index, enable, mask, priority;
};
// A sort call: kind, index, the view's table (0 or 1), the priority.
struct Sort {
  Kind kind;
  u32 index, view, priority;
  // Comparing whole vectors of these checks the number and order of the sort calls as well as
  // their arguments.
  bool operator==(const Sort &) const = default;
};

class ListDrawerTest : public psx_test::GuestHarness {
 protected:
  // Every entry starts disabled with both view bits set, so a test gets sorts only from the
  // entries it enables through put. Priorities are not initialised, since put writes one with
  // every entry.
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("list_drawer.s"), kDrawer);
    for (u32 i = 0; i < SPRITE_LIST_ENTRIES; ++i) {
      put_word(guest_sprite_list_entry(i) + SPRITE_LIST_ENABLE, 0);
      put_word(guest_sprite_list_entry(i) + SPRITE_LIST_VIEW_MASK, 3);
    }
    for (u32 i = 0; i < BOX_LIST_ENTRIES; ++i) {
      put_word(guest_box_list_entry(i) + BOX_LIST_ENABLE, 0);
      put_word(guest_box_list_entry(i) + BOX_LIST_VIEW_MASK, 3);
    }
    put_word(guest_current_frame_area, kArea);
    for (const auto &[fn, kind] : {std::pair{kSpriteSort, Sprite}, std::pair{kBoxSort, Box}})
      stub(fn, 0, psx_test::kCallerSaved, [this, kind](CPUState &c, const psx_test::StubCall &at) {
        // Registers 4 to 6 are a0 to a2, the sorter's record, header and priority. Decoding
        // happens at the call, so sorts keeps the order in which the drawer made them.
        sorts.push_back(decode(kind, at.gpr[4], at.gpr[5], at.gpr[6]));
        // With the switch on, the first sort already moves the frame area. A drawer that kept the
        // address from before the loop would go on naming kArea and decode to views 0 and 1
        // instead of 10 and 11.
        if (swap_area) c.write_word(guest_current_frame_area, kOtherArea);
      });
  }
  void put(const Entry &e) {
    const u32 at = e.kind == Sprite ? guest_sprite_list_entry(e.index) : guest_box_list_entry(e.index);
    put_word(at + (e.kind == Sprite ? SPRITE_LIST_ENABLE : BOX_LIST_ENABLE), e.enable);
    put_word(at + (e.kind == Sprite ? SPRITE_LIST_VIEW_MASK : BOX_LIST_VIEW_MASK), e.mask);
    put_word(at + (e.kind == Sprite ? SPRITE_LIST_PRIORITY : BOX_LIST_PRIORITY), e.priority);
  }
  // The record a0 names back to its entry, the header a1 to its view (the
  // current area's; 10 + view for the other area's).
  Sort decode(Kind kind, u32 record, u32 header, u32 priority) {
    // The sorters get the address of the record inside an entry, not of the entry itself, so the
    // base is the record of entry 0 and the distance from it must be a whole number of entries.
    const u32 base = kind == Sprite ? guest_sprite_list + SPRITE_LIST_RECORD : guest_box_list + BOX_LIST_RECORD;
    const u32 bytes = kind == Sprite ? SPRITE_LIST_ENTRY_BYTES : BOX_LIST_ENTRY_BYTES;
    EXPECT_EQ((record - base) % bytes, 0u);
    // No case expects view 99, so a header that belongs to neither area fails the comparison of
    // the sorts.
    u32 view = 99;
    for (u32 area : {kArea, kOtherArea})
      for (u32 v = 0; v < 2; ++v)
        if (header == area + (v ? FRAME_HEADER_B : FRAME_HEADER_A)) view = v + (area == kOtherArea ? 10 : 0);
    return {kind, (record - base) / bytes, view, priority};
  }
  std::vector<Sort> sorts;
  bool swap_area = false;
};

// Sprites come before boxes and each list runs by rising index, whatever order the entries were
// put in: the last case puts box 23, then sprites 127 and 126, and wants 126, 127, box 23. Only
// the low half of the priority word is passed, without sign extension, so 0x00010005 arrives as 5
// and 0x8000 stays 0x8000. With two views, bit 0 of the mask selects the first table and bit 1 the
// second, so 0xFC sorts nothing and 0xFE sorts into the second only.
TEST_F(ListDrawerTest, SortsEachEnabledEntryIntoItsViews) {
  const struct {
    const char *name;
    u32 layout;
    std::vector<Entry> entries;
    std::vector<Sort> want;
  } cases[] = {
      {"one view: once into the first table, whatever the mask",
       0,
       {{Sprite, 0, 1, 0, 7}, {Sprite, 5, 1, 2, 8}, {Sprite, 6, 1, 3, 9}, {Sprite, 9, 1, 0xFC, 0x00010005},
        {Box, 2, 1, 0, 4}, {Box, 3, 1, 2, 0xFFFF}},
       {{Sprite, 0, 0, 7}, {Sprite, 5, 0, 8}, {Sprite, 6, 0, 9}, {Sprite, 9, 0, 5}, {Box, 2, 0, 4},
        {Box, 3, 0, 0xFFFF}}},
      {"two views: the mask's bits in order, higher bits ignored",
       1,
       {{Sprite, 1, 1, 3, 2}, {Sprite, 2, 1, 0, 3}, {Sprite, 3, 1, 2, 4}, {Sprite, 4, 1, 1, 5},
        {Sprite, 7, 1, 0xFC, 6}, {Sprite, 8, 1, 0xFFFFFFFFu, 0x12340009}, {Box, 0, 1, 3, 1}, {Box, 1, 1, 0, 1},
        {Box, 5, 1, 0xFE, 2}},
       {{Sprite, 1, 0, 2}, {Sprite, 1, 1, 2}, {Sprite, 3, 1, 4}, {Sprite, 4, 0, 5}, {Sprite, 8, 0, 9},
        {Sprite, 8, 1, 9}, {Box, 0, 0, 1}, {Box, 0, 1, 1}, {Box, 5, 1, 2}}},
      {"any non-zero word in the layout is two views",
       0x10000,
       {{Sprite, 10, 1, 2, 3}, {Box, 4, 1, 1, 3}},
       {{Sprite, 10, 1, 3}, {Box, 4, 0, 3}}},
      {"any non-zero enable word draws; the last entries of both lists",
       0,
       {{Box, 23, 0xFFFFFFFFu, 3, 1}, {Sprite, 127, 2, 3, 0x8000}, {Sprite, 126, 0x80000000u, 0, 1},
        {Box, 22, 0, 3, 1}},
       {{Sprite, 126, 0, 1}, {Sprite, 127, 0, 0x8000}, {Box, 23, 0, 1}}},
  };
  for (const auto &c : cases) {
    for (const auto &e : c.entries) put(e);
    put_word(guest_screen_mode_request, c.layout);
    // The loading screen's list behind the sprite list is not drawn.
    put_word(guest_sprite_list_entry(SPRITE_LIST_ENTRIES), 1);
    in_all_modes([&](RunMode mode) {
      // The body runs once per mode, so the calls of the mode before must go or the lists would
      // add up.
      sorts.clear();
      call(kDrawer);
      EXPECT_EQ(sorts, c.want) << c.name << " " << run_mode_name(mode);
    });
    // The cases use different entries, so those of this case must be switched off or the next one
    // would sort them too. Each entry is copied because the table is const.
    for (auto e : c.entries) {
      e.enable = 0;
      put(e);
    }
  }
}

TEST_F(ListDrawerTest, ReadsTheFrameAreaBeforeEverySort) {
  put({Sprite, 3, 1, 3, 6});
  put({Box, 1, 1, 3, 6});
  put_word(guest_screen_mode_request, 1);
  swap_area = true;
  in_all_modes([&](RunMode mode) {
    sorts.clear();
    // The stub leaves the other area in this word, so each run has to put kArea back before its
    // first sort.
    put_word(guest_current_frame_area, kArea);
    call(kDrawer);
    // Only the first sort sees kArea and gives view 0. The second view of the same sprite already
    // gives 10 + 1 = 11, so the address is read again between the views of one entry, not just
    // between entries.
    EXPECT_EQ(sorts, (std::vector<Sort>{{Sprite, 3, 0, 6}, {Sprite, 3, 11, 6}, {Box, 1, 10, 6}, {Box, 1, 11, 6}}))
        << run_mode_name(mode);
  });
}

TEST_F(ListDrawerTest, ChangesNothingInTheLists) {
  // Sprites 0, 3, 6 up to 117 get every mask in turn, and those with an odd i are enabled, so the
  // drawer passes both skipped and sorted entries.
  for (u32 i = 0; i < 40; ++i) put({Sprite, i * 3, i & 1 ? 1u : 0u, i & 3, i});
  for (u32 i = 0; i < 24; i += 2) put({Box, i, 1, 3, i});
  put_word(guest_screen_mode_request, 1);
  record_stores();
  in_all_modes([&](RunMode mode) {
    call(kDrawer);
    // Masking off the top three address bits makes cached and uncached addresses of the same
    // memory compare equal. The subtraction is unsigned, so an address below the box list wraps to
    // a large value and one comparison checks both ends of the range.
    for (const auto &st : stores())
      EXPECT_FALSE((st.address & 0x1FFFFFFFu) - (guest_box_list & 0x1FFFFFFFu) < 0x24A0u)
          << std::hex << st.address << " " << run_mode_name(mode);
    EXPECT_EQ(stores().size(), 4u); // the frame's saved registers
  });
}

} // namespace
