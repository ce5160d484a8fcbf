// The wizard's media page: its heading and introduction, the media row's
// verdict, why it cannot finish yet, and the generate button's label.
#include <string>

#include "launcher/ui/setup/setup_text.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// A job callback that does nothing. The tests need its address, because a non-null callback is how
// a host says that it can run the job.
int no_job(const char *, char *, size_t, char *, size_t, VorlinLauncherProgressFn, void *) {
  return 0;
}

class SetupWizardTextTest : public LauncherModelTest {
protected:
  // Copies the introduction out of a local buffer into a string, so it can be compared after the
  // buffer is gone.
  std::string intro() {
    char buf[768];
    launcher_setup_intro_text(model_.get(), buf, sizeof buf);
    return buf;
  }
};

// The heading and introduction depend on whether the host generates code and whether a BIOS can be
// chosen, so the table crosses those two settings.
TEST_F(SetupWizardTextTest, IntroductionsFollowTheBuildAndTheConsole) {
  VorlinLauncherCHost h = psx_host();
  h.setup_required = 1;
  struct Case {
    int codegen, setup_flow, bios;
    // The heading must match in full, while for the introduction just the opening words are
    // compared.
    const char *heading, *starts;
  } cases[] = {
      {0, 0, 1, "Setup required", "Test Game needs a playable Disc"},
      {0, 0, 0, "Setup required", "Test Game needs a playable Disc"},
      {1, 0, 1, "Confirm BIOS and disc", "This build is already generated."},
      {1, 0, 0, "Confirm disc", "This build is already ready. Confirm a playable Disc"},
  };
  // One host is reused for the four cases. Each pass writes the same four fields again, so nothing
  // carries over from the case before.
  for (const Case &c : cases) {
    h.codegen_host = c.codegen;
    h.setup_flow = c.setup_flow;
    h.bios_select_offered = c.bios;
    // A generating host also gets a prepare job; the plain one has none.
    h.prepare_disc = c.codegen ? no_job : nullptr;
    build(h, psx_settings(), "");
    EXPECT_STREQ(launcher_setup_media_heading(model_.get()), c.heading);
    const std::string text = intro();
    // Zero means that the text begins with c.starts; the whole text is printed when it does not.
    EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
  }
  // The dump is described by its shape, not by the tools or files it comes from.
  h.codegen_host = 0;
  h.bios_select_offered = 1;
  build(h, psx_settings(), "");
  EXPECT_EQ(intro(), "Test Game needs a playable Disc before you can launch. This build includes a "
                     "bundled BIOS (ReduZERE) by default. Setup also looks for a retail "
                     "PlayStation BIOS dump beside the install and uses it when found; otherwise "
                     "ReduZERE stays selected. Here, use a .cue sheet with its sibling .bin track "
                     "files. Pick your Disc below (you must legally own these dumps).");
  // Starting again from a zeroed host drops the PlayStation fields, including the BIOS offer, so
  // the BIOS and cue sheet sentences must vanish.
  h = VorlinLauncherCHost{};
  // A null title falls back to "Unknown Game", and the platform name turns "Disc" into "Super
  // Nintendo ROM".
  h.title = nullptr;
  h.platform_name = "Super Nintendo";
  build(h, psx_settings(), "");
  EXPECT_EQ(intro(), "Unknown Game needs a playable Super Nintendo ROM before you can launch. Pick "
                     "your file below (you must legally own this dump).");
}

TEST_F(SetupWizardTextTest, MediaRowAndFinishButtonSayWhatIsMissing) {
  char buf[96];
  build(psx_host(), psx_settings(), "");
  EXPECT_TRUE(launcher_setup_media_needed(model_.get()));
  // The reason is returned as text, built with the caller's buffer at hand; with no disc chosen,
  // the disc is the first thing asked for.
  EXPECT_STREQ(launcher_setup_finish_blocked(model_.get(), buf, sizeof buf), "Select a Disc first");

  const std::string disc = make_file("game.cue", 4096);
  // The scripted verdict must be in place before build. Verdict 3 leaves the media row unsatisfied
  // although the file exists, while 2 below is accepted.
  g_script.disc_verdict = 3;
  build(psx_host(), psx_settings(), disc);
  EXPECT_TRUE(launcher_setup_media_needed(model_.get()));

  g_script.disc_verdict = 2;
  build(psx_host(), psx_settings(), disc);
  EXPECT_FALSE(launcher_setup_media_needed(model_.get()));
  // With the disc accepted, the BIOS is the next thing that can block.
  model_->bios_ok = 0;
  EXPECT_STREQ(launcher_setup_finish_blocked(model_.get(), buf, sizeof buf), "BIOS check required");
  // bios_ok is still 0 here, so this also shows the order of the reasons: a running job is
  // reported ahead of the BIOS.
  model_->job_running = 1;
  EXPECT_STREQ(launcher_setup_finish_blocked(model_.get(), buf, sizeof buf),
               "Wait for the current job to finish");
  model_->job_running = 0;
  model_->bios_ok = 1;
  // A null result, not an empty string, means that nothing blocks finishing.
  EXPECT_EQ(launcher_setup_finish_blocked(model_.get(), buf, sizeof buf), nullptr);
}

TEST_F(SetupWizardTextTest, GenerateButtonPrefersTheHostsLabel) {
  // The label is picked in steps. The plain PlayStation host gives "Prepare disc", one that
  // generates and chains a rebuild gives "Generate & rebuild", and a label from the host beats
  // both.
  VorlinLauncherCHost h = psx_host();
  build(h, psx_settings(), "");
  EXPECT_STREQ(launcher_setup_generate_label(model_.get()), "Prepare disc\u2026");
  h.codegen_host = 1;
  h.chain_rebuild = 1;
  h.rebuild = no_job;
  build(h, psx_settings(), "");
  EXPECT_STREQ(launcher_setup_generate_label(model_.get()), "Generate & rebuild\u2026");
  h.setup_action_label = "Generate sources\u2026";
  build(h, psx_settings(), "");
  EXPECT_STREQ(launcher_setup_generate_label(model_.get()), "Generate sources\u2026");
  // An empty host has neither a label nor a console, which leaves the general wording about a raw
  // dump.
  h = VorlinLauncherCHost{};
  build(h, psx_settings(), "");
  EXPECT_STREQ(launcher_setup_generate_label(model_.get()), "Convert raw dump\u2026");
}

// The disc step says what this build plays, and the prepare step is there
// only where a job can run it.
TEST_F(SetupWizardTextTest, TheDiscStepsSayOnlyWhatThisBuildDoes) {
  EXPECT_STREQ(launcher_setup_disc_note(),
               "NOTE: pick the disc's .cue sheet, with the track files it names beside it. A disc "
               "in one file (.iso, .img, .bin or .chd) plays too: start the game with --disc "
               "<path>.");
  VorlinLauncherCHost h = psx_host();
  h.codegen_host = 1;
  // Either callback alone is enough to offer the prepare step. With both null it is withheld, even
  // though the host generates code.
  const struct {
    VorlinLauncherJobFn generate, prepare;
    bool offered;
  } cases[] = {{nullptr, nullptr, false}, {no_job, nullptr, true}, {nullptr, no_job, true}};
  for (const auto &c : cases) {
    h.generate = c.generate;
    h.prepare_disc = c.prepare;
    build(h, psx_settings(), "");
    EXPECT_EQ(launcher_setup_prepare_offered(model_.get()), c.offered);
  }
}

} // namespace
} // namespace launcher_test
