// The movie selector in every run mode: each of the 37 case bodies through
// a shuffled case table (its path slot and end frame), numbers out of range
// lowering the previous end frame again, the CD-audio input around the
// playback loop and the free memory given back.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/movie/movie_fixture.h"

namespace {

using namespace movie_test;

constexpr u32 kSelect = 0x800F935Cu, kInputSwitch = 0x801005BCu, kInputVolume = 0x80100F3Cu;
constexpr u32 kFree = 0x80120000u;

// Case body k: its entry and frame count.
struct Body {
  u32 entry, count;
};
constexpr Body kBodies[MOVIE_COUNT] = {
    {0x800F93C0u, 1576}, {0x800F93D4u, 1672}, {0x800F93E8u, 684}, {0x800F93FCu, 361}, {0x800F9410u, 489},
    {0x800F9424u, 400},  {0x800F9438u, 323},  {0x800F944Cu, 473}, {0x800F9460u, 261}, {0x800F9474u, 414},
    {0x800F9488u, 1254}, {0x800F949Cu, 356},  {0x800F94B0u, 2102}, {0x800F94C4u, 51}, {0x800F94D8u, 89},
    {0x800F94ECu, 52},   {0x800F9500u, 90},   {0x800F9514u, 45},  {0x800F9520u, 44},  {0x800F9534u, 52},
    {0x800F9548u, 52},   {0x800F955Cu, 45},   {0x800F9568u, 45},  {0x800F9574u, 45},  {0x800F9580u, 45},
    {0x800F958Cu, 45},   {0x800F9598u, 45},   {0x800F95A4u, 45},  {0x800F95B0u, 45},  {0x800F95BCu, 45},
    {0x800F95C8u, 45},   {0x800F95D4u, 45},   {0x800F95E0u, 45},  {0x800F95ECu, 45},  {0x800F95F8u, 45},
    {0x800F9604u, 45},   {0x800F9610u, 45}};
// Movie n runs body (7n + 3) mod 37: every body once, out of order.
u32 body_of(u32 n) { return (7 * n + 3) % MOVIE_COUNT; }

class MovieSelectorTest : public MovieFixture {
 protected:
  void SetUp() override {
    MovieFixture::SetUp();
    load_listing(PSX_LISTING("movie_selector.s"), kSelect);
    for (u32 n = 0; n < MOVIE_COUNT; ++n) put_word(guest_movie_cases + 4 * n, kBodies[body_of(n)].entry);
    put_word(guest_sprite_set_address, kFree);
    logged(kInputSwitch);
    logged(kInputVolume);
    // The loop as it leaves things: its buffers taken from free memory.
    logged(kPlayback, 0, [this](CPUState &, const StubCall &) {
      log.back().a0 = word(guest_movie_name);
      log.back().a1 = word(guest_movie_end_frame);
      put_word(guest_sprite_set_address, word(guest_sprite_set_address) + 0x53C00u);
    });
  }
  // What one selection did: the loop's name and end frame.
  void expect_selection(u32 number, u32 name, u32 end_frame) {
    log.clear();
    EXPECT_EQ(call(kSelect, {number}), 0u);
    ASSERT_EQ(log.size(), 4u) << number;
    EXPECT_EQ(log[0], (Event{kInputSwitch, 0, 0, 1, log[0].a3}));
    EXPECT_EQ(log[1], (Event{kInputVolume, 0, 127, 127, log[1].a3}));
    EXPECT_EQ(log[2].at, kPlayback);
    EXPECT_EQ(log[2].a0, name) << number;
    EXPECT_EQ(log[2].a1, end_frame) << number;
    EXPECT_EQ(log[3], (Event{kInputVolume, 0, 0, 0, log[3].a3}));
    EXPECT_EQ(word(guest_sprite_set_address), kFree);
  }
};

TEST_F(MovieSelectorTest, EachCaseSetsItsPathSlotAndEndFrame) {
  // The table's own check: the first, a long and the shortest counts.
  EXPECT_EQ(kBodies[0].count - 2, 1574u);
  EXPECT_EQ(kBodies[12].count - 2, 2100u);
  EXPECT_EQ(kBodies[36].count - 2, 43u);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    for (u32 n = 0; n < MOVIE_COUNT; ++n) {
      const u32 k = body_of(n);
      expect_selection(n, guest_movie_names + MOVIE_NAME_SLOT * k, kBodies[k].count - 2);
    }
  });
  EXPECT_EQ(guest_movie_names, 0x8013202Cu);
}

TEST_F(MovieSelectorTest, NumbersOutOfRangeReplayWithTheEndFrameLoweredAgain) {
  put_word(guest_movie_name, 0x80132040u);
  put_word(guest_movie_end_frame, 1670);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    u32 end = 1670;
    for (u32 n : {37u, 0xFFFFFFFFu, 0x80000000u, 1000u}) {
      end -= 2;
      expect_selection(n, 0x80132040u, end);
    }
  });
}

} // namespace
