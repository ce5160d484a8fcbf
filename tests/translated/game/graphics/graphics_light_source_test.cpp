// Setting one light source, in every run mode: its row of the light matrix,
// its column of the colour matrix and the GTE light colours.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <cmath>

namespace {

using namespace graphics_test;

// Sets one light at a time and checks which elements of the light and colour matrices change. The
// guest takes a direction's length from the stubbed square root, writes the negated unit direction
// into the light's row and its colour into the light's column, then loads the colour matrix into
// the GTE. SetUp fills both matrices with distinct old values and marks the GTE colour registers,
// so untouched elements and a skipped load can be told apart.
constexpr u32 kLight = 0x801135DCu, kColourStore = 0x80113A94u, kRoot = 0x8010B10Cu;
constexpr u32 kSource = 0x80100000u;

// Values that differ per element, so a wrong row or column shows.
const Record kOldLights = {{101, 102, 103, 104, 105, 106, 107, 108, 109}, {11, 12, 13}};
const Record kOldColours = {{201, 202, 203, 204, 205, 206, 207, 208, 209}, {21, 22, 23}};

// Host copy of a guest light source: three direction words, then one byte per colour.
struct Source {
  Vec dir;
  u8 r, g, b;
};

class LightSourceTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_light_source.s"), kLight);
    load_listing(PSX_LISTING("graphics_light_colour.s"), kColourStore);
    stub_math();
    stub(kRoot, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &in) {
      // The sum of squares is taken as unsigned, so a sum with its top bit set still has a real
      // root.
      c.gpr[2] = (u32)std::floor(std::sqrt((double)in.gpr[4]));
    });
    put_record(light_matrix, kOldLights);
    put_record(light_colour_matrix, kOldColours);
    // Register 16 becomes 0xC0DE0010, the mark that the zero-direction test expects to find again.
    for (u32 r = 16; r < 21; ++r) cpu.gte_ctrl[r] = 0xC0DE0000u + r;
  }
  void put_source(const Source &s) {
    put_vec(kSource, s.dir);
    cpu.write_byte(kSource + LIGHT_R, s.r);
    cpu.write_byte(kSource + LIGHT_G, s.g);
    cpu.write_byte(kSource + LIGHT_B, s.b);
    // Fills the byte after the colours, which must not reach the result.
    cpu.write_byte(kSource + 15, 0xEE);
  }
  // The GTE light colours of light i: LR, LG, LB.
  static std::array<s16, 3> gte_colour(const CPUState &c, u32 i) {
    std::array<s16, 3> out{};
    for (u32 k = 0; k < 3; ++k) {
      // Two elements share a register, low half first: light 0 reads elements 0, 3 and 6, from
      // register 16 low, 17 high and 19 low.
      const u32 n = 3 * k + i; // element [k][i]
      out[k] = (s16)(c.gte_ctrl[16 + n / 2] >> (16 * (n % 2)));
    }
    return out;
  }
};

// ((-c) << 12) / length, wrapping in 32 bits, truncated toward zero.
s16 unit(s32 c, u32 len) {
  // Negation and shift are done unsigned so they wrap like the guest's. With c = 3 and length 5,
  // -12288 / 5 gives -2457, where rounding down would give -2458.
  const s32 n = (s32)(((u32)0 - (u32)c) << 12);
  return (s16)(s32)((s64)n / (s64)len);
}

TEST_F(LightSourceTest, ALightTakesItsRowAndColumnOnly) {
  struct Case {
    const char *what;
    u32 index;
    Source src;
    std::array<s16, 3> row;
  };
  // In the wrapping case 0x80001 squared keeps only 0x100001 in 32 bits, whose root is 1024. The
  // shifted numerator wraps as well, to 0x7FFFF000, and the quotient cut to 16 bits is -4.
  const Case cases[] = {
      {"light 0 along +z", 0, {{0, 0, 4096}, 255, 128, 0}, {0, 0, -4096}},
      {"light 1, a 3-4-5 direction", 1, {{3, 4, 0}, 1, 2, 254}, {-2457, -3276, 0}},
      {"light 2, mixed signs", 2, {{-100, 50, -7}, 17, 0, 200}, {unit(-100, 112), unit(50, 112), unit(-7, 112)}},
      {"a square that wraps", 1, {{0x80001, 0, 0}, 3, 4, 5}, {unit(0x80001, 1024), 0, 0}},
      // Each component positive on each light, so every quotient is negative.
      {"light 0, x and y positive", 0, {{5, 6, -8}, 30, 60, 90}, {unit(5, 11), unit(6, 11), unit(-8, 11)}},
      {"light 1, z positive", 1, {{-3, -4, 12}, 90, 60, 30}, {unit(-3, 13), unit(-4, 13), unit(12, 13)}},
      {"light 2, x and z positive", 2, {{9, -2, 6}, 7, 77, 177}, {unit(9, 11), unit(-2, 11), unit(6, 11)}},
  };
  // The divisor is the square root's result: 0 returns early and, shifted
  // right logically by 12, it is never -1; the colour sums are positive.
  for (const Case &c : cases) {
    // Restores the old matrices, so each case is compared with a known start and not with the
    // previous light's result.
    put_record(light_matrix, kOldLights);
    put_record(light_colour_matrix, kOldColours);
    put_source(c.src);
    const u8 rgb[3] = {c.src.r, c.src.g, c.src.b};
    Record lights = kOldLights, colours = kOldColours;
    for (u32 k = 0; k < 3; ++k) {
      lights.m[3 * c.index + k] = c.row[k];
      // Scales 0-255 to 0-4096, so full intensity is exactly one: 128 becomes 2056 after
      // truncation.
      colours.m[3 * k + c.index] = (s16)(rgb[k] * 4096 / 255);
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kLight, {c.index, kSource}), 0u) << c.what;
      EXPECT_EQ(record(light_matrix), lights) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(light_colour_matrix), colours) << c.what;
      EXPECT_EQ(half(light_matrix + MATREC_PAD), 0x5A5Au) << "the pads are carried along";
      EXPECT_EQ(half(light_colour_matrix + MATREC_PAD), 0x5A5Au);
      EXPECT_EQ(ctrl_words(cpu, 16), words(light_colour_matrix)) << "the colours in the GTE";
    });
  }
  put_source(cases[0].src);
  call(kLight, {0, kSource});
  EXPECT_EQ(gte_colour(cpu, 0), (std::array<s16, 3>{4096, 2056, 0})) << "LR1, LG1, LB1";
  // For (0, 0, 4096) the root receives the plain sum, 16777216, and so returns 4096.
  EXPECT_EQ(stub_calls(kRoot).back().gpr[4], 4096u * 4096u) << "the sum of squares";
}

// A zero length would be a zero divisor, so the guest returns -1 before it stores anything or
// loads the colours.
TEST_F(LightSourceTest, AZeroDirectionChangesNothing) {
  put_source({{0, 0, 0}, 255, 255, 255});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kLight, {0, kSource}), (u32)-1) << psx_test::run_mode_name(mode);
    EXPECT_EQ(record(light_matrix), kOldLights);
    EXPECT_EQ(record(light_colour_matrix), kOldColours);
    EXPECT_EQ(cpu.gte_ctrl[16], 0xC0DE0010u);
    EXPECT_TRUE(stub_calls(kLoadColour).empty());
  });
}

// The direction has a length, so the early return is not taken: no row or column matches the
// index, yet the colours are still loaded once and the result is 0.
TEST_F(LightSourceTest, AnIndexOutOfRangeReloadsTheColoursUnchanged) {
  put_source({{5, -6, 7}, 9, 8, 7});
  for (const u32 index : {3u, (u32)-1}) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kLight, {index, kSource}), 0u) << (s32)index << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(light_matrix), kOldLights);
      EXPECT_EQ(record(light_colour_matrix), kOldColours);
      EXPECT_EQ(stub_calls(kLoadColour).size(), 1u);
      EXPECT_EQ(ctrl_words(cpu, 16), words(light_colour_matrix));
    });
  }
}

} // namespace
