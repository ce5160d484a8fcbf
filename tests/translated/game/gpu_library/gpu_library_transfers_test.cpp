// The GPU library's VRAM transfers: the rectangle check's reports and the
// queue requests the transfers make.
#include "tests/translated/game/gpu_library/gpu_library_fixture.h"
#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "translated/game/gpu_library/guest_game_gpu_library.h"

#include <gtest/gtest.h>

namespace gpu_test {
namespace {

// Checks what the transfers hand to the driver's queue and what the rectangle check prints on the
// way. Fill, upload and store first pass their rectangle to the check, which only reports, then
// queue a driver routine with the rectangle as its argument. Move instead fills in a prepared copy
// packet and queues the list routine on it. The queue slot answers 4 throughout, so a returned 4
// means the request was made and its answer passed on.
constexpr u32 kFill = 0x801224ACu, kFillDisplay = 0x8012253Cu, kUpload = 0x801225D4u;
constexpr u32 kStore = 0x80122634u, kMove = 0x80122694u;
constexpr u32 kRect = 0x80100000u, kPixels = 0x80108000u;

class GpuLibraryTransferTest : public GpuLibraryTest {
 protected:
  void SetUp() override {
    GpuLibraryTest::SetUp();
    logged(stub_routine(GPUDRV_QUEUE_ADD), 4);
  }
  // Mirrors the queue call's argument order: routine address, argument, byte size of the argument,
  // and one extra word for the routine. The routine is looked up in the stub table, so a transfer
  // that picks the wrong slot shows up here.
  Call request(u32 routine_slot, u32 argument, u32 size, u32 word) const {
    return slot(GPUDRV_QUEUE_ADD, stub_routine(routine_slot), argument, size, word);
  }
};

// Level 1 reports bad rectangles, level 2 traces all, others stay silent;
// the fill is requested in every case.
TEST_F(GpuLibraryTransferTest, RectangleCheckByLevel) {
  struct Case {
    u8 level;
    s16 x, y, w, h;
    u32 header; // 0: nothing printed
    u16 limit = 0; // of both sizes; 0: 1024 x 512
  };
  // Touching a limit is allowed, since 1000 + 24 = 1024 and 500 + 12 = 512, but 1000 + 100 = 1100
  // is past it. The bad rectangle at level 0 and the one at level 3 show that silence depends on
  // the level and not on the rectangle.
  const Case cases[] = {
      {1, 1000, 0, 100, 16, guest_gpu_bad_rect_format}, // x + w past the width
      {1, 0, 0, 1025, 1, guest_gpu_bad_rect_format},    // w past the width
      {1, 0, 513, 1, 1, guest_gpu_bad_rect_format},     // y past the height
      {1, 0, 500, 16, 13, guest_gpu_bad_rect_format},   // y + h past the height
      {1, 4, 4, 0, 8, guest_gpu_bad_rect_format},       // empty width
      {1, -1, 4, 8, 8, guest_gpu_bad_rect_format},      //
      {1, 4, -1, 8, 8, guest_gpu_bad_rect_format},      //
      {1, 4, 4, 8, 0, guest_gpu_bad_rect_format},       // empty height
      {1, 4, 4, -4, -4, guest_gpu_bad_rect_format},     // negative sizes
      // Limits of 0x8000 read -32768: no size is at most that.
      {1, 0, 0, -32768, 1, guest_gpu_bad_rect_format, 0x8000},
      {1, 1000, 500, 24, 12, 0},                        // touches both limits: good
      {0, 1000, 0, 100, 16, 0},
      {3, 1000, 0, 100, 16, 0},
      {2, 1000, 0, 100, 16, guest_gpu_rect_trace_format},
      {2, 8, 8, 8, 8, guest_gpu_rect_trace_format},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.level) << ": " << c.x << "," << c.y << "," << c.w << "," << c.h);
    cpu.write_byte(guest_gpu_trace_level, c.level);
    put_rect(kRect, c.x, c.y, c.w, c.h);
    // The limits are written for each case because the check reads them from guest memory. The
    // default stands for 1024 x 512.
    put_half(guest_gpu_vram_width, c.limit ? c.limit : 1024);
    put_half(guest_gpu_vram_height, c.limit ? c.limit : 512);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kFill, {kRect, 1, 2, 3}), 4u) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (c.header) {
        want.push_back(to(kLibPrint, c.header, guest_gpu_name_fill));
        // Coordinates are sign-extended for the print, so -1 arrives as 0xFFFFFFFF. The format
        // takes a0, which leaves a1 to a3 for x, y and w and puts h on the stack.
        want.push_back(to(kLibPrint, guest_gpu_rect_format, (u32)(s32)c.x, (u32)(s32)c.y, (u32)(s32)c.w,
                          (u32)(s32)c.h));
      }
      // The size 8 is the rectangle's four halfwords. Colours 1, 2, 3 pack as red in the low byte,
      // then green, then blue: 0x00030201.
      want.push_back(request(GPUDRV_FILL, kRect, 8, 0x00030201u));
      std::vector<Call> got = calls(true);
      for (size_t i = 0; i < got.size(); ++i)
        if (i != 1 || !c.header) got[i].stack = 0; // only the rectangle line has a stack argument
      EXPECT_EQ(got, want);
    });
  }
}

TEST_F(GpuLibraryTransferTest, FillColours) {
  struct Case {
    u32 fn, r, g, b, colour, name;
  };
  // Each component is cut to its low byte, so 0x1FF gives 0xFF and 0x100 gives 0. The display
  // variant also sets the top bit of the word: 0x10, 0x20, 0x30 become 0x80302010.
  const Case cases[] = {
      {kFill, 0x1FF, 0x180, 0x7F, 0x007F80FFu, guest_gpu_name_fill},
      {kFillDisplay, 0x10, 0x20, 0x30, 0x80302010u, guest_gpu_name_fill_display},
      {kFillDisplay, 0xFFFFFFFFu, 0, 0x100, 0x800000FFu, guest_gpu_name_fill_display},
  };
  // Level 2 prints for good rectangles too, so the name each entry point passes to the check can
  // be seen.
  cpu.write_byte(guest_gpu_trace_level, 2);
  put_rect(kRect, 64, 0, 128, 32);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.colour);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(c.fn, {kRect, c.r, c.g, c.b}), 4u) << psx_test::run_mode_name(mode);
      const std::vector<Call> got = calls();
      // Two print lines and the request. The assertion stops the body before it indexes a shorter
      // log.
      ASSERT_EQ(got.size(), 3u);
      EXPECT_EQ(got[0], to(kLibPrint, guest_gpu_rect_trace_format, c.name));
      EXPECT_EQ(got[2], request(GPUDRV_FILL, kRect, 8, c.colour));
    });
  }
}

TEST_F(GpuLibraryTransferTest, UploadAndStoreNameTheirDriverRoutine) {
  struct Case {
    u32 fn, routine_slot, name;
  };
  // The two directions differ in the routine and the name. In both, the rectangle is the queued
  // argument and the pixel address travels as the extra word.
  const Case cases[] = {{kUpload, GPUDRV_RAM_TO_VRAM, guest_gpu_name_upload},
                        {kStore, GPUDRV_VRAM_TO_RAM, guest_gpu_name_store}};
  cpu.write_byte(guest_gpu_trace_level, 2);
  put_rect(kRect, 320, 8, 16, 16);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fn);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(c.fn, {kRect, kPixels}), 4u) << psx_test::run_mode_name(mode);
      const std::vector<Call> got = calls();
      ASSERT_EQ(got.size(), 3u);
      EXPECT_EQ(got[0], to(kLibPrint, guest_gpu_rect_trace_format, c.name));
      EXPECT_EQ(got[2], request(c.routine_slot, kRect, 8, kPixels));
    });
  }
}

TEST_F(GpuLibraryTransferTest, MoveWritesTheCopyPacket) {
  // The length tag and the copy command are prepared outside the call, which must leave both words
  // as they are and write just the three after them.
  put_word(guest_gpu_copy_packet, 0x04FFFFFFu);
  put_word(guest_gpu_copy_packet + 4, 0x80000000u);
  struct Case {
    s16 x, y, w, h;
    u32 to_x, to_y;
    s32 result;
  };
  const Case cases[] = {
      {0, 0, 320, 240, 640, 256, 4},
      {-8, 16, -4, 2, 0x12345, 0x10, 4}, // negative sizes go ahead; x keeps its low half
      {4, 4, 16, -2, 640, 256, 4},
      {0, 0, 0, 240, 640, 256, -1},
      {0, 0, 320, 0, 640, 256, -1},
  };
  for (const Case &c : cases) {
    // A label that tells the cases apart: 320 x 240 shows as 320240.
    SCOPED_TRACE(c.w * 1000 + c.h);
    put_rect(kRect, c.x, c.y, c.w, c.h);
    // Refills source, destination and size, so a rejected move can be told from one that wrote the
    // packet.
    scribble(guest_gpu_copy_packet + GPU_MOVE_SOURCE, 12, 0x11);
    each_case([&](RunMode mode) {
      EXPECT_EQ((s32)call(kMove, {kRect, c.to_x, c.to_y}), c.result) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_gpu_copy_packet), 0x04FFFFFFu);
      EXPECT_EQ(word(guest_gpu_copy_packet + 4), 0x80000000u);
      // A zero width or height is refused with -1 before anything is written or queued. The
      // pattern bytes 0x11, 0x18, 0x1F, 0x26 then still read as the little-endian word 0x261F1811.
      if (c.result < 0) {
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_SOURCE), 0x261F1811u);
        return;
      }
      EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_SOURCE), word(kRect));
      // The destination has y in the upper half and x in the lower. An x of 0x12345 is cut to
      // 0x2345 so that it cannot spill into y, giving 0x00102345.
      EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_DEST), c.to_y << 16 | (c.to_x & 0xFFFFu));
      EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_SIZE), word(kRect + 4));
      EXPECT_EQ(calls(), std::vector<Call>{request(GPUDRV_LIST, guest_gpu_copy_packet, GPU_MOVE_BYTES, 0)});
    });
  }
  // The example of the packet's words.
  put_rect(kRect, 0, 0, 320, 240);
  call(kMove, {kRect, 640, 256});
  // 256 << 16 | 640 is 0x01000280, and the size 240 << 16 | 320 is 0x00F00140.
  EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_SOURCE), 0u);
  EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_DEST), 0x01000280u);
  EXPECT_EQ(word(guest_gpu_copy_packet + GPU_MOVE_SIZE), 0x00F00140u);
}

} // namespace
} // namespace gpu_test
