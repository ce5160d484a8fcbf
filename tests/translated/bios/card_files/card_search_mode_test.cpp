// The card search mode: what the setter stores the reader gives back, in a
// kernel word the reset leaves at 0 (files in use); nothing else changes.
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "tests/support/guest_harness.h"

namespace {

constexpr u32 kSet = 0xBFC22B88u, kGet = 0xBFC22B94u;

class CardSearchModeTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("card_search_mode.s"), kSet);
    for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = 0x1000u + r;
    cpu.gpr[29] = 0x801FFF00u;
  }
  // Calls `routine` with a0 = `a0`, then checks that only at and v0
  // changed (sp and ra are the harness's).
  u32 call_keeping(u32 routine, u32 a0) {
    cpu.gpr[4] = a0;
    const CPUState before = cpu;
    const u32 v0 = call(routine, {a0, before.gpr[5], before.gpr[6], before.gpr[7]});
    for (u32 r = 3; r < 31; ++r)
      if (r != 29) { EXPECT_EQ(cpu.gpr[r], before.gpr[r]) << "register " << r; }
    cpu.gpr[29] = before.gpr[29];
    return v0;
  }
};

TEST_F(CardSearchModeTest, TheReaderGivesBackWhatTheSetterStored) {
  put_word(bios_card_search_mode - 4, 0x11111111u);
  put_word(bios_card_search_mode + 4, 0x22222222u);
  in_all_modes([&](psx_test::RunMode) {
    put_word(bios_card_search_mode, 0);
    EXPECT_EQ(call_keeping(kGet, 0x1004u), 0u) << "after reset: the files in use";
    for (u32 mode : {1u, 0xFFFFFFFFu, 0u}) {
      call_keeping(kSet, mode);
      EXPECT_EQ(word(bios_card_search_mode), mode);
      EXPECT_EQ(call_keeping(kGet, 0x1004u), mode);
    }
    EXPECT_EQ(word(bios_card_search_mode - 4), 0x11111111u) << "one word only";
    EXPECT_EQ(word(bios_card_search_mode + 4), 0x22222222u);
  });
}

} // namespace
