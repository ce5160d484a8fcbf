// PLAY's look (glow, gradient body, outline, focus ring, triangle and text),
// its gating and its tooltip.
#include "launcher/ui/play_button.h"

#include <imgui.h>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// Paints from back to front: glow, body, gradient, outline, focus ring, then triangle and text. It
// submits no ImGui item, so it affects neither layout nor input.
void draw_face(const LauncherTheme *th, ImVec2 a, ImVec2 b, bool hovered, bool focused) {
  ImDrawList *dl = ImGui::GetWindowDrawList();
  const float round = th->frame_round;
  const float glow = hovered ? 0.16f : 0.10f;
  // Six rectangles shrink inwards while their alpha rises. Hovered, the outermost has 0.16 / 6,
  // about 0.027, and the innermost 0.16; since they overlap, the glow builds up towards the
  // button.
  for (int k = 1; k <= 6; ++k) {
    const float grow = float(14 - 2 * k); // 12 for the outermost .. 2 for the innermost
    dl->AddRectFilled(ImVec2(a.x - grow, a.y - grow), ImVec2(b.x + grow, b.y + grow),
                      launcher_colour_u32(th->accent, glow * float(k) / 6.0f), round + grow);
  }
  dl->AddRectFilled(a, b, launcher_colour_u32(th->accent_dim, 1.0f), round);
  dl->PushClipRect(a, b, true);
  const unsigned top = launcher_colour_u32(th->accent, 1.0f);
  const unsigned bottom = launcher_colour_u32(th->accent_dim, 1.0f);
  // This call cannot round corners, so the gradient is inset by 0.3 of the radius on each side (3
  // pixels for a radius of 10) and the rounded body beneath shows at the edges.
  dl->AddRectFilledMultiColor(ImVec2(a.x + round * 0.3f, a.y), ImVec2(b.x - round * 0.3f, b.y), top,
                              top, bottom, bottom);
  dl->PopClipRect();
  dl->AddRect(a, b, launcher_colour_u32(th->accent, hovered ? 0.9f : 0.5f), round, 0, 1.0f);
  if (focused)
    dl->AddRect(ImVec2(a.x - 2, a.y - 2), ImVec2(b.x + 2, b.y + 2),
                launcher_colour_u32(th->focus, 1.0f), round + 2.0f, 0, th->focus_width);

  const char *label = "PLAY";
  const ImVec2 ts = ImGui::CalcTextSize(label);
  const float cx = (a.x + b.x) / 2.0f, cy = (a.y + b.y) / 2.0f;
  // Centres an 11-pixel triangle, a 10-pixel gap and the text as one group. For text 39 wide the
  // group is 60, so it starts 30 left of centre and the text follows at x0 + 21.
  const float x0 = cx - (11.0f + 10.0f + ts.x) / 2.0f;
  const unsigned ink = launcher_colour_u32(th->on_accent, 1.0f);
  dl->AddTriangleFilled(ImVec2(x0, cy - 6.05f), ImVec2(x0 + 11.0f, cy), ImVec2(x0, cy + 6.05f),
                        ink);
  dl->AddText(ImVec2(x0 + 21.0f, cy - ts.y / 2.0f), ink, label);
}

} // namespace

void draw_play_button(LauncherModel *m, const LauncherTheme *th, bool take_focus) {
  const bool enabled = launcher_play_enabled(m);
  // `enabled` is read once, so this and the matching EndDisabled agree.
  if (!enabled) ImGui::BeginDisabled(true);
  if (take_focus) ImGui::SetKeyboardFocusHere();
  const ImVec2 size{float(kPlayButtonWidth), float(kPlayButtonHeight)};
  bool pressed = ImGui::InvisibleButton("##play", size);
  launcher_probe_item("PLAY");
  const bool focused = ImGui::IsItemFocused();
  // Return activates the focused PLAY as a click does.
  if (focused && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false)) pressed = true;
  const bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  // Drawn after the invisible button, because its rectangle, hover and focus are known just then.
  draw_face(th, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), hovered, focused);
  ImGui::SetItemDefaultFocus();
  if (!enabled) ImGui::EndDisabled();

  // Enter can set `pressed` on a focused but disabled PLAY, so `enabled` is checked again here.
  if (enabled && pressed) {
    const VorlinLauncherCModProvider *p = m->mods;
    // Without a mod provider all three members are null, and the struct is still passed.
    const LauncherModCommit commit{p ? p->commit : nullptr, p ? p->error : nullptr,
                                   p ? p->user_data : nullptr};
    launcher_play_pressed(m, &commit);
  } else if (!enabled && hovered) {
    char why[sizeof m->disc_result.message + 160]; // a failed disc's whole cause after the words
    launcher_play_disabled_text(m, why, sizeof why);
    ImGui::SetTooltip("%s", why);
    // A disabled button reports no press, so the raw mouse click is checked while the pointer is
    // over it.
    if (ImGui::IsMouseClicked(0)) launcher_play_disabled_clicked(m);
  }
}
