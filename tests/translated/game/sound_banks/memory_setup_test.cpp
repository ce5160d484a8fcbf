// The block-table set-up and the busy flag in every run mode: the single
// free tail, a refused capacity that writes nothing, and the flag's values.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// All three are entry addresses in guest code. The set-up's address is also where the listing is
// loaded, and the other two routines start 0x60 and 0x88 bytes behind it.
constexpr u32 kSetUp = 0x8010377Cu, kSetBusy = 0x801037DCu, kIsBusy = 0x80103804u;

class SoundMemorySetupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("memory_setup.s"), kSetUp);
    put_word(guest_sound_addr_shift, 3);
  }
};

TEST_F(SoundMemorySetupTest, SetUpMakesOneEndEntry) {
  // The expected size is (0x10000 << shift) - 0x1010. A shift of 3 gives 0x80000 - 0x1010 =
  // 0x7EFF0, and a shift of 2 gives 0x40000 - 0x1010 = 0x3EFF0.
  const struct {
    u32 shift, size;
  } cases[] = {{3, 0x7EFF0u}, {2, 0x3EFF0u}, {35, 0x7EFF0u}};  // the shift counts modulo 32
  for (const auto &c : cases) {
    put_word(guest_sound_addr_shift, c.shift);
    put_word(guest_sound_memory_blocks + 8, 0x1234u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetUp, {32, guest_sound_memory_blocks}), 32u) << psx_test::run_mode_name(mode);
      // The low part is the start address 0x1010, and bit 30 is the tag that marks the end entry.
      EXPECT_EQ(word(guest_sound_memory_blocks), 0x40001010u);
      EXPECT_EQ(word(guest_sound_memory_blocks + 4), c.size) << c.shift;
      EXPECT_EQ(word(guest_sound_memory_blocks + 8), 0x1234u);  // entries behind the end are not written
      EXPECT_EQ(word(guest_sound_memory_table), guest_sound_memory_blocks);
      EXPECT_EQ(word(guest_sound_memory_end_index), 0u);
      EXPECT_EQ(word(guest_sound_memory_capacity), 32u);
    });
  }
}

TEST_F(SoundMemorySetupTest, CapacityOfZeroOrLessWritesNothing) {
  // The capacity is tested as a signed number. 0xFFFFFFFF is -1 and 0x80000000 the lowest value,
  // and an unsigned test would let both through.
  for (const u32 capacity : {0u, 0xFFFFFFFFu, 0x80000000u}) {
    // Every word the set-up writes on success gets its own marker first, so that even a partial
    // write before the refusal shows.
    put_word(guest_sound_memory_blocks, 0xAAAA5555u);
    put_word(guest_sound_memory_blocks + 4, 0x5555AAAAu);
    put_word(guest_sound_memory_table, 0x11u);
    put_word(guest_sound_memory_end_index, 0x22u);
    put_word(guest_sound_memory_capacity, 0x33u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetUp, {capacity, guest_sound_memory_blocks}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_sound_memory_blocks), 0xAAAA5555u);
      EXPECT_EQ(word(guest_sound_memory_blocks + 4), 0x5555AAAAu);
      EXPECT_EQ(word(guest_sound_memory_table), 0x11u);
      EXPECT_EQ(word(guest_sound_memory_end_index), 0x22u);
      EXPECT_EQ(word(guest_sound_memory_capacity), 0x33u);
    });
  }
}

TEST_F(SoundMemorySetupTest, BusyFlagAndItsQuery) {
  const struct {
    // The whole argument is compared with 1. 0x101 has a low byte of 1 and still leaves the idle
    // word at 1.
    u32 argument, idle;
  } sets[] = {{1, 0}, {0, 1}, {2, 1}, {0x101, 1}, {0xFFFFFFFFu, 1}};
  for (const auto &c : sets) {
    // 7 is neither of the two results, so the flag has to be stored in each case.
    put_word(transfer_idle, 7);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetBusy, {c.argument}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(transfer_idle), c.idle) << c.argument;
    });
  }
  const struct {
    // The query answers 0 for an idle word of exactly 1, and any other word tried here counts as
    // busy.
    u32 idle, busy;
  } reads[] = {{1, 0}, {0, 1}, {5, 1}, {0x101, 1}};
  for (const auto &c : reads) {
    put_word(transfer_idle, c.idle);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kIsBusy), c.busy) << psx_test::run_mode_name(mode) << " idle word " << c.idle;
    });
  }
}

}  // namespace
