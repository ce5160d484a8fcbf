// The players' impulse clear and motion step: which records they touch, the
// count read again after every record, the box the motion vector is held in
// by ground state, state code and game state, and the wrapping addition.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <array>

namespace {

using namespace player_test;
using psx_test::run_mode_name;

// Both routines come from the one listing loaded at kClear; kStep lies 0x48 bytes into it, so a
// single load serves both addresses.
constexpr u32 kClear = 0x800EAEA8u, kStep = 0x800EAEF0u;

class ImpulseStepTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("impulse_step.s"), kClear);
    fill_records();
    record_loads_and_gte();
  }
  void put_vec(u32 i, u32 field, std::array<s32, 3> v) {
    for (u32 k = 0; k < 3; ++k) put_word(pr(i, field + 4 * k), (u32)v[k]);
  }
  std::array<s32, 3> vec(u32 i, u32 field) {
    return {sword(pr(i, field)), sword(pr(i, field + 4)), sword(pr(i, field + 8))};
  }
  // Compares the low 21 bits, the offset within the 2 MB of main RAM, so the segment of the
  // address does not matter: 0x80012340 and 0x00012340 match.
  bool loaded(u32 address) {
    for (const auto &l : loads())
      if ((l.address & 0x1FFFFFu) == (address & 0x1FFFFFu)) return true;
    return false;
  }
};

// The clear stores only impulses, so the count it reads again is the one
// that let it into the loop: never negative there.
TEST_F(ImpulseStepTest, TheClearZeroesTheImpulseOfTheCountedRecordsOnly) {
  for (s16 count : {0, -1, 1, 2}) {
    SCOPED_TRACE(count);
    put_shalf(guest_player_count, count);
    std::vector<u8> before[2] = {record_bytes(0), record_bytes(1)};
    in_all_modes([&](RunMode mode) {
      call(kClear);
      for (u32 i = 0; i < 2; ++i) {
        std::vector<u8> want = before[i];
        // The cast keeps this comparison signed. As u32, a count of -1 would turn into 0xFFFFFFFF
        // and both records would be expected cleared.
        if ((s32)i < count)
          for (u32 k = 0; k < 12; ++k) want[PR_IMPULSE + k] = 0;
        EXPECT_EQ(record_bytes(i), want) << "record " << i << " " << run_mode_name(mode);
      }
    });
  }
}

TEST_F(ImpulseStepTest, NoPlayersTouchNoRecordButTheFrameIsWritten) {
  for (s16 count : {0, -5}) {
    put_shalf(guest_player_count, count);
    const std::vector<u8> r0 = record_bytes(0), r1 = record_bytes(1);
    // s0 to s3 get four different values, 0x51500010 to 0x51500013, so a register saved in the
    // wrong slot shows.
    for (u32 r = 16; r < 20; ++r) cpu.gpr[r] = 0x51500000u | r;
    in_all_modes([&](RunMode mode) {
      call(kStep);
      EXPECT_EQ(record_bytes(0), r0) << run_mode_name(mode);
      EXPECT_EQ(record_bytes(1), r1);
      // The routine has returned and sp is back at its entry value, so the 40-byte frame it used
      // lies just below.
      const u32 frame = cpu.gpr[29] - 40;
      for (u32 r = 16; r < 20; ++r) EXPECT_EQ(word(frame + 16 + 4 * (r - 16)), 0x51500000u | r) << "s" << r - 16;
      EXPECT_EQ(word(frame + 32), cpu.gpr[31]) << "ra";
      EXPECT_TRUE(stub_calls(kGameStateTest).empty());
    });
  }
}

struct StepCase {
  const char *what;
  s16 game_state, ground, state_code;
  std::array<s32, 3> motion, impulse, want;
  bool asks; // whether the game-state predicate is called
};
// The wanted vector is motion plus impulse, then the clamp. Ground 2 holds x and z to 1000 and y
// to 2000 even in game state 12: the sums 1501, 2502 and -1497 become 1000, 2000 and -1000. On
// other ground, game state 12 or state code 21 lifts the box; failing both, each axis is held to
// 2000. The wrapping case runs in game state 12 because a clamp would hide the wrapped sum.
constexpr StepCase kSteps[] = {
    {"on the bounds", 0, 0, 0, {1990, -1990, 1990}, {10, -10, 10}, {2000, -2000, 2000}, true},
    {"beyond the bounds", 0, 0, 0, {-2490, 2490, -2400}, {-10, 10, -100}, {-2000, 2000, -2000}, true},
    {"beyond, the other way", 0, 0, 0, {2400, -2400, 2100}, {100, -100, 0}, {2000, -2000, 2000}, true},
    {"ground 2 in game state 12", 12, 2, 0, {1500, 2500, -1500}, {1, 2, 3}, {1000, 2000, -1000}, false},
    {"ground 2 on its bounds", 0, 2, 0, {1000, -2000, -1000}, {0, 0, 0}, {1000, -2000, -1000}, false},
    {"game state 12 runs free", 12, 0, 21, {5000, -7000, 9000}, {1, 2, 3}, {5001, -6998, 9003}, true},
    {"state code 21 runs free", 0, 1, 21, {-5000, 7000, 3000}, {0, 0, -1}, {-5000, 7000, 2999}, true},
    {"the addition wraps", 12, 0, 0, {0x7FFFFFFF, 0, (s32)0x80000000}, {1, 0, -1}, {(s32)0x80000000, 0, 0x7FFFFFFF}, true},
    {"negative ground and state codes are bounded by 2000", 0, -2, -21, {-2490, 2490, 1500}, {-10, 10, 600},
     {-2000, 2000, 2000}, true},
};

TEST_F(ImpulseStepTest, TheMotionStepAddsTheImpulseAndHoldsTheBox) {
  for (const StepCase &c : kSteps) {
    SCOPED_TRACE(c.what);
    put_shalf(guest_player_count, 1);
    put_shalf(guest_game_state, c.game_state);
    put_shalf(pr(0, PR_GROUND), c.ground);
    put_shalf(pr(0, PR_STATE), c.state_code);
    put_vec(0, PR_MOTION, c.motion);
    put_vec(0, PR_IMPULSE, c.impulse);
    const std::vector<u8> r1 = record_bytes(1);
    in_all_modes([&](RunMode mode) {
      call(kStep);
      EXPECT_EQ(vec(0, PR_MOTION), c.want) << run_mode_name(mode);
      EXPECT_EQ(vec(0, PR_IMPULSE), c.impulse) << "the impulse is kept";
      EXPECT_EQ(record_bytes(1), r1) << "record 1 is not counted";
      ASSERT_EQ(stub_calls(kGameStateTest).size(), c.asks ? 1u : 0u);
      if (c.asks) { EXPECT_EQ(stub_calls(kGameStateTest)[0].gpr[4], 1u); }
      // This fixes the order of the tests: ground first, then the game-state predicate, then the
      // state code. With ground 2 or game state 12 the answer is known earlier, and the state code
      // must not be loaded, even where it is 21.
      if (mode != RunMode::interpreted) { EXPECT_EQ(loaded(pr(0, PR_STATE)), c.asks && c.game_state != 12); }
    });
  }
}

TEST_F(ImpulseStepTest, TheCountIsReadAgainAfterEveryRecord) {
  for (s16 later : {1, 2, -1}) {
    SCOPED_TRACE(later);
    put_shalf(guest_player_count, 2);
    for (u32 i = 0; i < 2; ++i) {
      // Ground 0 makes the step call the predicate, whose stub changes the count. With ground 2
      // the call would be skipped and the count would stay 2.
      put_shalf(pr(i, PR_GROUND), 0);
      put_shalf(pr(i, PR_STATE), 0);
      put_vec(i, PR_MOTION, {100, 200, 300});
      put_vec(i, PR_IMPULSE, {1, 2, 3});
    }
    // The predicate of record 0 changes the count.
    stub(kGameStateTest, 1, psx_test::kCallerSaved, [later](CPUState &c, const psx_test::StubCall &) {
      c.write_half(guest_player_count, (u16)later);
    });
    in_all_modes([&](RunMode mode) {
      call(kStep);
      EXPECT_EQ(vec(0, PR_MOTION), (std::array<s32, 3>{101, 202, 303})) << run_mode_name(mode);
      // Record 1 moves only if the count read after record 0 is still above 1. A count of 1 ends
      // the loop there, and so does -1, which must be compared as a signed half.
      EXPECT_EQ(vec(1, PR_MOTION), later == 2 ? (std::array<s32, 3>{101, 202, 303}) : (std::array<s32, 3>{100, 200, 300}));
    });
  }
}

} // namespace
