// The page's rules: the header's views, PLAY's gating, its disabled tooltip
// and what a press does, and the panels each view lists.
#include <cstring>
#include <string>
#include <vector>

#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/view_layout.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

std::string tooltip(const LauncherModel *m) {
  char buf[160];
  launcher_play_disabled_text(m, buf, sizeof buf);
  return buf;
}

// A mod provider's commit that answers as told and records the image.
struct FakeCommit {
  // 1 means committed and 0 means failed. On failure last_error may still give null, which the
  // callers have to cope with.
  int result = 1;
  const char *error = nullptr;
  std::vector<std::string> calls;
  // Static, so that it fits a plain function pointer; the object comes back through the user
  // pointer that record() filled with this.
  static int commit(void *u, const char *rom) {
    auto *f = static_cast<FakeCommit *>(u);
    f->calls.push_back(rom ? rom : "<null>");
    return f->result;
  }
  static const char *last_error(void *u) { return static_cast<FakeCommit *>(u)->error; }
  // The record points back at this object, so the object must outlive each use of the record.
  LauncherModCommit record() { return {commit, last_error, this}; }
};

class PageRulesTest : public LauncherModelTest {};

TEST_F(PageRulesTest, DisabledPlayNamesTheFirstMissingThing) {
  // The rows follow the order of the checks: BIOS, then disc, then a running job. With both BIOS
  // and disc missing only the BIOS is named, so the player is told one step at a time.
  struct Case {
    const char *name;
    int bios_ok, disc_verdict;
    bool with_disc, job;
    const char *want;
    // When the disc check left a cause the tooltip quotes it. With the empty default it falls back
    // to the general "verified Disc" text.
    const char *cause = "";
  } cases[] = {
      {"no BIOS and no disc", 0, 1, false, false,
       "Select a valid BIOS first (or Use ReduZERE when this build allows it)."},
      {"no disc", 1, 1, false, false, "Select a valid Disc first"},
      {"failed disc", 1, 3, true, false, "Select a verified Disc first"},
      {"unrecognised disc", 1, 5, true, false, "Select a verified Disc first"},
      {"failed disc with its cause", 1, 3, true, false,
       "This Disc cannot be played: The disc has no SYSTEM.CNF.", "The disc has no SYSTEM.CNF."},
      {"job running", 1, 1, true, true, "Wait for the current setup job to finish"},
  };
  for (const Case &c : cases) {
    // The scripted verdict is set before build, while bios_ok and job_running are set after it,
    // because they are fields of the model that build makes.
    g_script.disc_verdict = c.disc_verdict;
    g_script.disc_message = c.cause;
    build(psx_host(), psx_settings(), c.with_disc ? make_file("game.cue", 4096) : "");
    model_->bios_ok = uint8_t(c.bios_ok);
    model_->job_running = c.job;
    EXPECT_EQ(tooltip(model_.get()), c.want) << c.name;
    EXPECT_FALSE(launcher_play_enabled(model_.get())) << c.name;
  }
  // A disc whose size could not be read counts as missing.
  build(psx_host(), psx_settings(), (tmp_ / "gone.cue").string());
  model_->bios_ok = 1;
  EXPECT_EQ(tooltip(model_.get()), "Select a valid Disc first");
  VorlinLauncherCHost h = psx_host();
  // Without a noun from the host the text says "ROM" where the other cases say "Disc".
  h.media_noun = nullptr;
  build(h, psx_settings(), "");
  model_->bios_ok = 1;
  EXPECT_EQ(tooltip(model_.get()), "Select a valid ROM first");
}

TEST_F(PageRulesTest, PlayAsksToPlayOnlyAfterTheModsCommit) {
  const std::string disc = make_file("game.cue", 4096);
  build(psx_host(), psx_settings(), disc);
  model_->bios_ok = 1;
  ASSERT_TRUE(launcher_play_enabled(model_.get()));

  // Without a commit record there is nothing to wait for, and the press asks to play at once.
  launcher_play_pressed(model_.get(), nullptr);
  EXPECT_EQ(model_->exit_request, 1);

  // Only a result of 1 leads to play. A failure shows the provider's own text, and a null or empty
  // one is replaced by a general sentence so that the player never faces a silent refusal.
  struct Case {
    int result;
    const char *error;
    int exit_request;
    const char *status;
  } cases[] = {
      {1, nullptr, 1, ""},
      {0, nullptr, 0, "The mod operation failed."},
      {0, "", 0, "The mod operation failed."},
      {0, "Mod \"x\" conflicts with \"y\".", 0, "Mod \"x\" conflicts with \"y\"."},
  };
  for (const Case &c : cases) {
    // Both fields are cleared for each row, since the model is shared and an earlier success would
    // hide a failure.
    model_->exit_request = 0;
    model_->mod_status[0] = '\0';
    FakeCommit fake;
    fake.result = c.result;
    fake.error = c.error;
    const LauncherModCommit rec = fake.record();
    launcher_play_pressed(model_.get(), &rec);
    EXPECT_EQ(model_->exit_request, c.exit_request) << c.status;
    EXPECT_STREQ(model_->mod_status, c.status);
    // The commit runs exactly once per press, even when it fails, and is given the path of the
    // selected disc.
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0], disc);
  }
}

TEST_F(PageRulesTest, PlayExplainsABlockingBiosAndAFailedPatchLeadsToMods) {
  VorlinLauncherCSettings s = psx_settings();
  std::snprintf(s.bios_path, sizeof s.bios_path, "%s", make_file("bios.bin", 512 * 1024).c_str());
  // The BIOS file exists but is scripted as not valid. That is a different case from no BIOS: PLAY
  // stays enabled, so that the press can explain the problem.
  g_script.bios_ok = 0;
  build(psx_host(), s, make_file("game.cue", 4096));
  ASSERT_TRUE(launcher_model_bios_blocks_play(model_.get()));
  EXPECT_TRUE(launcher_play_enabled(model_.get()));
  FakeCommit fake;
  const LauncherModCommit rec = fake.record();
  launcher_play_pressed(model_.get(), &rec);
  EXPECT_TRUE(model_->bios_play_prompt);
  EXPECT_EQ(model_->exit_request, 0);
  // The BIOS prompt comes before the mods are committed, so a press that cannot lead to play
  // changes nothing there.
  EXPECT_TRUE(fake.calls.empty());

  // The patch needs a verified source image, which this one is not.
  g_script.bios_ok = 1;
  // The settings still carry the BIOS path, now scripted as valid, so the patch is the only
  // obstacle left.
  VorlinLauncherCHost h = psx_host();
  h.rom_patch_offered = 1;
  s.rom_patch_enabled = 1;
  std::snprintf(s.rom_patch_path, sizeof s.rom_patch_path, "%s", make_file("fix.ips", 16).c_str());
  build(h, s, make_file("game.cue", 4096));
  model_->bios_ok = 1;
  launcher_play_pressed(model_.get(), &rec);
  // The view moves to Mods, where the patch is set. The commit is again not called, so the patch
  // step comes before it too.
  EXPECT_EQ(model_->view, kViewMods);
  EXPECT_EQ(model_->exit_request, 0);
  EXPECT_TRUE(fake.calls.empty());
}

TEST_F(PageRulesTest, DisabledPlayOpensTheWizardOnlyWhereThereIsOne) {
  VorlinLauncherCHost h = psx_host();
  build(h, psx_settings(), "");
  model_->setup_shown = 0;
  // The host does not require setup, so there is no wizard to open and the click leaves
  // setup_shown as it was.
  launcher_play_disabled_clicked(model_.get());
  EXPECT_FALSE(model_->setup_shown);
  EXPECT_FALSE(launcher_setup_flow_shown(model_.get()));
  // A running job does not bring up the wizard either unless the host requires setup; the last
  // lines check the opposite case.
  model_->job_running = 1;
  EXPECT_FALSE(launcher_setup_flow_shown(model_.get()));

  h.setup_required = 1;
  build(h, psx_settings(), "");
  model_->setup_shown = 0;
  model_->job_running = 0;
  EXPECT_FALSE(launcher_setup_flow_shown(model_.get()));
  launcher_play_disabled_clicked(model_.get());
  EXPECT_TRUE(launcher_setup_flow_shown(model_.get()));
  model_->setup_shown = 0;
  // Where setup is required a running job keeps the flow on screen even with setup_shown cleared.
  model_->job_running = 1;
  EXPECT_TRUE(launcher_setup_flow_shown(model_.get()));
}

TEST_F(PageRulesTest, HeaderLinksFollowWhatTheHostOffers) {
  // Settings is present in each row, the others follow in a fixed order, and an empty credits text
  // counts the same as none.
  struct Case {
    bool assist;
    const char *credits;
    std::vector<int> want;
  } cases[] = {
      {false, nullptr, {kViewSettings}},
      {false, "", {kViewSettings}},
      {true, nullptr, {kViewSettings, kViewAssistTools}},
      {true, "Made by us.", {kViewSettings, kViewAssistTools, kViewCredits}},
      {false, "Made by us.", {kViewSettings, kViewCredits}},
  };
  for (const Case &c : cases) {
    VorlinLauncherCHost h = psx_host();
    h.assist_offered = c.assist;
    h.credits_text = c.credits;
    build(h, psx_settings(), "");
    // The function fills in the views and returns how many there are; only the first n entries are
    // compared.
    int views[4] = {-1, -1, -1, -1};
    const int n = launcher_nav_views(model_.get(), views);
    EXPECT_EQ(std::vector<int>(views, views + n), c.want)
        << c.assist << " " << (c.credits ? c.credits : "-");
  }
  EXPECT_STREQ(launcher_view_name(kViewAssistTools), "Assist Tools");
  EXPECT_STREQ(launcher_view_name(kViewCredits), "Credits");
  // Three links of 110 with two gaps of 6 make 342. No links must give 0, not the -6 that counting
  // one gap fewer than links would yield.
  EXPECT_EQ(launcher_nav_row_width(3), 3 * 110.0f + 2 * 6.0f);
  EXPECT_EQ(launcher_nav_row_width(0), 0.0f);
}

TEST_F(PageRulesTest, ViewsShowTheListedPanelsThatApply) {
  build(psx_host(), psx_settings(), "");
  std::vector<std::string> settings;
  // The list ends with a null pointer, and its order is part of what is checked.
  for (const char *const *id = launcher_view_panel_ids(model_.get(), 1); *id; ++id)
    settings.push_back(*id);
  EXPECT_EQ(settings, (std::vector<std::string>{"video", "audio", "input", "system", "hotkeys"}));
  EXPECT_NE(launcher_view_panel(model_.get(), 0, "save"), nullptr);
  EXPECT_NE(launcher_view_panel(model_.get(), 1, "system"), nullptr);
  // Not listed for the PS1, or listed and not available here.
  EXPECT_EQ(launcher_view_panel(model_.get(), 0, "identity"), nullptr);
  EXPECT_EQ(launcher_view_panel(model_.get(), 1, "solar"), nullptr);
  // "video" exists, but view 1 lists it and view 0 does not, so a panel is found only through a
  // view that lists it.
  EXPECT_EQ(launcher_view_panel(model_.get(), 0, "video"), nullptr);
  EXPECT_EQ(launcher_view_panel(model_.get(), 9, "game"), nullptr);
  // An unknown view yields an empty list, not a null one, so the loop above needs no extra check.
  EXPECT_EQ(*launcher_view_panel_ids(model_.get(), 9), nullptr);
  VorlinLauncherCHost h = psx_host();
  // "system" is listed for this view but depends on the BIOS choice being offered, so the lookup
  // now returns null.
  h.bios_select_offered = 0;
  build(h, psx_settings(), "");
  EXPECT_EQ(launcher_view_panel(model_.get(), 1, "system"), nullptr);
  EXPECT_NE(launcher_view_panel(model_.get(), 2, "controller_config"), nullptr);
}

TEST_F(PageRulesTest, PanelsFollowTheirContentOnlyWhenTheHostOffersRows) {
  // A zeroed host offers nothing, which gives the starting point where neither panel follows its
  // content.
  VorlinLauncherCHost h{};
  build(h, psx_settings(), "");
  EXPECT_FALSE(launcher_video_sizes_to_content(model_.get()));
  EXPECT_FALSE(launcher_audio_sizes_to_content(model_.get()));
  h.hdpack_offered = 1;
  h.language_count = 2;
  build(h, psx_settings(), "");
  EXPECT_TRUE(launcher_video_sizes_to_content(model_.get()));
  EXPECT_TRUE(launcher_audio_sizes_to_content(model_.get()));
  // The record is cleared again so that the layout and audio device fields are tested without help
  // from the two set above.
  h = VorlinLauncherCHost{};
  // The host record keeps only a pointer to the labels, so the array has to stay alive while the
  // record is in use.
  static const char *const kLayouts[] = {"Side by side"};
  h.display_layout_labels = kLayouts;
  h.display_layout_count = 1;
  h.audio_device_count = 1;
  build(h, psx_settings(), "");
  EXPECT_TRUE(launcher_video_sizes_to_content(model_.get()));
  EXPECT_TRUE(launcher_audio_sizes_to_content(model_.get()));
}

} // namespace
} // namespace launcher_test
