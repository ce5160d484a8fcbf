// The video options applied after gpu_init: the precision switches in the
// environment override the settings only when they are set.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "tests/support/test_env.h"

namespace {

struct SwitchCase {
  std::optional<std::string> value;
  int setting, want;
};

const SwitchCase kCases[] = {
    {std::nullopt, 1, 1}, {std::nullopt, 0, 0}, // unset keeps the setting
    {"", 1, 0},           {"0", 1, 0},          {"0x", 1, 0},
    {"1", 0, 1},          {"yes", 0, 1},
};

// Exit status: 0, or 1 + the index of the first case that came out wrong.
int run_cases() {
  testing::internal::CaptureStdout();
  int failed = 0;
  for (int i = 0; i < int(std::size(kCases)) && !failed; ++i) {
    const SwitchCase &c = kCases[i];
    psx_test::ScopedEnv geometry("PSX_GEOMETRY_CORRECTION", c.value);
    psx_test::ScopedEnv texturing("PSX_PERSPECTIVE_TEXTURING", c.value);
    psx_test::ScopedEnv cpu_mode("PSX_PGXP_CPU_MODE", c.value);
    g_video_geometry_correction = g_video_perspective_texturing = g_video_pgxp_cpu_mode = c.setting;
    host_video_apply_options();
    if (g_video_geometry_correction != c.want || g_video_perspective_texturing != c.want ||
        g_video_pgxp_cpu_mode != c.want)
      failed = 1 + i;
  }
  testing::internal::GetCapturedStdout();
  return failed;
}

TEST(VideoOptions, PrecisionSwitchesOverrideTheSettingsWhenSet) {
  // The options reach the GPU and the core: a child process keeps them there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(run_cases()), ::testing::ExitedWithCode(0), "")
      << "a non-zero status is 1 + the index of the failing case";
}

} // namespace
