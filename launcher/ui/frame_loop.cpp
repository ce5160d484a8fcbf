/*
 * Runs the launcher's window from ImGui set-up to teardown and returns the exit request that ended
 * it. Each frame takes in events, refreshes metrics, fonts and pads, then draws the model and
 * presents. The polled pads and the theme are kept in globals for the length of the run. The loop
 * ends when the window is asked to quit or the model carries a nonzero exit request, and teardown
 * follows before any launch bindings are prepared.
 */
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "launcher/binds/binds.h"
#include "launcher/entry/entry.h"
#include "launcher/script/script.h"
#include "launcher/ui/capture_routing.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/ui.h"
#include "launcher/ui/launcher_fonts.h"
#include "launcher/ui/launcher_textures.h"
#include "platform/env/env.h"
#include "platform/exit_request/exit_request.h"

// Points at the caller's theme while launcher_backend_run is active and is null again once it
// returns.
const LauncherTheme *g_th = nullptr;
LauncherGamepadEntry g_pads[LAUNCHER_MAX_GAMEPADS];
int g_pad_count = 0;

namespace {

// Longest wait for input, so polling and drawing go on at about 60 frames a second when no events
// arrive.
constexpr int kEventWaitMs = 16;

bool forced_scale() {
  // Answers only whether scaling is forced: "1.5" does, while "1.0" or text that is no number
  // (atof gives 0) does not. The scale itself is taken from the window.
  const char *v = psx_env_value("ZAD_FORCE_SCALE");
  return v && std::atof(v) > 1.0;
}

bool capture_pending(const LauncherModel *m) {
  return m->capture_active || m->hk_capture || m->camera_capture;
}

// The binding stores' view of the polled pads.
int pad_infos(LauncherPadInfo *out) {
  for (int i = 0; i < g_pad_count; ++i) {
    out[i] = LauncherPadInfo{};
    out[i].instance_id = g_pads[i].instance;
    std::memcpy(out[i].name, g_pads[i].name, sizeof out[i].name);
    std::memcpy(out[i].guid, g_pads[i].guid, sizeof out[i].guid);
  }
  return g_pad_count;
}

void route(LauncherWindow *win, LauncherModel *m, const SDL_Event &e) {
  if (e.type == SDL_QUIT ||
      (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
    win->quit_requested = 1;
  static const LauncherPadQuery pads = {launcher_input_gamepad_button_mask,
                                        launcher_input_gamepad_at_rest};
  // The model's routing sees the event first, and ImGui gets it only when that returns true. A key
  // or button taken by a capture can thus be kept from the widgets.
  if (launcher_route_event(m, e, pads)) launcher_imgui::sdl_process_event(&e);
}

void clear_rest_wait(LauncherModel *m) {
  if (!m->map_all_waiting) return;
  // The mask keeps the index within 0 to 7. Instance 0 counts as no pad, so the wait then stays
  // set.
  const int own = m->pad_instance[m->config_player & 7];
  if (own != 0 && launcher_input_gamepad_at_rest(own)) m->map_all_waiting = 0;
}

void frame(LauncherWindow *win, LauncherModel *m, const LauncherTheme *theme,
           const LauncherFontPaths &fonts, bool force_scale, bool nav_always, bool *first_swap) {
  SDL_Event e;
  // Waits for the first event, then drains the queue, so a burst of input is handled in one frame
  // instead of one event per frame.
  if (SDL_WaitEventTimeout(&e, kEventWaitMs)) {
    route(win, m, e);
    while (SDL_PollEvent(&e)) route(win, m, e);
  }
  // SIGINT or SIGTERM asked for the exit: the launcher closes as if quit,
  // so the one signal ends the program.
  if (plat_exit_requested()) win->quit_requested = 1;
  launcher_platform_refresh_metrics(win);
  // Must come before ImGui::NewFrame, since a changed scale rebuilds the font atlas that the frame
  // uses.
  launcher_fonts_refresh(fonts, theme, win->display_scale);
  g_pad_count = launcher_input_poll(g_pads, LAUNCHER_MAX_GAMEPADS, m->host.gyro_offered != 0);
  LauncherPadInfo infos[LAUNCHER_MAX_GAMEPADS];
  launcher_binds_sync_psx_pad_sources(m, infos, pad_infos(infos));
  clear_rest_wait(m);
  launcher_model_poll_prepare_disc(m); // a finished set-up job lands in the model

  ImGui_ImplOpenGL3_NewFrame();
  ImGuiIO &io = ImGui::GetIO();
  // Pad presses belong to a pending capture, not to focus movement.
  if (capture_pending(m))
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
  else
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
  launcher_imgui::sdl_new_frame();
  if (force_scale) {
    // Placed after the back end's new-frame call, which writes these two fields itself, and before
    // ImGui::NewFrame, which reads them.
    io.DisplaySize = ImVec2(static_cast<float>(win->width), static_cast<float>(win->height));
    io.DisplayFramebufferScale = ImVec2(win->display_scale, win->display_scale);
  }
  ImGui::NewFrame();
  if (nav_always) launcher_imgui::show_nav_cursor();
  draw_ui(m, theme, static_cast<float>(win->width));
  ImGui::Render();
  glViewport(0, 0, win->pixel_width, win->pixel_height);
  glClearColor(theme->bg.r, theme->bg.g, theme->bg.b, theme->bg.a);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Runs between drawing and presenting, while the finished picture is still in the back buffer.
  launcher_debug_step(win, m);
  launcher_platform_present(win);
  if (!*first_swap) launcher_boot_timing_mark("vui:first_swap");
  *first_swap = true;
}

} // namespace

const char *launcher_backend_name() { return "Dear ImGui"; }

int launcher_backend_run(LauncherWindow *win, LauncherModel *m, const LauncherTheme *theme) {
  launcher_boot_timing_mark("vui:backend_run:begin");
  launcher_imgui::check_version();
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  // A null name stops ImGui from reading or writing its settings file.
  io.IniFilename = nullptr;
  const bool nav_always = psx_env_value("ZAD_NAV_ALWAYS") && psx_env_value("ZAD_NAV_ALWAYS")[0] == '1';
  g_th = theme;
  launcher_imgui::sdl_init(win->window, win->gl_context);
  ImGui_ImplOpenGL3_Init("#version 330");
  launcher_boot_timing_mark("vui:imgui_gl_ready");
  launcher_textures_load(m);
  launcher_boot_timing_mark("vui:textures_loaded");
  const LauncherFontPaths fonts = launcher_font_paths();
  launcher_debug_init();
  const int smoke = psx_env_int("ZAD_SMOKE_FRAMES", 0);
  const bool force_scale = forced_scale();

  bool first_swap = false;
  for (int frames = 0; !win->quit_requested && m->exit_request == 0; ++frames) {
    // With a value of 3, frames 0, 1 and 2 are drawn and the fourth pass ends the loop with
    // request 2; 0 leaves the run unlimited.
    if (smoke > 0 && frames >= smoke) {
      m->exit_request = 2;
      break;
    }
    frame(win, m, theme, fonts, force_scale, nav_always, &first_swap);
  }

  launcher_input_shutdown();
  // Textures and the two back ends go before the ImGui context, which the back ends' shutdown
  // calls still need.
  launcher_textures_free();
  ImGui_ImplOpenGL3_Shutdown();
  launcher_imgui::sdl_shutdown();
  ImGui::DestroyContext();
  // Forgetting the built scale makes a later run build fonts for its new context.
  launcher_fonts_reset();
  g_th = nullptr;
  // A request already made by the model wins over a closed window.
  if (m->exit_request == 0 && win->quit_requested) m->exit_request = 2;
  if (m->exit_request == 1 || m->exit_request == 3) {
    LauncherPadInfo infos[LAUNCHER_MAX_GAMEPADS];
    // The pad list is built from the last poll's g_pads, as input has been shut down by now.
    launcher_binds_prepare_psx_launch(m, infos, pad_infos(infos));
  }
  return m->exit_request;
}
