/*
 * Builds the launcher's font atlas and ImGui style from the theme, and again when the display
 * scale changes. launcher_fonts_refresh compares the scale with the last one built and returns
 * early if they match, so it can be called each frame. A rebuild replaces atlas, GPU texture and
 * style together. It needs a live ImGui context and OpenGL back end, and must run between frames.
 */
#include "launcher/ui/launcher_fonts.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <cstdio>

#include "launcher/entry/entry.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/launcher_assets.h"
#include "platform/file_kind/file_kind.h"

namespace {

// 0 means nothing is built, which makes the next refresh build whatever the scale.
float s_built_scale = 0.0f;
// Not cleared by the reset, so the boot timing mark is set once per process.
bool s_marked = false;

// Inclusive first and last pairs closed by a 0. The atlas keeps the pointer and not a copy, so the
// arrays must outlive the build.
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
const ImWchar kSymbolRanges[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x2300, 0x23FF, 0x2460, 0x24FF,
                                 0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0x2B00, 0x2BFF,
                                 0};

bool readable(const std::string &path) {
  FILE *f = path.empty() ? nullptr : plat_fopen_regular_file(path.c_str(), nullptr);
  if (f) std::fclose(f);
  return f != nullptr;
}

ImVec4 c(const LauncherColor &x) { return ImVec4(x.r, x.g, x.b, x.a); }

void merge(ImFontAtlas *atlas, const std::string &path, float size, const ImWchar *ranges,
           bool snap) {
  // Tested first because ImGui asserts on a font file it cannot open. A missing file just leaves
  // its glyphs out.
  if (!readable(path)) return;
  ImFontConfig cfg;
  cfg.OversampleH = cfg.OversampleV = 2;
  // Merging adds glyphs to the font added before, so build_fonts must have put a main or default
  // font in the atlas already.
  cfg.MergeMode = true;
  cfg.PixelSnapH = snap;
  atlas->AddFontFromFileTTF(path.c_str(), size, &cfg, ranges);
}

void build_fonts(const LauncherFontPaths &paths, float size) {
  ImFontAtlas *atlas = ImGui::GetIO().Fonts;
  atlas->Clear();
  ImFontConfig cfg;
  cfg.OversampleH = cfg.OversampleV = 2;
  ImFont *main = nullptr;
  if (readable(paths.main))
    main = atlas->AddFontFromFileTTF(paths.main.c_str(), size, &cfg, kRanges);
  // Covers both an unreadable file and one that ImGui could not load.
  if (!main) {
    ImFontConfig def;
    def.SizePixels = size;
    atlas->AddFontDefault(&def);
  }
  merge(atlas, paths.japanese, size, atlas->GetGlyphRangesJapanese(), false);
  merge(atlas, paths.symbols, size, kSymbolRanges, true);
  atlas->Build();
  // The old texture holds the former atlas, so it is destroyed and a new one uploaded after Build.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
}

void build_style(const LauncherTheme &t) {
  // Filled from ImGui's defaults in a local and assigned whole at the end, so nothing carries over
  // from the style before.
  ImGuiStyle s;
  ImGui::StyleColorsDark(&s);
  s.WindowPadding = ImVec2(t.window_pad, t.window_pad);
  s.WindowRounding = s.ChildRounding = t.window_round;
  s.ChildBorderSize = s.FrameBorderSize = 1.0f;
  s.FramePadding = s.ItemSpacing = ImVec2(t.pad_x, t.pad_y);
  s.FrameRounding = s.GrabRounding = t.frame_round;
  ImVec4 *col = s.Colors;
  col[ImGuiCol_Text] = c(t.text);
  col[ImGuiCol_TextDisabled] = c(t.text_dim);
  col[ImGuiCol_WindowBg] = c(t.bg);
  col[ImGuiCol_ChildBg] = col[ImGuiCol_PopupBg] = col[ImGuiCol_ScrollbarBg] = c(t.surface);
  col[ImGuiCol_Border] = col[ImGuiCol_ScrollbarGrab] = col[ImGuiCol_Separator] = c(t.border);
  col[ImGuiCol_FrameBg] = col[ImGuiCol_Button] = c(t.frame);
  for (ImGuiCol i : {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_ScrollbarGrabHovered,
                     ImGuiCol_ButtonHovered, ImGuiCol_Header, ImGuiCol_HeaderHovered})
    col[i] = c(t.frame_hover);
  col[ImGuiCol_ButtonActive] = col[ImGuiCol_HeaderActive] = col[ImGuiCol_CheckMark] = c(t.accent);
  col[launcher_imgui::kColNavCursor] = c(t.focus);
  launcher_imgui::link_colour() = c(t.link);
  ImGui::GetStyle() = s;
}

} // namespace

LauncherFontPaths launcher_font_paths() {
  return {asset("assets/fonts/LatoLatin-Regular.ttf"), asset("assets/fonts/NotoSansJP-Subset.ttf"),
          asset("assets/fonts/NotoSansSymbols2-Regular.ttf")};
}

bool launcher_fonts_refresh(const LauncherFontPaths &paths, const LauncherTheme *theme,
                            float scale) {
  // After a build at 1.0, another 1.0 returns false and 1.25 rebuilds. A new theme at an unchanged
  // scale does not trigger a build.
  if (!theme || (s_built_scale > 0.0f && scale == s_built_scale)) return false;
  s_built_scale = scale > 0.0f ? scale : 1.0f;
  build_fonts(paths, theme->font_size);
  build_style(*theme);
  if (!s_marked) launcher_boot_timing_mark("vui:fonts_built");
  s_marked = true;
  return true;
}

void launcher_fonts_reset() { s_built_scale = 0.0f; }
