// A GPU reset before each test, drawing through the software renderer with
// every call that matters to the GP0 tests recorded.
#pragma once

#include "gpu/gpu.h"
#include "gpu/gpu_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

struct GrCall {
  std::string op;
  std::vector<int> args;
  bool operator==(const GrCall &o) const { return op == o.op && args == o.args; }
};

void PrintTo(const GrCall &c, std::ostream *os);

class GpuTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Feeds words to GP0 in order.
  static void gp0(std::initializer_list<u32> words);
  // The recorded calls named op, in order.
  static std::vector<GrCall> calls(const std::string &op);
  static void forget_calls();
  static u16 vram(int x, int y) { return g_gpu_vram[(y & 511) * 1024 + (x & 1023)]; }
};
