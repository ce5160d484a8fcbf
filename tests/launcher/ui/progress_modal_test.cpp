/*
 * Checks the setup progress popup in two ways. The first tests call its text and bar rules as
 * plain functions: which status lines count as warnings, what the bar shows when the fraction is
 * unknown, and which fallback wording appears. The last one runs real ImGui frames without a
 * window or renderer, flipping job_running in the model between frames and asking ImGui whether
 * the popup is open.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <cstring>
#include <memory>
#include <string>

#include "launcher/ui/progress_modal.h"

TEST(ProgressModal, WarningLinesFollowTheirCaseSensitiveMarkers) {
  const struct {
    const char *status;
    bool warning;
  } cases[] = {
      {"WARNING: disc is slow", true},   {"Copying... DO NOT unplug", true},
      {"Do not close the window", true}, {"Warning: disc is slow", false},
      {"Copying tracks", false},          {"", false},
      {"a WARNING later", false},        {"do not close", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(launcher_progress_status_is_warning(c.status), c.warning) << c.status;
  // A null status is checked outside the table, since the table's failure message streams the
  // status text.
  EXPECT_FALSE(launcher_progress_status_is_warning(nullptr));
}

TEST(ProgressModal, UnknownFractionShowsThePulse) {
  EXPECT_EQ(launcher_progress_bar_value(0.0f, 0.5f), 0.0f);
  EXPECT_EQ(launcher_progress_bar_value(0.75f, 0.5f), 0.75f);
  // A negative fraction means unknown, so the second argument, the pulse, is shown instead. Zero
  // is a known value and stays 0.
  EXPECT_EQ(launcher_progress_bar_value(-1.0f, 0.5f), 0.5f);
}

TEST(ProgressModal, HeadingAndWaitTextFallBack) {
  EXPECT_STREQ(launcher_progress_heading("Preparing disc", "Prepare"), "Preparing disc");
  EXPECT_STREQ(launcher_progress_heading("", "Prepare"), "Prepare");
  EXPECT_STREQ(launcher_progress_heading(nullptr, nullptr), "Setup");
  char buf[128];
  launcher_progress_wait_text("", buf, sizeof buf);
  EXPECT_STREQ(buf, "Please wait \u2014 this game is working. Do not close this window.");
  launcher_progress_wait_text("Game", buf, sizeof buf);
  EXPECT_STREQ(buf, "Please wait \u2014 Game is working. Do not close this window.");
}

TEST(ProgressModal, OpensWhileAJobRunsAndClosesAfter) {
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1100, 880);
  // A null IniFilename stops ImGui from reading or writing a settings file during the test.
  io.IniFilename = nullptr;
  unsigned char *pixels = nullptr;
  int w = 0, h = 0;
  // Fetching the pixels builds the font atlas, which NewFrame needs when no renderer backend does
  // it. The pixels themselves go unused.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  const LauncherTheme theme = launcher_theme_for_platform(nullptr);
  auto m = std::make_unique<LauncherModel>();
  m->job_running = 1;
  m->job_progress = -1;
  std::strcpy(m->job_status, "WARNING: keep the disc in");

  auto frame = [&] {
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    ImGui::Begin("page");
    draw_setup_progress_modal(m.get(), &theme);
    // Popup ids are hashed from the current window, so this must be asked between Begin and End of
    // the same page that drew the modal.
    const bool open = ImGui::IsPopupOpen("Setup progress");
    ImGui::End();
    ImGui::Render();
    return open;
  };
  EXPECT_TRUE(frame());
  EXPECT_TRUE(frame());
  m->job_running = 0;
  // One frame passes unchecked after the job ends; the popup must be gone by the next.
  frame();
  EXPECT_FALSE(frame());
  ImGui::DestroyContext();
}
