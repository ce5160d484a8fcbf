// The speed modes: load acceleration, movie auto-skip and fast forward.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "core/cpu/cpu.h"
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/pad.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/speed_modes/speed_modes.h"
#include "tests/frontend/turn/turn_fixture.h"

namespace turn_test {
namespace {

void start_game() {
  static CPUState cpu;
  fntrace_mark_game_started(&cpu);
}

// One character per vertical blank: 'L' loading, '.' not.
std::string accelerated(const std::string &loading) {
  std::string out;
  for (char c : loading) {
    g_cdrom.reading = c == 'L';
    out += speed_modes_vblank().load_accel ? '1' : '0';
  }
  g_cdrom.reading = 0;
  return out;
}

TEST_F(TurnTest, LoadAccelerationStartsOnTheFourthLoadingVblankAndReleasesAfterSix) {
  start_game();
  g_turbo_loads_enabled = 1;
  g_turbo_load_release_frames = 6;
  struct Case {
    const char *loading, *accel;
  } cases[] = {
      {"LLL....", "0000000"},
      {"LLLL........", "000111111100"},
      // A one-vblank gap keeps it on through the release run.
      {"LLLLL.LL........", "0001111111111100"},
  };
  for (const Case &c : cases) {
    accelerated("........"); // settle: release run used up
    EXPECT_EQ(accelerated(c.loading), c.accel) << c.loading;
  }
  g_turbo_loads_enabled = 0;
}

TEST_F(TurnTest, MovieSkipWithoutTablePressesStartAndPresentsOneIn30) {
  g_auto_skip_fmv = 1;
  g_fmv_skip_no_xa = 1;
  g_fmv_skip_no_xa_hold = 4;
  g_fmv_skip_total_table = 0;
  sio_set_pad_connected(0, 1);
  std::string presented;
  for (int i = 0; i < 60; ++i) {
    ++g_mdec_decode_count;
    presented += turn().presentation_skipped ? '.' : 'P';
    EXPECT_EQ((u16)sio_get_pad_buttons_slot(0), 0xFFF7u) << i;
  }
  EXPECT_EQ(presented, std::string(29, '.') + "P" + std::string(29, '.') + "P");
  g_auto_skip_fmv = 0;
}

TEST_F(TurnTest, MovieSkipWithTableEndsTheCurrentMovieAndStopsAfterItsHold) {
  g_auto_skip_fmv = 1;
  g_fmv_skip_no_xa = 1;
  g_fmv_skip_no_xa_hold = 3;
  g_fmv_skip_total_table = (int)0x80010000u;
  g_fmv_skip_movie_id = (int)0x80010100u;
  g_fmv_skip_end_total = 0x12345;
  psx_write_byte(0x80010100u, 2);
  std::string acting;
  for (int i = 0; i < 6; ++i) {
    psx_write_half(0x80010004u, 0x0777);
    if (i < 2) ++g_mdec_decode_count; // decoding for two vertical blanks
    acting += speed_modes_vblank().fmv_acting ? '1' : '0';
    EXPECT_EQ(psx_read_half(0x80010004u), acting.back() == '1' ? 0x2345u : 0x0777u) << i;
  }
  // Hold 3: two more vertical blanks after the decoder goes quiet.
  EXPECT_EQ(acting, "111100");
  g_auto_skip_fmv = 0;
  g_fmv_skip_total_table = 0;
}

// Holding Turbo in a fresh process (the speed is read once); returns the
// present pattern of nine turns and the wall time they took.
void fast_forward_child(const char *speed, const char *want, double min_ms, double max_ms) {
  setenv("PSX_FAST_FORWARD_SPEED", speed, 1);
  const HostKeyBinding &b = host_keymap_action(HOSTKEY_TURBO)->bindings[0];
  // SDL keeps the held-key array; a pushed event does not change it.
  const_cast<Uint8 *>(SDL_GetKeyboardState(nullptr))[b.scancode] = 1;
  g_frame_period_ms = 80.0;
  std::string pattern;
  const u64 t0 = SDL_GetPerformanceCounter();
  for (int i = 0; i < 9; ++i) {
    const SpeedPresent p = speed_modes_present(SpeedFlags{0, 0});
    pattern += p.skip ? '.' : 'P';
    if (!p.paced && !p.skip) pattern += '!'; // the regular wait would run too
  }
  const double ms = (double)(SDL_GetPerformanceCounter() - t0) * 1000.0 /
                    (double)SDL_GetPerformanceFrequency();
  if (pattern != want || ms < min_ms || ms > max_ms) {
    fprintf(stderr, "pattern %s in %.1f ms\n", pattern.c_str(), ms);
    exit(1);
  }
  const std::string shown = std::string("Fast forward: ") + (strcmp(speed, "max") ? speed : "max") +
                            (strcmp(speed, "max") ? "x" : "");
  if (!osd_shows(shown.c_str())) {
    fprintf(stderr, "the OSD does not show %s\n", shown.c_str());
    exit(2);
  }
  exit(0);
}

TEST_F(TurnTest, FastForwardPacesAtTheMultipliedRateAndPresentsEveryFourth) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 8x: 80 ms / 8 = 10 ms a turn (the first wait starts the cadence).
  EXPECT_EXIT(fast_forward_child("8", "...P...P.", 75, 400), testing::ExitedWithCode(0), "");
  // Unlimited: no wait at all (paced, the nine turns would take 720 ms).
  EXPECT_EXIT(fast_forward_child("max", "...P...P.", 0, 200), testing::ExitedWithCode(0), "");
  // 3x presents every second turn.
  EXPECT_EXIT(fast_forward_child("3", ".P.P.P.P.", 190, 600), testing::ExitedWithCode(0), "");
}

TEST(SpeedModes, FastForwardMultiplierText) {
  struct Case {
    const char *text;
    int want;
  } cases[] = {{nullptr, 4}, {"", 4}, {"max", -1}, {"MAX", -1}, {"Max", 4}, {"0", -1},
               {"2", 2},     {"16", 16}, {"17", 4}, {"1", 4},    {"-3", 4},  {"fast", 4}};
  for (const Case &c : cases)
    EXPECT_EQ(fast_forward_multiplier_parse(c.text), c.want) << (c.text ? c.text : "(unset)");
}

} // namespace
} // namespace turn_test
