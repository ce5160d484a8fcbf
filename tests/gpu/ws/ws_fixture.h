// Widescreen engine tests: a 320 x 240 15-bit display, the engine back at its
// start-up state, a presented-frame clock the test advances, and guest RAM.
#pragma once

#include "tests/gpu/draw/gpu_draw_fixture.h"

class WsTest : public GpuDrawTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The presented-frame counter the engine reads.
  static void next_frame(int n = 1);
  static void put_word(u32 addr, u32 value);
  // Mode 1 (X-squash) or 2 (native-wide) at 16:9, every frame gameplay.
  static void wide(int mode);
};
