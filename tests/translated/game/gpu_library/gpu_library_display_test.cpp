// The GPU library's display environment apply: what it sends when, the
// display mode bits, the ranges by video mode and their clamps.
#include "tests/translated/game/gpu_library/gpu_library_fixture.h"
#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "translated/game/gpu_library/guest_game_gpu_library.h"

#include <gtest/gtest.h>

namespace gpu_test {
namespace {

constexpr u32 kApply = 0x80122B58u, kDisp = 0x80100400u;

class GpuLibraryDisplayTest : public GpuLibraryTest {
 protected:
  void SetUp() override {
    GpuLibraryTest::SetUp();
    // Clocks per pixel and full ranges that differ per mode and per video
    // mode, so a wrong index shows.
    const u8 factors[5] = {10, 8, 7, 5, 4};
    for (u32 k = 0; k < 5; ++k) {
      cpu.write_byte(guest_display_clock_factors + k, factors[k]);
      put_half(guest_display_ranges + 4 * k, (u16)(600 + 10 * k));
      put_half(guest_display_ranges + 4 * k + 2, (u16)(3160 + 20 * k));
      put_half(guest_display_ranges + 20 + 4 * k, (u16)(620 + 10 * k));
      put_half(guest_display_ranges + 20 + 4 * k + 2, (u16)(3180 + 20 * k));
    }
    logged(kCopy, 0);
    stub(kCopy, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      log_.push_back({kCopy, s.gpr[4], s.gpr[5], s.gpr[6], kAny, 0});
      for (u32 i = 0; i < s.gpr[6]; ++i) c.write_byte(s.gpr[4] + i, c.read_byte(s.gpr[5] + i));
      c.gpr[2] = s.gpr[4];
    });
    forget();
  }
  // The copy as the library reset leaves it: the next apply sends all.
  void forget() {
    for (u32 i = 0; i < GPU_DISPENV_BYTES; ++i) cpu.write_byte(guest_gpu_current_dispenv + i, 0xFF);
  }
  void disp(s16 x, s16 y, s16 w, s16 h, s16 sx = 0, s16 sy = 0, s16 sw = 0, s16 sh = 0, u8 interlace = 0,
            u8 deep = 0) {
    put_rect(kDisp + GPU_DISPENV_AREA, x, y, w, h);
    put_rect(kDisp + GPU_DISPENV_SCREEN, sx, sy, sw, sh);
    cpu.write_byte(kDisp + GPU_DISPENV_INTERLACE, interlace);
    cpu.write_byte(kDisp + GPU_DISPENV_24BIT, deep);
    cpu.write_byte(kDisp + GPU_DISPENV_MARK, 0);
    cpu.write_byte(kDisp + 19, 0x5A);
  }
  // Applies the record with the copy as it stands and returns the GP1
  // words sent; the copy must come last and hold the record.
  std::vector<u32> apply() {
    std::vector<u32> sent;
    log_.clear();
    EXPECT_EQ(call(kApply, {kDisp}), kDisp);
    bool copied = false;
    for (const Call &c : log_) {
      EXPECT_FALSE(copied) << "a call after the copy";
      if (c.who == stub_routine(GPUDRV_CONTROL)) sent.push_back(c.a0);
      else if (c.who == kCopy) {
        EXPECT_EQ(c, to(kCopy, guest_gpu_current_dispenv, kDisp, GPU_DISPENV_BYTES));
        copied = true;
      } else ADD_FAILURE() << c;
    }
    EXPECT_TRUE(copied);
    for (u32 i = 0; i < GPU_DISPENV_BYTES; ++i)
      EXPECT_EQ(cpu.read_byte(guest_gpu_current_dispenv + i), cpu.read_byte(kDisp + i)) << i;
    return sent;
  }
  // What a fresh apply sends as display mode and ranges.
  std::vector<u32> fresh() {
    forget();
    return apply();
  }
  static u32 hrange(u32 x1, u32 x2) { return 0x06000000u | x1 | x2 << 12; }
  static u32 vrange(u32 y1, u32 y2) { return 0x07000000u | y1 | y2 << 10; }
};

// Each apply sends the start; the mode and the ranges only on a change.
TEST_F(GpuLibraryDisplayTest, SendsOnlyWhatChanged) {
  each_case([&](RunMode mode) {
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    forget();
    disp(0, 0, 320, 240);
    // k 1: f 8, NTSC range 610..3180.
    const u32 all[] = {0x05000000u, 0x08000001u, hrange(610, 3180), vrange(16, 256)};
    EXPECT_EQ(apply(), std::vector<u32>(all, all + 4));
    EXPECT_EQ(apply(), std::vector<u32>{0x05000000u});
    // A flip to the other buffer: the area differs, so the mode goes too.
    put_half(kDisp + 2, 256);
    const u32 flip[] = {0x05000000u | 256 << 10, 0x08000001u, hrange(610, 3180), vrange(16, 256)};
    EXPECT_EQ(apply(), std::vector<u32>(flip, flip + 4));
    // Only the screen rectangle: no display mode.
    put_half(kDisp + GPU_DISPENV_SCREEN, 4);
    const u32 moved[] = {0x05000000u | 256 << 10, hrange(642, 3212), vrange(16, 256)};
    EXPECT_EQ(apply(), std::vector<u32>(moved, moved + 3));
    // A mark left at 8 differs from the copy's: all again, and it reads
    // the video mode after.
    cpu.write_byte(kDisp + GPU_DISPENV_MARK, 8);
    EXPECT_EQ(apply().size(), 4u);
    EXPECT_EQ(cpu.read_byte(kDisp + GPU_DISPENV_MARK), 0);
    EXPECT_EQ(apply().size(), 1u);
    // One screen field at a time, each the first that differs: the ranges alone.
    struct Step {
      s16 sx, sy, sw, sh;
      u32 horizontal, vertical;
    };
    const Step screens[] = {{0, -30, 0, 0, hrange(610, 3180), vrange(16, 226)},
                            {0, 0, 0, 0, hrange(610, 3180), vrange(16, 256)},
                            {0, 0, 128, 0, hrange(610, 610 + 1285), vrange(16, 256)},
                            {0, 0, 0, 0, hrange(610, 3180), vrange(16, 256)},
                            {0, 0, 0, -5, hrange(610, 3180), vrange(16, 18)}};
    for (const Step &t : screens) {
      put_rect(kDisp + GPU_DISPENV_SCREEN, t.sx, t.sy, t.sw, t.sh);
      EXPECT_EQ(apply(), (std::vector<u32>{0x05000000u | 256 << 10, t.horizontal, t.vertical}))
          << t.sx << "," << t.sy << "," << t.sw << "," << t.sh;
    }
    // One area field at a time: the mode and the ranges go too.
    struct Area {
      u32 offset;
      u16 value;
      u32 start;
    };
    const Area areas[] = {{0, 8, 0x05000000u | 8 | 256 << 10},
                          {4, 300, 0x05000000u | 8 | 256 << 10},
                          {6, 200, 0x05000000u | 8 | 256 << 10}};
    for (const Area &a : areas) {
      put_half(kDisp + GPU_DISPENV_AREA + a.offset, a.value);
      EXPECT_EQ(apply(), (std::vector<u32>{a.start, 0x08000001u, hrange(610, 3180), vrange(16, 18)})) << a.offset;
    }
  });
}

TEST_F(GpuLibraryDisplayTest, DisplayModeBits) {
  struct Case {
    s16 w, h;
    u32 video;
    u8 interlace, deep, reverse;
    u32 bits;
  };
  const Case cases[] = {
      {280, 240, 0, 0, 0, 0, 0},      {281, 240, 0, 0, 0, 0, 1},     {352, 240, 0, 0, 0, 0, 1},
      {353, 240, 0, 0, 0, 0, 0x40},   {400, 240, 0, 0, 0, 0, 0x40},  {401, 240, 0, 0, 0, 0, 2},
      {560, 240, 0, 0, 0, 0, 2},      {561, 240, 0, 0, 0, 0, 3},     {320, 256, 0, 0, 0, 0, 1},
      {320, 257, 0, 0, 0, 0, 0x25},   {320, 288, 1, 0, 0, 0, 0x09},  {320, 289, 1, 0, 0, 0, 0x2D},
      {640, 480, 0, 1, 0, 0, 0x27},   {320, 240, 0, 0, 1, 0, 0x11},  {320, 240, 0, 0, 0, 1, 0x81},
      {320, 288, 2, 0, 0, 0, 0x09},   {320, 289, 2, 0, 0, 0, 0x2D}, // video mode 2 as PAL
      {-1, -1, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " video " << c.video);
    disp(0, 0, c.w, c.h, 0, 0, 0, 0, c.interlace, c.deep);
    cpu.write_byte(guest_gpu_reverse_flag, c.reverse);
    video_mode_ = c.video;
    each_case([&](RunMode mode) {
      const std::vector<u32> sent = fresh();
      ASSERT_EQ(sent.size(), 4u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sent[1], 0x08000000u | c.bits);
      EXPECT_EQ(cpu.read_byte(kDisp + GPU_DISPENV_MARK), (u8)c.video);
    });
  }
}

TEST_F(GpuLibraryDisplayTest, RangesByVideoModeAndClamps) {
  struct Case {
    s16 w, sx, sy, sw, sh;
    u32 video, horizontal, vertical;
  };
  const Case cases[] = {
      // k 1 NTSC: 610..3180, f 8; PAL: 630..3200.
      {320, 0, 0, 0, 0, 0, hrange(610, 3180), 0x07040010u},
      {320, 0, 0, 0, 0, 1, hrange(630, 3200), 0x07040C13u},
      {320, 0, 300, 0, 0, 0, hrange(610, 3180), 0x07040901u},
      {320, 0, 400, 0, 0, 1, hrange(630, 3200), vrange(303, 305)},
      {320, 0, -30, 0, 0, 0, hrange(610, 3180), vrange(16, 226)},
      {320, 0, 10, 0, 100, 1, hrange(630, 3200), vrange(29, 129)},
      {320, 0, 0, 0, -5, 0, hrange(610, 3180), vrange(16, 18)},
      {320, 0, 0, 128, 0, 0, hrange(610, 610 + 1285), vrange(16, 256)},
      {320, 0, 0, -1, 0, 0, hrange(610, 610 + 32), vrange(16, 256)}, // floor, then x1 + 4f
      {320, -20, 0, 0, 0, 0, hrange(500, 3020), vrange(16, 256)},
      {320, 300, 0, 0, 0, 0, hrange(3010, 3290), vrange(16, 256)},
      {320, 300, 0, 0, 0, 1, hrange(3030, 3260), vrange(19, 259)},
      {320, 400, 0, 0, 0, 0, hrange(3250, 3290), vrange(16, 256)},
      {320, 400, 0, 0, 0, 1, hrange(3220, 3260), vrange(19, 259)},
      {320, 10, 0, 0, 0, 0, hrange(690, 3260), vrange(16, 256)},
      {320, 10, 0, 0, 0, 1, hrange(710, 3260), vrange(19, 259)}, // x2 cut at 3260
      // k 0 and 4 in the other video mode's half of the table.
      {256, 0, 0, 0, 0, 1, hrange(620, 3180), 0x07040C13u},
      {640, 2, 0, 0, 0, 0, hrange(648, 3248), 0x07040010u},
      {640, 0, 0, 0, 0, 2, hrange(660, 3260), 0x07040C13u}, // video mode 2 as PAL
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "w " << c.w << " screen " << c.sx << "," << c.sy << "," << c.sw << ","
                                    << c.sh << " video " << c.video);
    disp(0, 0, c.w, 240, c.sx, c.sy, c.sw, c.sh);
    video_mode_ = c.video;
    each_case([&](RunMode mode) {
      const std::vector<u32> sent = fresh();
      ASSERT_EQ(sent.size(), 4u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sent[2], c.horizontal);
      EXPECT_EQ(sent[3], c.vertical);
    });
  }
}

// The trace print comes first, once, with the record.
TEST_F(GpuLibraryDisplayTest, TracePrintsFirst) {
  disp(0, 0, 320, 240);
  for (u8 trace : {1, 2, 3}) {
    cpu.write_byte(guest_gpu_trace_level, trace);
    each_case([&](RunMode mode) {
      forget();
      call(kApply, {kDisp});
      const bool printed = !log_.empty() && calls()[0] == to(kLibPrint, guest_gpu_dispenv_format, kDisp);
      EXPECT_EQ(printed, trace >= 2) << psx_test::run_mode_name(mode);
      EXPECT_EQ(log_.size(), trace >= 2 ? 6u : 5u);
    });
  }
}

} // namespace
} // namespace gpu_test
