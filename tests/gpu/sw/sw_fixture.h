// A fresh software rasteriser on its own VRAM, at scale 1, without widened
// surfaces and with dirty-row tracking off.
#pragma once

#include "gpu/renderer.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"
#include "gpu/vram_dirty.h"
#include "tests/support/png_dump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Modulation as the console states it: the 5-bit texel channel widened to
// 8 bits, times the 8-bit colour over 128, saturated at 255, then cut to 5
// bits.
inline int ref_modulate(int t5, int c8) {
  const int v = t5 * 8 * c8 / 128;
  return (v > 255 ? 255 : v) / 8;
}

class SwTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gr_use_table(&SW_BACKEND);
    sw_renderer_set_scale(1);
    sw_wide_configure(0, 0);
    sw_renderer_init(vram.data());
    gpu_vram_dirty_set_tracking(0);
    // One-shot set-ups a previous test left unused.
    g_precise_valid = 0;
    g_perspective_valid = 0;
  }
  void TearDown() override {
    // Leaves a picture of the area a failed test looked at.
    if (HasFailure()) {
      std::vector<uint32_t> px(size_t(dump_w) * dump_h);
      sw_render_display(px.data(), dump_w * 4, dump_x, dump_y, dump_w, dump_h);
      psx_test::write_png_if_failed("vram", px.data(), dump_w, dump_h, dump_w);
    }
    sw_renderer_set_scale(1);
    sw_wide_configure(0, 0);
    gpu_vram_dirty_set_tracking(0);
  }

  uint16_t &at(int x, int y) { return vram[size_t(y) * 1024 + size_t(x)]; }
  void dump_area(int x, int y, int w, int h) {
    dump_x = x;
    dump_y = y;
    dump_w = w;
    dump_h = h;
  }

  std::vector<uint16_t> vram = std::vector<uint16_t>(1024 * 512, 0);
  int dump_x = 0, dump_y = 0, dump_w = 64, dump_h = 64;
};
