// Shared set-up of the widescreen, geometry-correction and precise-vertex
// tests: every switch back to its start value, and a CPU record whose RTPS
// projects V0 at a chosen depth.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/types.h"

#include <gtest/gtest.h>

namespace core_test {

class GtePrecise : public ::testing::Test {
 protected:
  CPUState cpu{};

  void SetUp() override;
  void TearDown() override;

  // Identity rotation, translation (0, 0, depth), H = h, screen offset 0.
  void set_camera(s32 depth, u32 h);
  // RTPS of V0 = (x, y, 0); returns the SXY2 word.
  u32 project(s16 x, s16 y);
};

constexpr u32 sxy(s32 x, s32 y) { return ((u32)(u16)y << 16) | (u16)x; }

} // namespace core_test
