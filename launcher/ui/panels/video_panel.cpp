// The video panel: the display block (compact for simple consoles, full for
// the PlayStation's renderer rows) and the shader preset row.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/settings/settings.h"
#include "launcher/ui/settings/settings_row.h"
#include "launcher/ui/shader_presets.h"
#include "launcher/ui/url_link.h"
#include "launcher/ui/view_layout.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

// The count of 2 given to launcher_pick_file in draw_shader_row must follow the length of this
// array, as must the description beside it.
const char *const kShaderPatterns[] = {"*.glsl", "*.glslp"};
// A relative path, so it resolves against the working directory. The Folder button's tooltip
// spells the same path out by hand.
constexpr char kShaderFolder[] = "assets/shaders";

// Asks about the item submitted last, so it must be called straight after the widget it describes.
// The "%s" keeps a percent sign in a path from being read as a format.
void hover_text(const char *text) {
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

void hover_text_delayed(const char *text) {
  if (launcher_imgui::item_hovered_delayed()) ImGui::SetTooltip("%s", text);
}

void open_shader_folder() {
  // Made before opening, so that a first click can work when no presets have been added yet. The
  // result is not checked here.
  plat_make_folders(kShaderFolder, nullptr, 0);
  std::error_code ec;
  // The error_code overload reports failure through `ec` instead of throwing out of the draw code;
  // on failure the click does nothing.
  const std::filesystem::path dir = std::filesystem::absolute(kShaderFolder, ec);
  if (!ec) launcher_open_folder(dir.string().c_str());
}

// Fills the open combo; draw_shader_row calls it between BeginCombo and EndCombo.
void draw_shader_menu(LauncherModel *m, const char *preview) {
  refresh_shader_presets();
  const char *current = m->settings.shader_path;
  if (ImGui::Selectable("None", !current[0])) launcher_model_clear_shader_path(m);
  for (size_t i = 0; i < g_shader_presets.size(); ++i) {
    const ShaderPresetEntry &e = g_shader_presets[i];
    // Presets may share a label, and ImGui derives ids from labels; the index keeps such entries
    // apart.
    ImGui::PushID(static_cast<int>(i));
    // The highlight compares path text exactly, so the same file reached by another spelling of
    // its path is not marked. The label is short, hence the full path on hover.
    if (ImGui::Selectable(e.label.c_str(), e.path == current))
      launcher_model_set_shader_path(m, e.path.c_str());
    hover_text(e.path.c_str());
    ImGui::PopID();
  }
  if (std::string(preview) == "Custom") {
    ImGui::BeginDisabled(true);
    ImGui::Selectable("Custom", true);
    ImGui::EndDisabled();
  }
}

// Lays out label, preset combo, Browse, Folder and Clear on one line. `column` is the label width
// shared with other rows; draw_full passes 0.
void draw_shader_row(LauncherModel *m, const LauncherTheme *th, float column) {
  if (!m->host.shader_offered) return;
  settings_row_label(th, "Shader", column);
  refresh_shader_presets();
  const char *preview = shader_preset_preview(g_shader_presets, m->settings.shader_path);
  const float small = th->pad_y;
  // The combo takes what the three buttons (78, 72 and 64 wide) and the three gaps leave. With 500
  // pixels available and pad_y at 8 that is 500 - 214 - 24 = 262. It does not go below 120, even
  // if the buttons then run past the edge.
  ImGui::SetNextItemWidth(
      std::max(120.0f, ImGui::GetContentRegionAvail().x - 78.0f - 72.0f - 64.0f - 3.0f * small));
  // BeginCombo returns true just while the list is open, and EndCombo may be called in that case
  // alone. While it is closed, hovering shows the full path, which the preview may shorten.
  if (ImGui::BeginCombo("##shader_preset", preview)) {
    draw_shader_menu(m, preview);
    ImGui::EndCombo();
  } else if (m->settings.shader_path[0]) {
    hover_text(m->settings.shader_path);
  }
  ImGui::SameLine(0.0f, small);
  char path[1024];
  // The && order keeps the file dialog from opening until the frame of the click. `path` has no
  // initial value and is read after a result above zero, so a cancelled pick leaves the setting
  // alone.
  if (ImGui::Button("Browse##shader", ImVec2(78.0f, 30.0f)) &&
      launcher_pick_file("Select GLSL shader", kShaderPatterns, 2, "GLSL shader (.glsl .glslp)",
                         path, sizeof path) > 0)
    launcher_model_set_shader_path(m, path);
  ImGui::SameLine(0.0f, small);
  if (ImGui::Button("Folder##shader", ImVec2(72.0f, 30.0f))) open_shader_folder();
  hover_text("Open assets/shaders to add presets.");
  ImGui::SameLine(0.0f, small);
  // Clear is greyed out rather than hidden, so the row keeps its layout whether or not a shader is
  // set.
  ImGui::BeginDisabled(!m->settings.shader_path[0]);
  if (ImGui::Button("Clear##shader", ImVec2(64.0f, 30.0f))) launcher_model_clear_shader_path(m);
  ImGui::EndDisabled();
}

// Draws the short list of rows. Each settings_row call draws its row and returns whether it was
// used, so the calls sit inside the conditions and the model changes in the body.
void draw_compact(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCHost &h = m->host;
  // Labels of options the host does not offer are null, but still count towards the 5 passed
  // below; that number must match the array length.
  const char *labels[] = {
      "Linear filtering",
      h.scaling_filter_offered ? "Scaling filter" : nullptr,
      h.affine_filter_offered ? "Affine background smoothing" : nullptr,
      h.shader_offered ? "Shader" : nullptr,
      h.integer_scale_offered ? "Integer scaling" : nullptr,
  };
  const float col = settings_label_column(labels, 5);
  if (settings_row_button(th, "Window scale", launcher_model_scale_label(m), "window_scale", 120.0f,
                          30.0f, col))
    launcher_model_cycle_scale(m);
  if (settings_row_button(th, "Fullscreen", launcher_model_fullscreen_label(m), "fullscreen",
                          120.0f, 30.0f, col))
    launcher_model_cycle_fullscreen(m);
  // The count is tested first because evaluating the second operand is what draws the row.
  // Swapping the two would show the row on hosts without layouts.
  if (h.display_layout_count > 0 &&
      settings_row_button(th, "Screen layout", launcher_model_display_layout_label(m),
                          "screen_layout", 180.0f, 30.0f, col))
    launcher_model_cycle_display_layout(m);
  // The two filter rows exclude each other: a host with a scaling filter gets the cycling button,
  // any other host the plain linear checkbox.
  if (h.scaling_filter_offered) {
    if (settings_row_button(th, "Scaling filter", launcher_model_scaling_filter_label(m),
                            "scaling_filter", 180.0f, 30.0f, col))
      launcher_model_cycle_scaling_filter(m);
  } else if (settings_row_checkbox(th, "Linear filtering", "##filter",
                                   m->settings.linear_filter != 0, col)) {
    launcher_model_toggle_filter(m);
  }
  if (h.affine_filter_offered &&
      settings_row_checkbox(th, "Affine background smoothing", "##affine_filter",
                            m->settings.affine_filter != 0, col))
    launcher_model_toggle_affine_filter(m);
  draw_shader_row(m, th, col);
}

// Draws exactly one filter row, by precedence: scaling filter, then texture filtering, then the
// linear checkbox. A host offering both of the first two shows just the scaling filter.
void draw_filter_row(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCHost &h = m->host;
  if (h.scaling_filter_offered) {
    if (settings_row_button(th, "Scaling filter", launcher_model_scaling_filter_label(m),
                            "scaling_filter", 180.0f, 30.0f))
      launcher_model_cycle_scaling_filter(m);
  } else if (h.texture_filter_offered) {
    if (settings_row_button(th, "Texture filtering", launcher_model_texture_filter_label(m),
                            "texture_filter", 120.0f, 30.0f))
      launcher_model_toggle_texture_filter(m);
  } else if (settings_row_checkbox(th, "Linear filtering", "##filter",
                                   m->settings.linear_filter != 0)) {
    launcher_model_toggle_filter(m);
  }
}

void draw_fmv_row(LauncherModel *m, const LauncherTheme *th) {
  // In the ordinary case the row cycles the model's setting and returns. The rest of the function
  // handles the forced case.
  if (!launcher_fmv_filter_forced_nearest(m)) {
    if (settings_row_button(th, "FMV filtering", launcher_model_fmv_filter_label(m), "fmv_filter",
                            120.0f, 30.0f))
      launcher_model_cycle_fmv_filter(m);
    return;
  }
  // The row shows a fixed "Nearest" instead of the stored choice, and its result is ignored, so
  // the user's own setting is left untouched while antialiasing is off.
  ImGui::BeginDisabled(true);
  settings_row_button(th, "FMV filtering", "Nearest", "fmv_filter", 120.0f, 30.0f);
  ImGui::EndDisabled();
  // The explicit flag is needed because the row was drawn disabled and would otherwise report no
  // hover, leaving the greyed-out state unexplained.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("Antialiasing is off, so video is presented with hard pixels.");
}

// Each tooltip directly follows its own row because the hover check looks at the last item drawn;
// a widget added between them would take over the tooltip.
void draw_rewind_rows(LauncherModel *m, const LauncherTheme *th) {
  if (settings_row_button(th, "Rewind buffer", launcher_model_rewind_depth_label(m), "rewind_depth",
                          100.0f, 30.0f))
    launcher_model_cycle_rewind_depth(m);
  hover_text_delayed("How many local rewind snapshots to keep (50 / 100 / 150 / 200).\nTakes "
                     "effect on the next launch.");
  if (settings_row_button(th, "Rewind interval", launcher_model_rewind_interval_label(m),
                          "rewind_interval", 100.0f, 30.0f))
    launcher_model_cycle_rewind_interval(m);
  hover_text_delayed("Frames between rewind snapshots (1 / 4 / 8 / 12 / 15).\nFMV still densifies "
                     "toward 4 when this is sparser.\nTakes effect on the next launch.");
}

// Draws the long list in a fixed order, with most rows gated by a host flag. The flag comes before
// the row call in each condition, since that call draws. Unlike draw_compact, it passes no shared
// label column to its rows.
void draw_full(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCHost &h = m->host;
  // Hosts that offer a window size already have that row from draw_display_controls, so the scale
  // row would be a second control for the size.
  if (!h.window_size_offered &&
      settings_row_button(th, "Window scale", launcher_model_scale_label(m), "window_scale", 120.0f,
                          30.0f))
    launcher_model_cycle_scale(m);
  if (h.renderer_offered && settings_row_button(th, "Renderer", launcher_model_renderer_label(m),
                                                "renderer", 220.0f, 30.0f))
    launcher_model_toggle_renderer(m);
  // The nested form lets the tooltip run on each frame the row is shown; joined into one
  // condition, it would run just on the frame of a click.
  if (h.supersampling_offered) {
    if (settings_row_button(th, "Supersampling", launcher_model_supersampling_label(m),
                            "supersampling", 120.0f, 30.0f))
      launcher_model_cycle_supersampling(m);
    hover_text_delayed("Internal-resolution SSAA.\nOffline: full software/GL supersampling.\n"
                       "Netplay (OpenGL): present quality via GPU FBO;\nCPU VRAM authority stays "
                       "at 1x for snaps/digests.");
  }
  if (settings_row_button(th, "Fullscreen", launcher_model_fullscreen_label(m), "fullscreen",
                          120.0f, 30.0f))
    launcher_model_cycle_fullscreen(m);
  if (h.display_layout_count > 0 &&
      settings_row_button(th, "Screen layout", launcher_model_display_layout_label(m),
                          "screen_layout", 180.0f, 30.0f))
    launcher_model_cycle_display_layout(m);
  draw_filter_row(m, th);
  if (h.antialiasing_offered && settings_row_button(th, "Antialiasing", launcher_model_aa_label(m),
                                                    "antialiasing", 90.0f, 30.0f))
    launcher_model_cycle_aa(m);
  // Placed below Antialiasing, whose state can lock this row to "Nearest".
  if (h.fmv_filter_offered) draw_fmv_row(m, th);
  if (h.affine_filter_offered &&
      settings_row_checkbox(th, "Affine background smoothing", "##affine_filter",
                            m->settings.affine_filter != 0))
    launcher_model_toggle_affine_filter(m);
  draw_shader_row(m, th, 0.0f);
  if (h.perspective_offered) {
    if (settings_row_checkbox(th, "Perspective textures", "##persptex",
                              m->settings.perspective_texturing != 0))
      launcher_model_toggle_perspective_texturing(m);
    hover_text("Interpolates textures with perspective, which stops large floors and walls from "
               "warping as the camera moves.\n\nApplied only to polygons the runtime can prove "
               "came from the 3D pipeline, so 2D art and menus are left alone.");
  }
  if (h.screen_kind_offered &&
      settings_row_button(th, "Screen model", launcher_model_screen_kind_label(m), "screen_kind",
                          220.0f, 30.0f))
    launcher_model_cycle_screen_kind(m);
  if (launcher_frame_interp_row_shown(m)) {
    if (settings_row_checkbox(th, "Frame interpolation", "##fi", m->settings.frame_interp != 0))
      launcher_model_toggle_frame_interp(m);
    // Read after the checkbox has had its chance to toggle it. With interpolation off the target
    // row is not drawn at all, rather than greyed out.
    if (m->settings.frame_interp &&
        settings_row_button(th, "Presentation target", launcher_model_interp_fps_label(m),
                            "interp_fps", 150.0f, 30.0f))
      launcher_model_cycle_interp_fps(m);
  }
  // Nested like the supersampling row, so that the tooltip does not depend on a click.
  if (h.vsync_offered) {
    if (settings_row_button(th, "VSync", launcher_model_vsync_label(m), "vsync", 120.0f, 30.0f))
      launcher_model_cycle_vsync(m);
    hover_text_delayed(
        "On: the swap waits for the panel \u2014 no tearing.\nOff: swap immediately \u2014 lowest "
        "display latency, may tear.\nAdaptive: vsync while the game keeps up, immediate when it "
        "drops below the refresh rate.\n\nThe runtime still paces frames to the console's own "
        "rate either way, so Off does not run the game fast.");
  }
  if (h.skip_fmv_offered &&
      settings_row_checkbox(th, "Skip FMVs", "##skipfmv", m->settings.skip_fmv != 0))
    launcher_model_toggle_skip_fmv(m);
  if (h.rewind_offered) draw_rewind_rows(m, th);
}

// Shared by both branches of panel_video_draw. The window size row belongs to both layouts, so it
// is drawn here before the choice between them.
void draw_display_controls(LauncherModel *m, const LauncherTheme *th) {
  eyebrow("DISPLAY");
  if (m->host.window_size_offered &&
      settings_row_button(th, "Window size", launcher_model_window_size_label(m), "window_size",
                          150.0f, 30.0f))
    launcher_model_cycle_window_size(m);
  if (launcher_display_compact(m))
    draw_compact(m, th);
  else
    draw_full(m, th);
}

} // namespace

// Wraps the same controls in one of two child windows: one that grows with its content, or one
// that fills the space left in the parent.
void panel_video_draw(LauncherModel *m, const LauncherTheme *th) {
  if (launcher_video_sizes_to_content(m)) {
    launcher_imgui::begin_auto_height_child("disp", 0.0f, true);
    draw_display_controls(m, th);
    launcher_imgui::end_auto_height_child();
  } else {
    // A size of 0 by 0 means all remaining space. NoScrollbar hides the bar, though content taller
    // than the panel can still be scrolled with the mouse wheel. EndChild is required whatever
    // BeginChild returns.
    ImGui::BeginChild("disp", ImVec2(0.0f, 0.0f), true, ImGuiWindowFlags_NoScrollbar);
    draw_display_controls(m, th);
    ImGui::EndChild();
  }
}
