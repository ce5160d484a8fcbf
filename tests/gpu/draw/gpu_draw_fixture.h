// The GPU test fixture with every drawing operation that reaches the
// renderer recorded as well (and still drawn in software).
#pragma once

#include "tests/gpu/gpu_fixture.h"

class GpuDrawTest : public GpuTest {
 protected:
  void SetUp() override;
  // The drawing operations (draw_*, set_color_modulation) in order.
  static std::vector<GrCall> draws();
  static void forget_draws();
  // A full 1024 x 512 draw area and no offset.
  static void open_draw_area() {
    gp0({0xE3000000u, 0xE4000000u | 511u << 10 | 1023u, 0xE5000000u});
  }
};

// Vertex and size words.
inline u32 xy(int x, int y) { return (u32)(y & 0x7FF) << 16 | (u32)(x & 0x7FF); }
inline u32 uv(int u, int v, u32 upper = 0) {
  return upper << 16 | (u32)(v & 0xFF) << 8 | (u32)(u & 0xFF);
}
