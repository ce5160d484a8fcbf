// The rotation about a named axis through the game's axis table, the
// primitive-pointer setter and the pre-scaling of eye and reference point,
// in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

// Covers two separate groups of routines. The axis rotation starts from the identity record and
// replaces four matrix elements picked through a jump table, so the table must hold code addresses
// inside the loaded listing. The pre-scale takes the largest magnitude of six words, counts its
// bits and shifts all six by one common amount; its two helpers are also tested alone.
constexpr u32 kAxis = 0x8011411Cu, kSetPrimitive = 0x801141ECu, kPreScale = 0x801145CCu;
constexpr u32 kLargest = 0x801146B8u, kBits = 0x80114780u;
constexpr u32 kXCase = 0x80114198u, kYCase = 0x801141B0u, kZCase = 0x801141C8u, kNoCase = 0x801141DCu;
constexpr u32 kDst = 0x80100000u, kSix = 0x80100040u, kOut = 0x80100080u;

class AxisTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_axis.s"), kAxis);
    record_loads_and_gte();
    // The game's table: 'x', 'y', 'z' and their capitals name the three
    // cases, every other index the plain return.
    for (u32 i = 0; i < 35; ++i) put_word(guest_rotation_axis_table + 4 * i, kNoCase);
    // The index counts from 'X', so capitals use entries 0 to 2 and small letters, 32 codes later,
    // use 32 to 34.
    for (u32 base : {0u, 32u}) {
      put_word(guest_rotation_axis_table + 4 * base, kXCase);
      put_word(guest_rotation_axis_table + 4 * (base + 1), kYCase);
      put_word(guest_rotation_axis_table + 4 * (base + 2), kZCase);
    }
    // The odd translation values show that the whole identity record is copied, not just its
    // matrix.
    put_record(identity_matrix, {diag(4096), {0x11, 0x22, 0x33}});
  }
};

TEST_F(AxisTest, TheAxisCharacterChoosesTheCaseThroughTheTable) {
  // Not a real sine and cosine pair for a unit of 4096. Distinct values of opposite sign show each
  // element's place and sign, and that nothing is normalised.
  const s16 s = 1234, c = -3000;
  struct Case {
    u32 axis;
    Mat want;
    bool reads_table;
  };
  // 'a' is index 9 and reaches the plain return through the table. 'W' is index -1 and '{' is 35,
  // so both must be turned away before any table read. 0x178 is cut to its low byte, 0x78, which
  // is 'x'.
  const Case cases[] = {
      {'x', {4096, 0, 0, 0, c, (s16)-s, 0, s, c}, true},
      {'y', {c, 0, s, 0, 4096, 0, (s16)-s, 0, c}, true},
      {'z', {c, (s16)-s, 0, s, c, 0, 0, 0, 4096}, true},
      {'a', diag(4096), true},
      {'W', diag(4096), false},
      {'{', diag(4096), false},
      {0x178u, {4096, 0, 0, 0, c, (s16)-s, 0, s, c}, true},
  };
  for (const Case &k : cases) {
    put_record(kDst, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 9, 9}});
    in_all_modes([&](RunMode mode) {
      // The upper halves of both factors are junk, so the routine may use the low 16 bits alone.
      call(kAxis, {kDst, 0xABCD0000u | (u16)s, 0x55550000u | (u16)c, k.axis});
      EXPECT_EQ(record(kDst), (Record{k.want, {0x11, 0x22, 0x33}})) << k.axis << " " << psx_test::run_mode_name(mode);
      if (logs(mode)) {
        // Accesses can be checked just in the modes that log them. The subtraction is unsigned, so
        // an address below the table wraps to a huge value and does not count.
        bool read = false;
        for (const psx_test::Access &l : loads())
          read |= l.address - guest_rotation_axis_table < 35u * 4u;
        EXPECT_EQ(read, k.reads_table) << k.axis;
      }
    });
  }
}

TEST_F(AxisTest, ThePrimitivePointerIsStored) {
  in_all_modes([&](RunMode) {
    call(kSetPrimitive, {0x80123456u});
    EXPECT_EQ(word(guest_next_primitive), 0x80123456u);
  });
}

TEST_F(AxisTest, TheBitLengthAndTheLargestMagnitude) {
  struct Bits {
    u32 v, want;
  };
  // A value of 0 or less counts no bits, so the halving loop sees only positive ones.
  const Bits bits[] = {{0, 0}, {(u32)-5, 0}, {1, 1}, {32767, 15}, {32768, 16}, {0x7FFFFFFFu, 31}};
  for (const Bits &b : bits) {
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kBits, {b.v}), b.want) << b.v; });
  }
  struct Six {
    std::array<s32, 6> w;
    u32 want;
  };
  // Signs are dropped before comparing: -70000 beats 60000 and gives 70000.
  const Six sixes[] = {{{-70000, 3, 5, 60000, -2, 1}, 70000}, {{1, 2, 3, 4, 5, -6}, 6}, {{0, 0, 0, 0, 0, 0}, 0},
                       {{7, -8, 100, -100, 99, 0}, 100},
                       // -2^31 stays negative when made non-negative: the
                       // signed comparisons never take it.
                       {{5, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, 5}};
  for (const Six &x : sixes) {
    for (u32 i = 0; i < 6; ++i) put_word(kSix + 4 * i, (u32)x.w[i]);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kLargest, {kSix}), x.want); });
  }
}

TEST_F(AxisTest, ThePreScaleShiftsAllSixTogether) {
  struct Case {
    std::array<s32, 6> w;
    u32 shift;
  };
  // The shift is the bit length of the largest magnitude less 15, and never below 0, which brings
  // that magnitude to 32767 or less. 32768 has 16 bits and shifts by 1, 100000 has 17 and shifts
  // by 2, and 1 << 30 has 31 and shifts by 16. -65536 shifts by 2 because its magnitude counts,
  // although -32768 would fit a signed halfword.
  const Case cases[] = {{{32767, -5, 3, 0, -32767, 1}, 0},
                        {{32768, -5, 3, 0, -3, 1}, 1},
                        {{-65536, 5, -3, 0, 7, 1}, 2},
                        {{1 << 30, -1, 12345, -12345, 0, 99}, 16},
                        {{100000, 0, 0, 0, 0, -77777}, 2}};
  for (const Case &c : cases) {
    for (u32 i = 0; i < 6; ++i) put_word(kSix + 4 * i, (u32)c.w[i]);
    in_all_modes([&](RunMode mode) {
      call(kPreScale, {kSix, kOut});
      // The shift is arithmetic and rounds down, so -5 >> 1 is -3 and -1 stays -1 at any shift.
      for (u32 i = 0; i < 6; ++i)
        EXPECT_EQ((s32)word(kOut + 4 * i), c.w[i] >> c.shift) << i << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
