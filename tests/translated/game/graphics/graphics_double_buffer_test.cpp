// The double buffer and the frame switch, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace graphics_test;

// Sets up two buffers with different corners, an origin offset and a screen rectangle, then runs
// the routines that choose between them by the buffer index. The offset mode decides whether the
// projection origin goes to the GTE or to the drawing environment. The calls that apply an
// environment or switch the display on are stubs that log their order, while the frame switch runs
// the area and origin code of the same listing for real. The log has to be cleared before each run
// that compares it.
constexpr u32 kFill = 0x80112A54u, kIndex = 0x80112B8Cu, kOrigin = 0x80112B9Cu, kOffset = 0x80112CACu;
constexpr u32 kArea = 0x80112CCCu, kSwitch = 0x80112D4Cu;
constexpr u32 kApplyDisplay = 0x80122B58u, kDisplayOn = 0x80122290u, kApplyDrawing = 0x8012298Cu;
constexpr u32 kLink = 0x8012501Cu, kHeader = 0x80100000u;

class DoubleBufferTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_double_buffer.s"), kFill);
    // Returns a handler that notes its name when the stub is called. It keeps only the pointer,
    // which stays valid because the names are string literals.
    auto note = [this](const char *what) {
      return [this, what](CPUState &, const psx_test::StubCall &) { order_.push_back(what); };
    };
    stub(kApplyDisplay, 0, psx_test::kCallerSaved, note("display"));
    stub(kDisplayOn, 0, psx_test::kCallerSaved, note("on"));
    stub(kApplyDrawing, 0, psx_test::kCallerSaved, note("drawing"));
    stub(kLink, 0);
    // Corners, origin and rectangle that differ per field.
    put_half(guest_buffer_x(0), 16u);
    put_half(guest_buffer_y(0), 8u);
    put_half(guest_buffer_x(1), 400u);
    put_half(guest_buffer_y(1), 256u);
    put_half(guest_origin_offset_x, 160u);
    put_half(guest_origin_offset_y, 120u);
    put_half(guest_screen_rect, 3u);
    put_half(guest_screen_rect + 2, 5u);
    put_half(guest_screen_rect + 4, 320u);
    put_half(guest_screen_rect + 6, 240u);
    put_word(screen_width, 320u);
    put_word(screen_height, 240u);
  }
  std::vector<std::string> order_;
};

TEST_F(DoubleBufferTest, TheFrameSwitchShowsTheDrawnBufferAndTurnsToTheOther) {
  struct Case {
    // The counter goes from 0xFFFFFFFF to 1 and skips 0, the value that coordinate records use as
    // the stamp of a changed record.
    u32 counter, next;
    u16 index;
  };
  const Case cases[] = {{0xFFFFFFFFu, 1u, 0}, {41u, 42u, 1}};
  for (const Case &c : cases) {
    put_word(guest_frame_counter, c.counter);
    put_half(buffer_index, c.index);
    put_half(guest_drawing_offset_mode, 0);
    in_all_modes([&](RunMode mode) {
      order_.clear();
      call(kSwitch);
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_frame_counter), c.next) << m;
      EXPECT_EQ(half(buffer_index), c.index ? 0u : 1u);
      // The index has already been turned when this is checked, so the shown corner is compared
      // through the case's own index, not through buffer_index.
      EXPECT_EQ(half(guest_display_area_x), half(guest_buffer_x(c.index))) << "the drawn buffer shown";
      EXPECT_EQ(half(guest_display_area_y), half(guest_buffer_y(c.index)));
      EXPECT_EQ(order_, (std::vector<std::string>{"display", "on", "drawing"}));
      EXPECT_EQ(stub_calls(kApplyDisplay)[0].gpr[4], guest_display_environment);
      EXPECT_EQ(stub_calls(kDisplayOn)[0].gpr[4], 1u);
      // The new buffer's area; in mode 0 the GTE offset names the buffer
      // shown now, which the next switch makes current.
      const u32 now = c.index ? 0u : 1u;
      // With index 0 the drawing moves to buffer 1, whose area starts at 400 + 3 = 403.
      EXPECT_EQ(half(guest_drawing_area(0)), (half(guest_buffer_x(now)) + 3u) & 0xFFFFu);
      // The GTE offset is 16.16 fixed point, so the pixel sum sits in the upper half: for index 0
      // it is 16 + 160 = 176, shifted up by 16.
      EXPECT_EQ(cpu.gte_ctrl[24], (half(guest_buffer_x(c.index)) + 160u) << 16);
    });
  }
}

TEST_F(DoubleBufferTest, TheOriginGoesToTheGteOrToTheDrawingOffset) {
  struct Case {
    u16 mode, index;
  };
  const Case cases[] = {{0, 0}, {0, 1}, {4, 0}, {4, 1}};
  for (const Case &c : cases) {
    put_half(guest_drawing_offset_mode, c.mode);
    put_half(buffer_index, c.index);
    // These markers differ from every sum and from zero, so each mode shows which places it writes
    // and which it leaves alone.
    put_half(guest_gte_offset_x, 0x1111u);
    put_half(guest_gte_offset_y, 0x2222u);
    put_half(guest_drawing_offset_x, 0x3333u);
    gte_write_ctrl(&cpu, 24, 0x44440000u);
    in_all_modes([&](RunMode run) {
      call(kOrigin);
      const char *m = psx_test::run_mode_name(run);
      if (c.mode == 0) {
        // Mode 0 takes the corner of the buffer that is not current: index 0 gives 400 + 160 = 560
        // and 256 + 120 = 376.
        const u32 other = c.index ? 0u : 1u;
        const u32 x = half(guest_buffer_x(other)) + 160u, y = half(guest_buffer_y(other)) + 120u;
        EXPECT_EQ(cpu.gte_ctrl[24], x << 16) << c.index << " " << m;
        EXPECT_EQ(cpu.gte_ctrl[25], y << 16);
        EXPECT_EQ(half(guest_gte_offset_x), x);
        EXPECT_EQ(half(guest_gte_offset_y), y);
        EXPECT_EQ(half(guest_drawing_offset_x), 0x3333u) << "the drawing environment left";
        EXPECT_TRUE(stub_calls(kApplyDrawing).empty());
      } else {
        // Mode 4 takes the current buffer's own corner instead: index 0 gives 16 + 160 = 176 and 8
        // + 120 = 128. The stored GTE offsets are cleared, although the GTE registers themselves
        // are not touched.
        EXPECT_EQ(half(guest_drawing_offset_x), half(guest_buffer_x(c.index)) + 160u) << c.index << " " << m;
        EXPECT_EQ(half(guest_drawing_offset_y), half(guest_buffer_y(c.index)) + 120u);
        EXPECT_EQ(half(guest_gte_offset_x), 0u);
        EXPECT_EQ(half(guest_gte_offset_y), 0u);
        EXPECT_EQ(cpu.gte_ctrl[24], 0x44440000u) << "the GTE offset kept";
        ASSERT_EQ(stub_calls(kApplyDrawing).size(), 1u);
        EXPECT_EQ(stub_calls(kApplyDrawing)[0].gpr[4], guest_drawing_environment);
      }
    });
  }
}

TEST_F(DoubleBufferTest, TheAreaIsTheScreenRectangleAtTheCurrentCorner) {
  put_half(buffer_index, 1);
  put_half(guest_screen_rect, 0xFFFEu);  // -2
  in_all_modes([&](RunMode mode) {
    call(kArea);
    // The rectangle's corner is added to that of buffer 1: 400 - 2 = 398 and 256 + 5 = 261. Width
    // and height are copied unchanged.
    EXPECT_EQ(half(guest_drawing_area(0)), 398u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(guest_drawing_area(1)), 261u);
    EXPECT_EQ(half(guest_drawing_area(2)), 320u);
    EXPECT_EQ(half(guest_drawing_area(3)), 240u);
    ASSERT_EQ(stub_calls(kApplyDrawing).size(), 1u);
    EXPECT_EQ(stub_calls(kApplyDrawing)[0].gpr[4], guest_drawing_environment);
  });
}

TEST_F(DoubleBufferTest, TheFillRewritesOnlyTheCurrentBuffersPacket) {
  struct Case {
    u16 index;
    u8 colour24;
    u32 width, filled;
  };
  // A 24-bit width is halved toward zero: -3 gives -9 / 2 = -4.
  const Case cases[] = {{1, 1, 320u, 480u}, {0, 0, 320u, 320u}, {1, 1, 321u, 481u}, {0, 0, 0x12345u, 0x2345u}, {1, 1, (u32)-3, 0xFFFCu}};
  for (const Case &c : cases) {
    put_half(buffer_index, c.index);
    // In 24-bit mode a pixel takes one and a half halves of video memory, so the fill is widened
    // to width * 3 / 2: 320 gives 480 and 321 gives 481. Otherwise the low half of the width is
    // used as it is.
    cpu.write_byte(guest_display_24bit, c.colour24);
    put_word(screen_width, c.width);
    // Numbers the eight words of the two adjoining packets, so that a kept tag and an untouched
    // second packet can be recognised by value.
    for (u32 k = 0; k < 8; ++k) put_word(guest_fill_packet(0) + 4 * k, 0x03000000u + k);
    put_word(kHeader + OTHDR_LAST, 0x80104FFCu);
    const u32 other = guest_fill_packet(c.index ? 0u : 1u);
    in_all_modes([&](RunMode mode) {
      call(kFill, {0x1AAu, 0x2BBu, 0x3CCu, kHeader});
      const u32 p = guest_fill_packet(c.index);
      const char *m = psx_test::run_mode_name(mode);
      // Each colour argument gives only its low byte, red lowest: 0x1AA, 0x2BB and 0x3CC make
      // 0xCCBBAA. The mask leaves the top byte of the word out of the comparison.
      EXPECT_EQ(word(p + FILLPKT_R) & 0x00FFFFFFu, 0xCCBBAAu) << m;
      EXPECT_EQ(half(p + FILLPKT_X), half(guest_buffer_x(c.index)));
      EXPECT_EQ(half(p + FILLPKT_Y), half(guest_buffer_y(c.index)));
      EXPECT_EQ(half(p + FILLPKT_W), c.filled) << c.width;
      EXPECT_EQ(half(p + FILLPKT_H), 240u);
      EXPECT_EQ(word(p + FILLPKT_TAG), 0x03000000u + (p - guest_fill_packet(0)) / 4) << "the tag stays";
      // The packet of the other buffer must keep all four words, its tag included.
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(other + 4 * k), 0x03000000u + (other - guest_fill_packet(0)) / 4 + k);
      ASSERT_EQ(stub_calls(kLink).size(), 1u);
      EXPECT_EQ(stub_calls(kLink)[0].gpr[4], 0x80104FFCu) << "linked at last_entry";
      EXPECT_EQ(stub_calls(kLink)[0].gpr[5], p);
    });
  }
}

// Corners, origin offsets and the rectangle's corner are signed halves: the
// sums take them negative and keep their low 16 bits. The buffer index (0 or
// 1) and the offset mode (0 or 4) are never negative.
TEST_F(DoubleBufferTest, NegativeCornersAndOffsetsAddSigned) {
  put_half(guest_buffer_x(0), (u16)-16);
  put_half(guest_buffer_y(0), (u16)-8);
  put_half(guest_buffer_x(1), (u16)-400);
  put_half(guest_buffer_y(1), (u16)-256);
  put_half(guest_origin_offset_x, (u16)-160);
  put_half(guest_origin_offset_y, (u16)-120);
  put_half(guest_screen_rect + 2, (u16)-5);
  struct Case {
    u16 mode, index;
  };
  // Both pairs lead the origin routine to buffer 1: mode 0 with index 0 takes the other buffer,
  // mode 4 with index 1 the current one. The area and the fill use the current buffer in either
  // mode.
  for (const Case c : {Case{0, 0}, Case{4, 1}}) {
    put_half(guest_drawing_offset_mode, c.mode);
    put_half(buffer_index, c.index);
    in_all_modes([&](RunMode run) {
      const char *m = psx_test::run_mode_name(run);
      call(kOrigin);
      if (c.mode == 0) { // the other buffer's corner: (-400, -256)
        // -400 - 160 = -560. The expected value is formed by multiplication, with the sign kept
        // through the upper half of the register.
        EXPECT_EQ(cpu.gte_ctrl[24], (u32)(-560 * 65536)) << m;
        EXPECT_EQ(cpu.gte_ctrl[25], (u32)(-376 * 65536)) << m;
        EXPECT_EQ(half(guest_gte_offset_x), (u16)-560) << m;
        EXPECT_EQ(half(guest_gte_offset_y), (u16)-376) << m;
      } else { // this buffer's corner: (-400, -256)
        EXPECT_EQ(half(guest_drawing_offset_x), (u16)-560) << m;
        EXPECT_EQ(half(guest_drawing_offset_y), (u16)-376) << m;
      }
      call(kArea); // rectangle corner (3, -5)
      const s32 x = c.index ? -400 : -16, y = c.index ? -256 : -8;
      EXPECT_EQ(half(guest_drawing_area(0)), (u16)(x + 3)) << m;
      EXPECT_EQ(half(guest_drawing_area(1)), (u16)(y - 5)) << m;
      call(kFill, {0x1AAu, 0x2BBu, 0x3CCu, kHeader});
      EXPECT_EQ(half(guest_fill_packet(c.index) + FILLPKT_X), (u16)x) << m;
      EXPECT_EQ(half(guest_fill_packet(c.index) + FILLPKT_Y), (u16)y) << m;
      // The switch has to come last, because it turns buffer_index and the checks above it rely on
      // the index of the case.
      call(kSwitch); // shows this buffer, then draws the other
      EXPECT_EQ(half(guest_display_area_x), (u16)x) << m;
      EXPECT_EQ(half(guest_display_area_y), (u16)y) << m;
    });
  }
}

TEST_F(DoubleBufferTest, TheOffsetAndTheIndexRoutines) {
  put_half(buffer_index, 1);
  in_all_modes([&](RunMode mode) {
    // 0xFFFF0078 has 120 in its low half; the set upper bits must not reach the register.
    call(kOffset, {160u, 0xFFFF0078u});
    EXPECT_EQ(cpu.gte_ctrl[24], 160u << 16) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.gte_ctrl[25], 120u << 16) << "only the low half counts";
    EXPECT_EQ(call(kIndex), 1u);
  });
}

} // namespace
