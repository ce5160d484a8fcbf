// The OpenGL back end on a hidden window with an OpenGL 3.3 core context,
// one window per suite. Without a display every test is skipped with the
// reason. Each test starts with GL_BACKEND in force on zeroed VRAM that is
// also the card's.
#pragma once

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_backend.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A new context at the requested scale (the request takes effect only
  // with a new context); false after a test failure.
  ::testing::AssertionResult restart(int scale);
  static void stop();
  static struct SDL_Window *window();

  // The card's VRAM read back into the CPU copy.
  const std::vector<uint16_t> &read_back();
  uint16_t at(int x, int y) { return read_back()[size_t(y) * 1024 + size_t(x)]; }
  // Uploads a picture as the VRAM of both the CPU copy and the card.
  void load_vram(const std::vector<uint16_t> &words);

  // Runs draw on the software table over a copy of `start` and returns its
  // VRAM; GL_BACKEND is back in force afterwards.
  std::vector<uint16_t> software_vram(const std::vector<uint16_t> &start,
                                      const std::function<void()> &draw);

  std::vector<uint16_t> vram = std::vector<uint16_t>(1024 * 512, 0);
};

// Pixels whose words differ, and the first one as text.
struct VramDiff {
  long count = 0;
  std::string first;
};
VramDiff compare_vram(const std::vector<uint16_t> &got, const std::vector<uint16_t> &want,
                      uint16_t bits = 0xFFFF);
