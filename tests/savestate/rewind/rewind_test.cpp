// Rewind's settings, captures and browser over a machine with its devices.
#include <gtest/gtest.h>

#include <malloc.h>

#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "tests/savestate/machine_fixture.h"
#include "tests/savestate/rewind_fixture.h"
#include "tests/support/test_env.h"

namespace savestate_test {
namespace {

// The start-up line of a configuration under one environment variable, in a
// fresh process (the environment is read once).
TEST(RewindSettings, TheEnvironmentIsClampedAndSnapped) {
  // A null line means rewind must stay off and print nothing. A depth goes to the nearest
  // supported size and a tie to the smaller: 75 lies midway between 50 and 100 and gives 50, while
  // 76 gives 100. The space that ends each expected string keeps depth=50 from matching a longer
  // number.
  const struct {
    const char *name, *value, *line;
  } cases[] = {
      {"PSX_REWIND_DEPTH", "75", "interval=15 fmv=4 depth=50 "},
      {"PSX_REWIND_DEPTH", "76", "interval=15 fmv=4 depth=100 "},
      {"PSX_REWIND_DEPTH", "125", "interval=15 fmv=4 depth=100 "},
      {"PSX_REWIND_DEPTH", "3", "interval=15 fmv=4 depth=50 "},
      {"PSX_REWIND_DEPTH", "-5", "interval=15 fmv=4 depth=200 "},
      {"PSX_REWIND_INTERVAL", "0", "interval=1 fmv=4 depth=50 "},
      {"PSX_REWIND_INTERVAL", "10", "interval=8 fmv=4 depth=50 "},
      {"PSX_REWIND_INTERVAL", "90", "interval=15 fmv=4 depth=50 "},
      {"PSX_REWIND_FMV_INTERVAL", "0", "interval=15 fmv=1 depth=50 "},
      {"PSX_REWIND_FMV_INTERVAL", "40", "interval=15 fmv=16 depth=50 "},
      {"PSX_REWIND", "", "interval=15 fmv=4 depth=50 "},
      {"PSX_REWIND", "1", "interval=15 fmv=4 depth=50 "},
      {"PSX_REWIND", "0", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    expect_in_fresh_process(c.name, c.value, [&] {
      const std::string err = stderr_of([] { psx_rewind_configure(1, 2); });
      // Read before the shutdown, so the answer describes rewind as it was configured.
      const bool on = psx_rewind_enabled();
      psx_rewind_shutdown();
      if (!c.line) return !on && err.empty();
      return on && err.find(std::string("vantrelix: rewind on (") + c.line) != std::string::npos &&
             err.find(" F8 or select + r3 unless rebound\n") != std::string::npos;
    });
  }
}

TEST(RewindSettings, ThePlayersValuesAreSnappedTowardsTheSmaller) {
  expect_in_fresh_process("PSX_REWIND", "1", [] {
    // 125 becomes 100, and 6, midway between 4 and 8, becomes 4. The printed reach is depth times
    // interval: 100 * 4 = 400 frames, about 6.7 seconds at 60 frames a second.
    psx_rewind_set_depth(125);
    psx_rewind_set_interval(6);
    const std::string err = stderr_of([] { psx_rewind_configure(1, 2); });
    psx_rewind_shutdown();
    return err.find("(interval=4 fmv=4 depth=100 ~6.7s)") != std::string::npos;
  });
}

class RewindCaptures : public RewindTest {};

TEST_F(RewindCaptures, TheFirstFrameCapturesAndThenEveryInterval) {
  configure(50, 15);
  frame();
  ASSERT_EQ(g_rewind.count, 1);
  EXPECT_EQ(g_rewind.ticks[0], 1u);
  // Frames 2 to 15 fall inside the interval; frame 16 is 1 + 15 and captures. The selection
  // follows the newest capture.
  frames(14);
  EXPECT_EQ(g_rewind.count, 1);
  frame();
  ASSERT_EQ(g_rewind.count, 2);
  EXPECT_EQ(g_rewind.ticks[1], 16u);
  EXPECT_EQ(g_rewind.sel, 1);
}

TEST_F(RewindCaptures, AMoviePicturesCapturesAtTheMovieInterval) {
  configure(50, 15);
  frame();
  gpu_write_gp1(0x08000010u); // 24-bit display
  ASSERT_TRUE(gpu_display_is_depth24());
  // The movie interval, 4 here, counts from the last capture at tick 1, so captures fall at 5 and
  // 9. At the normal interval of 15 the count would still be 1.
  frames(8);
  ASSERT_EQ(g_rewind.count, 3);
  EXPECT_EQ(g_rewind.ticks[1], 5u);
  EXPECT_EQ(g_rewind.ticks[2], 9u);
}

TEST_F(RewindCaptures, AFullListEvictsTheOldestFromRingAndList) {
  configure(50, 1);
  frames(50);
  ASSERT_EQ(g_rewind.count, 50);
  // Frame 51 pushes out tick 1. The list and the ring must drop the same tick, or a list entry
  // could name a snapshot the ring no longer holds.
  frame();
  EXPECT_EQ(g_rewind.count, 50);
  EXPECT_EQ(g_rewind.ticks[0], 2u);
  EXPECT_EQ(g_rewind.ticks[49], 51u);
  EXPECT_EQ(g_rewind.sel, 49);
  EXPECT_FALSE(rbe_snap_ring_has(g_rewind.ring, 1));
  EXPECT_EQ(rbe_snap_ring_count(g_rewind.ring), 50u);
  EXPECT_EQ(rbe_snap_ring_oldest_tick(g_rewind.ring), 2u);
}

TEST_F(RewindCaptures, ThumbnailsAreOpaqueOrTransparentWhenTheDisplayIsOff) {
  configure(50, 1);
  // GP1 command 03h turns the display on with bit 0 clear and off with it set, so the first
  // thumbnail is taken from a lit screen and the second from a blank one.
  gpu_write_gp1(0x03000000u);
  frame();
  gpu_write_gp1(0x03000001u);
  frame();
  ASSERT_EQ(g_rewind.count, 2);
  for (u32 p : g_rewind.thumbs[0].pixels) ASSERT_EQ(p >> 24, 0xFFu);
  for (u32 p : g_rewind.thumbs[1].pixels) ASSERT_EQ(p, 0u);
}

TEST_F(RewindCaptures, AStoredSnapshotKeepsOnlyItsUsedBytes) {
  configure(50, 1);
  frame();
  u64 len = 0;
  void *data = rbe_snap_ring_peek(g_rewind.ring, 1, &len);
  // Checked before the size is used. The upper bound below leaves 8192 bytes for allocator
  // rounding, which malloc_usable_size includes.
  ASSERT_NE(data, nullptr);
  EXPECT_GT(len, 3u << 20);
  // The writer starts at 5 MiB; what is kept is the used size, to a page.
  EXPECT_LT(malloc_usable_size(data), len + 8192);
}

TEST_F(RewindCaptures, NoResumablePcLeavesTheCaptureDue) {
  configure(50, 1);
  // With pc, the return address and the polled address all 0 there is nowhere to resume. The
  // capture stays due, so the next poll with a usable address takes it without another frame being
  // counted.
  cpu.pc = 0;
  cpu.gpr[31] = 0;
  psx_rewind_note_frame();
  rewind_run_poll(&cpu, 0);
  EXPECT_EQ(g_rewind.count, 0);
  EXPECT_TRUE(g_rewind.capture_due);
  rewind_run_poll(&cpu, REWIND_FRAME_LOOP);
  EXPECT_EQ(g_rewind.count, 1);
}

class RewindBrowser : public RewindTest {};

TEST_F(RewindBrowser, WithoutSnapshotsAcceptDoesNothing) {
  configure(50, 15);
  EXPECT_EQ(psx_rewind_toggle(), 1);
  EXPECT_EQ(g_rewind_notices, std::vector<std::string>{"Rewind (no snaps yet)"});
  // Keys act only after they have been seen released, so this idle call arms them and makes the
  // press at 110 a real one.
  psx_rewind_nav_held(0, 0, 0, 0, 100);
  psx_rewind_nav_held(0, 0, 1, 0, 110);
  EXPECT_EQ(psx_rewind_accept(), 0);
  EXPECT_TRUE(psx_rewind_is_open());
  EXPECT_FALSE(g_rewind.load_pending);
}

TEST_F(RewindBrowser, HeldKeysActAfterReleaseThenRepeat) {
  configure(50, 1);
  frames(10);
  psx_rewind_toggle();
  EXPECT_EQ(g_rewind_notices, std::vector<std::string>{"Rewind"});
  ASSERT_EQ(g_rewind.sel, 9);
  // Left held since before opening: nothing until released.
  const struct {
    int left;
    u32 now;
    s32 sel;
  } steps[] = {{1, 0, 9},    {1, 500, 9},  {0, 510, 9},  {1, 1000, 8}, {1, 1279, 8},
               {1, 1280, 7}, {1, 1349, 7}, {1, 1350, 6}, {1, 1420, 5}, {0, 1430, 5}};
  // The press at 1000 steps at once, the first repeat comes 280 ms later at 1280, and further ones
  // follow every 70 ms at 1350 and 1420.
  for (const auto &s : steps) {
    psx_rewind_nav_held(s.left, 0, 0, 0, s.now);
    EXPECT_EQ(g_rewind.sel, s.sel) << "at " << s.now;
  }
  // Right steps the other way and stops at the newest.
  for (u32 t = 2000; t < 4000; t += 10) psx_rewind_nav_held(0, 1, 0, 0, t);
  EXPECT_EQ(g_rewind.sel, 9);
  // The release lets the cancel key at 4010 count as a new press; it closes the browser without
  // asking for a load.
  psx_rewind_nav_held(0, 0, 0, 0, 4000);
  psx_rewind_nav_held(0, 0, 0, 1, 4010);
  EXPECT_FALSE(psx_rewind_is_open());
  EXPECT_FALSE(g_rewind.load_pending);
}

TEST_F(RewindBrowser, TheSlideEasesInOver180Ms) {
  configure(50, 15);
  psx_rewind_toggle();
  const struct {
    u32 now;
    float slide;
    int dir_before;
  } ticks[] = {{1000, 0.0f, 1}, {1090, 0.75f, 1}, {1180, 1.0f, 1}, {1200, 1.0f, 0}};
  // The slide is timed from the first present tick after the toggle, here 1000. Halfway, at 1090,
  // it is 1 - 0.5 * 0.5 = 0.75. The tick that reaches the end still returns 1; the one after
  // returns 0.
  for (const auto &t : ticks) {
    EXPECT_EQ(psx_rewind_present_tick(t.now), t.dir_before);
    EXPECT_NEAR(rewind_current_slide(), t.slide, 1e-6) << t.now;
  }
  EXPECT_TRUE(rewind_wants_present());
  psx_rewind_toggle();
  psx_rewind_present_tick(2000);
  psx_rewind_present_tick(2090);
  // Closing runs the same curve downwards: 1 - 0.75 = 0.25 at the midpoint.
  EXPECT_NEAR(rewind_current_slide(), 0.25f, 1e-6);
  psx_rewind_present_tick(2180);
  EXPECT_EQ(rewind_current_slide(), 0.0f);
  EXPECT_FALSE(rewind_wants_present());
}

} // namespace
} // namespace savestate_test
