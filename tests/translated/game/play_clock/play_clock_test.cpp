// The play-time clock in every mode: the reset, carries through every
// field, the wrap after 99 hours and fields found out of their range.
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "tests/support/guest_harness.h"

#include <array>

namespace {

using psx_test::RunMode;

constexpr u32 kReset = 0x800FB2D4u, kAdvance = 0x800FB2F0u;

class PlayClockTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("play_clock.s"), kReset);
  }
  using Clock = std::array<u32, 4>; // hours, minutes, seconds, frames
  void put_clock(const Clock &c) {
    for (u32 i = 0; i < 4; ++i) put_word(guest_play_time_clock + 4 * i, c[i]);
  }
  Clock clock() {
    Clock c;
    for (u32 i = 0; i < 4; ++i) c[i] = word(guest_play_time_clock + 4 * i);
    return c;
  }
};

TEST_F(PlayClockTest, ResetClearsTheFourFieldsOnly) {
  put_word(guest_play_time_clock - 4, 0x11111111u);
  put_word(guest_play_time_clock + 16, 0x22222222u);
  put_clock({12, 34, 56, 7});
  record_stores();
  in_all_modes([&](RunMode mode) {
    call(kReset);
    EXPECT_EQ(clock(), (Clock{0, 0, 0, 0})) << run_mode_name(mode);
    ASSERT_EQ(stores().size(), 4u);
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(stores()[i].address, guest_play_time_clock + 4 * i);
  });
  EXPECT_EQ(word(guest_play_time_clock - 4), 0x11111111u);
  EXPECT_EQ(word(guest_play_time_clock + 16), 0x22222222u);
}

TEST_F(PlayClockTest, AdvancesOneFrameWithItsCarries) {
  const struct {
    Clock before, after;
    size_t stores; // fields written back: the carry's length
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 1}, 1},
      {{3, 4, 5, 28}, {3, 4, 5, 29}, 1},
      {{0, 0, 59, 29}, {0, 1, 0, 0}, 3},
      {{0, 59, 59, 29}, {1, 0, 0, 0}, 4},
      {{7, 12, 59, 29}, {7, 13, 0, 0}, 3},
      {{99, 59, 59, 29}, {0, 0, 0, 0}, 4},
      // Out of range: brought back by the remainder, no carry.
      {{0, 0, 0, 45}, {0, 0, 0, 16}, 1},
      {{0, 0, 75, 29}, {0, 0, 16, 0}, 2},
      {{0, 0, 0, 0xFFFFFFFFu}, {0, 0, 1, 0}, 2},
      {{0, 0xFFFFFFFFu, 59, 29}, {1, 0, 0, 0}, 4},
      {{250, 59, 59, 29}, {51, 0, 0, 0}, 4},
      {{0xFFFFFFFFu, 59, 59, 29}, {0, 0, 0, 0}, 4},
      // A field that becomes 0xFFFFFFFF: its quotient's high word has the
      // top bit, and the remainder is still exact (unsigned).
      {{0, 0, 0, 0xFFFFFFFEu}, {0, 0, 0, 15}, 1},
      {{0, 0, 0xFFFFFFFEu, 29}, {0, 0, 15, 0}, 2},
      {{0, 0xFFFFFFFEu, 59, 29}, {0, 15, 0, 0}, 3},
      {{0xFFFFFFFEu, 59, 59, 29}, {95, 0, 0, 0}, 4},
  };
  for (const auto &c : cases) {
    put_clock(c.before);
    record_stores();
    in_all_modes([&](RunMode mode) {
      call(kAdvance);
      EXPECT_EQ(clock(), c.after) << c.before[0] << ":" << c.before[1] << ":" << c.before[2] << " "
                                  << c.before[3] << " " << run_mode_name(mode);
      EXPECT_EQ(stores().size(), c.stores);
    });
  }
}

TEST_F(PlayClockTest, ThirtyFramesMakeASecond) {
  put_clock({0, 0, 0, 0});
  in_all_modes([&](RunMode mode) {
    const u32 sp = cpu.gpr[29];
    for (u32 i = 0; i < 30 * 61; ++i) {
      call(kAdvance);
      cpu.gpr[29] = sp; // each call leaves the harness's argument frame
    }
    EXPECT_EQ(clock(), (Clock{0, 1, 1, 0})) << run_mode_name(mode);
  });
}

} // namespace
