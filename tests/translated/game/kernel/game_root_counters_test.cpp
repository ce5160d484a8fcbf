// The root-counter routines on the counter registers and I_MASK, through
// the pointer words, in every run mode.
#include "translated/game/kernel/guest_game_kernel.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kSetUp = 0x80128DCCu, kRead = 0x80128E68u, kEnable = 0x80128EA0u, kDisable = 0x80128ED0u,
              kReset = 0x80128F04u;
constexpr u32 kCounters = 0x1F801100u, kIMask = 0x1F801074u;
// Distinct mask words, a fourth past the three counters.
constexpr u32 kMasks[] = {0x10u, 0x20u, 0x40u, 0x200u};

class GameRootCountersTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_kernel.s"), 0x80128C0Cu);
    put_word(guest_root_counter_base_pointer, kCounters);
    put_word(guest_root_counter_interrupt_pointer, 0x1F801070u);
    for (u32 i = 0; i < 4; ++i) put_word(guest_root_counter_interrupt_masks + 4 * i, kMasks[i]);
    record_stores();
  }
  // Clearing the top three address bits makes a store through a mirrored segment address compare
  // equal to the physical one, and the last field is fixed at 0 so that it never decides a
  // comparison.
  std::vector<psx_test::Access> counter_stores() {
    std::vector<psx_test::Access> out;
    for (const auto &a : mmio_stores()) out.push_back({a.width, a.address & 0x1FFFFFFFu, a.value, 0});
    return out;
  }
};

TEST_F(GameRootCountersTest, SetUpClearsTheModeWritesTheTargetAndThenTheModeOfItsFlags) {
  struct Case {
    u32 a0, target, flags, mode;
  };
  // The modes start from 0x48, and flag 0x1000 adds 0x10. On counters 0 and 1, flag 0x10 adds 1
  // and a clear flag 1 adds 0x100, so 0x1011 gives 0x59. Counter 2 adds 0x200 for a clear flag 1
  // and ignores flag 0x10. Case 0x00010002 shows that only the low half of a0 picks the counter,
  // and its target 0x12345 is stored as 0x2345.
  const Case cases[] = {
      {2, 17640, 0x1000, 0x258}, {0, 5, 0x1011, 0x59},     {0, 6, 0, 0x148},
      {1, 7, 0x0010, 0x149},     {0x00010002u, 0x12345, 0x11, 0x48}, {1, 9, 0x1001, 0x58},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetUp, {c.a0, c.target, c.flags}), 1u) << psx_test::run_mode_name(mode);
      const u32 regs = kCounters + 16u * (c.a0 & 0xFFFFu);
      const std::vector<psx_test::Access> want = {
          {2, regs + 4, 0, 0}, {2, regs + 8, c.target & 0xFFFFu, 0}, {2, regs + 4, c.mode, 0}};
      EXPECT_EQ(counter_stores(), want) << std::hex << c.a0 << " flags " << c.flags;
    });
  }
}

TEST_F(GameRootCountersTest, ACounterOfThreeOrMoreIsRefusedWithoutAnyStore) {
  // Enable and disable are left out because they accept index 3, which has a mask word of its own.
  for (const u32 routine : {kSetUp, kRead, kReset}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(routine, {0xF2000003u, 100, 0x1000}), 0u) << std::hex << routine;
      EXPECT_TRUE(stores().empty()) << std::hex << routine;
    });
  }
}

TEST_F(GameRootCountersTest, ReadZeroExtendsTheCountAndResetClearsIt) {
  in_all_modes([&](RunMode) {
    put_half(kCounters + 16u, 0xFFF0u);
    // A sign-extended 0xFFF0 would come back as 0xFFFFFFF0 and break this bound.
    EXPECT_LE(call(kRead, {0xF2000001u}), 0xFFFFu) << "zero-extended";
    EXPECT_EQ(call(kReset, {1}), 1u);
    // The first store is the test's own put_half, which the recorder also sees; the read adds
    // none.
    const std::vector<psx_test::Access> want = {{2, kCounters + 16u, 0xFFF0u, 0}, {2, kCounters + 16u, 0, 0}};
    EXPECT_EQ(counter_stores(), want);
  });
}

TEST_F(GameRootCountersTest, EnableAndDisableChangeOnlyTheCountersMaskBits) {
  struct Case {
    u32 routine, n, before, after, v0;
  };
  // Enabling index 3 still sets its bit, 0x0001 | 0x200 = 0x0201, though it returns 0; disabling
  // returns 1 even there.
  const Case cases[] = {
      {kEnable, 2, 0x0001u, 0x0041u, 1},  {kEnable, 3, 0x0001u, 0x0201u, 0},
      {kDisable, 0, 0x00FFu, 0x00EFu, 1}, {kDisable, 3, 0x02FFu, 0x00FFu, 1},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      put_word(kIMask, c.before);
      EXPECT_EQ(call(c.routine, {c.n}), c.v0) << std::hex << c.routine << " " << c.n;
      EXPECT_EQ(word(kIMask) & 0xFFFFu, c.after) << std::hex << c.routine << " " << c.n;
    });
  }
}

} // namespace
