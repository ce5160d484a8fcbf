// The option setters mod plugins call: what each accepts, the line it
// prints, and the setting it changes or records; and the built-in plugins
// reaching them end to end.
#include "core/hooks/mod_setters/mod_setters.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/video/host_video.h"
#include "frontend/mod_setters/mod_setters.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_mods.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// Baseline that every case starts from: 4:3, a frame period of about 16.683 ms, vsync on and both
// interpolation fields 0. The g_mod_* fields start at -1 and not 0, because 0 is a value the
// setters can record (disc divisor 0, controller mode 0) and the tests must tell it from nothing
// recorded.
void reset_settings() {
  g_video_aspect_num = 4;
  g_video_aspect_den = 3;
  g_ws_adaptive_view = 0;
  g_ws_adaptive_max_num = 16;
  g_ws_adaptive_max_den = 9;
  g_frame_period_ms = 1000.0 / 59.94;
  g_video_vsync = 1;
  g_video_renderer = 0;
  g_frame_interpolation = 0;
  g_frame_interpolation_fps = 0;
  g_auto_skip_fmv = 0;
  g_mod_load_wall_multiplier = g_mod_load_release_frames = -1;
  g_mod_disc_speed_divisor = g_mod_disc_instant_rate = -1;
  g_mod_controller_mode_override[0] = g_mod_controller_mode_override[1] = -1;
}

// The settings a setter may touch, as one text to compare.
std::string settings() {
  // snprintf cuts the text at 256 bytes, so a field added to the format must still fit, or changes
  // to the last fields would go unseen by the comparison.
  char text[256];
  // Four decimals keep the stock period (16.6834) apart from the one for 60 FPS (16.6667), so a
  // rejected rate that still wrote the period would be noticed.
  std::snprintf(text, sizeof text,
                "aspect %d:%d adaptive %d max %d:%d period %.4f vsync %d renderer %d interp %d@%d fmv %d "
                "load %d/%d disc %d/%d pads %d,%d",
                g_video_aspect_num, g_video_aspect_den, g_ws_adaptive_view, g_ws_adaptive_max_num,
                g_ws_adaptive_max_den, g_frame_period_ms, g_video_vsync, g_video_renderer, g_frame_interpolation,
                g_frame_interpolation_fps, g_auto_skip_fmv, g_mod_load_wall_multiplier, g_mod_load_release_frames,
                g_mod_disc_speed_divisor, g_mod_disc_instant_rate, g_mod_controller_mode_override[0],
                g_mod_controller_mode_override[1]);
  return text;
}

// The settings and the installed hooks are globals that outlive a test, so both ends of each test
// put the settings back, and TearDown also takes the hooks out again.
class ModSetters : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the hooks the psx_mod_set_* calls return 0 and do nothing, so this has to come
    // before any setter is called.
    mod_setters_install();
    reset_settings();
  }
  void TearDown() override {
    reset_settings();
    mod_setter_hooks_install(nullptr);
  }
};

TEST_F(ModSetters, AcceptOnlyTheirRangesPrintTheirLineAndChangeTheirSetting) {
  // Taken right after SetUp's reset, so it is the text of the baseline and holds for each case,
  // since the loop resets to the same values.
  const std::string stock = settings();
  struct Case {
    const char *name;
    std::function<int()> call;
    int accepted;
    const char *line; // on stdout when accepted, on stderr when not
    // Runs after the call and after the captures have ended, so it looks at the settings the call
    // left behind.
    std::function<void()> expect;
  };
  // Serves rejected calls, and also accepted ones that leave the baseline as it was: the blend
  // setter, which only prints, and movie skip off, which writes the 0 already there.
  const auto unchanged = [&] { EXPECT_EQ(settings(), stock); };
  const Case cases[] = {
      {"16:9", [] { return psx_mod_set_fixed_display_aspect(16, 9); }, 1,
       "vantrelix: mod selected fixed display aspect 16:9\n",
       [] {
         // Both terms differ from the 4:3 baseline, so a setter that stored just one of them would
         // fail here.
         EXPECT_EQ(g_video_aspect_num, 16);
         EXPECT_EQ(g_video_aspect_den, 9);
       }},
      {"4:3", [] { return psx_mod_set_fixed_display_aspect(4, 3); }, 1,
       "vantrelix: mod selected fixed display aspect 4:3\n", [] {}},
      {"32:9", [] { return psx_mod_set_fixed_display_aspect(32, 9); }, 1,
       "vantrelix: mod selected fixed display aspect 32:9\n", [] { EXPECT_EQ(g_video_aspect_num, 32); }},
      {"5:4 is narrower than 4:3", [] { return psx_mod_set_fixed_display_aspect(5, 4); }, 0,
       "vantrelix: mod rejected invalid display aspect 5:4\n", unchanged},
      {"33:9", [] { return psx_mod_set_fixed_display_aspect(33, 9); }, 0,
       "vantrelix: mod rejected invalid display aspect 33:9\n", unchanged},
      {"100:75 has too large terms", [] { return psx_mod_set_fixed_display_aspect(100, 75); }, 0,
       "vantrelix: mod rejected invalid display aspect 100:75\n", unchanged},
      {"negative terms are large", [] { return psx_mod_set_fixed_display_aspect((u32)-16, (u32)-9); }, 0,
       "vantrelix: mod rejected invalid display aspect 4294967280:4294967287\n", unchanged},
      {"adaptive up to 21:9", [] { return psx_mod_set_adaptive_display_aspect(21, 9); }, 1,
       "vantrelix: mod selected adaptive display aspect (initial 4:3, range 4:3 through 21:9)\n",
       [] {
         // The numerator moves from 16 to 21, while the denominator is 9 before and after; the
         // flag and the numerator are what show the write.
         EXPECT_EQ(g_ws_adaptive_view, 1);
         EXPECT_EQ(g_ws_adaptive_max_num, 21);
         EXPECT_EQ(g_ws_adaptive_max_den, 9);
       }},
      {"adaptive 33:9", [] { return psx_mod_set_adaptive_display_aspect(33, 9); }, 0,
       "vantrelix: mod rejected invalid adaptive display aspect 33:9\n", unchanged},
      {"vblank 59", [] { return psx_mod_set_native_vblank_rate(59); }, 0,
       "vantrelix: mod rejected invalid native VBlank rate 59 FPS\n", unchanged},
      {"vblank 1001", [] { return psx_mod_set_native_vblank_rate(1001); }, 0,
       "vantrelix: mod rejected invalid native VBlank rate 1001 FPS\n", unchanged},
      {"vblank 60 keeps vsync", [] { return psx_mod_set_native_vblank_rate(60); }, 1,
       "vantrelix: mod selected native guest VBlank pacing at 60 FPS (16.6667 ms/frame)\n",
       [] { EXPECT_EQ(g_video_vsync, 1); }},
      {"vblank 120 drops vsync", [] { return psx_mod_set_native_vblank_rate(120); }, 1,
       "vantrelix: mod selected native guest VBlank pacing at 120 FPS (8.3333 ms/frame)\n",
       [] {
         // 1000 / 120 is 8.33333..., about 0.00003 away from the literal, hence a tolerance of
         // 0.0001 and not an exact comparison.
         EXPECT_NEAR(g_frame_period_ms, 8.3333, 1e-4);
         // At 60 FPS vsync stays at its baseline of 1; the faster rate turns it off as a side
         // effect of the same call.
         EXPECT_EQ(g_video_vsync, 0);
       }},
      {"vblank uncapped", [] { return psx_mod_set_native_vblank_rate(0); }, 1,
       "vantrelix: mod selected uncapped native guest VBlank pacing\n",
       [] {
         // Rate 0 is not divided into 1000: it is accepted as a special value and stored as a
         // period of exactly 0, although 59 is refused as too low.
         EXPECT_EQ(g_frame_period_ms, 0.0);
         EXPECT_EQ(g_video_vsync, 0);
       }},
      {"interpolation 144", [] { return psx_mod_set_frame_interpolation(144); }, 1,
       "vantrelix: mod selected presentation-only interpolation at 144 FPS; guest timing remains stock\n",
       [] {
         // One call changes four settings: besides its own flag and rate it moves the renderer
         // from 0 to 1 and turns vsync off.
         EXPECT_EQ(g_video_renderer, 1);
         EXPECT_EQ(g_video_vsync, 0);
         EXPECT_EQ(g_frame_interpolation, 1);
         EXPECT_EQ(g_frame_interpolation_fps, 144);
       }},
      {"interpolation at the display's rate", [] { return psx_mod_set_frame_interpolation(0); }, 1,
       "vantrelix: mod selected display-refresh presentation-only interpolation; guest timing remains stock\n",
       [] {
         // The rate is 0 here and also after a reset, so the flag alone tells interpolation at the
         // display's rate from no interpolation.
         EXPECT_EQ(g_frame_interpolation, 1);
         EXPECT_EQ(g_frame_interpolation_fps, 0);
       }},
      {"interpolation 30", [] { return psx_mod_set_frame_interpolation(30); }, 0,
       "vantrelix: mod rejected invalid interpolated frame rate 30 FPS\n", unchanged},
      {"blend 1 is reported only", [] { return psx_mod_set_frame_interpolation_blend(1); }, 1,
       "vantrelix: frame-interpolation blend = motion-adaptive clarity\n", unchanged},
      {"blend 0", [] { return psx_mod_set_frame_interpolation_blend(0); }, 1,
       "vantrelix: frame-interpolation blend = linear crossfade\n", unchanged},
      {"blend 2", [] { return psx_mod_set_frame_interpolation_blend(2); }, 0,
       "vantrelix: mod rejected invalid frame-interpolation blend 2\n", unchanged},
      {"movie skip on", [] { return psx_mod_set_auto_skip_fmv(1); }, 1,
       "vantrelix: mod enabled automatic FMV skipping\n", [] { EXPECT_EQ(g_auto_skip_fmv, 1); }},
      {"movie skip off", [] { return psx_mod_set_auto_skip_fmv(0); }, 1,
       "vantrelix: mod disabled automatic FMV skipping\n", unchanged},
      {"movie skip -1", [] { return psx_mod_set_auto_skip_fmv((u32)-1); }, 0,
       "vantrelix: mod rejected invalid auto-skip-FMV value -1\n", unchanged},
      {"disc (0, 0)", [] { return psx_mod_set_disc_speed(0, 0); }, 0,
       "vantrelix: mod rejected disc speed (divisor 0, instant budget 0)\n", unchanged},
      {"disc (0, 257)", [] { return psx_mod_set_disc_speed(0, 257); }, 0,
       "vantrelix: mod rejected disc speed (divisor 0, instant budget 257)\n", unchanged},
      {"disc (1025, 0)", [] { return psx_mod_set_disc_speed(1025, 0); }, 0,
       "vantrelix: mod rejected disc speed (divisor 1025, instant budget 0)\n", unchanged},
      {"disc (0, 64) is instant", [] { return psx_mod_set_disc_speed(0, 64); }, 1, "",
       [] {
         // Divisor 0 means instant, and then the budget must be in range: 0 and 257 are refused
         // above, 64 is recorded as given.
         EXPECT_EQ(g_mod_disc_speed_divisor, 0);
         EXPECT_EQ(g_mod_disc_instant_rate, 64);
       }},
      {"disc (2, 999) drops the budget", [] { return psx_mod_set_disc_speed(2, 999); }, 1, "",
       [] {
         // With a divisor other than 0 the budget is not range-checked: 999 would be refused
         // beside divisor 0, yet here the call succeeds and the field holds -1, as if no budget
         // had been given.
         EXPECT_EQ(g_mod_disc_speed_divisor, 2);
         EXPECT_EQ(g_mod_disc_instant_rate, -1);
       }},
      {"load (1024, 60)", [] { return psx_mod_set_load_acceleration(1024, 60); }, 1, "",
       [] {
         // Both arguments sit on their upper limits; the next two cases go one past each, 1025 and
         // 61, and are refused.
         EXPECT_EQ(g_mod_load_wall_multiplier, 1024);
         EXPECT_EQ(g_mod_load_release_frames, 60);
       }},
      {"load 1025", [] { return psx_mod_set_load_acceleration(1025, 0); }, 0,
       "vantrelix: mod rejected load acceleration (multiplier 1025, release frames 0)\n", unchanged},
      {"load 61 release frames", [] { return psx_mod_set_load_acceleration(4, 61); }, 0,
       "vantrelix: mod rejected load acceleration (multiplier 4, release frames 61)\n", unchanged},
      {"player 1 hybrid", [] { return psx_mod_set_controller_mode_override(1, 0); }, 1, "",
       [] {
         // Players count from 0, so player 1 lands in the second slot and the first keeps -1. The
         // recorded mode is 0, which differs from the -1 that stands for no override.
         EXPECT_EQ(g_mod_controller_mode_override[0], -1);
         EXPECT_EQ(g_mod_controller_mode_override[1], 0);
       }},
      {"player 2", [] { return psx_mod_set_controller_mode_override(2, 1); }, 0,
       "vantrelix: mod rejected controller-mode override (player 2, mode 1)\n", unchanged},
      {"mode 3", [] { return psx_mod_set_controller_mode_override(0, 3); }, 0,
       "vantrelix: mod rejected controller-mode override (player 0, mode 3)\n", unchanged},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted case leaves its setting changed. Without the reset, 5:4 would be compared with
    // stock while the aspect was still 32:9 from the case before it.
    reset_settings();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int result = c.call();
    // Both captures end before the first EXPECT, because gtest prints failures on stdout and a
    // message written during a capture would be swallowed.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, c.accepted);
    // The line must be on the right stream: stdout for an accepted call, stderr for a refused one.
    // The next check wants the other stream empty, so a line printed twice or on the wrong side
    // fails.
    EXPECT_EQ(c.accepted ? out : err, c.line);
    EXPECT_EQ(c.accepted ? err : out, "");
    c.expect();
  }
}

TEST_F(ModSetters, RefuseEverythingWithoutTheFrontEnd) {
  // Undoes the install done by SetUp, which leaves the setters with nothing to forward to.
  mod_setter_hooks_install(nullptr);
  testing::internal::CaptureStderr();
  // The setters answer 0 or 1, so a sum of 0 means that all four refused. 16:9 is accepted in the
  // table above, so the refusal comes from the absent hooks and not from the range.
  EXPECT_EQ(psx_mod_set_fixed_display_aspect(16, 9) + psx_mod_set_load_acceleration(4, 0) +
                psx_mod_set_disc_speed(2, 0) + psx_mod_set_controller_mode_override(0, 1),
            0);
  // This refusal is silent, unlike one for a bad range, which prints a line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g_video_aspect_num, 4);
  EXPECT_EQ(g_mod_load_wall_multiplier, -1);
}

// The built-in fast-loading plugin hands its multiplier to the real setter,
// which turns an oversized one away with its own line.
TEST_F(ModSetters, BuiltInPluginReachesTheSetter) {
  using namespace VantrelixV4;
  // A reference to the shared runtime state, not a copy: what is set up below is what
  // mod_runtime_activate_plugins() works on.
  RuntimeMods &rt = state();
  ModPackage package;
  package.id = "psx.enhancement.fast-loading";
  package.version = "1.0.0";
  package.features.push_back({.id = "fast-loading", .name = "Fast loading"});
  package.options.push_back({.feature = "fast-loading", .id = "multiplier", .type = ModOptionType::integer});
  // The plan, the package and the selection meet through the same strings: the package id and the
  // feature "fast-loading". A mismatch in one of them would break the chain from the chosen value
  // to the plugin.
  rt.manager.packages[package.id][package.version] = package;
  rt.plan.ok = rt.initialized = true;
  rt.plan.plugins = {{.id = "psx.fast-loading", .package = package.id, .feature = "fast-loading"}};
  const struct {
    const char *multiplier;
    int recorded;
    const char *rejection;
  } cases[] = {
      {"16", 16, ""},
      {"2000", -1, "vantrelix: mod rejected load acceleration (multiplier 2000, release frames 0)\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.multiplier);
    // Without this the second case would find the 16 recorded by the first one instead of -1.
    reset_settings();
    // The value is text even though the option is declared as an integer. 2000 is above the
    // setter's limit of 1024, and the plugin passes it on unclamped, with 0 release frames, as the
    // expected line shows.
    rt.manager.selections[package.id].features["fast-loading"].values["multiplier"] = c.multiplier;
    testing::internal::CaptureStderr();
    mod_runtime_activate_plugins();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.rejection);
    EXPECT_EQ(g_mod_load_wall_multiplier, c.recorded);
  }
  // Replaces the whole shared state with an empty one, so the made-up package and plan do not
  // reach tests that run later in the same process.
  rt = RuntimeMods();
}

} // namespace
