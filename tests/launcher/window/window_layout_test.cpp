// The launcher's views in the window a laptop screen gives it under a
// window manager, as on a player's desktop (a title bar, often a panel):
// each view's main actions are drawn where they show, without scrolling,
// and a Settings column that must scroll scrolls alone. Drawn with this
// program's host record and the fonts an install carries; each view's
// picture is kept beside the other test pictures.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>
#include <imgui_internal.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/startup/startup_state.h"
#include "frontend/video/window_frame_fit.h"
#include "launcher/binds/binds.h"
#include "launcher/handoff/handoff.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/launcher_fonts.h"
#include "launcher/ui/ui.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"

namespace fs = std::filesystem;

namespace {

// The fonts an install copies from Debian's packages (where installed).
LauncherFontPaths install_fonts() {
  return {"/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
          "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"};
}

// A screen, and the client area the player gives the window on it (0: the
// size the launcher opens with).
struct Screen {
  int screen_w, screen_h, w, h;
};

// Time for the window manager to handle what the window asked.
void settle() {
  for (int i = 0; i < 30; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

class LauncherLayout : public launcher_test::LauncherModelTest,
                       public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    const Screen &s = GetParam();
    screen_ = std::make_unique<psx_test::VirtualDisplay>(s.screen_w, s.screen_h);
    if (!screen_->ok()) GTEST_SKIP() << screen_->error();
    wm_ = std::make_unique<psx_test::WindowManager>();
    if (!wm_->ok()) GTEST_SKIP() << wm_->error();
    LauncherModelTest::SetUp();
    model_set_up_ = true;
    if (!launcher_platform_open(&win_, "layout", 1100, 880))
      GTEST_SKIP() << "no OpenGL window on this display";
    if (s.w) SDL_SetWindowSize(win_.window, s.w, s.h);
    settle();
    launcher_platform_refresh_metrics(&win_);
    ASSERT_GT(window_frame_of(win_.window).top, 0) << "the window has a title bar";
    if (s.w) {
      ASSERT_EQ(win_.width, s.w);
      ASSERT_EQ(win_.height, s.h);
    }
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    launcher_imgui::sdl_init(win_.window, win_.gl_context);
    ImGui_ImplOpenGL3_Init("#version 330");
    theme_ = launcher_theme_for_platform("psx");
    exe_ = (tmp_ / "gorbuzzle").string();
    argv_[0] = exe_.data();
    st_.argc = 1;
    st_.argv = argv_;
    handoff::fill_host(st_, texts_, &host_);
    host_.codegen_host = 1; // as the code-generation host always offers
    host_.setup_required = 1;
  }
  void TearDown() override {
    launcher_probe_record(false);
    if (win_.window) {
      ImGui_ImplOpenGL3_Shutdown();
      launcher_imgui::sdl_shutdown();
      ImGui::DestroyContext();
      launcher_fonts_reset();
      launcher_platform_close(&win_);
    }
    if (model_set_up_) LauncherModelTest::TearDown();
  }
  LauncherModel &model(bool with_disc) {
    VorlinLauncherCSettings s = launcher_test::psx_settings();
    s.memcard_enabled[0] = s.memcard_enabled[1] = 1;
    LauncherModel &m = build(host_, s, with_disc ? make_file("game.cue", 4096) : "");
    launcher_binds_load(&m, nullptr, nullptr);
    m.setup_shown = 0; // only the wizard's own test opens it
    return m;
  }
  // Frames enough for content-sized children to settle, then the picture.
  void render(const std::string &tag) {
    launcher_probe_record(true);
    launcher_fonts_refresh(install_fonts(), &theme_, 1.0f);
    for (int i = 0; i < 20; ++i) {
      // A swap lets the driver follow a resized window; the last frame is
      // read before it is swapped.
      if (i) SDL_GL_SwapWindow(win_.window);
      SDL_Event e;
      while (SDL_PollEvent(&e)) launcher_imgui::sdl_process_event(&e);
      ImGui_ImplOpenGL3_NewFrame();
      launcher_imgui::sdl_new_frame();
      ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
      ImGui::NewFrame();
      draw_ui(model_.get(), &theme_, float(win_.width));
      ImGui::Render();
      glViewport(0, 0, win_.width, win_.height);
      glClearColor(theme_.bg.r, theme_.bg.g, theme_.bg.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    std::vector<unsigned char> rgba(size_t(win_.width) * win_.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, win_.width, win_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint32_t> argb(rgba.size() / 4);
    for (int y = 0; y < win_.height; ++y)
      for (int x = 0; x < win_.width; ++x) {
        const unsigned char *p = &rgba[(size_t(win_.height - 1 - y) * win_.width + x) * 4];
        argb[size_t(y) * win_.width + x] =
            0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      }
    psx_test::write_png(tag + "-" + std::to_string(win_.width) + "x" + std::to_string(win_.height),
                        argb.data(), win_.width, win_.height, win_.width);
  }
  // Whether the item drawn last frame under `name` shows whole, inside its
  // window's visible part and inside the window itself.
  ::testing::AssertionResult shown(const char *name) {
    for (int i = 0; i < launcher_probe_count(); ++i) {
      const LauncherItemProbe &p = *launcher_probe_at(i);
      if (std::strcmp(p.name, name) != 0) continue;
      const bool in_window = p.min_x >= 0 && p.min_y >= 0 && p.max_x <= float(win_.width) &&
                             p.max_y <= float(win_.height);
      const bool in_view = p.min_x >= p.shown_x0 && p.min_y >= p.shown_y0 &&
                           p.max_x <= p.shown_x1 && p.max_y <= p.shown_y1;
      if (in_window && in_view) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure()
             << name << " at " << p.min_x << "," << p.min_y << "-" << p.max_x << "," << p.max_y
             << "; its window shows " << p.shown_x0 << "," << p.shown_y0 << "-" << p.shown_x1
             << "," << p.shown_y1 << " of a " << win_.width << "x" << win_.height << " window";
    }
    return ::testing::AssertionFailure() << name << " was not drawn";
  }

  std::unique_ptr<psx_test::VirtualDisplay> screen_;
  std::unique_ptr<psx_test::WindowManager> wm_;
  bool model_set_up_ = false;
  LauncherWindow win_{};
  LauncherTheme theme_{};
  StartupState st_;
  std::string exe_;
  char *argv_[2] = {nullptr, nullptr};
  handoff::HostTexts texts_;
  VorlinLauncherCHost host_{};
};

TEST_P(LauncherLayout, EachViewShowsItsMainActions) {
  model(true);
  const struct {
    int view;
    const char *tag;
    std::vector<const char *> actions;
  } views[] = {
      {0,
       "dashboard",
       {"PLAY", "change disc", "card 1 Browse", "card 1 New", "card 2 Browse", "card 2 New"}},
      {1, "settings", {"PLAY"}},
      {2, "controller", {"PLAY"}},
      {4, "mods", {"PLAY"}},
      {5, "assist", {"PLAY"}},
  };
  for (const auto &v : views) {
    SCOPED_TRACE(v.tag);
    if (v.view == 2) launcher_model_open_config(model_.get(), 0);
    else launcher_model_set_view(model_.get(), v.view);
    render(v.tag);
    for (const char *a : v.actions) EXPECT_TRUE(shown(a));
  }
}

// This build's Settings (no BIOS choice): where the window keeps its full
// height, the right column shows every hotkey without scrolling.
TEST_P(LauncherLayout, SettingsShowEveryHotkeyInAFullHeightWindow) {
  if (win_.height < 880) GTEST_SKIP() << "the window was made smaller than its own size";
  host_.bios_select_offered = 0;
  model(true);
  launcher_model_set_view(model_.get(), 1);
  render("settings");
  for (const char *h : {"Fullscreen", "Fast-forward", "Volume up", "Volume down", "FPS readout",
                        "Rewind", "Save states menu"})
    EXPECT_TRUE(shown(h));
}

// The set-up wizard, with the BIOS step (a build that can generate) and
// without it (this build), before and after a disc is chosen; its prepare
// step only where the build has a job for it.
TEST_P(LauncherLayout, TheWizardShowsItsButtons) {
  const VorlinLauncherJobFn prepare = [](const char *, char *, size_t, char *, size_t,
                                         VorlinLauncherProgressFn, void *) { return 0; };
  for (bool job : {false, true})
    for (int bios : {0, 1})
      for (bool disc : {false, true}) {
        SCOPED_TRACE(testing::Message() << "job " << job << " bios step " << bios << " disc " << disc);
        host_.bios_select_offered = bios;
        host_.prepare_disc = job ? prepare : nullptr;
        host_.setup_flow = job; // the job takes the chosen disc and finishes the wizard
        model(disc);
        model_->setup_shown = 1;
        render(std::string("wizard") + (job ? "-job" : "") + (bios ? "-bios" : "") + (disc ? "-disc" : ""));
        for (const char *b : {"browse disc", "quit"}) EXPECT_TRUE(shown(b));
        EXPECT_EQ(static_cast<bool>(shown("prepare")), job);
        EXPECT_EQ(static_cast<bool>(shown("finish")), !job);
      }
  // A refusal's long message under the steps leaves the buttons in sight.
  host_.bios_select_offered = 1;
  host_.prepare_disc = prepare;
  host_.setup_flow = 1;
  model(true);
  model_->setup_shown = 1;
  const std::string chd = make_file("game.chd", 4096);
  launcher_model_start_prepare_disc(model_.get(), chd.c_str());
  ASSERT_NE(model_->job_message[0], 0);
  render("wizard-refusal");
  for (const char *b : {"prepare", "quit"}) EXPECT_TRUE(shown(b));
  host_.prepare_disc = nullptr;
  host_.setup_flow = 0;
  host_.toolchain_offered = 1; // a build that installs its build tools first
  model(false);
  model_->setup_shown = 1;
  model_->setup_step = 0;
  model_->toolchain_present = 0;
  render("wizard-toolchain");
  for (const char *b : {"next", "quit"}) EXPECT_TRUE(shown(b));
}

// Each Settings column is a window of its own: when one must scroll, it
// scrolls alone, the page and the footer stay put.
TEST_P(LauncherLayout, SettingsColumnsScrollOnTheirOwn) {
  host_.bios_select_offered = 1; // the tallest right column this build can have
  model(true);
  launcher_model_set_view(model_.get(), 1);
  render("settings-system");
  auto child = [](const char *name) -> ImGuiWindow * {
    const std::string tail = std::string("/") + name + "_";
    for (ImGuiWindow *w : GImGui->Windows)
      if (w->Active && std::string(w->Name).find(tail) != std::string::npos) return w;
    return nullptr;
  };
  ImGuiWindow *body = child("body"), *left = child("set_col_l"), *right = child("set_col_r");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(body->ScrollMax.y, 0.0f) << "the page itself does not scroll";
  for (const ImGuiWindow *w : {left, right})
    EXPECT_LE(w->Pos.y + w->Size.y, body->Pos.y + body->Size.y + 0.5f) << w->Name;
  EXPECT_TRUE(shown("PLAY"));
  if (right->ScrollMax.y <= 0.0f) {
    EXPECT_TRUE(shown("Save states menu")) << "a column that fits shows all its hotkeys";
    return;
  }
  EXPECT_FALSE(shown("Save states menu"));
  ImGui::SetScrollY(right, right->ScrollMax.y);
  render("settings-system-scrolled");
  EXPECT_TRUE(shown("Save states menu")) << "scrolling the column brings it in";
  EXPECT_TRUE(shown("PLAY"));
  EXPECT_EQ(left->Scroll.y, 0.0f) << "the other column stays put";
}

// A 1280x800 screen leaves the window its title bar less; the client areas
// after it are what a desktop's panel and a player's resizing leave.
INSTANTIATE_TEST_SUITE_P(Screens, LauncherLayout,
                         ::testing::Values(Screen{1280, 800, 0, 0}, Screen{1920, 1080, 0, 0},
                                           Screen{1366, 768, 1280, 720}, Screen{1280, 768, 1100, 720},
                                           Screen{1440, 900, 1366, 768}),
                         [](const auto &info) {
                           const Screen &s = info.param;
                           std::string name = std::to_string(s.screen_w) + "x" + std::to_string(s.screen_h);
                           if (s.w) name += "_client_" + std::to_string(s.w) + "x" + std::to_string(s.h);
                           return name;
                         });

} // namespace
