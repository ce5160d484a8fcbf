// The heading direction: the tilt of the reference direction, the frame of
// c, n and w, the rotation Y(h) from cos, sin, sin, cos and the fifteen calls
// in their order, against math stubs that compute on the host.
#include "tests/translated/game/geometry/matrix_stub.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The listing under test is loaded at kHeading. The other addresses are routines it calls; SetUp
// puts host stubs there, and the test looks up their recorded calls by the same addresses.
constexpr u32 kHeading = 0x800F16A4u;
constexpr u32 kAngle = 0x800F1448u;
constexpr u32 kNormalise = 0x800F1588u;
constexpr u32 kRotateX = 0x8010C4BCu;
constexpr u32 kApply = 0x8010B75Cu;
constexpr u32 kCross = 0x8010C0F0u;
constexpr u32 kTranspose = 0x8010C1ECu;
constexpr u32 kCos = 0x8010AF5Cu;
constexpr u32 kSin = 0x8010AE8Cu;
constexpr u32 kProduct = geometry_test::kMatrixProduct;

// R1, R2 and the default matrix are read from these fixed addresses, so SetUp must fill them
// before a call. kNormal and kOut are passed as arguments.
constexpr u32 kR1 = 0x800E1D10u;
constexpr u32 kR2 = 0x800E1D20u;
constexpr u32 kDefaultMatrix = 0x801ACD38u;
constexpr u32 kNormal = 0x80170000u;
constexpr u32 kOut = 0x80170020u;

using Vec = std::array<s32, 3>;
using Mat = std::array<s16, 9>;

// Runs the heading routine with its callees stubbed. The stubs do real fixed-point arithmetic
// where later steps use the result and return plain markers elsewhere. Values that exist only at
// the moment of a call go into the three host members; the rest is read back from the guest's
// stack frame after the return.
class HeadingTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("heading.s"), kHeading);
    // R1 and R2 are four words long. The marker in the fourth word shows that the routine copies
    // the whole record and not just x, y and z.
    put(kR1, {101, -202, 303});
    cpu.write_word(kR1 + 12, 0x44444444u);
    put(kR2, {-1100, 2200, 3300});
    cpu.write_word(kR2 + 12, 0x55555555u);
    // Eight distinct words, with factors 1, 5, 9 up to 29, so a skipped or swapped word in the
    // copy shows up.
    for (u32 k = 0; k < 32; k += 4)
      cpu.write_word(kDefaultMatrix + k, 0x01020304u * (k + 1));
    stub(kAngle, 0x123u);
    stub(kNormalise, 0x4E4Fu);
    // Records the matrix as it stands on entry and leaves it unturned. The following product
    // therefore uses the default matrix itself: its first row is 772, 258, 3860, so w.x = (772 *
    // -1100 + 258 * 2200 + 3860 * 3300) >> 12 = 3041.
    stub(kRotateX, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      for (u32 k = 0; k < 32; k += 4)
        rotated_copy_.push_back(c.read_word(s.gpr[5] + k));
    });
    // Matrix x vector >> 12.
    stub(kApply, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
      const Mat m = mat(s.gpr[4]);
      const Vec v = get(s.gpr[5]);
      Vec r{};
      for (u32 i = 0; i < 3; ++i)
        r[i] = (s32)(((s64)m[3 * i] * v[0] + (s64)m[3 * i + 1] * v[1] + (s64)m[3 * i + 2] * v[2]) >> 12);
      put(s.gpr[6], r);
    });
    // Both operands are read before the result is stored, so the output may overlap an input.
    stub(kCross, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
      const Vec a = get(s.gpr[4]), b = get(s.gpr[5]);
      put(s.gpr[6],
          {(s32)(((s64)a[1] * b[2] - (s64)a[2] * b[1]) >> 12), (s32)(((s64)a[2] * b[0] - (s64)a[0] * b[2]) >> 12),
           (s32)(((s64)a[0] * b[1] - (s64)a[1] * b[0]) >> 12)});
    });
    stub(kTranspose, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) {
      const Mat m = mat(s.gpr[4]);
      put_mat(s.gpr[5], {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]});
    });
    // A full turn is 4096 units and 1.0 is 4096, so 1024 gives cosine 0 and sine 4096. The angle
    // is read as signed because the cases include -700.
    stub(kCos, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      trig_ += 'c';
      c.gpr[2] = (u32)(s32)std::lround(4096.0 * std::cos((s32)s.gpr[4] * M_PI / 2048.0));
    });
    stub(kSin, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      trig_ += 's';
      c.gpr[2] = (u32)(s32)std::lround(4096.0 * std::sin((s32)s.gpr[4] * M_PI / 2048.0));
    });
    // The second factor is saved before the product is stored, which keeps it even if the output
    // were to overlap it.
    stub(kProduct, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      products_.push_back(mat(s.gpr[5]));
      geometry_test::matrix_product(c, s);
    });
  }
  void put(u32 a, Vec v) {
    for (u32 k = 0; k < 3; ++k)
      cpu.write_word(a + 4 * k, (u32)v[k]);
  }
  Vec get(u32 a) { return {(s32)cpu.read_word(a), (s32)cpu.read_word(a + 4), (s32)cpu.read_word(a + 8)}; }
  Mat mat(u32 a) {
    Mat m{};
    for (u32 k = 0; k < 9; ++k)
      m[k] = (s16)cpu.read_half(a + 2 * k);
    return m;
  }
  void put_mat(u32 a, const Mat &m) {
    for (u32 k = 0; k < 9; ++k)
      cpu.write_half(a + 2 * k, (u16)m[k]);
  }
  // One letter for each cosine or sine call, in call order.
  std::string trig_;
  std::vector<u32> rotated_copy_;
  std::vector<Mat> products_;
};

TEST_F(HeadingTest, TiltsBuildsTheFrameAndRotatesAboutTheNormal) {
  struct Case {
    const char *what;
    Vec n;
    s32 h;
    // The angle stub gives the same size every time, so only the sign varies: negative for n.z of
    // 0 or more, positive for n.z below 0.
    s32 tilt; // from the angle stub's 0x123
  };
  const Case cases[] = {
      {"flat ground, heading 0", {0, -4096, 0}, 0, -0x123},
      {"n.z above 0", {0, -3547, 2048}, 1024, -0x123},
      {"n.z below 0", {0, -3547, -2048}, -700, 0x123},
      {"tilted in x, n.z 0", {2048, -3547, 0}, 4095, -0x123},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put(kNormal, c.n);
    put(kOut, {7, 8, 9});
    in_all_modes([&](RunMode mode) {
      // These logs live on the host and grow with every run, so they are emptied for each mode;
      // otherwise a second run would read "cssccssc".
      trig_.clear();
      rotated_copy_.clear();
      products_.clear();
      // 0x4E4F is what the normalise stub returns, so the routine hands back the result of its
      // last call.
      EXPECT_EQ(call(kHeading, {kNormal, kOut, (u32)c.h}), 0x4E4Fu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(get(kNormal), c.n); // n is only read
      // The angle of P = (0, n.y, n.z) from the copy of R1.
      const StubCall &angle = stub_calls(kAngle).at(0);
      // The stack pointer seen by the first callee locates the frame. Returning only moves the
      // pointer and the stubs push nothing there, so the locals can still be read at these
      // offsets.
      const u32 sp = angle.gpr[29];
      EXPECT_EQ(angle.gpr[4], sp + 16);
      EXPECT_EQ(angle.gpr[5], sp + 48);
      EXPECT_EQ(get(sp + 16), (Vec{101, -202, 303}));
      EXPECT_EQ(cpu.read_word(sp + 28), 0x44444444u);
      EXPECT_EQ(cpu.read_word(sp + 44), 0x55555555u);
      EXPECT_EQ(get(sp + 48), (Vec{0, c.n[1], c.n[2]}));
      // The default matrix record copied whole, then turned by the tilt.
      const StubCall &rot = stub_calls(kRotateX).at(0);
      EXPECT_EQ((s32)rot.gpr[4], c.tilt);
      EXPECT_EQ(rot.gpr[5], sp + 80);
      // A failed ASSERT leaves the lambda, so the indexing below is not reached with too few
      // words. Eight also means exactly one call.
      ASSERT_EQ(rotated_copy_.size(), 8u);
      for (u32 k = 0; k < 8; ++k)
        EXPECT_EQ(rotated_copy_[k], 0x01020304u * (4 * k + 1)) << k;
      // w = M R2, c = w x n; F has the columns c, n, w.
      const Vec w = get(sp + 64), side = get(sp + 272);
      const Mat f = mat(sp + 112);
      for (u32 i = 0; i < 3; ++i) {
        EXPECT_EQ(f[3 * i], (s16)side[i]);
        EXPECT_EQ(f[3 * i + 1], (s16)c.n[i]);
        EXPECT_EQ(f[3 * i + 2], (s16)w[i]);
      }
      EXPECT_EQ(trig_, "cssc");
      // Y(h), the second factor of the first product; the identity for h 0.
      ASSERT_EQ(products_.size(), 2u);
      // Worked the same way as in the stubs, rounding included. For h = 4095, one unit short of a
      // full turn, co is 4096 and si is -6.
      const s32 co = std::lround(4096.0 * std::cos(c.h * M_PI / 2048.0));
      const s32 si = std::lround(4096.0 * std::sin(c.h * M_PI / 2048.0));
      EXPECT_EQ(products_[0], (Mat{(s16)co, 0, (s16)si, 0, 4096, 0, (s16)-si, 0, (s16)co}));
      if (c.h == 0) {
        EXPECT_EQ(products_[0], (Mat{4096, 0, 0, 0, 4096, 0, 0, 0, 4096}));
      }
      // The second factor of the second product is the transpose of F, so the final matrix is F *
      // Y(h) * F transposed: into the frame, about n, and back.
      EXPECT_EQ(products_[1], mat(sp + 144));
      // The calls' addresses in order.
      const auto &normalised = stub_calls(kNormalise);
      ASSERT_EQ(normalised.size(), 3u);
      EXPECT_EQ(normalised[0].gpr[4], sp + 64);
      EXPECT_EQ(normalised[1].gpr[4], sp + 272);
      EXPECT_EQ(normalised[2].gpr[4], kOut);
      const auto &applied = stub_calls(kApply);
      ASSERT_EQ(applied.size(), 2u);
      EXPECT_EQ(applied[0].gpr[4], sp + 80);
      EXPECT_EQ(applied[0].gpr[5], sp + 32);
      EXPECT_EQ(applied[0].gpr[6], sp + 64);
      EXPECT_EQ(applied[1].gpr[4], sp + 240);
      EXPECT_EQ(applied[1].gpr[5], sp + 64);
      EXPECT_EQ(applied[1].gpr[6], kOut);
      const StubCall &cross = stub_calls(kCross).at(0);
      EXPECT_EQ(cross.gpr[4], sp + 64);
      EXPECT_EQ(cross.gpr[5], kNormal);
      EXPECT_EQ(cross.gpr[6], sp + 272);
      const auto &prod = stub_calls(kProduct);
      EXPECT_EQ(prod[0].gpr[4], sp + 112);
      EXPECT_EQ(prod[0].gpr[6], sp + 208);
      EXPECT_EQ(prod[1].gpr[4], sp + 208);
      EXPECT_EQ(prod[1].gpr[6], sp + 240);
      // The heading reaches both functions unreduced, -700 and 4095 included.
      for (u32 a : {kCos, kSin}) {
        for (const StubCall &t : stub_calls(a))
          EXPECT_EQ((s32)t.gpr[4], c.h);
      }
      // The output is the rotation of w, as the core leaves it.
      Vec want{};
      const Mat r = mat(sp + 240);
      for (u32 i = 0; i < 3; ++i)
        want[i] = (s32)(((s64)r[3 * i] * w[0] + (s64)r[3 * i + 1] * w[1] + (s64)r[3 * i + 2] * w[2]) >> 12);
      EXPECT_EQ(get(kOut), want);
    });
  }
}

} // namespace
