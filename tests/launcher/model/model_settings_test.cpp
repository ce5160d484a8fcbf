// Settings operations: cycles wrap, stored values out of range come back
// into range, and labels read as the player sees them.
#include <climits>
#include <cstring>
#include <functional>

#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

using Op = std::function<void(LauncherModel *)>;

// One row of the cycle table. The pointer to member lets a single loop read and write a different
// int32_t setting for each row, so a new cycle needs only a new row.
struct CycleCase {
  const char *name;
  int32_t VorlinLauncherCSettings::*field;
  Op op;
  std::vector<int> from_to; // start value, then the values each call gives
};

class SettingsTest : public LauncherModelTest {};

TEST_F(SettingsTest, CyclesVisitTheirValuesAndRepairStrayOnes) {
  const CycleCase cases[] = {
      {"audio rate", &VorlinLauncherCSettings::audio_rate, launcher_model_cycle_freq,
       {22050, 32000, 44100, 48000, 32040, 32000}},
      {"antialiasing", &VorlinLauncherCSettings::antialiasing, launcher_model_cycle_aa,
       {1, 0, 2, 4, 8, 0}},
      {"window width", &VorlinLauncherCSettings::window_width, launcher_model_cycle_window_size,
       {1000, 1280, 1600, 1920, 960}},
      {"window scale", &VorlinLauncherCSettings::window_scale, launcher_model_cycle_scale,
       {5, 6, 1, 2}},
      {"supersampling", &VorlinLauncherCSettings::supersampling, launcher_model_cycle_supersampling,
       {0, 2, 3, 4, 1}},
      {"fmv filter", &VorlinLauncherCSettings::fmv_filter, launcher_model_cycle_fmv_filter,
       {7, 1, 2, 3, 4, 1}},
      {"vsync", &VorlinLauncherCSettings::vsync, launcher_model_cycle_vsync, {0, 2, 3, 1, 2}},
      {"fullscreen", &VorlinLauncherCSettings::fullscreen, launcher_model_cycle_fullscreen,
       {-3, 1, 2, 0}},
      {"interp fps", &VorlinLauncherCSettings::interp_fps,
       [](LauncherModel *m) { launcher_model_cycle_interp_fps(m); }, {240, 0, 90, 120, 144, 165}},
      {"renderer", &VorlinLauncherCSettings::renderer, launcher_model_toggle_renderer,
       {INT32_MAX, 0, 1, 0}},
      {"screen kind", &VorlinLauncherCSettings::screen_kind,
       [](LauncherModel *m) { launcher_model_cycle_screen_kind(m); }, {-4, 1, 2, 3, 0}},
      {"rewind depth", &VorlinLauncherCSettings::rewind_depth, launcher_model_cycle_rewind_depth,
       {200, 50, 100}},
      // Only the intervals settings.toml keeps are offered.
      {"rewind interval", &VorlinLauncherCSettings::rewind_interval,
       launcher_model_cycle_rewind_interval, {12, 15, 1, 4, 8, 12}},
  };
  // One model serves all rows, which works because each row first writes its own start value.
  build(psx_host(), psx_settings(), "");
  LauncherModel *m = model_.get();
  for (const CycleCase &c : cases) {
    // The start value goes straight into the block, past the normalising that build does. A stray
    // value handed to build would already be repaired before the first call.
    m->settings.*c.field = c.from_to[0];
    // Entry 0 is the start, so a list of n values makes n - 1 calls, and each call continues from
    // the result of the one before.
    for (size_t i = 1; i < c.from_to.size(); ++i) {
      c.op(m);
      EXPECT_EQ(m->settings.*c.field, c.from_to[i]) << c.name << " step " << i;
    }
  }
}

TEST_F(SettingsTest, LabelsReadAsShown) {
  build(psx_host(), psx_settings(), "");
  LauncherModel *m = model_.get();
  struct Case {
    int aspect, width;
    const char *label;
  };
  // The height follows from width and aspect. For 1280 that is 1280 * 3 / 4 = 960, 1280 * 9 / 16 =
  // 720 and 1280 * 9 / 21 = 548.57, cut to 548. A width of 0 reads as 960, which gives 720 at
  // aspect 0.
  for (const Case &c : {Case{0, 1280, "1280 × 960"}, Case{1, 1280, "1280 × 720"},
                        Case{2, 1280, "1280 × 548"}, Case{0, 0, "960 × 720"}}) {
    m->settings.aspect = c.aspect;
    m->settings.window_width = c.width;
    EXPECT_STREQ(launcher_model_window_size_label(m), c.label);
  }
  // The cycle gives 0, 2, 4 and 8. A stored 6 is none of these and still gets a readable label,
  // "On".
  for (auto [aa, label] : {std::pair{0, "Off"}, {2, "2x"}, {6, "On"}, {8, "8x"}}) {
    m->settings.antialiasing = aa;
    EXPECT_STREQ(launcher_model_aa_label(m), label);
  }
  // 30 is not an offered interval. The label shows 15, the value init stores for it, so the screen
  // agrees with the repaired setting.
  m->settings.rewind_interval = 30;
  EXPECT_STREQ(launcher_model_rewind_interval_label(m), "15");
  m->settings.renderer = 7;
  EXPECT_STREQ(launcher_model_renderer_label(m), "OpenGL (Recommended)");
  // The device name is a character array, so a zero first byte makes it empty, and the label then
  // shows a placeholder instead of a blank.
  m->settings.audio_device[0] = 0;
  EXPECT_STREQ(launcher_model_audio_device_label(m), "(system default)");
  // The label functions must return text even with nothing to read: a null model gives a filter
  // name, and a view number without a name gives "?".
  EXPECT_STREQ(launcher_model_fmv_filter_label(nullptr), "Nearest");
  EXPECT_STREQ(launcher_hotkey_name(15), "Save states menu");
  EXPECT_STREQ(launcher_view_name(7), "?");
}

TEST_F(SettingsTest, DeadzoneStepsAndDeltasClamp) {
  build(psx_host(), psx_settings(), "");
  LauncherModel *m = model_.get();
  // Steps go in fives: 47 rises to 50, 50 wraps to 0, and 200, outside the range, also lands on 0.
  for (auto [from, to] : {std::pair{47, 50}, {50, 0}, {0, 5}, {200, 0}}) {
    m->settings.deadzone_pct[0] = from;
    // Player 2 starts at -1, a value no step gives, so a match afterwards proves that the call
    // wrote this entry too.
    m->settings.deadzone_pct[1] = -1;
    EXPECT_EQ(launcher_model_cycle_deadzone_pct(m), to) << from;
    EXPECT_EQ(m->settings.deadzone_pct[1], to) << "player 2 follows player 1";
  }
  m->settings.deadzone_pct[7] = 95;
  // Both arguments are clamped in effect: player 99 becomes the last index, 7, and 95 + 20 = 115
  // stops at 100.
  launcher_model_deadzone_delta(m, 99, 20);
  EXPECT_EQ(m->settings.deadzone_pct[7], 100);
  // A huge negative step must stop at 0 and not leave a negative volume.
  launcher_model_volume_delta(m, -2000000000);
  EXPECT_EQ(m->settings.volume, 0);
}

TEST_F(SettingsTest, AspectCycleVisitsOnlyOfferedChoices) {
  struct Case {
    int flags;
    std::vector<int> visits;
  };
  // Bit n of the flags offers aspect n: 0b110 offers 1 and 2, 0b100 only 2. Aspect 0 has no bit
  // set in these cases and is still visited, so with flags 0 the cycle stays there.
  for (const Case &c : {Case{0b110, {0, 1, 2, 0}}, Case{0b100, {0, 2, 0}}, Case{0, {0, 0}}}) {
    VorlinLauncherCHost h = psx_host();
    h.aspect_flags = c.flags;
    build(h, psx_settings(), "");
    for (size_t i = 0; i < c.visits.size(); ++i) {
      // The check comes before the call, so the first entry is what build left behind. The call
      // after the last entry has no check.
      EXPECT_EQ(model_->settings.aspect, c.visits[i]) << "flags " << c.flags << " step " << i;
      launcher_model_cycle_aspect(model_.get());
    }
  }
}

TEST_F(SettingsTest, EmptyShaderPathKeepsRendererAndOutputMode) {
  VorlinLauncherCHost h = psx_host();
  h.shader_offered = 1;
  VorlinLauncherCSettings s = psx_settings();
  // Both start at values that a real path changes, so finding them unchanged shows that the empty
  // path touched neither.
  s.renderer = 0;
  s.output_mode = 1;
  build(h, s, "");
  launcher_model_set_shader_path(model_.get(), "");
  EXPECT_EQ(model_->settings.renderer, 0);
  EXPECT_EQ(model_->settings.output_mode, 1);
  // A path with text also selects what is needed to show it: renderer goes from 0 to 1 and output
  // mode from 1 to 2.
  launcher_model_set_shader_path(model_.get(), "crt.glsl");
  EXPECT_EQ(model_->settings.renderer, 1);
  EXPECT_EQ(model_->settings.output_mode, 2);
  EXPECT_STREQ(model_->settings.shader_path, "crt.glsl");
}

TEST_F(SettingsTest, InitNormalisesTheStoredBlock) {
  VorlinLauncherCSettings s = psx_settings();
  s.rewind_interval = 30;
  s.rewind_depth = 7;
  s.memcard_enabled[1] = 0; // the player took card 2 out
  // Only player 1 gets a new deadzone here, yet both entries must end at 20, since 23 is brought
  // down to a step and player 2 follows.
  s.deadzone_pct[0] = 23;
  s.input_source[0] = 1;
  s.pad_mode[1] = 0;
  s.window_width = 1000;
  s.fmv_filter = 0;
  build(psx_host(), s, "");
  // A reference into the model, so the checks read the repaired block and not the stored copy s,
  // which keeps its stray values.
  const VorlinLauncherCSettings &w = model_->settings;
  EXPECT_EQ(w.rewind_interval, 15);
  EXPECT_EQ(w.rewind_depth, 50);
  EXPECT_EQ(w.memcard_enabled[0], 1);
  EXPECT_EQ(w.memcard_enabled[1], 0) << "a removed card stays removed";
  EXPECT_EQ(w.deadzone_pct[0], 20);
  EXPECT_EQ(w.deadzone_pct[1], 20);
  EXPECT_EQ(w.pad_mode[0], 2) << "keyboard players get the D-Pad";
  EXPECT_EQ(w.pad_mode[1], 1);
  EXPECT_EQ(w.window_width, 960);
  EXPECT_EQ(w.fmv_filter, 4);
  EXPECT_EQ(model_->profile, &kSystemProfilePsx);

  VorlinLauncherCSettings out{};
  launcher_model_commit(model_.get(), &out);
  // The comparison covers the whole block, including any padding, so commit has to hand back
  // everything the model holds.
  EXPECT_EQ(std::memcmp(&out, &model_->settings, sizeof out), 0);
}

TEST_F(SettingsTest, RestoreDefaultsRepairsRewindAndReplacesTheBlock) {
  VorlinLauncherCSettings defaults = psx_settings();
  // Both values differ from what the test expects of an untouched model: 33 shows that the block
  // was replaced, and 30 must become 15 because defaults go through the rewind repair as well.
  defaults.rewind_interval = 30;
  defaults.volume = 33;
  VorlinLauncherCHost h = psx_host();
  h.defaults = &defaults;
  build(h, psx_settings(), "");
  ASSERT_TRUE(launcher_model_can_restore_defaults(model_.get()));
  // The request only raises the question. The settings change in the restore call, which also
  // takes the question down.
  launcher_model_request_restore_defaults(model_.get());
  EXPECT_TRUE(model_->restore_confirm);
  launcher_model_restore_defaults(model_.get());
  EXPECT_EQ(model_->settings.volume, 33);
  EXPECT_EQ(model_->settings.rewind_interval, 15);
  EXPECT_FALSE(model_->restore_confirm);
}

TEST_F(SettingsTest, ModelWithoutHostRecordIsTheSuperNintendoFamily) {
  // Init is called directly, because build always passes a host record. All three pointers are
  // null, so every value below is init's own fallback.
  launcher_model_init(model_.get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(model_->profile, &kSystemProfileSnes);
  EXPECT_EQ(model_->host.player_count, 2);
  EXPECT_STREQ(model_->host.title, "Unknown Game");
  EXPECT_STREQ(model_->host.media_noun, "ROM");
  EXPECT_STREQ(model_->rom_display, "(none)");
  EXPECT_EQ(model_->job_progress, -1.0f);
}

TEST_F(SettingsTest, ViewAndSkipConfirmation) {
  build(psx_host(), psx_settings(), "");
  LauncherModel *m = model_.get();
  // The two calls treat a bad number differently: view 9 falls back to view 0, while player 12 is
  // clamped to the last player, 7.
  launcher_model_set_view(m, 9);
  EXPECT_EQ(m->view, 0);
  launcher_model_open_config(m, 12);
  EXPECT_EQ(m->view, 2);
  EXPECT_EQ(m->config_player, 7);
  // Turning the skip on takes two calls. The request leaves the setting at 0 and raises the
  // question, and the confirmation writes 1.
  launcher_model_request_skip_toggle(m);
  EXPECT_TRUE(m->skip_confirm);
  EXPECT_EQ(m->settings.skip_launcher, 0);
  launcher_model_skip_confirm(m);
  EXPECT_EQ(m->settings.skip_launcher, 1);
  launcher_model_request_skip_toggle(m);
  EXPECT_EQ(m->settings.skip_launcher, 0) << "turning it off needs no question";
}

} // namespace
} // namespace launcher_test
