// The vector sum and difference, the projection with its zero exit, and the
// signed length along a vector, with the guest's wrap and division rules.
#include "tests/support/guest_harness.h"

#include <cmath>

namespace {

using psx_test::RunMode;

// The listing is loaded at kAddTranslation and holds the four routines; kSqrt is the one callee
// and is stubbed.
constexpr u32 kAddTranslation = 0x800F1F04u;
constexpr u32 kDifference = 0x800F1F44u;
constexpr u32 kProject = 0x800F1F84u;
constexpr u32 kLengthAlong = 0x800F2108u;
constexpr u32 kSqrt = 0x8010B10Cu;

constexpr u32 kA = 0x80170000u;
constexpr u32 kB = 0x80170010u;
constexpr u32 kP = 0x80170020u;
constexpr u32 kMatrix = 0x80170040u;

struct Vec {
  s32 x, y, z;
  bool operator==(const Vec &) const = default;
};

// The sum, the difference and the projection need no help from the stub; only the signed length
// calls the root. The expected values follow 32-bit wrap and the processor's division, where a
// zero divisor gives -1 for a dividend of 0 or more and 1 for a negative one.
class VectorOpsTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("vector_ops.s"), kAddTranslation);
    // The exact root of the unsigned argument.
    stub(kSqrt, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &s) { c.gpr[2] = (u32)std::sqrt((double)s.gpr[4]); });
  }
  void put(u32 a, Vec v) {
    cpu.write_word(a, (u32)v.x);
    cpu.write_word(a + 4, (u32)v.y);
    cpu.write_word(a + 8, (u32)v.z);
  }
  Vec get(u32 a) { return {(s32)cpu.read_word(a), (s32)cpu.read_word(a + 4), (s32)cpu.read_word(a + 8)}; }
};

TEST_F(VectorOpsTest, AddsTheTranslationAndWraps) {
  struct Case {
    Vec v, t, want;
  };
  const Case cases[] = {
      {{1, -2, 3}, {10, 20, -30}, {11, 18, -27}},
      {{0x7FFFFFFF, 5, -0x7FFFFFFF - 1}, {1, -6, -1}, {-0x7FFFFFFF - 1, -1, 0x7FFFFFFF}},
  };
  for (const Case &c : cases) {
    put(kA, c.v);
    for (u32 k = 0; k < 20; k += 2)
      cpu.write_half(kMatrix + k, (u16)(0x1111u * (k + 1))); // rotation, not read
    // The translation starts 20 bytes into the matrix record, after the nine half-words of
    // rotation and two bytes of padding.
    put(kMatrix + 20, c.t);
    in_all_modes([&](RunMode mode) {
      call(kAddTranslation, {kA, kMatrix});
      EXPECT_EQ(get(kA), c.want) << psx_test::run_mode_name(mode);
      // The z sum is worked out last and is still in v0 on return.
      EXPECT_EQ((s32)cpu.gpr[2], c.want.z);
    });
  }
}

TEST_F(VectorOpsTest, DifferenceWrapsAndMayOverwriteEitherInput) {
  struct Case {
    const char *what;
    u32 d;
    Vec a, b, want;
  };
  const Case cases[] = {
      {"apart", kP, {1, 2, 3}, {10, 30, -50}, {9, 28, -53}},
      {"wraps", kP, {-1, 1, 0}, {0x7FFFFFFF, -0x7FFFFFFF - 1, 0}, {-0x7FFFFFFF - 1, 0x7FFFFFFF, 0}},
      {"into A", kA, {1, 2, 3}, {10, 30, -50}, {9, 28, -53}},
      {"into B", kB, {1, 2, 3}, {10, 30, -50}, {9, 28, -53}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put(kA, c.a);
    put(kB, c.b);
    in_all_modes([&](RunMode mode) {
      call(kDifference, {kA, kB, c.d});
      EXPECT_EQ(get(c.d), c.want) << psx_test::run_mode_name(mode);
      EXPECT_EQ((s32)cpu.gpr[2], c.want.z);
    });
  }
}

// A.A is a sum of three squares, never 7 modulo 8, so never -1; the length
// below is a square root: neither division's -1 guard can act.
TEST_F(VectorOpsTest, ProjectsWithTheGuestsQuotients) {
  struct Case {
    const char *what;
    Vec a, b, want;
  };
  const Case cases[] = {
      {"along x", {2, 0, 0}, {5, 7, 9}, {5, 0, 0}},
      {"truncated toward zero", {1, 1, 0}, {3, 0, 0}, {1, 1, 0}},
      {"negative, truncated to 0", {1, 1, 0}, {-1, 0, 0}, {0, 0, 0}},
      {"squared length wraps to 0", {65536, 0, 0}, {1, 0, 0}, {-1, -1, -1}},
      {"opposite", {0, 3, 4}, {0, -6, -8}, {0, -6, -8}},
      {"A zero", {0, 0, 0}, {5, 7, 9}, {0, 0, 0}},
      {"B zero", {2, 3, 4}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put(kA, c.a);
    put(kB, c.b);
    // Nonzero filler, so an expected 0 proves that the routine stored it.
    put(kP, {0x11111111, 0x22222222, 0x33333333});
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kProject, {kA, kB, kP});
      EXPECT_EQ(get(kP), c.want) << psx_test::run_mode_name(mode);
      EXPECT_EQ(get(kA), c.a);
      EXPECT_EQ(get(kB), c.b);
      // Only P is written; the zero exit returns to this call's sentinel.
      for (const psx_test::Access &s : stores()) {
        EXPECT_TRUE(s.address >= kP && s.address < kP + 12) << std::hex << s.address;
      }
    });
  }
}

TEST_F(VectorOpsTest, LengthAlongAReturnsTAndStoresTheProjection) {
  struct Case {
    const char *what;
    Vec a, b;
    u32 p;
    s32 want_t;
    Vec want_p;
    // Whether the root is called at all; the zero exits return before it.
    bool roots;
  };
  const Case cases[] = {
      {"along", {3, 4, 0}, {6, 8, 0}, kP, 10, {6, 8, 0}, true},
      {"opposite", {3, 4, 0}, {-6, -8, 0}, kP, -10, {-6, -8, 0}, true},
      {"perpendicular", {3, 4, 0}, {-4, 3, 9}, kP, 0, {0, 0, 0}, true},
      {"partly along", {0, 0, 5}, {7, 1, 12}, kP, 12, {0, 0, 12}, true},
      {"opposite along z", {0, 0, 5}, {3, -2, -10}, kP, -10, {0, 0, -10}, true},
      {"root 0 of a wrapped square", {65536, 0, 0}, {1, 0, 0}, kP, -1, {1, -1, -1}, true},
      {"A zero", {0, 0, 0}, {1, 2, 3}, kP, 0, {0, 0, 0}, false},
      {"B zero", {1, 2, 3}, {0, 0, 0}, kP, 0, {0, 0, 0}, false},
      {"P is A", {3, 4, 0}, {6, 8, 0}, kA, 0, {0, 0, 0}, false},
      {"P is B", {3, 4, 0}, {6, 8, 0}, kB, 0, {0, 0, 0}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put(kA, c.a);
    put(kB, c.b);
    put(kP, {0x11111111, 0x22222222, 0x33333333});
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kLengthAlong, {kA, kB, c.p}), c.want_t) << psx_test::run_mode_name(mode);
      EXPECT_EQ(get(c.p), c.want_p);
      const auto &roots = stub_calls(kSqrt);
      ASSERT_EQ(roots.size(), c.roots ? 1u : 0u);
      if (c.roots) {
        // The casts to u32 give the guest's wrap without signed overflow; for 65536 the sum is 0.
        EXPECT_EQ(roots[0].gpr[4], (u32)c.a.x * (u32)c.a.x + (u32)c.a.y * (u32)c.a.y + (u32)c.a.z * (u32)c.a.z);
      }
    });
  }
}

} // namespace
