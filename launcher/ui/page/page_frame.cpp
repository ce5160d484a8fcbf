// One whole launcher frame: the painted background, the header with the
// brand, title and view links, the current view's body, the footer, and
// the dialogs drawn over the page.
#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "launcher/ui/confirm_modals.h"
#include "launcher/ui/ui.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/page/page_footer.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/progress_modal.h"
#include "launcher/ui/setup/setup.h"
#include "launcher/ui/view_layout.h"

namespace {

// Enlarges only the title's font; draw_brand uses the same factor to work out how tall the title
// block will be.
constexpr float kTitleScale = 1.55f;
constexpr float kNavW = 110.0f, kNavH = 34.0f, kNavGap = 6.0f, kNetplayNameW = 180.0f;
// Height draw_body leaves free under the body. The footer's row starts 23.75 below its rule and is
// 46 high, so 69.75 of the 92 is used before item spacing.
constexpr float kFooterHeight = 92.0f;

bool usable(const LauncherTexture &t) { return t.id != 0 && t.width > 0 && t.height > 0; }

ImTextureID texture_id(const LauncherTexture &t) {
  return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t.id));
}

// The gradient runs from bg to bg_alt at 42% of the height and back again: in a viewport 1000 high
// the turn is at 420. It goes to the background draw list, behind every window, so it shows only
// because draw_ui gives the page window a zero background alpha.
void paint_background(const LauncherTheme *th) {
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  const ImVec2 a = vp->Pos, b(vp->Pos.x + vp->Size.x, vp->Pos.y + vp->Size.y);
  const float mid = a.y + 0.42f * vp->Size.y;
  ImDrawList *bg = ImGui::GetBackgroundDrawList();
  const unsigned c0 = launcher_colour_u32(th->bg, 1.0f), c1 = launcher_colour_u32(th->bg_alt, 1.0f);
  bg->AddRectFilledMultiColor(a, ImVec2(b.x, mid), c0, c0, c1, c1);
  bg->AddRectFilledMultiColor(ImVec2(a.x, mid), b, c1, c1, c0, c0);
  const unsigned band = launcher_colour_u32(th->accent, 0.10f);
  // Same hue at zero alpha, so the band at the top fades out over its 90 pixels without shifting
  // towards another colour.
  const unsigned clear = launcher_colour_u32(th->accent, 0.0f);
  bg->AddRectFilledMultiColor(a, ImVec2(b.x, a.y + 90.0f), band, band, clear, clear);
  if (!th->scanlines) return;
  ImDrawList *fg = ImGui::GetForegroundDrawList();
  const unsigned shade = launcher_colour_u32(th->shade, 1.0f);
  // Drawn on the foreground list, so the lines also cover the page and its dialogs. One line every
  // 3 pixels makes 240 of them at a height of 720.
  for (float y = a.y; y < b.y; y += 3.0f) fg->AddLine(ImVec2(a.x, y), ImVec2(b.x, y), shade, 1.0f);
}

// A picture fitted into w by h, aspect kept; an empty box without height.
void fitted_image(const LauncherTexture &t, float w, float h) {
  if (!usable(t)) {
    ImGui::Dummy(ImVec2(w, h));
    return;
  }
  float dw = 0.0f, dh = 0.0f;
  launcher_image_fit_size(&t, w, h, &dw, &dh);
  ImGui::Image(texture_id(t), ImVec2(dw, dh));
}

// Leaves the cursor to the right of the picture and back at the header's top, where
// draw_title_block starts. Without a brand texture the cursor stays put and the title begins at
// the left edge.
void draw_brand(const LauncherModel *m) {
  const LauncherTexture &t = launcher_ui::g_brand;
  if (t.width <= 0) return;
  const bool named = m->profile && m->profile->brand_image && m->profile->brand_image[0];
  float bw = 44.0f, bh = 33.0f;
  if (named && t.height > 0) {
    bh = 32.0f;
    // The box follows the picture's shape at 32 high, up to 130 wide: 256x64 gives 128, while
    // 400x64 would give 200 and is cut to 130.
    bw = std::min(130.0f, 32.0f * float(t.width) / float(t.height));
  }
  const float lh = ImGui::GetTextLineHeight();
  float ph = bh;
  // Only the fitted height is needed, for the centring below. An unusable texture keeps the box
  // height, which is what fitted_image then reserves.
  if (usable(t)) launcher_image_fit_size(&t, bw, bh, nullptr, &ph);
  // Title line, spacing and one plain line. With a line height of 16 and spacing of 4 that is 24.8
  // + 4 + 16 = 44.8, so a picture 32 high moves down 6.4; one taller than the block stays at the
  // top.
  const float block = kTitleScale * lh + ImGui::GetStyle().ItemSpacing.y + lh;
  const ImVec2 at = ImGui::GetCursorPos();
  ImGui::SetCursorPos(ImVec2(at.x, at.y + std::max(0.0f, (block - ph) / 2.0f)));
  fitted_image(t, bw, bh);
  ImGui::SameLine(0.0f, 12.0f);
  // SameLine returns to the picture's lowered line, so the centring offset has to be undone for
  // the title.
  ImGui::SetCursorPosY(at.y);
}

// The wordmark takes precedence over the platform name, and with neither the title stands alone.
// The font scale belongs to the window, so it must go back to 1 before anything else is drawn.
void draw_title_block(const LauncherModel *m, const LauncherTheme *th) {
  ImGui::BeginGroup();
  ImGui::SetWindowFontScale(kTitleScale);
  ImGui::TextColored(theme_colour(th->text), "%s", m->host.title ? m->host.title : "(null)");
  ImGui::SetWindowFontScale(1.0f);
  if (launcher_ui::g_wordmark.width > 0) {
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    fitted_image(launcher_ui::g_wordmark, 240.0f, 20.0f);
  } else if (m->host.platform_name && m->host.platform_name[0]) {
    ImGui::TextColored(theme_colour(th->text_dim), "%s", m->host.platform_name);
  }
  ImGui::EndGroup();
}

// Places the buttons from the right edge, then restores the cursor so that the divider follows the
// title block and not the buttons.
void draw_navigation(LauncherModel *m, float title_y) {
  const float right = ImGui::GetWindowContentRegionMax().x;
  const ImVec2 keep = ImGui::GetCursorPos();
  if (m->view == kViewDashboard) {
    // Four is the most launcher_nav_views writes; a further view there needs a larger array here.
    int views[4];
    const int n = launcher_nav_views(m, views);
    ImGui::SetCursorPos(ImVec2(right - launcher_nav_row_width(n), title_y + 6.0f));
    for (int i = 0; i < n; ++i) {
      if (i) ImGui::SameLine(0.0f, kNavGap);
      if (ImGui::Button(launcher_view_name(views[i]), ImVec2(kNavW, kNavH)))
        launcher_model_set_view(m, views[i]);
    }
  } else {
    ImGui::SetCursorPos(ImVec2(right - kNavW, title_y + 6.0f));
    if (ImGui::Button("< Back", ImVec2(kNavW, kNavH))) launcher_model_set_view(m, kViewDashboard);
    // The view is read again after the Back button, so a press that changes it also drops the name
    // button in this frame.
    if (m->view == kViewNetplay) {
      ImGui::SetCursorPos(ImVec2(right - kNavW - kNavGap - kNetplayNameW, title_y + 6.0f));
      draw_netplay_name_button(m, kNetplayNameW, kNavH);
    }
  }
  ImGui::SetCursorPos(keep);
}

void draw_divider(const LauncherTheme *th) {
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  const float w = ImGui::GetContentRegionAvail().x;
  const ImVec2 a = ImGui::GetCursorScreenPos(), b(a.x + w, a.y + 2.0f);
  ImDrawList *dl = ImGui::GetWindowDrawList();
  const ImVec2 half(a.x + w / 2.0f, b.y);
  // Largest and faintest first: the layers overlap, so the glow is strongest close to the line. It
  // lies under the left half only, where the line itself is brightest.
  const float grow[] = {6.0f, 4.0f, 2.0f}, alpha[] = {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 20.0f};
  for (int i = 0; i < 3; ++i)
    dl->AddRectFilled(ImVec2(a.x - grow[i], a.y - grow[i]),
                      ImVec2(half.x + grow[i], half.y + grow[i]),
                      launcher_colour_u32(th->link, alpha[i]), grow[i]);
  const unsigned l = launcher_colour_u32(th->link, 0.9f), r = launcher_colour_u32(th->link, 0.15f);
  dl->AddRectFilledMultiColor(a, b, l, r, r, l);
  // Draw list calls do not move the cursor, so this reserves the line's own height.
  ImGui::Dummy(ImVec2(w, 2.0f));
  ImGui::Dummy(ImVec2(0.0f, 12.0f));
}

void draw_header(LauncherModel *m, const LauncherTheme *th) {
  // Taken before the brand and title move the cursor, since the navigation lines up with the
  // header's top.
  const float title_y = ImGui::GetCursorPosY();
  draw_brand(m);
  draw_title_block(m, th);
  draw_navigation(m, title_y);
  draw_divider(th);
}

void draw_body(LauncherModel *m, const LauncherTheme *th, float width) {
  // With 700 left the body gets 608. With 150 left it would get 58, so the minimum of 80 applies
  // and the footer is pushed lower.
  const float h = std::max(80.0f, ImGui::GetContentRegionAvail().y - kFooterHeight);
  ImGui::BeginChild("body", ImVec2(0.0f, h), false, ImGuiWindowFlags_NoBackground);
  switch (m->view) {
  case kViewDashboard: draw_dashboard_view(m, th, width); break;
  case kViewSettings: draw_settings_view(m, th); break;
  case kViewController: draw_controller_view(m, th); break;
  case kViewMods: draw_mods(m, th); break;
  case kViewAssistTools: draw_assist_tools_view(m, th); break;
  case kViewCredits: draw_credits_view(m, th); break;
  case kViewNetplay: draw_netplay_view(m, th); break;
  default: break;
  }
  // EndChild is due whatever BeginChild returned, so each case must break and not return.
  ImGui::EndChild();
}

void draw_setup_flow(LauncherModel *m, const LauncherTheme *th) {
  if (!launcher_setup_flow_shown(m)) return;
  // Polled on each frame the flow is shown, before job_running is read below. While a job runs,
  // the wizard is not drawn at all.
  launcher_model_poll_prepare_disc(m);
  // A job started from the wizard hands over to the progress modal at once.
  if (m->job_running || draw_setup_wizard(m, th)) draw_setup_progress_modal(m, th);
}

} // namespace

// Needs an ImGui frame already begun. The header comes before the body, so a view picked there can
// be drawn in the same frame; the dialogs come last, still inside the page window.
void draw_ui(LauncherModel *m, const LauncherTheme *theme, float width) {
  paint_background(theme);
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  ImGui::SetNextWindowBgAlpha(0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::Begin("##launcher", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus);
  // Begin has already read both values; popping them here keeps the dialogs and child windows on
  // the normal style.
  ImGui::PopStyleVar(2);
  draw_header(m, theme);
  draw_body(m, theme, width);
  draw_page_footer(m, theme);
  draw_setup_flow(m, theme);
  draw_confirmation_modals(m, theme);
  draw_netplay_modals(m, theme);
  ImGui::End();
}
