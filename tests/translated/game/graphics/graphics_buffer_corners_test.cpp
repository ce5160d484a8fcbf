// The buffer corner and projection-origin set-up, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace graphics_test;

// Runs two guest routines from an assembly listing and compares the halves they leave in guest
// memory with expected values. The two routines they call are stubs that write into one shared
// list, so the tests check the order of calls as well as the stored results. That list lives on
// the host, outside guest memory, and has to be emptied at the start of each mode's run.
constexpr u32 kCorners = 0x8011341Cu, kCentre = 0x801134BCu, kArea = 0x80112CCCu, kOrigin = 0x80112B9Cu;

class BufferCornersTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_buffer_corners.s"), kCorners);
    // The origin routine sees the offsets already stored.
    stub(kArea, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) { order_.push_back("area"); });
    // The entry is built from guest memory at the moment of the call, so offsets stored after the
    // call would show up as the old numbers.
    stub(kOrigin, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      order_.push_back("origin " + std::to_string(half(guest_origin_offset_x)) + " " +
                       std::to_string(half(guest_origin_offset_y)));
    });
  }
  std::vector<std::string> order_;
};

TEST_F(BufferCornersTest, TheCornersAreStoredAndCopiedOnlyInModeZero) {
  struct Case {
    u16 mode;
    std::array<u32, 4> args;
    std::array<u32, 4> corners;  // x0, x1, y0, y1
  };
  const Case cases[] = {{0, {0, 0, 0, 240}, {0, 0, 0, 240}},
                        {4, {0, 0, 0, 240}, {0, 0, 0, 240}},
                        {0, {0x10140u, 2u, 0xFFFF0003u, 4u}, {0x140u, 2u, 3u, 4u}}};
  for (const Case &c : cases) {
    put_half(guest_drawing_offset_mode, c.mode);
    // 0x7777 is neither a corner used below nor zero. Mode 4 must therefore write zeros over the
    // copies, and leaving them alone would fail.
    for (u32 k = 0; k < 2; ++k) {
      put_half(guest_buffer_x_copy(k), 0x7777u);
      put_half(guest_buffer_y_copy(k), 0x7777u);
    }
    in_all_modes([&](RunMode mode) {
      order_.clear();
      call(kCorners, c.args);
      const char *m = psx_test::run_mode_name(mode);
      const std::array<u32, 4> got = {half(guest_buffer_x(0)), half(guest_buffer_x(1)), half(guest_buffer_y(0)),
                                      half(guest_buffer_y(1))};
      const std::array<u32, 4> copies = {half(guest_buffer_x_copy(0)), half(guest_buffer_x_copy(1)),
                                         half(guest_buffer_y_copy(0)), half(guest_buffer_y_copy(1))};
      const std::array<u32, 4> zero = {0, 0, 0, 0};
      // The arguments arrive as x0, y0, x1, y1 while the corners are gathered as x0, x1, y0, y1,
      // hence the index order 0, 2, 1, 3. Only the low halves are kept: 0x10140 is stored as
      // 0x140.
      EXPECT_EQ(got, (std::array<u32, 4>{c.args[0] & 0xFFFFu, c.args[2] & 0xFFFFu, c.args[1] & 0xFFFFu,
                                         c.args[3] & 0xFFFFu}))
          << c.mode << " " << m;
      EXPECT_EQ(copies, c.mode ? zero : got);
      ASSERT_EQ(order_.size(), 2u);
      EXPECT_EQ(order_[0], "area");
    });
  }
}

TEST_F(BufferCornersTest, TheOriginIsTheScreensCentre) {
  struct Case {
    u32 width, height;
    u16 x, y;
  };
  // Halves round toward zero: -3 gives -1, -5 gives -2.
  const Case cases[] = {{320, 240, 160, 120}, {321, 256, 160, 128}, {(u32)-3, 0, 0xFFFFu, 0}, {0, (u32)-5, 0, 0xFFFEu}};
  for (const Case &c : cases) {
    put_word(screen_width, c.width);
    put_word(screen_height, c.height);
    // Starts at a nonzero value so that the 0 expected afterwards has to be written by the
    // routine.
    put_word(draw_mode, 3);
    in_all_modes([&](RunMode mode) {
      order_.clear();
      call(kCentre);
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(half(guest_origin_offset_x), c.x) << c.width << " " << m;
      EXPECT_EQ(half(guest_origin_offset_y), c.y);
      // The halves are logged unsigned: a height of -5 gives 0xFFFE, so the entry reads "origin 0
      // 65534".
      EXPECT_EQ(order_, (std::vector<std::string>{"origin " + std::to_string(c.x) + " " + std::to_string(c.y)}));
      EXPECT_EQ(word(draw_mode), 0u);
      EXPECT_EQ(word(guest_origin_word_a), 0x3FFFu);
      EXPECT_EQ(word(guest_origin_word_b), 10u);
    });
  }
}

} // namespace
