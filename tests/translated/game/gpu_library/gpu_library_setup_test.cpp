// The GPU library's reset, settings, display enable and drawing
// synchronisation, checked by the driver slots they call and the state
// they leave.
#include "tests/translated/game/gpu_library/gpu_library_fixture.h"
#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "translated/game/gpu_library/guest_game_gpu_library.h"

#include <gtest/gtest.h>

namespace gpu_test {
namespace {

// Runs the library's entry points in each run mode and compares the ordered call log with a list
// built from the same case. Driver slots are logging stubs whose answers are easy to recognise,
// such as 0x5A or 0x77, so a returned value shows whether the driver's answer came through. Guest
// state is set before each_case, and the bodies expect to find it unchanged at the start of every
// mode, even where the call under test overwrites it. The last test points the table at the real
// driver routines and checks just the returned value.
constexpr u32 kReset = 0x80121FACu, kSetTrace = 0x80122120u, kGetTrace = 0x80122220u;
constexpr u32 kSetQueueMode = 0x8012217Cu, kSetCallback = 0x80122230u;
constexpr u32 kDisplay = 0x80122290u, kSync = 0x80122328u;

class GpuLibrarySetupTest : public GpuLibraryTest {
 protected:
  void SetUp() override {
    GpuLibraryTest::SetUp();
    // Limits that differ per GPU kind, so a wrong index shows.
    const u16 widths[] = {1024, 1040, 2048}, heights[] = {512, 516, 1024};
    for (u32 k = 0; k < 3; ++k) {
      // The upper half of each word is junk, and reset must store the low half alone: kind 2 gives
      // a width of 2048 from 0xAB000800.
      put_word(guest_gpu_width_table + 4 * k, 0xAB000000u | widths[k]);
      put_word(guest_gpu_height_table + 4 * k, 0xCD000000u | heights[k]);
    }
    // Known non-zero bytes go in first, so the zeros and ones expected after a reset must have
    // been written by it.
    scribble(guest_gpu_state, GPUSTATE_BYTES, 0x31);
  }
};

// Together with the partial cases below, the modes fit a choice by the low three bits: 8 acts as
// 0, and 0x17 acts as 7. Values 0 and 3 print the banner and rebuild the state, 5 rebuilds it
// silently, and the rest only reset the queue.
TEST_F(GpuLibrarySetupTest, ResetByMode) {
  struct Case {
    u32 mode, detected;
    u8 trace;
    bool banner, full;
    u32 type;
  };
  const Case cases[] = {
      {8, 2, 2, true, true, 2},  // mode-0 path on a newer GPU with the 2 MiB mode
      {0, 1, 0, true, true, 1},  //
      {3, 0, 2, true, true, 0},  // banner and a fresh state, type 0
      {5, 0, 1, false, true, 0}, // fresh state without the banner
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    cpu.write_byte(guest_gpu_trace_level, c.trace);
    // The driver's reset answers the GPU kind. That one number must become the return value, the
    // stored version and the index into both size tables.
    logged(kDriverReset, c.detected);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kReset, {c.mode}), c.type) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      // The banner goes through kPrint directly, not through the print pointer that the trace
      // lines use, and it appears at trace level 0 too.
      if (c.banner) want.push_back(to(kPrint, guest_gpu_banner_format, guest_gpu_driver_routines, guest_gpu_state));
      want.push_back(to(kInterruptsStart));
      // The command stub gets the table address without its top byte: 0x801F0000 becomes
      // 0x001F0000. This call comes before the driver's reset.
      want.push_back(to(kGpuCommandStub, kStubTable & 0x00FFFFFFu));
      want.push_back(to(kDriverReset, c.mode));
      EXPECT_EQ(calls(), want);
      EXPECT_EQ(cpu.read_byte(guest_gpu_version), c.type);
      EXPECT_EQ(cpu.read_byte(guest_gpu_queue_mode), 1u);
      // Cases that start at trace level 1 or 2 end at 0 as well, so a full reset turns tracing
      // off.
      EXPECT_EQ(cpu.read_byte(guest_gpu_trace_level), 0u);
      EXPECT_EQ(cpu.read_byte(guest_gpu_reverse_flag), 0u);
      EXPECT_EQ(half(guest_gpu_vram_width), word(guest_gpu_width_table + 4 * c.type) & 0xFFFFu);
      EXPECT_EQ(half(guest_gpu_vram_height), word(guest_gpu_height_table + 4 * c.type) & 0xFFFFu);
      EXPECT_EQ(word(guest_gpu_draw_pending), 0u);
      EXPECT_EQ(word(guest_gpu_draw_callback), 0u);
      // Bytes of 0xFF mark both environment copies as matching nothing that was applied before.
      EXPECT_TRUE(all_bytes(guest_gpu_current_drawenv, GPU_DRAWENV_BYTES, 0xFF));
      EXPECT_TRUE(all_bytes(guest_gpu_current_dispenv, GPU_DISPENV_BYTES, 0xFF));
    });
  }
}

TEST_F(GpuLibrarySetupTest, PartialResetOnlyResetsTheQueue) {
  struct Case {
    u32 mode;
    u8 trace;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {4, 2}, {6, 3}, {0x17, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    cpu.write_byte(guest_gpu_trace_level, c.trace);
    logged(stub_routine(GPUDRV_QUEUE_RESET), 0x5A);
    // The snapshot is taken after the trace level is written, so the comparison below covers just
    // what the call itself changes.
    std::vector<u8> before(GPUSTATE_BYTES);
    for (u32 i = 0; i < GPUSTATE_BYTES; ++i) before[i] = (u8)cpu.read_byte(guest_gpu_state + i);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kReset, {c.mode}), 0x5Au) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      // Level 1 stays silent and 3 prints, so the test is for 2 or more. The mode is printed
      // unmasked, 0x17 included.
      if (c.trace >= 2) want.push_back(to(kLibPrint, guest_gpu_reset_format, c.mode));
      // The slot gets a fixed 1 rather than the caller's mode, and its answer 0x5A is what the
      // reset returns.
      want.push_back(slot(GPUDRV_QUEUE_RESET, 1));
      EXPECT_EQ(calls(), want);
      for (u32 i = 0; i < GPUSTATE_BYTES; ++i) EXPECT_EQ(cpu.read_byte(guest_gpu_state + i), before[i]) << i;
    });
  }
}

TEST_F(GpuLibrarySetupTest, TraceLevelKeepsTheLowByte) {
  struct Case {
    u32 level;
    u8 stored;
  };
  const Case cases[] = {{256, 0}, {0x102, 2}, {1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    cpu.write_byte(guest_gpu_trace_level, 7);
    each_case([&](RunMode mode) {
      // The old level comes back, although the new one is already stored by the time of the print
      // decision.
      EXPECT_EQ(call(kSetTrace, {c.level}), 7u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(guest_gpu_trace_level), c.stored);
      // The new level decides the print, and any non-zero value is enough, unlike the threshold of
      // 2 elsewhere. Level 256 is stored as 0 and prints nothing, even though the old level was 7.
      std::vector<Call> want;
      if (c.stored)
        want.push_back(to(kLibPrint, guest_gpu_trace_format, c.stored, cpu.read_byte(guest_gpu_version),
                          cpu.read_byte(guest_gpu_reverse_flag)));
      EXPECT_EQ(calls(), want);
      EXPECT_EQ(call(kGetTrace), c.stored);
    });
  }
}

TEST_F(GpuLibrarySetupTest, QueueModeResetsTheDriverOnlyOnAChange) {
  struct Case {
    u8 current, trace;
    u32 mode;
    bool change;
  };
  // Mode 0x101 over a current 0 is a change and is stored as 1. The last case sets the mode
  // already in force: it is traced, but the driver is left alone.
  const Case cases[] = {{1, 0, 1, false}, {1, 2, 0, true}, {0, 0, 0x101, true}, {2, 3, 2, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    cpu.write_byte(guest_gpu_queue_mode, c.current);
    cpu.write_byte(guest_gpu_trace_level, c.trace);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kSetQueueMode, {c.mode}), c.current) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (c.trace >= 2) want.push_back(to(kLibPrint, guest_gpu_queue_mode_format, c.mode));
      // The queue is reset first, then the callback of DMA channel 2, the GPU's channel, is
      // cleared with a null pointer.
      if (c.change) {
        want.push_back(slot(GPUDRV_QUEUE_RESET, 1));
        want.push_back(to(kSetDmaCallback, 2, 0));
      }
      EXPECT_EQ(calls(), want);
      EXPECT_EQ(cpu.read_byte(guest_gpu_queue_mode), c.change ? (c.mode & 0xFFu) : c.current);
    });
  }
}

TEST_F(GpuLibrarySetupTest, CallbackSetterReturnsTheOldOne) {
  for (u8 trace : {0, 2}) {
    put_word(guest_gpu_draw_callback, 0x80104444u);
    cpu.write_byte(guest_gpu_trace_level, trace);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kSetCallback, {0x80105550u}), 0x80104444u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_gpu_draw_callback), 0x80105550u);
      std::vector<Call> want;
      if (trace) want.push_back(to(kLibPrint, guest_gpu_callback_format, 0x80105550u));
      EXPECT_EQ(calls(), want);
    });
  }
}

TEST_F(GpuLibrarySetupTest, DisplayEnable) {
  struct Case {
    u32 enable;
    u8 trace;
    u32 word;
  };
  // The control word's low bit means display off, so the argument is inverted: 0 gives 0x03000001,
  // while 1 and 2 both give 0x03000000.
  const Case cases[] = {{0, 0, 0x03000001u}, {2, 0, 0x03000000u}, {1, 2, 0x03000000u}, {0, 2, 0x03000001u}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.enable);
    cpu.write_byte(guest_gpu_trace_level, c.trace);
    // Refilled for each case, with four bytes beyond the copy, so that an invalidation which runs
    // too far is seen.
    scribble(guest_gpu_current_dispenv, GPU_DISPENV_BYTES + 4, 0x40);
    logged(stub_routine(GPUDRV_CONTROL), 0x77);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kDisplay, {c.enable}), 0x77u) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (c.trace >= 2) want.push_back(to(kLibPrint, guest_gpu_display_format, c.enable));
      want.push_back(slot(GPUDRV_CONTROL, c.word));
      EXPECT_EQ(calls(), want);
      // Off invalidates the display copy (the next apply resends it all).
      EXPECT_EQ(all_bytes(guest_gpu_current_dispenv, GPU_DISPENV_BYTES, 0xFF), c.enable == 0);
      // The first byte after the 20-byte copy must keep its pattern, 0x40 + 140 = 0xCC.
      EXPECT_EQ(cpu.read_byte(guest_gpu_current_dispenv + GPU_DISPENV_BYTES), (u8)(0x40 + 7 * 20));
    });
  }
}

TEST_F(GpuLibrarySetupTest, SyncHandsTheModeToTheDriver) {
  for (u8 trace : {0, 2}) {
    cpu.write_byte(guest_gpu_trace_level, trace);
    logged(stub_routine(GPUDRV_SYNC), 0xFFFFFFFFu);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kSync, {0}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (trace) want.push_back(to(kLibPrint, guest_gpu_sync_format, 0));
      want.push_back(slot(GPUDRV_SYNC, 0));
      EXPECT_EQ(calls(), want);
    });
  }
}

// A query through the real driver: pending entries, then a busy channel.
TEST_F(GpuLibrarySetupTest, SyncQueryThroughTheDriver) {
  put_word(guest_gpu_driver_table, guest_gpu_driver_routines);
  // Bit 24 of a DMA channel control register is its busy bit. With an empty queue the query must
  // therefore still answer 1 rather than 0.
  dma(kChcr2, 0x01000000u);
  struct Case {
    u32 pending, result;
  };
  for (const Case &c : {Case{3, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.pending);
    // The count is the distance between the indices: read 5 and write 8 give 3 pending, and equal
    // indices give none.
    put_word(guest_gpu_queue_read, 5);
    put_word(guest_gpu_queue_write, 5 + c.pending);
    each_case([&](RunMode mode) { EXPECT_EQ(call(kSync, {1}), c.result) << psx_test::run_mode_name(mode); });
  }
}

} // namespace
} // namespace gpu_test
