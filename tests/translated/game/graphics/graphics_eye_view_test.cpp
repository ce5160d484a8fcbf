// The view set-up from an eye and a reference point, in every run mode,
// on the library's own axis rotation, pre-scaling, z-rotation and parent
// composition, with the math library's routines as host models.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <cmath>

namespace {

using namespace graphics_test;

constexpr u32 kEyeView = 0x801141FCu, kAxis = 0x8011411Cu, kTurn = 0x80113C8Cu, kSine = 0x8010AE8Cu;
constexpr u32 kMatrixView = 0x8011479Cu, kRoot = 0x8010B10Cu, kComposeSecond = 0x80113018u;
constexpr u32 kXCase = 0x80114198u, kYCase = 0x801141B0u, kNoCase = 0x801141DCu;
constexpr u32 kArg = 0x80100000u, kParent = 0x80100100u;

const Record kAspect = {{4096, 0, 0, 0, 4915, 0, 0, 0, 4096}, {7, -8, 9}};
const Record kOldCopy = {diag(1234), {1, 2, 3}};

Mat rx(s16 s, s16 c) { return {4096, 0, 0, 0, c, (s16)-s, 0, s, c}; }
Mat ry(s16 s, s16 c) { return {c, 0, s, 0, 4096, 0, (s16)-s, 0, c}; }
Mat rz(s16 s, s16 c) { return {c, (s16)-s, 0, s, c, 0, 0, 0, 4096}; }
Vec neg(const Vec &v) { return {-v[0], -v[1], -v[2]}; }
// The sine table's entry i (0..1024).
s16 sine(s32 i) { return (s16)std::lround(4096.0 * std::sin(i * M_PI / 2048.0)); }

class EyeViewTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The axis listing spans the gap where the eye view's code goes: first.
    load_listing(PSX_LISTING("graphics_axis.s"), kAxis);
    load_listing(PSX_LISTING("graphics_eye_view.s"), kEyeView);
    load_listing(PSX_LISTING("graphics_matrix_turn.s"), kTurn);
    load_listing(PSX_LISTING("../math/game_sincos.s"), kSine);
    load_listing(PSX_LISTING("graphics_view.s"), kMatrixView);
    stub_math();
    stub(kRoot, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &in) {
      c.gpr[2] = (u32)std::floor(std::sqrt((double)in.gpr[4]));
    });
    stub(kComposeSecond, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &in) {
      put_record(in.gpr[5], compose(record(in.gpr[4]), record(in.gpr[5])));
    });
    for (s32 i = 0; i <= 1024; ++i) put_half(guest_sine_table + 2 * i, (u16)sine(i));
    // The game's axis table: 'x' and 'y' name their cases.
    for (u32 i = 0; i < 35; ++i) put_word(guest_rotation_axis_table + 4 * i, kNoCase);
    put_word(guest_rotation_axis_table + 4 * 32, kXCase);
    put_word(guest_rotation_axis_table + 4 * 33, kYCase);
    put_record(identity_matrix, {diag(4096), {0x11, 0x22, 0x33}});
    put_record(aspect_matrix, kAspect);
    put_record(view_matrix, {diag(-4096), {5, 5, 5}});
    put_record(view_matrix_copy, kOldCopy);
    put_word(guest_frame_counter, 7);
  }
  void put_view(const Vec &eye, const Vec &ref, s32 roll, u32 parent) {
    put_vec(kArg + EYEVIEW_EYE(0), eye);
    put_vec(kArg + EYEVIEW_REF(0), ref);
    put_word(kArg + EYEVIEW_ROLL, (u32)roll);
    put_word(kArg + EYEVIEW_PARENT, parent);
  }
  // A parent record that is a pure translation, not composed this frame.
  void put_parent(const Vec &t) {
    put_word(kParent + COORD_STAMP, 0);
    put_record(kParent + COORD_LOCAL, {diag(4096), t});
    put_record(kParent + COORD_COMPOSED, {diag(77), {9, 9, 9}});
    put_word(kParent + COORD_PARENT, 0);
  }
};

// The divisors are square roots, shifted right logically by 12, so never -1;
// a distance of 0 returns before any division and a horizontal one of 0
// skips the yaw's. A root is at most 65528, so h << 12 is never negative.
TEST_F(EyeViewTest, TheDirectionToTheReferencePointBecomesTheViewAxis) {
  struct Case {
    const char *what;
    Vec eye, ref;
    s32 roll;
    s16 sx, cx;   // pitch
    bool yaw;
    s16 sy, cy;
  };
  const Case cases[] = {
      {"reference on +z", {0, 0, 0}, {0, 0, 1000}, 0, 0, 4096, true, 0, 4096},
      {"reference on +x", {10, 20, 30}, {510, 20, 30}, 0, 0, 4096, true, -4096, 0},
      {"reference straight above", {5, 6, 7}, {5, -294, 7}, 0, -4096, 0, false, 0, 0},
      // Signed divisions truncated toward zero: -(-1228800 / 500), -1638400 / 500.
      {"reference behind and to the left", {0, 0, 0}, {-300, 0, -400}, 0, 0, 4096, true, 2457, -3276},
      {"a quarter roll", {0, 0, 0}, {0, 0, 1000}, 368640, 0, 4096, true, 0, 4096},
      {"a distant eye, scaled by 4", {100000, -50000, 20000}, {130000, -20000, 90000}, -3600, 1501, 3810, true,
       -1613, 3764},
      // dx 30000, dy 58270: r's square wraps to 425604, r = 652 < h = 30000, so
      // the pitch sine 366064 and cosine 188466 keep their low halves only.
      {"a distance whose square wraps", {-15000, -29135, 0}, {15000, 29135, 0}, 0, -27152, -8142, true, -4096, 0},
  };
  for (const Case &c : cases) {
    put_view(c.eye, c.ref, c.roll, 0);
    Mat m = kAspect.m;
    if (c.roll == 368640) m = product(m, rz(-4096, 0)); // about -roll
    if (c.roll == -3600) m = product(m, rz(sine(10), sine(1024 - 10))); // -roll / 360 = 10
    m = product(m, rx(c.sx, c.cx));
    if (c.yaw) m = product(m, ry(c.sy, c.cy));
    const Record want = {m, transform(m, neg(c.eye))};
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kEyeView, {kArg}), 0u) << c.what;
      EXPECT_EQ(record(view_matrix), want) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(view_matrix_copy), want) << c.what;
      EXPECT_EQ(stub_calls(kProductInPlace).size(), (c.roll ? 1u : 0u) + 1u + (c.yaw ? 1u : 0u)) << c.what;
    });
  }
}

TEST_F(EyeViewTest, APointInAParentIsSeenThroughTheParentsInverse) {
  const Vec t = {1000, -2000, 30000}, eye = {3, 4, 5};
  put_parent(t);
  put_view(eye, {3, 4, 905}, 0, kParent);
  const Record view = {kAspect.m, transform(kAspect.m, neg(eye))};
  const Record want = compose(view, {diag(4096), neg(t)});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kEyeView, {kArg}), 0u);
    EXPECT_EQ(record(view_matrix), want) << psx_test::run_mode_name(mode);
    EXPECT_EQ(record(view_matrix_copy), want);
    EXPECT_EQ(word(kParent + COORD_STAMP), 7u) << "the parent composed and stamped";
  });
}

TEST_F(EyeViewTest, CoincidingPointsReturnOneWithOnlyTheRollApplied) {
  struct Case {
    const char *what;
    Vec eye, ref;
    s32 roll;
    Mat want;
  };
  const Case cases[] = {
      {"the same point, a quarter roll", {100, 200, 300}, {100, 200, 300}, 368640, product(kAspect.m, rz(-4096, 0))},
      {"points the pre-scaling makes equal", {70000, 0, 0}, {70001, 0, 0}, 0, kAspect.m},
  };
  for (const Case &c : cases) {
    put_view(c.eye, c.ref, c.roll, kParent);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kEyeView, {kArg}), 1u) << c.what;
      EXPECT_EQ(record(view_matrix), (Record{c.want, kAspect.t})) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(view_matrix_copy), kOldCopy) << "the copy keeps the previous view";
      EXPECT_TRUE(stub_calls(kTransform).empty());
    });
  }
}

} // namespace
