/*
 * Puts the widescreen engine into a known state before a test and undoes the installed hooks
 * afterwards. SetUp restores the engine's state first and then programs a 320 x 240 display,
 * because configuring earlier would be overwritten. The engine reads its frame clock through
 * test_frames, so time passes only when a test calls next_frame.
 */
#include "ws_fixture.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_prepass.h"
#include "gpu/ws/gpu_ws_state.h"

#include <cstring>

// Not reset between tests, so the clock never runs backwards.
static u64 s_frame = 5000;

// Stands in for the front end's counter so that the tests drive the frame
// clock.
static u64 test_frames(void) { return s_frame; }

void WsTest::SetUp() {
  // Copied once, on the first SetUp of the process, before this fixture has changed the engine;
  // later tests get the same copy.
  static const WsState initial = g_ws;
  GpuDrawTest::SetUp();
  psx_host_frame_count_install(test_frames);
  g_ws = initial;
  gpu_ws_configure(4, 3, 0, 0, 0);
  gpu_ws_set_auto_ui_squash(0);
  std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
  gpu_write_gp1(0x08000001u);                            // 320 wide, NTSC
  // The range is in video clocks, eight to a dot at this width: (0xC60 - 0x260) / 8 = 320.
  gpu_write_gp1(0x06000000u | 0x260u | 0xC60u << 12);    // 320 dots
  gpu_write_gp1(0x07000000u | 16u | 256u << 10);         // 240 lines
  gpu_write_gp1(0x05000000u);                            // display at 0, 0
  gpu_write_gp1(0x03000000u);                            // display on
  open_draw_area();
  // Moves well past the previous test, so that frame stamps it left behind count as old.
  next_frame(100);
}

void WsTest::TearDown() {
  gpu_ws_configure(4, 3, 0, 0, 0);
  psx_host_frame_count_install(nullptr);
  GpuDrawTest::TearDown();
}

void WsTest::next_frame(int n) { s_frame += (u64)n; }

void WsTest::put_word(u32 addr, u32 value) {
  // The mask drops the segment bits, so 0x80001000 and 0x1000 name the same word.
  psx_le_put32(memory_get_ram_ptr() + (addr & PSX_RAM_MASK), value);
}

void WsTest::wide(int mode) {
  gpu_ws_set_full_2d(1);
  gpu_ws_configure(16, 9, 0, 0, mode);
}
