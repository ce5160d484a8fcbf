// The loading screen's frame routine in every mode with the screen set-up,
// the GPU library, the sprite sorter and the vertical-blank wait as stubs:
// two frames per call in their order, the swap, the counters and the
// loading sprites.
#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/images/guest_game_images.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

namespace {

using psx_test::RunMode;

// Runs the frame routine with its callees stubbed and checks the order of the calls, their
// arguments and the state each one saw. The stubs share one recorder that appends to the fixture's
// seen list, including the frame words as they stood at that moment. This lets a test tell not
// only that a word changed but between which two calls it did. The list has to be cleared at the
// start of each run, since the order checks compare it whole.
constexpr u32 kGp = 0x8013B7BCu, kFrames = 0x800FC0F0u;
constexpr u32 kSetup = 0x800E35A8u, kOtClear = 0x80122814u, kSort = 0x8011205Cu, kDrawSync = 0x80122328u,
              kVsync = 0x801060ECu, kReset = 0x80121FACu, kDispEnv = 0x80122B58u, kDrawOt = 0x80122A4Cu,
              kDisplay = 0x80122290u;
constexpr u32 kArea0 = guest_frame_areas, kArea1 = guest_frame_areas + FRAME_AREA_BYTES;

// A stubbed call with its arguments and what it saw of the frame words.
struct Seen {
  // Holds the first three argument registers whatever the callee takes, so a test should compare
  // only those the call really sets.
  u32 fn, a0, a1, a2;
  u32 area, counter, buffer, next_primitive;
  bool operator==(const Seen &) const = default;
};

class FrameRoutineTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGp;
    load_listing(PSX_LISTING("frame_routine.s"), kFrames);
    // The stubs return 0x99 and are declared to clobber the caller-saved registers, so the routine
    // cannot lean on values left over from before a call.
    for (u32 fn : {kSetup, kOtClear, kSort, kDrawSync, kVsync, kReset, kDispEnv, kDrawOt, kDisplay})
      stub(fn, 0x99, psx_test::kCallerSaved, [this, fn](CPUState &c, const psx_test::StubCall &at) {
        // The frame words are read during the call, not after the routine, because the second
        // frame overwrites what the first one set.
        seen.push_back({fn, at.gpr[4], at.gpr[5], at.gpr[6], c.read_word(guest_current_frame_area),
                        c.read_word(guest_frame_counter), c.read_half(buffer_index) & 0xFFFFu,
                        c.read_word(guest_next_primitive)});
      });
  }
  // One frame's calls as the routine makes them, with no sprite sorted.
  static std::vector<u32> frame_calls() {
    // The number of entries matters as well: the two-frame test steps by 7 to reach the second
    // frame.
    return {kOtClear, kDrawSync, kVsync, kReset, kDispEnv, kDrawOt, kDisplay};
  }
  std::vector<u32> fns() const {
    std::vector<u32> v;
    for (const auto &s : seen) v.push_back(s.fn);
    return v;
  }
  std::vector<Seen> seen;
};

// The start values cover the edges. An area word other than kArea0 leads to kArea0, even 0 or an
// unrelated address. A non-zero buffer index becomes 0. The counter skips 0 when it wraps:
// 0xFFFFFFFE goes to 0xFFFFFFFF and then to 1.
TEST_F(FrameRoutineTest, TwoFramesSwapTheAreasAndStepTheCounters) {
  const struct {
    u32 area, counter;
    u16 buffer;
    u32 request;
    u32 areas[2];
    u32 counters[2];
    u16 buffers[2];
  } cases[] = {
      {kArea0, 5, 0, 0, {kArea1, kArea0}, {6, 7}, {1, 0}},
      {kArea1, 0xFFFFFFFFu, 0xFFFF, 2, {kArea0, kArea1}, {1, 2}, {0, 1}},
      {0, 0xFFFFFFFEu, 1, 0x80000000u, {kArea0, kArea1}, {0xFFFFFFFFu, 1}, {0, 1}},
      {0x80143189u, 100, 7, 1, {kArea0, kArea1}, {101, 102}, {0, 1}},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << std::hex << c.area << " " << c.counter << " " << run_mode_name(mode));
      seen.clear();
      put_word(guest_current_frame_area, c.area);
      put_word(guest_frame_counter, c.counter);
      put_half(buffer_index, c.buffer);
      put_word(guest_screen_mode_request, c.request);
      put_word(guest_loading_screen_flag, 0);
      call(kFrames);
      std::vector<u32> want;
      // A pending request leads to one set-up call ahead of both frames, not one per frame.
      if (c.request) want.push_back(kSetup);
      for (int f = 0; f < 2; ++f)
        for (u32 fn : frame_calls()) want.push_back(fn);
      // Has to stay fatal, as the indexing below relies on the list having its full length.
      ASSERT_EQ(fns(), want);
      if (c.request) { EXPECT_EQ(seen[0].a0, 0u) << "one full-width view"; }
      // The set-up stub leaves this word alone, so the routine itself must have cleared it.
      EXPECT_EQ(word(guest_screen_mode_request), 0u);
      const u32 first = c.request ? 1 : 0;
      for (int f = 0; f < 2; ++f) {
        // A set-up call shifts the frames by one: the second frame starts at index 8 with it and
        // at 7 without.
        const Seen *fr = &seen[first + 7 * f];
        const u32 a = c.areas[f];
        EXPECT_EQ(fr[0].a0, a + FA_OT_0);
        EXPECT_EQ(fr[0].a1, FA_OT_SLOTS);
        EXPECT_EQ(fr[0].area, a);
        EXPECT_EQ(fr[0].next_primitive, a + FA_PRIMITIVES);
        EXPECT_EQ(fr[1].a0, 0u);
        EXPECT_EQ(fr[2].a0, 2u);
        EXPECT_EQ(fr[2].counter, f ? c.counters[0] : c.counter) << "stepped after the wait";
        EXPECT_EQ(fr[3].a0, 1u);
        EXPECT_EQ(fr[3].counter, c.counters[f]);
        EXPECT_EQ(fr[3].buffer, c.buffers[f]);
        EXPECT_EQ(fr[4].a0, a + FA_DISPLAY_ENV);
        // Drawing starts at the table's last slot, while the clear above is given its first.
        EXPECT_EQ(fr[5].a0, a + FA_OT_0 + 4 * (FA_OT_SLOTS - 1));
        EXPECT_EQ(fr[5].a1, a + FA_DRAW_ENV_0);
        EXPECT_EQ(fr[6].a0, 1u);
      }
      EXPECT_EQ(word(guest_current_frame_area), c.areas[1]);
      EXPECT_EQ(word(guest_frame_counter), c.counters[1]);
      EXPECT_EQ(half(buffer_index), c.buffers[1]);
    });
  }
}

// The flag and the enables are tested as whole words: 0x100 has a zero low byte and still counts
// as on, as do 0x80 and 0xFFFFFFFF.
TEST_F(FrameRoutineTest, TheEnabledLoadingSpritesAreSortedWhileTheScreenIsUp) {
  const struct {
    u32 active;
    u32 enable[3];
    std::vector<u32> sorted;
  } cases[] = {
      {1, {1, 1, 1}, {0, 1, 2}},
      {1, {0, 0, 0}, {}},
      {0x100, {0, 0xFFFFFFFFu, 0x80u}, {1, 2}},
      {1, {5, 0, 0}, {0}},
      {0, {1, 1, 1}, {}},
  };
  // Only the low half reaches the sorter, zero-extended: 0x00010005 arrives as 5 and 0xFFFF0FFF as
  // 0x0FFF.
  const u32 priority[3] = {0x00010005u, 0xFFFF0FFFu, 0};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      seen.clear();
      put_word(guest_current_frame_area, kArea0);
      put_word(guest_loading_screen_flag, c.active);
      put_word(guest_screen_mode_request, 0);
      for (u32 i = 0; i < 3; ++i) {
        put_word(guest_loading_sprite(i) + LOADING_SPRITE_ENABLE, c.enable[i]);
        put_word(guest_loading_sprite(i) + LOADING_SPRITE_PRIORITY, priority[i]);
      }
      call(kFrames);
      std::vector<u32> want;
      for (int f = 0; f < 2; ++f) {
        want.push_back(kOtClear);
        for (size_t k = 0; k < c.sorted.size(); ++k) want.push_back(kSort);
        // The sorts belong between the table clear and the rest of the frame, since a clear after
        // them would drop the sorted sprites.
        for (u32 fn : frame_calls())
          if (fn != kOtClear) want.push_back(fn);
      }
      ASSERT_EQ(fns(), want) << run_mode_name(mode);
      std::vector<Seen> sorts;
      for (const auto &s : seen)
        if (s.fn == kSort) sorts.push_back(s);
      for (size_t k = 0; k < sorts.size(); ++k) {
        const u32 i = c.sorted[k % c.sorted.size()];
        // The run begins with kArea0 current, so the first frame builds kArea1 and the second
        // returns to kArea0. The list of sorted sprites repeats once per frame.
        const u32 area = k < c.sorted.size() ? kArea1 : kArea0;
        EXPECT_EQ(sorts[k].a0, guest_loading_sprite(i) + LOADING_SPRITE_RECORD);
        EXPECT_EQ(sorts[k].a1, area + FA_OT_HEADER_0);
        EXPECT_EQ(sorts[k].a2, priority[i] & 0xFFFFu);
      }
    });
  }
}

} // namespace
