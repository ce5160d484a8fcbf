// The game-state test: 0 only for a whole a0 of 1 in state 12; the empty
// routines change nothing.
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

class StatePredicateTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Register 28 is the MIPS global pointer; code that addresses data relative to it needs it set
    // before a call.
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("state_predicate.s"), 0x800E3570u);
  }
};

TEST_F(StatePredicateTest, AnswersZeroOnlyForOneInStateTwelve) {
  // 0x10001 would pass for 1 if a0 were cut to 16 bits, and state 0x100C would pass for 12 if only
  // its low byte were compared.
  const struct {
    u16 state;
    u32 a0, v0;
  } cases[] = {
      {12, 1, 0},          {12, 0, 1}, {12, 2, 1}, {12, 0xFFFFFFFFu, 1}, {12, 0x10001u, 1},
      {11, 1, 1},          {0, 1, 1},  {0xFFF4, 1, 1}, // -12 is not 12
      {0x100C, 1, 1},
  };
  for (const auto &c : cases) {
    put_half(guest_game_state, c.state);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(0x800E3570u, {c.a0}), c.v0) << c.state << " " << c.a0 << " " << run_mode_name(mode);
    });
  }
}

TEST_F(StatePredicateTest, TheEmptyRoutinesKeepEveryRegister) {
  for (u32 routine : {0x800E3598u, 0x800E35A0u}) {
    in_all_modes([&](RunMode mode) {
      // The call returns register 2, so getting this preset back shows that the routine left v0
      // alone.
      cpu.gpr[2] = 0x1234567u;
      cpu.gpr[4] = 0x89ABCDEFu;
      record_stores();
      EXPECT_EQ(call(routine, {0x89ABCDEFu}), 0x1234567u) << run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[4], 0x89ABCDEFu);
      EXPECT_TRUE(stores().empty());
    });
  }
}

} // namespace
