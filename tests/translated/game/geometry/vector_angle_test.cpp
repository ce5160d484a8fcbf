// The angle between two vectors, the dominant component over its three
// entries, and the normalisation through a scaled copy.
#include "tests/support/guest_harness.h"

#include <cmath>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The listing is loaded at kAngle and also holds kDominant and kNormalise, which are called at
// their own addresses. The remaining five are callees replaced by stubs.
constexpr u32 kAngle = 0x800F1448u;
constexpr u32 kDominant = 0x800F1504u;
constexpr u32 kNormalise = 0x800F1588u;
constexpr u32 kCross = 0x8010C0F0u;
constexpr u32 kFixedRoot = 0x8010B44Cu;
constexpr u32 kAtan = 0x8011007Cu;
constexpr u32 kSqrt = 0x8010B10Cu;
constexpr u32 kNormaliseCore = 0x8010B23Cu;

constexpr u32 kA = 0x80170000u;
constexpr u32 kB = 0x80170010u;

struct Vec {
  s32 x, y, z;
  bool operator==(const Vec &) const = default;
};

// Tests three routines from one listing. The stubs for the cross product and the roots compute
// real values, so the arguments of the next call can be predicted; the arctangent and the
// normalising core return markers, which show that their results are passed on unchanged.
class VectorAngleTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("vector_angle.s"), kAngle);
    // (a x b) >> 12 into a2, as the math library gives it.
    stub(kCross, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
      const Vec a = get(s.gpr[4]), b = get(s.gpr[5]);
      const s64 x = (s64)a.y * b.z - (s64)a.z * b.y, y = (s64)a.z * b.x - (s64)a.x * b.z,
                z = (s64)a.x * b.y - (s64)a.y * b.x;
      put(s.gpr[6], {(s32)(x >> 12), (s32)(y >> 12), (s32)(z >> 12)});
    });
    // The root in 12-bit fixed point: 4096 stands for 1.0 and gives sqrt(4096 * 4096) = 4096. The
    // argument must not be negative here, so the wrap test installs a constant in its place.
    stub(kFixedRoot, 0, psx_test::kCallerSaved,
         [](CPUState &c, const StubCall &s) { c.gpr[2] = (u32)std::sqrt((double)(s32)s.gpr[4] * 4096.0); });
    stub(kAtan, 0x0777u);
    // A plain integer root, cut down to a whole number: 10 gives 3. The argument is taken as
    // unsigned.
    stub(kSqrt, 0, psx_test::kCallerSaved,
         [](CPUState &c, const StubCall &s) { c.gpr[2] = (u32)std::sqrt((double)s.gpr[4]); });
    // The core's answer is a marker; the test checks the copy it was given.
    stub(kNormaliseCore, 0x5150u, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
      copies_.push_back(get(s.gpr[4]));
      put(s.gpr[5], {0x111, -0x222, 0x333});
    });
  }
  void put(u32 a, Vec v) {
    cpu.write_word(a, (u32)v.x);
    cpu.write_word(a + 4, (u32)v.y);
    cpu.write_word(a + 8, (u32)v.z);
  }
  Vec get(u32 a) { return {(s32)cpu.read_word(a), (s32)cpu.read_word(a + 4), (s32)cpu.read_word(a + 8)}; }
  // The scaled vectors handed to the core, saved at the call because the core's output says
  // nothing about them.
  std::vector<Vec> copies_;
};

TEST_F(VectorAngleTest, AngleTakesTheArctangentOfTheCrossLengthAndTheDot) {
  struct Case {
    const char *what;
    Vec a, b;
    // dot is a.b >> 12 and s is c.c >> 12 for the cross product c, both with 32-bit wrap before
    // the shift.
    s32 dot, s;
  };
  const Case cases[] = {
      {"perpendicular units", {4096, 0, 0}, {0, 4096, 0}, 0, 4096},
      {"obtuse", {4096, 0, 0}, {-4096, 4096, 0}, -4096, 4096},
      {"parallel", {0, 0, 2048}, {0, 0, 8192}, 4096, 0},
      {"negative dot shifts down", {-1, 0, 0}, {1, 0, 0}, -1, 0},
      // 65536 * 65536 wraps to 0 in the dot.
      {"products wrap", {65536, 3, 0}, {65536, 5, 0}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put(kA, c.a);
    put(kB, c.b);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAngle, {kA, kB}), 0x0777u) << psx_test::run_mode_name(mode);
      const StubCall &cross = stub_calls(kCross).at(0);
      EXPECT_EQ(cross.gpr[4], kA);
      EXPECT_EQ(cross.gpr[5], kB);
      EXPECT_EQ(cross.gpr[6], cross.gpr[29] + 16);
      ASSERT_EQ(stub_calls(kFixedRoot).size(), 1u);
      EXPECT_EQ((s32)stub_calls(kFixedRoot)[0].gpr[4], c.s);
      const StubCall &atan = stub_calls(kAtan).at(0);
      // The length goes first and the dot second, in the order y, x, so an obtuse angle is told
      // apart by the negative second argument.
      EXPECT_EQ(atan.gpr[4], (u32)std::sqrt((double)c.s * 4096.0));
      EXPECT_EQ((s32)atan.gpr[5], c.dot);
    });
  }
}

// c = (46341, 0, 0): c.c wraps to -2147479015, so the root is asked for
// -2147479015 >> 12 = -524287 (arithmetic: toward minus infinity).
TEST_F(VectorAngleTest, ACrossLengthPast31BitsWrapsNegative) {
  // Replaces the computing stub, since a negative argument has no real root. The marker 0x100 must
  // then reach the arctangent.
  stub(kFixedRoot, 0x100u);
  put(kA, {0, 4096, 0});
  put(kB, {0, 0, 46341});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kAngle, {kA, kB}), 0x0777u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kFixedRoot).size(), 1u);
    EXPECT_EQ((s32)stub_calls(kFixedRoot)[0].gpr[4], -524287);
    EXPECT_EQ(stub_calls(kAtan).at(0).gpr[4], 0x100u);
    EXPECT_EQ(stub_calls(kAtan).at(0).gpr[5], 0u);
  });
}

TEST_F(VectorAngleTest, DominantKeepsTheSignAndTheEarlierOfEquals) {
  struct Case {
    s32 x, y, z, want;
  };
  const Case cases[] = {
      {5, -5, 3, 5},
      {3, -5, 5, -5},
      {0, 0, 0, 0},
      {-2147483647 - 1, 0, 0, 0},
      {1, 2, 3, 3},
      {1, -3, 2, -3},
      {-7, 2, 7, -7},
      {0, 0, -2147483647 - 1, 0},
      {2, 1, -9, -9},
      {0, -2147483647 - 1, 4, 4},
      {-2147483647, 2147483647, 0, -2147483647},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    // The fill value carries the register's number, so a changed or exchanged temporary can be
    // recognised.
    for (u32 r = 8; r < 16; ++r)
      cpu.gpr[r] = 0xA5A50000u | r;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kDominant, {(u32)c.x, (u32)c.y, (u32)c.z}), c.want) << psx_test::run_mode_name(mode);
      // a0-a2 kept; of the temporaries only t0 is used.
      EXPECT_EQ(cpu.gpr[4], (u32)c.x);
      EXPECT_EQ(cpu.gpr[5], (u32)c.y);
      EXPECT_EQ(cpu.gpr[6], (u32)c.z);
      for (u32 r = 9; r < 16; ++r)
        EXPECT_EQ(cpu.gpr[r], 0xA5A50000u | r) << r;
    });
  }
}

// The divisor is the root or 1, so the division's guards for 0 and -1 never act.
TEST_F(VectorAngleTest, NormaliseDividesTheCopyByTheRootOfTheDominantMagnitude) {
  struct Case {
    const char *what;
    Vec v;
    // root_of is the dominant entry's magnitude as passed to the root. copy is v divided by that
    // root, or by 1 when the root is 0.
    u32 root_of;
    Vec copy;
  };
  const Case cases[] = {
      {"x axis", {4096, 0, 0}, 4096, {64, 0, 0}},
      {"zero vector divides by 1", {0, 0, 0}, 0, {0, 0, 0}},
      {"negative dominant", {-9, 3, 1}, 9, {-3, 1, 0}},
      {"truncated toward zero", {-10, 7, -5}, 10, {-3, 2, -1}},
      {"small stays", {3, -2, 1}, 3, {3, -2, 1}},
      {"largest magnitude", {2147483647, -100000, 46341}, 2147483647, {46341, -2, 1}},
      // -2^31 counts as the smallest magnitude: the dominant is y = 0.
      {"minus 2^31", {-2147483647 - 1, 0, 0}, 0, {-2147483647 - 1, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The core overwrites kA, yet the input is stored just once per case, so the checks need every
    // mode to start from the guest memory set here.
    put(kA, c.v);
    in_all_modes([&](RunMode mode) {
      copies_.clear();
      EXPECT_EQ(call(kNormalise, {kA}), 0x5150u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kSqrt).at(0).gpr[4], c.root_of);
      ASSERT_EQ(copies_.size(), 1u);
      EXPECT_EQ(copies_[0], c.copy);
      const StubCall &core = stub_calls(kNormaliseCore)[0];
      EXPECT_EQ(core.gpr[4], core.gpr[29] + 16);
      // The core reads the scaled copy on the stack but writes to the caller's vector, so the
      // normalisation is in place.
      EXPECT_EQ(core.gpr[5], kA);
      EXPECT_EQ(get(kA), (Vec{0x111, -0x222, 0x333}));
    });
  }
}

} // namespace
