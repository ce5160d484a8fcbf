// The per-kind event step: kind 95's state, kind 91's single turn toward
// its launch point, kind 111's spread and touch, nothing for other kinds.
#include "tests/translated/game/object_logic/object_fixture.h"

#include <set>

namespace {

using namespace object_test;

// Runs the routine at kStep on one slot in guest memory, with its callees replaced by stubs that
// record their arguments. The fixture fills the slot with a pattern, zeroes the turn count and
// sets a launch point away from the position. A test then picks the kind, runs the step per run
// mode and compares the slot with what it held before. The normalise and orientation stubs write
// fixed results through their pointer arguments, so the checks show how the step shifts, narrows
// and copies those numbers.
constexpr u32 kStep = 0x800F56A4u, kSpread = 0x800F58ACu, kNormalise = 0x8010B23Cu;
// 6384 is 228 * 28, so the slot starts 30 strides of 228 bytes past 0x80180ED8.
constexpr u32 kSlot = 0x80180ED8u + 6384u + 228u * 2u;

class ObjectStepTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("object_step.s"), kStep);
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; i += 4) put_word(kSlot + i, 0xD1000000u + i * 0x10203u);
    // Must come after the fill: the pattern leaves a non-zero count here, and kind 91 with a
    // non-zero count goes to state 5 instead of turning.
    put_half(kSlot + OS_TURNS, 0);
    // Launch point minus position: (10, -20, 30).
    for (u32 c = 0; c < 3; ++c) put_word(kSlot + 52 + 4 * c, 1000u * (c + 1));
    put_word(kSlot + OS_LAUNCH, 1010);
    put_word(kSlot + OS_LAUNCH + 4, 1980);
    put_word(kSlot + OS_LAUNCH + 8, 3030);
    // Writes through the first argument. 0x12345 does not fit 16 bits, so a step taken from the
    // full word differs from one taken from the narrowed direction.
    stub(kNormalise, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      c.write_word(s.gpr[4], 0x12345u);
      c.write_word(s.gpr[4] + 4, (u32)-4096);
      c.write_word(s.gpr[4] + 8, 64);
    });
    // The loaded orientation: elements 1 .. 9 and a pad half-word of its own.
    stub(guest_loaded_orient, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      for (u32 e = 0; e < 10; ++e) c.write_half(s.gpr[5] + 2 * e, (u16)(e == 9 ? 0xAAAA : e + 1));
    });
    // Non-zero results, so the 0 expected from the step cannot be a callee's value passed through.
    stub(kSpread, 0x99);
    stub(guest_loaded_source_touch, 0x98);
  }
  std::vector<u8> slot_bytes() {
    std::vector<u8> b;
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; ++i) b.push_back((u8)byte(kSlot + i));
    return b;
  }
};

TEST_F(ObjectStepTest, KindsWithoutATurnChangeOneByteAtMost) {
  struct Case {
    s32 kind, turns;
    s32 state; // -1: nothing changes
    bool spread;
  };
  // 0x1005F is cut to a half-word when stored and reads back as 0x5F = 95, hence state 2. For kind
  // 91 both 1 and -1 give state 5: the count is tested for non-zero, not for positive.
  const Case cases[] = {{95, 0, 2, false}, {91, 1, 5, false}, {91, -1, 5, false}, {111, 0, -1, true},
                        {96, 0, -1, false}, {90, 0, -1, false}, {112, 0, -1, false}, {0x1005F, 0, 2, false},
                        {-5, 0, -1, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " turns " << k.turns);
    put_half(kSlot + OS_KIND, (u16)k.kind);
    put_shalf(kSlot + OS_TURNS, k.turns);
    in_all_modes([&](RunMode mode) {
      // The expected slot is a full copy with one byte changed, so a stray write elsewhere in the
      // slot fails too.
      std::vector<u8> want = slot_bytes();
      if (k.state >= 0) want[OS_STATE] = (u8)k.state;
      // The first argument is the player, handed on to the spread and the touch; 0xBAD would fail
      // their argument checks if it were passed on instead.
      EXPECT_EQ(run(kStep, {1, 0xBAD, kSlot}), 0) << mode_name(mode);
      EXPECT_EQ(slot_bytes(), want);
      EXPECT_TRUE(stub_calls(kNormalise).empty());
      ASSERT_EQ(stub_calls(kSpread).size(), k.spread ? 1u : 0u);
      ASSERT_EQ(stub_calls(guest_loaded_source_touch).size(), k.spread ? 1u : 0u);
      if (!k.spread) return;
      EXPECT_EQ(arg(stub_calls(kSpread)[0], 0), 1u);
      EXPECT_EQ(arg(stub_calls(kSpread)[0], 1), kSlot);
      EXPECT_EQ(arg(stub_calls(guest_loaded_source_touch)[0], 0), kSlot);
      EXPECT_EQ(arg(stub_calls(guest_loaded_source_touch)[0], 1), 1u);
    });
  }
}

TEST_F(ObjectStepTest, KindOneTurnsAtItsLaunchPointOnce) {
  put_half(kSlot + OS_KIND, 91);
  in_all_modes([&](RunMode mode) {
    const std::vector<u8> before = slot_bytes();
    EXPECT_EQ(run(kStep, {0, 0, kSlot}), 0) << mode_name(mode);
    const StubCall &norm = stub_calls(kNormalise).at(0);
    EXPECT_EQ(arg(norm, 0), arg(norm, 1));
    const StubCall &orient = stub_calls(guest_loaded_orient).at(0);
    EXPECT_EQ(arg(orient, 0), arg(norm, 0));
    EXPECT_EQ(word(arg(norm, 0)), 0x12345u);
    // The direction is the low half of the word, 0x12345 to 0x2345. The step is the full word >>
    // 6: 74565 / 64 gives 1165 = 0x48D, where the narrowed direction would give 0x8D.
    const s32 dir[3] = {0x2345, -4096, 64}, step[3] = {0x48D, -64, 1};
    for (u32 c = 0; c < 3; ++c) {
      EXPECT_EQ(shalf(kSlot + OS_DIRECTION + 2 * c), dir[c]);
      EXPECT_EQ(shalf(kSlot + OS_STEP + 2 * c), step[c]);
      EXPECT_EQ(word(kSlot + 52 + 4 * c), 1000u * (c + 1)); // the translation: the position
      EXPECT_EQ(word(kSlot + OS_AIM + 4 * c), word(kSlot + OS_LAUNCH + 4 * c));
    }
    for (u32 e = 0; e < 10; ++e) EXPECT_EQ(half(kSlot + OS_MATRIX + 2 * e), e == 9 ? 0xAAAAu : e + 1) << e;
    EXPECT_EQ(word(kSlot + OS_AIM + 12), word(kSlot + OS_LAUNCH + 12));
    EXPECT_EQ(byte(kSlot + OS_STATE), 3u);
    EXPECT_EQ(half(kSlot + OS_TURN_CLEARED), 0u);
    EXPECT_EQ(half(kSlot + OS_TURNS), 1u);
    // Nothing else of the slot changes.
    std::set<u32> written = {OS_STATE, OS_TURN_CLEARED, OS_TURN_CLEARED + 1, OS_TURNS, OS_TURNS + 1};
    // Six bytes each: the pad half-word after either vector is not in the set and must keep its
    // value.
    for (u32 i = 0; i < 6; ++i) written.insert({OS_STEP + i, OS_DIRECTION + i});
    for (u32 i = 0; i < 32; ++i) written.insert(OS_MATRIX + i);
    for (u32 i = 0; i < 16; ++i) written.insert(OS_AIM + i);
    const std::vector<u8> after = slot_bytes();
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; ++i) {
      if (!written.count(i)) {
        EXPECT_EQ(after[i], before[i]) << "byte " << i;
      }
    }
  });
}

// Rounding and narrowing below zero: narrowing before the shift would give -0x2345 >> 6 = -142,
// and a division that truncates would give -1165.
TEST_F(ObjectStepTest, KindOneShiftsNegativeComponentsArithmetically) {
  put_half(kSlot + OS_KIND, 91);
  stub(kNormalise, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
    c.write_word(s.gpr[4], (u32)-0x12345);
    c.write_word(s.gpr[4] + 4, 5);
    c.write_word(s.gpr[4] + 8, (u32)-64);
  });
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(kStep, {0, 0, kSlot}), 0) << mode_name(mode);
    // -0x12345 >> 6 = -1166, rounded down; its low half is -0x2345.
    const s32 dir[3] = {-0x2345, 5, -64}, step[3] = {-1166, 0, -1};
    for (u32 c = 0; c < 3; ++c) {
      EXPECT_EQ(shalf(kSlot + OS_DIRECTION + 2 * c), dir[c]) << c;
      EXPECT_EQ(shalf(kSlot + OS_STEP + 2 * c), step[c]) << c;
    }
  });
}

TEST_F(ObjectStepTest, KindOneStaysOnlyWhenAllThreeComponentsAreZero) {
  put_half(kSlot + OS_KIND, 91);
  const s32 offsets[][3] = {{0, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  for (const auto &d : offsets) {
    SCOPED_TRACE(::testing::Message() << d[0] << " " << d[1] << " " << d[2]);
    for (u32 c = 0; c < 3; ++c) put_word(kSlot + OS_LAUNCH + 4 * c, word(kSlot + 52 + 4 * c) + (u32)d[c]);
    // A count of 1 left by a turn would send the next case to state 5 without reaching the zero
    // check.
    put_shalf(kSlot + OS_TURNS, 0);
    const bool stays = d[0] == 0 && d[1] == 0 && d[2] == 0;
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> before = slot_bytes();
      EXPECT_EQ(run(kStep, {0, 0, kSlot}), 0) << mode_name(mode);
      EXPECT_EQ(stub_calls(kNormalise).size(), stays ? 0u : 1u);
      if (stays) EXPECT_EQ(slot_bytes(), before);
      else EXPECT_EQ(half(kSlot + OS_TURNS), 1u);
    });
  }
}

} // namespace
