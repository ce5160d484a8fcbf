// The box set-up and the fades in every mode: centring by the low half of
// the size, the two fade boxes' set-ups and starts, and every step function
// from the greys where it ends, goes on or wraps.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kCentred = 0x800FB550u, kCornered = 0x800FB5DCu;

class BoxesFadesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("boxes_fades.s"), kCentred);
    // Every box byte distinct, so a field left alone shows.
    for (u32 a = guest_box_list; a < guest_box_list + BOX_LIST_ENTRIES * BOX_LIST_ENTRY_BYTES; a += 4)
      put_word(a, 0xA5000000u | a);
  }
  static u32 box(u32 i) { return guest_box_list_entry(i); }
  static u32 rec(u32 i) { return box(i) + BOX_LIST_RECORD; }
  u8 byte(u32 a) { return (u8)cpu.read_byte(a); }
  std::vector<u8> rgb(u32 i) { return {byte(rec(i) + 12), byte(rec(i) + 13), byte(rec(i) + 14)}; }
  void put_grey(u32 i, u8 g) {
    for (u32 k = 0; k < 3; ++k) cpu.write_byte(rec(i) + BOXREC_RGB + k, g);
  }
  // The byte written after the three colour bytes (not part of the box).
  u8 pad(u32 i) { return byte(rec(i) + 15); }
};

TEST_F(BoxesFadesTest, FillsABoxAroundItsCentreOrFromItsCorner) {
  const struct {
    u32 fn, slot, semi;
    s32 x, y;
    u32 width, height;
    s16 want_x, want_y;
    u16 want_w, want_h;
  } cases[] = {
      {kCentred, 3, 0, 10, 20, 5, 7, 8, 17, 5, 7},
      {kCentred, 4, 1, 10, -20, 4, 0, 8, -20, 4, 0},
      {kCentred, 5, 0, 0, 0, 0x18000, 0x1FFFF, -0x4000, -0x7FFF, 0x8000, 0xFFFF},
      {kCentred, 23, 1, -100, 50, 320, 240, -260, -70, 320, 240},
      {kCornered, 6, 1, -160, -120, 0x18000, 240, -160, -120, 0x8000, 240},
      {kCornered, 0, 0, 0x12345, 7, 2, 3, 0x2345, 7, 2, 3},
  };
  for (const auto &c : cases) {
    const u8 pad_before = pad(c.slot);
    const u32 next_before = word(box(c.slot + 1));
    in_all_modes([&](RunMode mode) {
      call(c.fn, {c.slot, c.semi, (u32)c.x, (u32)c.y}, {0x00030005u, c.width, c.height, 0x1F1, 0x2F2, 0x3F3});
      EXPECT_EQ(word(box(c.slot) + BOX_LIST_ENABLE), 0u) << c.slot << " " << run_mode_name(mode);
      EXPECT_EQ(word(box(c.slot) + BOX_LIST_PRIORITY), 0x00030005u);
      EXPECT_EQ(word(box(c.slot) + BOX_LIST_VIEW_MASK), 3u);
      EXPECT_EQ(word(rec(c.slot) + BOXREC_ATTR), c.semi ? 0x40000000u : 0u);
      EXPECT_EQ((s16)half(rec(c.slot) + BOXREC_X), c.want_x) << c.slot;
      EXPECT_EQ((s16)half(rec(c.slot) + BOXREC_Y), c.want_y);
      EXPECT_EQ(half(rec(c.slot) + BOXREC_W), c.want_w);
      EXPECT_EQ(half(rec(c.slot) + BOXREC_H), c.want_h);
      EXPECT_EQ(rgb(c.slot), (std::vector<u8>{0xF1, 0xF2, 0xF3}));
      EXPECT_EQ(pad(c.slot), pad_before);
      EXPECT_EQ(word(box(c.slot + 1)), next_before);
    });
  }
}

TEST_F(BoxesFadesTest, SlotIsNotBounded) {
  // Slot 30 lies in the sprite list behind the boxes: the guest writes it.
  const u32 at = guest_box_list_entry(30);
  in_all_modes([&](RunMode mode) {
    call(kCornered, {30, 0, 1, 2}, {9, 3, 4, 5, 6, 7});
    EXPECT_EQ(word(at + BOX_LIST_PRIORITY), 9u) << run_mode_name(mode);
    EXPECT_EQ(half(at + BOX_LIST_RECORD + BOXREC_W), 3u);
  });
}

TEST_F(BoxesFadesTest, SetsUpAndStartsTheFadeBoxes) {
  constexpr u32 kBlackSetup = 0x800FB650u, kWhiteSetup = 0x800FB87Cu;
  const struct {
    u32 fn, box, attribute;
    u8 grey;
    bool full; // a set-up: the whole box, else only the grey and enable
  } cases[] = {
      {kBlackSetup, FADE_BLACK_BOX, 0x60000040u, 255, true},
      {kWhiteSetup, FADE_WHITE_BOX, 0x50000040u, 0, true},
      {0x800FB6D8u, FADE_BLACK_BOX, 0, 0, false},
      {0x800FB7ACu, FADE_BLACK_BOX, 0, 255, false},
      {0x800FB900u, FADE_WHITE_BOX, 0, 0, false},
      {0x800FB97Cu, FADE_WHITE_BOX, 0, 255, false},
  };
  for (const auto &c : cases) {
    put_grey(c.box, 0x77);
    const u32 attribute_before = word(rec(c.box) + BOXREC_ATTR);
    const u32 other = c.box == FADE_BLACK_BOX ? FADE_WHITE_BOX : FADE_BLACK_BOX;
    const std::vector<u8> other_rgb = rgb(other);
    put_word(guest_fade_done, 1);
    in_all_modes([&](RunMode mode) {
      call(c.fn);
      EXPECT_EQ(word(box(c.box) + BOX_LIST_ENABLE), 1u) << std::hex << c.fn << " " << run_mode_name(mode);
      EXPECT_EQ(rgb(c.box), std::vector<u8>(3, c.grey));
      EXPECT_EQ(word(guest_fade_done), 0u);
      EXPECT_EQ(rgb(other), other_rgb);
      if (c.full) {
        EXPECT_EQ(word(rec(c.box) + BOXREC_ATTR), c.attribute);
        EXPECT_EQ(word(box(c.box) + BOX_LIST_PRIORITY), 1u);
        EXPECT_EQ(word(box(c.box) + BOX_LIST_VIEW_MASK), 3u);
        EXPECT_EQ((s16)half(rec(c.box) + BOXREC_X), -160);
        EXPECT_EQ((s16)half(rec(c.box) + BOXREC_Y), -120);
        EXPECT_EQ(half(rec(c.box) + BOXREC_W), 320u);
        EXPECT_EQ(half(rec(c.box) + BOXREC_H), 240u);
      } else {
        EXPECT_EQ(word(rec(c.box) + BOXREC_ATTR), attribute_before);
      }
    });
  }
}

TEST_F(BoxesFadesTest, StepsMoveTheGreyUntilTheEnd) {
  const struct {
    u32 fn, box, step;
    u8 from;
    u32 enable_from;
    u8 to;
    u32 enable, done; // done stays 0x55 when the fade goes on
  } cases[] = {
      // Rising, fixed step 20: done at 235 or more, left at 255.
      {0x800FB704u, FADE_BLACK_BOX, 0, 0, 0, 20, 1, 0x55},
      {0x800FB704u, FADE_BLACK_BOX, 0, 216, 0, 255, 1, 1},
      {0x800FB704u, FADE_BLACK_BOX, 0, 214, 1, 234, 1, 0x55},
      {0x800FB704u, FADE_BLACK_BOX, 0, 234, 1, 255, 1, 1},
      {0x800FB704u, FADE_BLACK_BOX, 0, 255, 1, 19, 1, 0x55}, // stepped after the end: wraps
      {0x800FB92Cu, FADE_WHITE_BOX, 0, 200, 0, 220, 1, 0x55},
      {0x800FB92Cu, FADE_WHITE_BOX, 0, 215, 0, 255, 1, 1},
      // Rising by a0, signed against 255 - a0.
      {0x800FB754u, FADE_BLACK_BOX, 256, 0, 0, 255, 1, 1},
      {0x800FB754u, FADE_BLACK_BOX, 0x7FFFFFFFu, 3, 0, 255, 1, 1},
      {0x800FB754u, FADE_BLACK_BOX, 0, 254, 0, 254, 1, 0x55},
      {0x800FB754u, FADE_BLACK_BOX, 0, 255, 0, 255, 1, 1},
      {0x800FB754u, FADE_BLACK_BOX, (u32)-5, 100, 0, 95, 1, 0x55},
      {0x800FB754u, FADE_BLACK_BOX, (u32)-5, 2, 0, 253, 1, 0x55}, // never ends
      {0x800FB754u, FADE_BLACK_BOX, 50, 150, 0, 200, 1, 0x55},
      {0x800FB754u, FADE_BLACK_BOX, 50, 155, 0, 255, 1, 1},
      // Falling, fixed step 20: done below 21, left off at 0.
      {0x800FB7DCu, FADE_BLACK_BOX, 0, 255, 1, 235, 1, 0x55},
      {0x800FB7DCu, FADE_BLACK_BOX, 0, 35, 1, 0, 0, 1},
      {0x800FB7DCu, FADE_BLACK_BOX, 0, 41, 1, 21, 1, 0x55},
      {0x800FB7DCu, FADE_BLACK_BOX, 0, 0, 0, 236, 0, 0x55}, // from 0: wraps, stays off
      {0x800FB9ACu, FADE_WHITE_BOX, 0, 40, 1, 0, 0, 1},
      {0x800FB9ACu, FADE_WHITE_BOX, 0, 100, 1, 80, 1, 0x55},
      // Falling by a0, signed: done once the grey is no more than a0.
      {0x800FB82Cu, FADE_BLACK_BOX, 0, 0, 1, 0, 0, 1},
      {0x800FB82Cu, FADE_BLACK_BOX, 0, 1, 1, 1, 1, 0x55},
      {0x800FB82Cu, FADE_BLACK_BOX, (u32)-7, 250, 1, 1, 1, 0x55}, // rises, never ends
      {0x800FB82Cu, FADE_BLACK_BOX, 300, 200, 1, 0, 0, 1},
      {0x800FB82Cu, FADE_BLACK_BOX, 30, 100, 1, 70, 1, 0x55},
  };
  for (const auto &c : cases) {
    put_grey(c.box, c.from);
    put_word(box(c.box) + BOX_LIST_ENABLE, c.enable_from);
    put_word(guest_fade_done, 0x55);
    const u32 attribute_before = word(rec(c.box) + BOXREC_ATTR);
    in_all_modes([&](RunMode mode) {
      call(c.fn, {c.step});
      EXPECT_EQ(rgb(c.box), std::vector<u8>(3, c.to)) << std::hex << c.fn << std::dec << " from " << (int)c.from
                                                       << " by " << (s32)c.step << " " << run_mode_name(mode);
      EXPECT_EQ(word(box(c.box) + BOX_LIST_ENABLE), c.enable);
      EXPECT_EQ(word(guest_fade_done), c.done);
      EXPECT_EQ(word(rec(c.box) + BOXREC_ATTR), attribute_before);
    });
  }
}

TEST_F(BoxesFadesTest, StoresComeInTheGuestsOrder) {
  // Offsets within the box (0 enable, 4 priority, 8 mask, 12 attribute, 16 x,
  // 18 y, 20 w, 22 h, 24-26 r g b); 100 stands for guest_fade_done.
  constexpr u32 kDone = 100;
  const struct {
    u32 fn, box, a0, a1; // a0: the slot of a set-up, the step of a step
    u8 grey;
    std::vector<u32> order;
  } cases[] = {
      {kCornered, 7, 7, 1, 0, {0, 8, 12, 16, 18, 4, 20, 22, 24, 25, 26, 12}},
      {kCentred, 7, 7, 0, 0, {0, 8, 12, 4, 16, 20, 18, 22, 24, 25, 26}},
      {0x800FB6D8u, FADE_BLACK_BOX, 0, 0, 0, {25, 26, 24, 0, kDone}},
      {0x800FB704u, FADE_BLACK_BOX, 0, 0, 230, {0, 24, 25, 26, kDone, 25, 26, 24}},
      {0x800FB754u, FADE_BLACK_BOX, 300, 0, 3, {0, 24, 25, 26, kDone, 25, 26, 24}},
      {0x800FB7DCu, FADE_BLACK_BOX, 0, 0, 30, {24, 25, 26, 0, 25, 26, 24, kDone}},
      {0x800FB9ACu, FADE_WHITE_BOX, 0, 0, 100, {24, 25, 26}},
  };
  for (const auto &c : cases) {
    put_grey(c.box, c.grey);
    record_stores();
    in_all_modes([&](RunMode mode) {
      call(c.fn, {c.a0, c.a1, 10, 20}, {1, 2, 3, 4, 5, 6});
      std::vector<u32> order;
      for (const auto &st : stores()) {
        if (st.address == guest_fade_done) order.push_back(kDone);
        if (st.address - box(c.box) < BOX_LIST_ENTRY_BYTES) order.push_back(st.address - box(c.box));
      }
      // Nothing else but the arguments the harness puts on the stack.
      EXPECT_EQ(stores().size(), order.size() + 6);
      EXPECT_EQ(order, c.order) << std::hex << c.fn << " " << run_mode_name(mode);
    });
  }
}

TEST_F(BoxesFadesTest, AFullFadeTakesTwelveSteps) {
  const struct {
    u32 start, step, box;
  } cases[] = {{0x800FB6D8u, 0x800FB704u, FADE_BLACK_BOX}, {0x800FB7ACu, 0x800FB7DCu, FADE_BLACK_BOX},
               {0x800FB900u, 0x800FB92Cu, FADE_WHITE_BOX}, {0x800FB97Cu, 0x800FB9ACu, FADE_WHITE_BOX}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      call(c.start);
      u32 steps = 0;
      while (word(guest_fade_done) != 1 && steps < 20) {
        call(c.step);
        ++steps;
      }
      EXPECT_EQ(steps, 12u) << std::hex << c.step << " " << run_mode_name(mode);
    });
  }
}

} // namespace
