// Placing an object slot: the start position by offset, placement flag or
// translation, the direction's zero case and normalisation, the step and
// its speed in state 13, and the fields written from defaults.
#include "tests/translated/game/object_logic/object_fixture.h"

#include <cmath>

namespace {

using namespace object_test;

// Runs the placement routine at kPlace on a patterned slot, with host versions of the vector maths
// standing in for its callees. The inputs are a matrix with a translation, an optional offset, an
// optional direction and an optional parameter; address 0 means not given. One test follows the
// start position into the slot, one the direction through transform, normalisation and step, and
// one the plain copies. The two transform stubs share product(), so they differ in output width
// and clamping alone.
constexpr u32 kPlace = 0x800F6A18u, kTransform = 0x8010B9FCu, kTransformShort = 0x8010BA4Cu,
              kNormaliseShort = 0x8010B26Cu;
// kParam is 2-byte aligned but not 4-byte aligned, so the parameter has to be copied in a way that
// works at such an address.
constexpr u32 kSlot = 0x80180ED8u + 228u * 11u, kMatrix = 0x8000B000u, kOffset = 0x8000B100u,
              kDirection = 0x8000B110u, kParam = 0x8000B122u;

class SlotPlacementTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("slot_placement.s"), kPlace);
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; i += 4) put_word(kSlot + i, 0xE7000000u + i);
    // State 2 leaves the speed out of the step. The speed of 3 is set regardless, so a wrong
    // multiplication would show as 192 in place of 64.
    put_byte(kSlot + OS_STATE, 2);
    put_half(kSlot + OS_SPEED, 3);
    set_matrix({4096, 0, 0, 0, 4096, 0, 0, 0, 4096}, {100, -200, 300});
    put_shalf(guest_placement_flag, 0);
    // The default direction is (0, 4096, 0) with 0x7E7E as its pad, a mark that is later looked
    // for behind the step.
    for (u32 i = 0; i < 8; i += 2) put_half(guest_base_direction + i, i == 6 ? 0x7E7Eu : (i == 2 ? 4096u : 0u));
    // Marker words rather than a real identity matrix: the tests check where these bytes are
    // copied, not what they mean.
    for (u32 i = 0; i < 32; i += 4) put_word(identity_matrix + i, 0x1D000000u + i);
    for (u32 i = 0; i < 16; i += 4) put_word(guest_default_record + i, 0x2D000000u + i);
    for (u32 i = 0; i < 8; i += 4) put_word(guest_default_param + i, 0x3D000000u + i);
    for (u32 i = 0; i < 8; i += 2) put_half(kParam + i, (u16)(0x4D00u + i));
    // The math library's forms: M x v >> 12 as words, and as clamped halves.
    stub(kTransform, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      for (u32 r = 0; r < 3; ++r) c.write_word(s.gpr[6] + 4 * r, (u32)product(c, s.gpr[4], s.gpr[5], r));
    });
    stub(kTransformShort, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      for (u32 r = 0; r < 3; ++r)
        c.write_half(s.gpr[6] + 2 * r, (u16)std::clamp<s64>(product(c, s.gpr[4], s.gpr[5], r), -32768, 32767));
    });
    // Scales the vector to length 4096: (-100, 0, -100) has length 141.42, so x becomes -2896. The
    // input must not be zero, since the length is a divisor; a zero direction is expected to end
    // as (0, 4096, 0).
    stub(kNormaliseShort, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      double v[3], len = 0;
      for (u32 i = 0; i < 3; ++i) {
        v[i] = (s16)c.read_half(s.gpr[4] + 2 * i);
        len += v[i] * v[i];
      }
      for (u32 i = 0; i < 3; ++i) c.write_half(s.gpr[5] + 2 * i, (u16)(s16)std::lround(v[i] * 4096 / std::sqrt(len)));
    });
    stub(guest_loaded_orient_slot, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      for (u32 e = 0; e < 10; ++e) c.write_half(s.gpr[5] + 2 * e, (u16)(0x0F00u + e));
    });
  }
  // One row of the matrix times the vector, with 4096 as 1.0. Rows are three half-words, hence 6 *
  // r. The sum is 64-bit and the shift rounds down: row (4096, 0, 2) with (0, -1100, 2500) gives
  // 5000 >> 12 = 1.
  static s64 product(CPUState &c, u32 m, u32 v, u32 r) {
    s64 sum = 0;
    for (u32 k = 0; k < 3; ++k) sum += (s64)(s16)c.read_half(m + 6 * r + 2 * k) * (s16)c.read_half(v + 2 * k);
    return sum >> 12;
  }
  // The nine elements fill bytes 0 to 17; the translation starts at byte 20 as three words, after
  // a pad half-word.
  void set_matrix(std::array<s32, 9> e, std::array<s32, 3> t) {
    for (u32 i = 0; i < 9; ++i) put_shalf(kMatrix + 2 * i, e[i]);
    for (u32 i = 0; i < 3; ++i) put_word(kMatrix + 20 + 4 * i, (u32)t[i]);
  }
  void put_vec(u32 a, std::array<s32, 3> v) {
    for (u32 i = 0; i < 3; ++i) put_shalf(a + 2 * i, v[i]);
  }
  // The parameter is the fifth argument, so it is passed apart from the four register arguments.
  void place(u32 offset, u32 direction, u32 param) { call(kPlace, {kSlot, kMatrix, offset, direction}, {param}); }
  std::array<s32, 3> words_at(u32 a) { return {sword(a), sword(a + 4), sword(a + 8)}; }
  std::array<s32, 3> halves_at(u32 a) { return {shalf(a), shalf(a + 2), shalf(a + 4)}; }
};

TEST_F(SlotPlacementTest, StartPositionByOffsetFlagOrTranslation) {
  struct Case {
    std::array<s32, 3> offset;
    bool given;
    s16 flag;
    std::array<s32, 9> m;
    std::array<s32, 3> t, position;
    u32 transforms;
  };
  const std::array<s32, 9> id = {4096, 0, 0, 0, 4096, 0, 0, 0, 4096};
  // The two paths wrap at different widths. With an offset, 0x7FFFFFFF + 8 becomes 0x80000007.
  // With the flag, x is 32767 + 1 = 32768, which wraps to -32768, and y is 70000 - 65536 - 1100 =
  // 3364. With neither, the translation is copied and no transform runs.
  const Case cases[] = {
      {{0, 0, 0}, false, 0, id, {100, -200, 300}, {100, -200, 300}, 0},
      {{0, 0, 0}, true, 0, id, {100, -200, 300}, {100, -200, 300}, 0}, // all-zero counts as none
      {{0, 0, 5}, true, 1, id, {100, -200, 300}, {100, -200, 305}, 1},  // z alone counts; the flag is not asked
      {{8, -16, 0}, true, 0, id, {0x7FFFFFFF, 0, 0}, {(s32)0x80000007, -16, 0}, 1}, // 32-bit sums
      // The flag: 16-bit sums of the translation and M x (0, -1100, 2500).
      {{0, 0, 0}, false, 1, {4096, 0, 2, 0, 4096, 0, 0, 0, 4096}, {32767, 70000, 0}, {-32768, 70000 - 65536 - 1100, 2500}, 1},
      {{0, 0, 0}, false, 1, id, {0, -5000, -3000}, {0, -6100, -500}, 1}, // negative sums sign-extended
      {{0, 0, 0}, false, -1, id, {0, -5000, -3000}, {0, -6100, -500}, 1}, // any flag but 0
      {{-7, 0, 0}, true, 0, id, {100, -200, 300}, {93, -200, 300}, 1},
      {{0, 3, -4}, true, 0, id, {100, -200, 300}, {100, -197, 296}, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << k.offset[0] << "," << k.offset[1] << "," << k.offset[2]
                                      << " flag " << k.flag);
    put_vec(kOffset, k.offset);
    put_shalf(guest_placement_flag, k.flag);
    set_matrix(k.m, k.t);
    in_all_modes([&](RunMode mode) {
      place(k.given ? kOffset : 0, kDirection, 0);
      EXPECT_EQ(stub_calls(kTransform).size(), k.transforms) << mode_name(mode);
      EXPECT_EQ(words_at(kSlot + OS_LAUNCH), k.position);
      EXPECT_EQ(words_at(kSlot + OS_LAUNCH_B), k.position);
      // The word after the second copy's z takes the position's x again, not a fourth component.
      EXPECT_EQ(sword(kSlot + OS_LAUNCH_B + 12), k.position[0]);
      EXPECT_EQ(words_at(kSlot + 52), k.position); // R's translation
    });
  }
}

TEST_F(SlotPlacementTest, DirectionAndStep) {
  struct Case {
    std::array<s32, 3> direction;
    bool given;
    u32 state;
    std::array<s32, 3> unit, step;
  };
  // The step is the unit direction >> 6, then times the speed in the speeded state: 4096 >> 6 =
  // 64, and 64 * 3 = 192. The order matters below zero: multiplying first would give -8688 >> 6 =
  // -136 instead of -138.
  const Case cases[] = {
      {{4096, 0, 0}, true, 2, {4096, 0, 0}, {64, 0, 0}},
      {{4096, 0, 0}, true, OBJECT_STATE_SPEEDED, {4096, 0, 0}, {192, 0, 0}},
      {{0, 0, 0}, true, 2, {0, 4096, 0}, {0, 64, 0}},       // zero becomes straight up
      {{0, 0, -100}, true, 2, {0, 0, -4096}, {0, 0, -64}},
      {{-100, 0, 0}, true, 2, {-4096, 0, 0}, {-64, 0, 0}},
      {{0, 0, 0}, false, 2, {0, 4096, 0}, {0, 64, 0}},      // the default direction
      {{0, -4096, 0}, true, OBJECT_STATE_SPEEDED, {0, -4096, 0}, {0, -192, 0}},
      // -2896 >> 6 rounds down to -46, then times the speed 3.
      {{-100, 0, -100}, true, OBJECT_STATE_SPEEDED, {-2896, 0, -2896}, {-138, 0, -138}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << k.direction[0] << "," << k.direction[1] << ","
                                      << k.direction[2] << " given " << k.given << " state " << k.state);
    put_vec(kDirection, k.direction);
    put_byte(kSlot + OS_STATE, k.state);
    in_all_modes([&](RunMode mode) {
      place(0, k.given ? kDirection : 0, kParam);
      EXPECT_EQ(halves_at(kSlot + OS_DIRECTION), k.unit) << mode_name(mode);
      EXPECT_EQ(halves_at(kSlot + OS_STEP), k.step);
      EXPECT_EQ(half(kSlot + OS_STEP + 6), 0x7E7Eu); // the default's pad
      const StubCall &t = stub_calls(kTransformShort).at(0);
      EXPECT_EQ(arg(t, 0), kMatrix);
      // Without a given direction the source address is left open; the expected unit (0, 4096, 0)
      // shows what was used.
      if (k.given) {
        EXPECT_EQ(arg(t, 1), kDirection);
      }
      // The transform's output buffer is also the orientation's input, and by then it holds the
      // normalised vector, so normalisation has to come between the two calls.
      const StubCall &o = stub_calls(guest_loaded_orient_slot).at(0);
      EXPECT_EQ(arg(o, 0), arg(t, 2));
      EXPECT_EQ(halves_at(arg(o, 0)), k.unit);
    });
  }
}

TEST_F(SlotPlacementTest, FieldsFromDefaultsAndTheParameter) {
  put_vec(kDirection, {4096, 0, 0});
  for (bool with_param : {true, false}) {
    SCOPED_TRACE(with_param);
    // The frame words the guest copies unset: P's fourth word and D's pad
    // (the call's sp is 20 below, the frame 128 below that).
    put_word(cpu.gpr[29] - 20 - 128 + 60, 0x600DF00Du);
    // D's pad at frame offset 70 puts D at 64, as P's fourth word at 60 puts P at 48. Both marks
    // must be written before the call, because the routine copies these stack bytes into the slot
    // without setting them.
    put_half(cpu.gpr[29] - 20 - 128 + 70, 0xF00Du);
    in_all_modes([&](RunMode mode) {
      place(0, kDirection, with_param ? kParam : 0);
      // The parameter is four half-words, copied whole from the caller's block or from the
      // default.
      for (u32 i = 0; i < 8; i += 2)
        EXPECT_EQ(half(kSlot + OS_PLACE_PARAM + i), with_param ? 0x4D00u + i : half(guest_default_param + i))
            << mode_name(mode);
      for (u32 e = 0; e < 10; ++e) EXPECT_EQ(half(kSlot + OS_MATRIX + 2 * e), 0x0F00u + e);
      for (u32 i = 0; i < 32; i += 4) {
        EXPECT_EQ(word(kSlot + OS_MATRIX_B + i), 0x1D000000u + i);
        EXPECT_EQ(word(kSlot + OS_MATRIX_C + i), 0x1D000000u + i);
      }
      for (u32 i = 0; i < 16; i += 4) EXPECT_EQ(word(kSlot + OS_RECORD + i), 0x2D000000u + i);
      EXPECT_EQ(word(kSlot + OS_AIM), 0xE7000000u + OS_AIM); // not touched
      EXPECT_EQ(word(kSlot + OS_LAUNCH + 12), 0x600DF00Du);
      EXPECT_EQ(half(kSlot + OS_DIRECTION + 6), 0xF00Du);
    });
  }
}

} // namespace
