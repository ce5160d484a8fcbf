// The launcher window under a real display: opening, the frame loop's ends,
// injected input on the page, goldens of the page and of the browser, and
// font rebuilds on a scale change. Skips without an OpenGL context.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>
#include <imgui_internal.h>
#include <stb_image.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_services.h"
#include "frontend/startup/startup_state.h"
#include "launcher/binds/binds.h"
#include "launcher/entry/entry.h"
#include "launcher/script/script.h"
#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/ui.h"
#include "launcher/ui/launcher_fonts.h"
#include "platform/crash_signals/crash_signals.h"
#include "platform/env/env.h"
#include "tests/launcher/fake_services.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_display.h"
#include "tests/support/virtual_gamepad.h"

namespace fs = std::filesystem;

namespace {

// Opens and closes a 64 by 64 probe window once per process and keeps the answer in a static: -1
// means not tried yet, then 0 or 1. Later tests reuse the first answer although each has a display
// of its own, so a call must come when a display is up.
bool gl_available() {
  static int known = -1;
  if (known < 0) {
    LauncherWindow w{};
    known = launcher_platform_open(&w, "probe", 64, 64) ? 1 : 0;
    // Runs after a failed open too, so the probe leaves through the same path either way.
    launcher_platform_close(&w);
  }
  return known == 1;
}

// Runs in a fresh working folder, side files beside the program serialised
// with the other launcher suites, on a display of its own: large enough for
// the whole window, and no other test's window takes its focus or pointer.
class LauncherWindowGl : public launcher_test::LauncherModelTest {
 protected:
  // The display is checked first because the OpenGL probe needs one, and the base fixture is set
  // up last. GTEST_SKIP returns from this function, so a skipped test gets here neither the base
  // setup nor host_ and settings_.
  void SetUp() override {
    if (!screen_.ok()) GTEST_SKIP() << screen_.error();
    if (!gl_available()) GTEST_SKIP() << "no OpenGL context under this display";
    LauncherModelTest::SetUp();
    host_ = launcher_test::psx_host();
    settings_ = launcher_test::psx_settings();
  }
  void TearDown() override {
    // A test skipped in SetUp has had no base setup, so there is nothing for the base to take
    // down.
    if (!IsSkipped()) LauncherModelTest::TearDown();
  }
  // Passes settings_ by address, so changes made in the window can be read back from it
  // afterwards. In these tests 0 is the result of PLAY, with the disc path in out, and 1 that of a
  // close, which leaves out as it was.
  int run(const char *rom, char *out, size_t size) {
    return vorlin_launcher_run_window(nullptr, &settings_, &host_, nullptr, rom, out, size);
  }
  // Members are built in declaration order: the display is started before the last member replaces
  // PATH, so whatever its constructor looks up there is still found. Destruction runs the other
  // way, and the display goes after the other members here.
  psx_test::VirtualDisplay screen_{1280, 1024};
  psx_test::TempDir dir_;
  VorlinLauncherCHost host_{};
  VorlinLauncherCSettings settings_{};
  // The tests start without a script or a frame limit inherited from the caller's environment;
  // those that need one set it for a scope of their own.
  psx_test::ScopedEnv no_script_{"ZAD_SCRIPT", std::nullopt};
  psx_test::ScopedEnv no_smoke_{"ZAD_SMOKE_FRAMES", std::nullopt};
  psx_test::ScopedEnv no_dialogs_{"PATH", std::string("/nonexistent")};
};

TEST_F(LauncherWindowGl, NullTitleOpensTheLauncherWindow) {
  LauncherWindow w{};
  ASSERT_TRUE(launcher_platform_open(&w, nullptr, 1100, 880));
  EXPECT_STREQ(SDL_GetWindowTitle(w.window), "Launcher");
  EXPECT_EQ(w.width, 1100);
  EXPECT_EQ(w.height, 880);
  EXPECT_GT(w.display_scale, 0.0f);
  EXPECT_NE(w.gl_context, nullptr);
  launcher_platform_close(&w);
  // A close has to clear the pointer: LauncherGolden::TearDown decides by it whether there is a
  // window to take down.
  EXPECT_EQ(w.window, nullptr);
}

// Title and size of the window the entry opens, seen by an event watch.
int watch_window(void *seen, SDL_Event *e) {
  // SDL ignores what an event watch returns, so the 1 here and below filters nothing.
  if (e->type != SDL_WINDOWEVENT) return 1;
  // The lookup gives null for a window that no longer exists. Otherwise the string is replaced on
  // each window event, so the caller ends up with the last title and size, such as "Launcher
  // 1100x880".
  if (SDL_Window *w = SDL_GetWindowFromID(e->window.windowID)) {
    auto *out = static_cast<std::string *>(seen);
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    *out = std::string(SDL_GetWindowTitle(w)) + " " + std::to_string(width) + "x" +
           std::to_string(height);
  }
  return 1;
}

TEST_F(LauncherWindowGl, EntryOpensAnUntitledLauncherWindow) {
  // SDL is brought up before the launcher does so itself, so the watch is in place when the window
  // opens and sends its first events.
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  std::string seen;
  SDL_AddEventWatch(watch_window, &seen);
  psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::string("3"));
  char out[8] = "";
  EXPECT_EQ(run(nullptr, out, sizeof out), 1);
  EXPECT_EQ(seen, "Launcher 1100x880");
  // The watch holds the address of a local string and must go before that string does. SDL finds
  // it by the pair of function and pointer, so both have to be the ones it was added with.
  SDL_DelEventWatch(watch_window, &seen);
  SDL_Quit();
}

// Ends the launcher in two ways, by the frame limit and by a queued quit. Both must return 1,
// leave the settings the same byte for byte, keep the text in out and offer no program to
// relaunch.
TEST_F(LauncherWindowGl, SmokeFramesAndCloseLeaveTheBlockUntouched) {
  const VorlinLauncherCSettings before = settings_;
  char out[64] = "untouched";
  {
    psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::string("3"));
    EXPECT_EQ(run("/games/x.cue", out, sizeof out), 1);
  }
  // The script's shot falls on the third frame: there only when three ran.
  for (int frames : {2, 3}) {
    // Each frame count has its own file name, so a shot from one run cannot pass for one from the
    // other.
    const fs::path shot = dir_.path() / ("shot" + std::to_string(frames) + ".png");
    psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::to_string(frames));
    psx_test::ScopedEnv script("ZAD_SCRIPT", "wait:1;shot:" + shot.string() + ";wait:9");
    EXPECT_EQ(run(nullptr, out, sizeof out), 1);
    EXPECT_EQ(fs::exists(shot), frames == 3);
  }
  // Video is initialised here because SDL's event queue must be running before an event can be
  // pushed. The quit then waits in the queue when the launcher opens.
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Event quit;
  SDL_zero(quit);
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(run("/games/x.cue", out, sizeof out), 1);
  EXPECT_EQ(std::memcmp(&before, &settings_, sizeof before), 0);
  EXPECT_STREQ(out, "untouched");
  char relaunch[16] = "";
  EXPECT_EQ(vorlin_launcher_relaunch_exe(relaunch, sizeof relaunch), 0);
}

// One SIGINT while the launcher is open closes it as a quit: the program
// then ends, without a second signal. A shot the script takes on its
// eleventh frame is never taken.
TEST_F(LauncherWindowGl, OneInterruptClosesTheLauncher) {
  const fs::path shot = dir_.path() / "late.png";
  // The frame limit ends a run with 1 as well, so the result alone would not show that the signal
  // worked. The missing shot does: it is due on frame eleven, well before the limit of 30.
  psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::string("30"));
  psx_test::ScopedEnv script("ZAD_SCRIPT", "wait:10;shot:" + shot.string() + ";wait:9");
  const auto interrupted = [&] {
    // The signal is raised ahead of run, so the launcher has to act on an interrupt that arrived
    // before its first frame. The empty callback leaves the reaction to the launcher.
    plat_crash_signals_install([](int, const PlatFault *) {});
    raise(SIGINT);
    char out[8] = "";
    return run(nullptr, out, sizeof out) == 1 && !fs::exists(shot);
  };
  // The exit test runs the lambda in a child process, so neither the signal handler nor the raised
  // signal touches the other tests. _exit leaves without running exit handlers or static
  // destructors.
  EXPECT_EXIT(_exit(interrupted() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(LauncherWindowGl, HandoffCloseEndsWithoutWritingAFile) {
  // Kept as a non-const string because argv needs writable characters; it has to live as long as
  // st, which points to it through argv.
  std::string exe = (dir_.path() / "game").string();
  char *argv[] = {exe.data(), nullptr};
  StartupState st;
  st.argc = 1;
  st.argv = argv;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Event quit;
  SDL_zero(quit);
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(launcher_handoff_run(st), 1);
  SDL_Quit();
  const fs::path exe_dir = exe_dir_from_argv(nullptr);
  for (const char *name : {"bios.cfg", "disc.cfg", "settings.toml"})
    EXPECT_FALSE(fs::exists(exe_dir / name)) << name;
}

// Stands in for a build: it reports success at once with a fixed path, which the test later
// expects in relaunch_exe. It leaves the other buffer and the progress callback alone.
int rebuilt(const char *, char *out, size_t size, char *, size_t, VorlinLauncherProgressFn, void *) {
  std::snprintf(out, size, "/opt/rebuilt/game");
  return 1;
}

TEST_F(LauncherWindowGl, FinishedRebuildEndsTheLoopWithRelaunch) {
  host_.codegen_host = 1;
  host_.rebuild = rebuilt;
  host_.relaunch_after_build = 1;
  // The host fields come first because build receives host_ for the new model. The rebuild is
  // started on a model that has a disc, hence the check on rom_set.
  LauncherModel &m = build(host_, settings_, make_file("game.cue", 64));
  ASSERT_TRUE(m.rom_set);
  launcher_model_start_rebuild(&m);
  psx_test::ScopedEnv bound("ZAD_SMOKE_FRAMES", std::string("600")); // a stuck job ends as quit
  LauncherWindow w{};
  ASSERT_TRUE(launcher_platform_open(&w, nullptr, 320, 240));
  const LauncherTheme theme = launcher_theme_for_platform("psx");
  // The job was started before the window opened, so the loop has to notice its end by itself. The
  // result 3 stands for a relaunch, apart from the 0 of PLAY and the 1 of a close, which is also
  // what the frame limit gives.
  EXPECT_EQ(launcher_backend_run(&w, &m, &theme), 3);
  launcher_platform_close(&w);
  EXPECT_STREQ(m.relaunch_exe, "/opt/rebuilt/game");
}

// Input on the page: each script ends the run its own way (a click needs a
// frame to be released in before the script runs out and closes). PLAY sits
// at the footer's right end; Escape alone does not close the launcher.
TEST_F(LauncherWindowGl, PlayByClickOrReturnAndEscapeKeepsTheLauncherOpen) {
  const std::string disc = make_file("found.cue", 4096);
  // Without a disc, the same click or key must do nothing, and the run then ends as a close when
  // its script is over. The click points are window coordinates for the 1100 by 880 layout and
  // move with it.
  struct Case {
    const char *script;
    bool with_disc;
    int result;
    const char *out;
  } cases[] = {
      {"wait:2;click:970,818;wait:5", true, 0, "found.cue"},
      {"wait:2;click:970,818;wait:5", false, 1, "stale"},
      {"wait:2;key:Return;wait:5", true, 0, "found.cue"},
      {"wait:2;key:Return;wait:5", false, 1, "stale"},
      {"wait:2;key:escape;wait:5", true, 1, "stale"},
  };
  for (const Case &c : cases) {
    psx_test::ScopedEnv script("ZAD_SCRIPT", std::string(c.script));
    psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::string("40"));
    // The marker shows whether out was written: it survives a close and is replaced by the disc
    // path on PLAY.
    char out[512] = "stale";
    EXPECT_EQ(run(c.with_disc ? disc.c_str() : nullptr, out, sizeof out), c.result) << c.script;
    // Taking the file name serves both outcomes: a full path gives "found.cue", while "stale" has
    // no folder part and stays as it is.
    EXPECT_EQ(fs::path(out).filename().string(), c.out) << c.script;
    char relaunch[16] = "";
    EXPECT_EQ(vorlin_launcher_relaunch_exe(relaunch, sizeof relaunch), 0);
  }
}

// Clicks on the panels reach the model: each script changes one setting and
// then plays, which hands the settings back (FMV filtering is disabled while
// antialiasing is off).
TEST_F(LauncherWindowGl, PanelClicksChangeTheirSetting) {
  const std::string disc = make_file("found.cue", 4096);
  // Appended to the clicks of each case as plain text, so every clicks string has to end in a
  // semicolon.
  const char *play = "wait:2;click:970,818;wait:3";
  // Shared by the three cases of the skip checkbox. After the click on it, answering at x 415
  // leaves 0 and answering at x 562 gives 1; a second click on the checkbox then brings it back to
  // 0 with no further answer.
  auto skip = [](const VorlinLauncherCSettings &s) { return s.skip_launcher; };
  struct Case {
    const char *clicks;
    int (*field)(const VorlinLauncherCSettings &);
    int want;
  } cases[] = {
      {"view:settings;wait:8;click:225,416;", [](const auto &s) { return s.antialiasing; }, 2},
      {"view:settings;wait:8;click:250,458;", [](const auto &s) { return s.fmv_filter; }, 4},
      {"view:settings;wait:8;click:866,248;", [](const auto &s) { return s.volume; }, 85},
      {"wait:8;click:660,306;", [](const auto &s) { return s.pad_mode[0]; }, 2},
      // Skipping the launcher asks first; switching it back off does not.
      {"wait:8;click:40,818;wait:4;click:415,510;", skip, 0},
      {"wait:8;click:40,818;wait:4;click:562,510;", skip, 1},
      {"wait:8;click:40,818;wait:4;click:562,510;wait:3;click:40,818;", skip, 0},
  };
  for (const Case &c : cases) {
    // PLAY writes the changed settings back into settings_, so each case starts from a new block;
    // otherwise the click of one case would show in the next.
    settings_ = launcher_test::psx_settings();
    settings_.antialiasing = 0;
    psx_test::ScopedEnv script("ZAD_SCRIPT", std::string(c.clicks) + play);
    psx_test::ScopedEnv smoke("ZAD_SMOKE_FRAMES", std::string("90"));
    char out[512] = "";
    EXPECT_EQ(run(disc.c_str(), out, sizeof out), 0) << c.clicks;
    EXPECT_EQ(c.field(settings_), c.want) << c.clicks;
  }
}

// Draws ImGui frames into an off-screen-sized window and reads them back.
class LauncherGolden : public LauncherWindowGl {
 protected:
  // The goldens have this size, and matches_golden refuses an image of another one.
  static constexpr int kW = 1100, kH = 880;
  // Click points inside the Multitap control and the online name field, in pixels of the window at
  // scale 1. They have to follow when the layout around those controls changes.
  static constexpr float kMultitapX = 600.0f, kMultitapY = 422.0f;
  static constexpr float kIdentityX = 750.0f, kIdentityY = 538.0f;
  void SetUp() override {
    LauncherWindowGl::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before a window is opened.
    if (IsSkipped()) return;
    ASSERT_TRUE(launcher_platform_open(&win_, "golden", kW, kH));
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window positions, so no run can shift the
    // layout of the next.
    ImGui::GetIO().IniFilename = nullptr;
    launcher_imgui::sdl_init(win_.window, win_.gl_context);
    ImGui_ImplOpenGL3_Init("#version 330");
    theme_ = launcher_theme_for_platform("psx");
    model_ = std::make_unique<LauncherModel>();
    // Gives each test a model to start from. Tests that change host_ or settings_ afterwards call
    // launcher_model_init again before they draw.
    launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  }
  void TearDown() override {
    // The window stays null after a skip or a failed open, and then there is no ImGui context
    // either. Otherwise the two backends shut down while both the ImGui and the OpenGL context
    // still exist, and the window that owns the latter closes last.
    if (win_.window) {
      ImGui_ImplOpenGL3_Shutdown();
      launcher_imgui::sdl_shutdown();
      ImGui::DestroyContext();
      // launcher_fonts_refresh does nothing for a scale it has already built. The reset makes it
      // build again for the next test, whose new ImGui context starts without those fonts.
      launcher_fonts_reset();
      launcher_platform_close(&win_);
    }
    LauncherWindowGl::TearDown();
  }
  // Draws eight frames of the given content and returns the last one as ARGB pixels, top row
  // first. The draw callback runs once per frame, so variables it sets hold the values of the
  // last, settled frame.
  template <class Draw> std::vector<uint32_t> render(Draw draw) {
    // Fonts are rebuilt outside a frame, and at a fixed scale of 1 rather than the display's, so
    // the images do not depend on the display.
    launcher_fonts_refresh(LauncherFontPaths{}, &theme_, 1.0f);
    // Content-sized panels settle one nesting level per frame.
    for (int i = 0; i < 8; ++i) {
      // Clicks and keys queued before the call enter ImGui here, which is why the tests queue
      // their input and then render again to see its effect.
      SDL_Event e;
      while (SDL_PollEvent(&e)) launcher_imgui::sdl_process_event(&e);
      ImGui_ImplOpenGL3_NewFrame();
      launcher_imgui::sdl_new_frame();
      // Set after the platform backend has prepared the frame, so that a time measured there does
      // not count, and before ImGui::NewFrame, which reads it. Anything timed then advances
      // equally on each run.
      ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
      ImGui::NewFrame();
      draw();
      ImGui::Render();
      glViewport(0, 0, kW, kH);
      glClearColor(theme_.bg.r, theme_.bg.g, theme_.bg.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    std::vector<unsigned char> rgba(size_t(kW) * kH * 4);
    // Rows are read without padding, as the index arithmetic below expects. No buffer swap comes
    // before the read, so it sees the frame just drawn.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint32_t> argb(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // OpenGL delivers the bottom row first, so the rows are turned over: y 0 takes row 879 of
        // the data.
        const unsigned char *p = &rgba[(size_t(kH - 1 - y) * kW + x) * 4];
        // Red, green and blue bytes 12, 34 and 56 in hex become FF123456. The alpha read from the
        // window is dropped for full opacity.
        argb[size_t(y) * kW + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      }
    return argb;
  }
  ::testing::AssertionResult matches_golden(const char *name, const std::vector<uint32_t> &argb) {
    static PsxEnvCache update = PSX_ENV_CACHE_INIT;
    const fs::path golden = psx_test::source_dir(__FILE__) / "golden" / name;
    // In update mode the picture replaces the golden and the result is a success without any
    // comparison, so such a run shows nothing about the drawing.
    if (psx_env_on_if_1(&update, "PSX_UPDATE_GOLDEN")) {
      const fs::path made = psx_test::write_png("golden", argb.data(), kW, kH, kW);
      std::error_code ec;
      if (made.empty() || !fs::copy_file(made, golden, fs::copy_options::overwrite_existing, ec))
        return ::testing::AssertionFailure() << "could not write " << golden;
      return ::testing::AssertionSuccess();
    }
    int gw = 0, gh = 0, ch = 0;
    // The file is expanded to four channels whatever it holds, so the index below can step by 4.
    // If loading fails the pointer is null, which the next check catches, and the deleter is not
    // called.
    const std::unique_ptr<stbi_uc, void (*)(void *)> px(
        stbi_load(golden.string().c_str(), &gw, &gh, &ch, 4), stbi_image_free);
    if (!px || gw != kW || gh != kH)
      return ::testing::AssertionFailure() << "cannot read " << golden;
    // Rasterisers differ in edge pixels: a few, slightly off, are tolerated.
    long differ = 0;
    for (size_t i = 0; i < argb.size(); ++i)
      for (int c = 0; c < 3; ++c) {
        // Channel 0, 1 and 2 of the file match shifts of 16, 8 and 0 in the ARGB value. Alpha is
        // not compared.
        const int want = px.get()[i * 4 + c];
        const int got = (argb[i] >> (16 - 8 * c)) & 0xFF;
        // A channel may be off by 24; from 25 on the pixel counts as different, and once only,
        // since the loop over its channels stops there.
        if (std::abs(want - got) > 24) {
          ++differ;
          break;
        }
      }
    // Allows one pixel in 200. Of the 968000 pixels of a full image, 4840 may differ and 4841
    // fail.
    if (differ * 200 <= long(argb.size())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " pixels differ from " << golden;
  }
  // A child window drawn this frame, by its name.
  static const ImGuiWindow *active_child(const char *name) {
    // ImGui names a child window after its parent, a slash, its own name, an underscore and an id.
    // With the slash and the underscore included, a search for "hotkeys" does not match
    // "set_r_hotkeys".
    const std::string tail = std::string("/") + name + "_";
    // ImGui keeps windows from earlier frames in this list, so Active picks out those drawn in the
    // current one. Null means that no such child was drawn.
    for (const ImGuiWindow *w : GImGui->Windows)
      if (w->Active && std::string(w->Name).find(tail) != std::string::npos) return w;
    return nullptr;
  }
  LauncherWindow win_{};
  LauncherTheme theme_{};
  std::unique_ptr<LauncherModel> model_;
};

// The page over each view that has a body of its own.
TEST_F(LauncherGolden, PageViews) {
  host_.credits_text = "Made for the test.";
  host_.assist_offered = 1;
  // The temporary path string lives until this call returns, so its characters are valid during
  // the call and not after it.
  launcher_model_init(model_.get(), &settings_, &host_, make_file("game.cue", 4096).c_str());
  const struct {
    int view;
    const char *golden;
  } views[] = {
      {0, "launcher_dashboard.png"},
      {1, "launcher_settings.png"},
      {5, "launcher_assist.png"},
  };
  for (const auto &v : views) {
    launcher_model_set_view(model_.get(), v.view);
    const std::vector<uint32_t> px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
    EXPECT_TRUE(matches_golden(v.golden, px)) << v.golden;
    // Comes after the comparison, so a mismatch is already recorded when the helper decides
    // whether to write the picture.
    psx_test::write_png_if_failed(v.golden, px.data(), kW, kH, kW);
  }
}

// The Controller view over two virtual pads, the Mods features page over a
// fake provider and the Netplay view over fake lobbies.
TEST_F(LauncherGolden, ControllerModsAndNetplayViews) {
  launcher_model_init(model_.get(), &settings_, &host_, make_file("game.cue", 4096).c_str());
  SDL_VirtualJoystickDesc left = psx_test::virtual_gamepad_desc("Left Pad");
  SDL_VirtualJoystickDesc right = psx_test::virtual_gamepad_desc("Right Pad");
  const int attached[] = {SDL_JoystickAttachVirtualEx(&left), SDL_JoystickAttachVirtualEx(&right)};
  // g_pads and g_pad_count are globals that the page shares with the poll, so the pads must be
  // attached and polled before the view is drawn.
  g_pad_count = launcher_input_poll(g_pads, LAUNCHER_MAX_GAMEPADS, 0);
  ASSERT_EQ(g_pad_count, 2);
  launcher_binds_load(model_.get(), nullptr, nullptr);
  launcher_model_set_source(model_.get(), 0, 2, g_pads[0].instance, g_pads[0].name, g_pads[0].guid);
  launcher_model_open_config(model_.get(), 0);
  std::vector<uint32_t> px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_TRUE(matches_golden("launcher_controller.png", px));
  psx_test::write_png_if_failed("launcher_controller.png", px.data(), kW, kH, kW);
  // The global count is cleared and the input layer shut down before the devices go, so the pages
  // drawn next do not list pads that no longer exist.
  g_pad_count = 0;
  launcher_input_shutdown();
  // SDL handles virtual pads by device index, and removing one moves those behind it down.
  // Detaching the later one first keeps the other index valid; in the opposite order index 1 would
  // already have become 0.
  for (int i = 1; i >= 0; --i) SDL_JoystickDetachVirtual(attached[i]);

  launcher_test::FakeMods mods(true);
  launcher_test::put(mods.feature("cam", "Free camera", "View").description,
                     "Look around the track with the right stick.");
  // features.back() is the feature added last, so its remaining fields have to be set before the
  // next call of feature: this enables "cam", and the diagnostic below belongs to "hud".
  mods.features.back().enabled = 1;
  mods.feature("hud", "Clean HUD", "View").has_diagnostic = 1;
  launcher_test::put(mods.features.back().diagnostic, "Overlaps the lap counter patch.");
  mods.feature("remix", "Remixed music", "");
  // The model now points into a local object, which has to stay alive while the page is drawn.
  model_->mods = &mods.table;
  launcher_model_set_view(model_.get(), 4);
  px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_TRUE(matches_golden("launcher_mods.png", px));
  psx_test::write_png_if_failed("launcher_mods.png", px.data(), kW, kH, kW);

  launcher_test::FakeNet net;
  VorlinLauncherCNetplayLobby lobby{};
  launcher_test::put(lobby.name, "Sunday race");
  launcher_test::put(lobby.game, "Ruvk");
  lobby.players = 1;
  lobby.max_players = 2;
  lobby.latency_ms = 34;
  net.lobbies.push_back(lobby);
  // push_back stored a copy, so the same object serves for the second lobby. It changes the name,
  // the lock and the latency, and keeps the game and the one of two players.
  launcher_test::put(lobby.name, "Locked room");
  lobby.locked = 1;
  lobby.latency_ms = -1;
  net.lobbies.push_back(lobby);
  host_.netplay_offered = 1;
  host_.netplay = &net.cb;
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  launcher_test::put(model_->net_player_name, "Ann");
  launcher_model_set_view(model_.get(), 3);
  px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_TRUE(matches_golden("launcher_netplay.png", px));
  psx_test::write_png_if_failed("launcher_netplay.png", px.data(), kW, kH, kW);
}

// Dialogs over the page: the BIOS switch with the bundled BIOS pending, the
// skip-launcher confirmation, the set-up wizard, and a set-up job's progress.
TEST_F(LauncherGolden, Dialogs) {
  const struct {
    const char *golden;
    void (*prepare)(LauncherModel &m);
  } dialogs[] = {
      {"launcher_bios_dialog.png", [](LauncherModel &m) { m.bios_confirm = 1; }},
      {"launcher_skip_dialog.png", [](LauncherModel &m) { m.skip_confirm = 1; }},
      {"launcher_wizard.png", [](LauncherModel &m) { m.setup_shown = 1; }},
      {"launcher_progress.png",
       [](LauncherModel &m) {
         // The job exists in these fields alone and no work runs behind them, so its progress
         // stands still at 0.4 through all the frames.
         m.job_running = 1;
         m.job_progress = 0.4f;
         std::snprintf(m.job_title, sizeof m.job_title, "Preparing disc");
         std::snprintf(m.job_status, sizeof m.job_status, "WARNING: DO NOT close this window");
       }},
  };
  // Set once before the loop, since each launcher_model_init in it is given this same host block.
  host_.setup_required = 1;
  for (const auto &d : dialogs) {
    launcher_model_init(model_.get(), &settings_, &host_, nullptr);
    // Cleared before prepare so that the wizard stays out of the other pictures; its own entry
    // sets the flag again.
    model_->setup_shown = 0;
    d.prepare(*model_);
    const std::vector<uint32_t> px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
    EXPECT_TRUE(matches_golden(d.golden, px)) << d.golden;
    psx_test::write_png_if_failed(d.golden, px.data(), kW, kH, kW);
  }
}

// While a set-up job runs only its progress shows, never the wizard.
TEST_F(LauncherGolden, RunningJobReplacesTheWizard) {
  host_.setup_required = 1;
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  model_->setup_shown = 1;
  auto shown = [](const char *title) {
    // ImGui finds a window by name even if it was last drawn in an earlier frame, so Active has to
    // be checked too, and a window that was never made gives null.
    const ImGuiWindow *w = ImGui::FindWindowByName(title);
    return w && w->Active;
  };
  bool wizard = false, progress = false;
  // The first pass shows that the wizard does appear in this state. Only job_running changes
  // before the second, so its absence there is due to the job.
  render([&] {
    draw_ui(model_.get(), &theme_, float(kW));
    wizard = shown("First-run setup");
  });
  EXPECT_TRUE(wizard);
  model_->job_running = 1;
  render([&] {
    draw_ui(model_.get(), &theme_, float(kW));
    wizard = shown("First-run setup");
    progress = shown("Setup progress");
  });
  EXPECT_FALSE(wizard);
  EXPECT_TRUE(progress);
}

// "Quit" in the wizard ends the launcher with the quit request.
TEST_F(LauncherGolden, WizardQuitEndsTheLauncher) {
  host_.setup_required = 1;
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  model_->setup_shown = 1;
  // Recording is switched on before the page is drawn because the positions are noted during
  // drawing.
  launcher_probe_record(true);
  render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  // Shows that no quit was requested before the click, so the 2 at the end comes from the button.
  ASSERT_EQ(model_->exit_request, 0);
  float x = -1.0f, y = -1.0f; // the button's centre, wherever the steps leave it
  // The loop does not stop at a match, so the last recorded "quit" decides. With none, x stays at
  // -1 and the check below ends the test before it clicks outside the window.
  for (int i = 0; i < launcher_probe_count(); ++i)
    if (const LauncherItemProbe *p = launcher_probe_at(i); std::strcmp(p->name, "quit") == 0) {
      x = (p->min_x + p->max_x) / 2.0f;
      y = (p->min_y + p->max_y) / 2.0f;
    }
  launcher_probe_record(false);
  ASSERT_GE(x, 0.0f) << "Quit was drawn";
  synth_click(&win_, x, y);
  render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_EQ(model_->exit_request, 2);
}

// One click on "Multitap" switches it once, whichever state it starts in.
TEST_F(LauncherGolden, MultitapClickTogglesOnce) {
  host_.player_count = 4;
  for (int start : {0, 1}) {
    // Set before the model is initialised from settings_, so each round really begins in its own
    // state.
    settings_.multitap = start;
    launcher_model_init(model_.get(), &settings_, &host_, nullptr);
    launcher_model_set_view(model_.get(), 1);
    const std::vector<uint32_t> px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
    if (start == 0) {
      EXPECT_TRUE(matches_golden("launcher_settings_multitap.png", px));
      psx_test::write_png_if_failed("settings_multitap", px.data(), kW, kH, kW);
    }
    synth_click(&win_, kMultitapX, kMultitapY);
    // One queued click is followed by eight frames. If it switched the setting on two of them, the
    // state would be back at start and the check would fail.
    render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
    EXPECT_EQ(launcher_model_multitap_enabled(model_.get()), start ? 0 : 1) << start;
  }
}

// A console with an online name: Backspace in its field deletes a character
// and leaves the focus there instead of moving it onto PLAY.
TEST_F(LauncherGolden, BackspaceInATextFieldKeepsItsFocus) {
  // Starts from an empty host block so that nothing set up for the PlayStation remains; the fields
  // filled in below are the ones this page gets.
  host_ = VorlinLauncherCHost{};
  host_.title = "Test Game";
  host_.platform_name = "SUPER NINTENDO";
  host_.identity_offered = 1;
  std::snprintf(settings_.console_name, sizeof settings_.console_name, "Ann");
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  const std::vector<uint32_t> px = render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_TRUE(matches_golden("launcher_identity.png", px));
  psx_test::write_png_if_failed("identity", px.data(), kW, kH, kW);
  synth_click(&win_, kIdentityX, kIdentityY);
  render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  // Shows that the click put the focus in the field; without it the key below would say nothing
  // about text editing.
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  e.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&e);
  // The event is reused with its key codes intact; SDL copies an event when it is pushed, so the
  // key press already queued does not change.
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
  render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  EXPECT_TRUE(ImGui::GetIO().WantTextInput);
  EXPECT_STREQ(model_->settings.console_name, "An");
}

// The Dashboard's columns as drawn: one stacked column up to 819 units, two
// above; with four players the controller area leaves 300 units and a gap.
TEST_F(LauncherGolden, DashboardColumnsFollowWidthAndPlayers) {
  auto child = active_child;
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  // The width is the one passed to draw_ui, while the window keeps its size. 819 is the last width
  // with one column, and 820 the first where the "dash_l" child appears.
  for (float width : {700.0f, 819.0f, 820.0f}) {
    bool split = false;
    render([&] {
      draw_ui(model_.get(), &theme_, width);
      split = child("dash_l") != nullptr;
    });
    EXPECT_EQ(split, width > 819.0f) << width;
  }
  host_.player_count = 4;
  // Both the player count and the multitap have to be set before the model is initialised for four
  // players to be visible, which the assertion below confirms.
  settings_.multitap = 1;
  launcher_model_init(model_.get(), &settings_, &host_, nullptr);
  ASSERT_EQ(launcher_model_visible_player_count(model_.get()), 4);
  float right = 0.0f, ctrl = 0.0f;
  render([&] {
    draw_ui(model_.get(), &theme_, float(kW));
    const ImGuiWindow *r = child("dash_r"), *c = child("dash_ctrl");
    // The heights are taken while the frame is being built, and -1 marks a child that was not
    // drawn.
    right = r ? r->Size.y : -1.0f;
    ctrl = c ? c->Size.y : -1.0f;
  });
  // Also stops the test when the right column is missing, as its height is then -1. With a height
  // of 700, for example, the controller area has to be 400 less the gap.
  ASSERT_GT(right, 400.0f);
  EXPECT_FLOAT_EQ(ctrl, right - 300.0f - theme_.pad_x);
}

// The PS1 keeps its hotkeys in the Settings view's right column; other
// consoles draw them across the width below both columns.
TEST_F(LauncherGolden, Ps1HotkeysSitInTheRightColumn) {
  for (const char *platform : {"PLAYSTATION", "SUPER NINTENDO"}) {
    host_.platform_name = platform;
    launcher_model_init(model_.get(), &settings_, &host_, nullptr);
    launcher_model_set_view(model_.get(), 1);
    const ImGuiWindow *right = nullptr, *hotkeys = nullptr, *audio = nullptr;
    float hotkeys_x = 0.0f, audio_x = 0.0f;
    render([&] {
      draw_ui(model_.get(), &theme_, float(kW));
      right = active_child("set_r_hotkeys");
      hotkeys = active_child("hotkeys");
      audio = active_child("audio");
      // Positions are copied out as numbers, with -1 for a missing panel. Comparing x is enough to
      // tell the layouts apart: panels stacked in one column share their left edge with "audio",
      // while one across the full width starts further left.
      hotkeys_x = hotkeys ? hotkeys->Pos.x : -1.0f;
      audio_x = audio ? audio->Pos.x : -1.0f;
    });
    const bool psx = std::strcmp(platform, "PLAYSTATION") == 0;
    EXPECT_EQ(right != nullptr, psx) << platform;
    ASSERT_NE(hotkeys, nullptr) << platform;
    EXPECT_EQ(hotkeys_x == audio_x, psx) << platform << " " << hotkeys_x << " " << audio_x;
  }
}

TEST_F(LauncherGolden, BrowserOverAFolder) {
  fs::create_directory("pick");
  fs::create_directory("pick/zeta");
  // Two discs with different capitalisation, a folder and a file that the "*.cue" filter does not
  // match give the list something to sort and to leave out.
  for (const char *n : {"pick/Alpha.cue", "pick/beta.cue", "pick/track.bin"}) std::ofstream(n) << "x";
  const char *cue[] = {"*.cue"};
  request_file_picker(model_.get(), PICK_GAME, nullptr, cue, 1, "PlayStation disc (.cue)", false);
  // Set after the request, so this folder and the empty selection are the ones drawn. The relative
  // name keeps the path of the temporary folder, which changes between runs, out of the picture.
  std::snprintf(g_rom_picker.folder, sizeof g_rom_picker.folder, "pick");
  g_rom_picker.selected[0] = '\0';
  const std::vector<uint32_t> px = render([&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(float(kW), float(kH)));
    ImGui::Begin("##browser", nullptr, ImGuiWindowFlags_NoDecoration);
    draw_builtin_rom_picker_contents(model_.get(), &theme_, false);
    ImGui::End();
  });
  EXPECT_TRUE(matches_golden("launcher_browser.png", px));
  psx_test::write_png_if_failed("browser", px.data(), kW, kH, kW);
}

TEST_F(LauncherGolden, ShotWritesADecodablePng) {
  // The capture works on what is in the framebuffer, so a page has to be drawn first.
  render([&] { draw_ui(model_.get(), &theme_, float(kW)); });
  const std::string path = (dir_.path() / "shot.png").string();
  ASSERT_TRUE(launcher_capture_png(path.c_str(), kW, kH));
  int w = 0, h = 0, ch = 0;
  stbi_uc *px = stbi_load(path.c_str(), &w, &h, &ch, 0);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  EXPECT_EQ(ch, 3);
  // Top row first: PLAY shows near the bottom, its mirror place is background.
  auto at = [&](int x, int y) { return px + (size_t(y) * kW + x) * 3; };
  // Row 818 mirrors to row 61, since 880 - 1 - 818 is 61. These two differ even in a picture that
  // is upside down; the next check settles the direction, because row 61 must have the same colour
  // at x 900 and x 600, which PLAY would break.
  EXPECT_NE(std::memcmp(at(900, 818), at(900, kH - 1 - 818), 3), 0);
  EXPECT_EQ(std::memcmp(at(900, kH - 1 - 818), at(600, kH - 1 - 818), 3), 0);
  stbi_image_free(px);
  // A missing folder and a width of zero must be reported as failures.
  EXPECT_FALSE(launcher_capture_png((dir_.path() / "no" / "x.png").c_str(), kW, kH));
  EXPECT_FALSE(launcher_capture_png(path.c_str(), 0, kH));
}

// The return value tells whether the fonts were rebuilt: true for the first use of a scale and
// false for a repeat. The single font left at the end shows that a rebuild replaces the old font
// instead of adding to it.
TEST_F(LauncherGolden, ScaleChangeRebuildsFontsOnce) {
  const LauncherFontPaths none{};
  EXPECT_TRUE(launcher_fonts_refresh(none, &theme_, 1.0f));
  EXPECT_FALSE(launcher_fonts_refresh(none, &theme_, 1.0f));
  EXPECT_TRUE(launcher_fonts_refresh(none, &theme_, 2.0f));
  EXPECT_FALSE(launcher_fonts_refresh(none, &theme_, 2.0f));
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 1);
}

} // namespace
