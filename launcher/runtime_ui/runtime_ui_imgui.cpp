/*
 * Draws the open menu with Dear ImGui as one centred window over a dimmed screen. Each call works
 * out theme and sizes from the display, then shows sections and items side by side or one at a
 * time, depending on the width. Clicks and hovering change the same menu state that the input
 * codes drive, through the same functions. Values are asked from the host again on each draw. It
 * must be called inside a started ImGui frame.
 */
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/runtime_ui/runtime_ui_internal.h"
#include "launcher/theme/theme.h"

using namespace runtime_ui;

namespace {

// A negative alpha keeps the colour's own; another value replaces it.
ImVec4 col(const LauncherColor &c, float alpha = -1.0f) {
  return ImVec4(c.r, c.g, c.b, alpha < 0.0f ? c.a : alpha);
}

bool touch(const VorlinRuntimeUi *ui) { return (ui->desc.flags & 1u) != 0; }

std::string imgui_value(VorlinRuntimeUi *ui, const VorlinRuntimeUiItem &item) {
  if (item.kind == VORLIN_RUNTIME_UI_ACTION) return "OPEN";
  if (item.kind == VORLIN_RUNTIME_UI_TEXT) {
    char text[128];
    vorlin_runtime_ui_current_text(ui, &item, text, sizeof text);
    return text[0] ? text : "(not set)";
  }
  int32_t v = 0;
  // This setting counts in hundredths: 150 is shown as "1.50x". If the read fails, the general
  // path below gives "Unavailable".
  if (item.kind == VORLIN_RUNTIME_UI_RANGE && item.key &&
      std::strcmp(item.key, "input.gyro_sensitivity") == 0 &&
      vorlin_runtime_ui_current_value(ui, &item, &v)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", v / 100.0);
    return buf;
  }
  bool readable = true;
  const std::string text = value_text(ui, item, &readable);
  return readable ? text : "Unavailable";
}

// Lays a selectable over the whole row first, then moves the cursor back to place buttons, label
// and value on top of it.
void draw_item(VorlinRuntimeUi *ui, const LauncherTheme &th, uint64_t index,
               const VorlinRuntimeUiItem &item) {
  const bool enabled = vorlin_runtime_ui_item_enabled(ui, &item) != 0;
  // Taken before the click and hover checks, so a row that becomes current in this call is drawn
  // as selected from the next frame.
  const bool selected = ui->item_index == index;
  const float row_h = th.size_a + (item.description ? th.pad_y : 0.0f);
  // Rows reuse labels such as "##setting" and "-", so the index keeps their IDs apart.
  ImGui::PushID(static_cast<int>(index));
  if (!enabled) ImGui::BeginDisabled();
  const ImVec2 start = ImGui::GetCursorPos();
  // These rows get widgets on top; the flag lets the buttons and the text field receive the mouse
  // over the selectable.
  const bool overlap = item.kind == VORLIN_RUNTIME_UI_RANGE || item.kind == VORLIN_RUNTIME_UI_TEXT;
  // A click steps, activates or starts editing, except on a range, whose value changes through its
  // own two buttons.
  if (ImGui::Selectable("##setting", selected,
                        overlap ? ImGuiSelectableFlags_AllowItemOverlap : 0,
                        ImVec2(0.0f, row_h)) &&
      item.kind != VORLIN_RUNTIME_UI_RANGE) {
    // Must come before the adjust call, which works on the current item.
    ui->item_index = index;
    vorlin_runtime_ui_adjust_current(ui, 1, 1, 0);
  }
  if (ImGui::IsItemHovered()) ui->item_index = index;
  // Kept so the next row starts below this one, wherever the overlaid widgets leave the cursor.
  const ImVec2 end = ImGui::GetCursorPos();
  const float row_w = ImGui::GetItemRectSize().x;
  float value_right = start.x + row_w - th.pad_x;
  if (enabled && item.kind == VORLIN_RUNTIME_UI_RANGE) {
    const float bw = touch(ui) ? std::max(0.9f * row_h, 76.0f) : 38.0f;
    const float gap = touch(ui) ? 12.0f : 6.0f;
    // Right edge less padding, two buttons and the gap: with row_w 500, pad_y 8, bw 38 and gap 6,
    // "-" starts 500 - 8 - 76 - 6 = 410 into the row.
    const float bx = start.x + row_w - th.pad_y - 2.0f * bw - gap;
    ImGui::SetCursorPos(ImVec2(bx, start.y + (row_h - ImGui::GetFrameHeight()) * 0.5f));
    if (ImGui::Button("-", ImVec2(bw, 0.0f))) {
      ui->item_index = index;
      vorlin_runtime_ui_adjust_current(ui, -1, 1, 0);
    }
    ImGui::SameLine(0.0f, gap);
    if (ImGui::Button("+", ImVec2(bw, 0.0f))) {
      ui->item_index = index;
      vorlin_runtime_ui_adjust_current(ui, 1, 1, 0);
    }
    // Moves the end of the value text to the left of the buttons.
    value_right = bx - th.pad_x;
  }
  ImGui::SetCursorPos(ImVec2(start.x + th.pad_x, start.y + th.pad_y));
  ImGui::TextColored(enabled ? col(th.text) : col(th.text_dim, th.text_dim.a * 0.65f), "%s",
                     item.label ? item.label : "");
  if (item.description) {
    ImGui::SetCursorPosX(start.x + th.pad_x);
    ImGui::TextColored(col(th.text_dim), "%s", item.description);
  }
  if (selected && ui->text_editing && item.kind == VORLIN_RUNTIME_UI_TEXT) {
    const float w = touch(ui) ? std::clamp(0.42f * row_w, 240.0f, 520.0f) : 200.0f;
    ImGui::SetCursorPos(ImVec2(value_right - w, start.y + th.pad_y));
    ImGui::SetNextItemWidth(w);
    // Asked for only while no widget is active, so the field gets the keyboard when editing starts
    // without taking it from a widget in use.
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    if (ImGui::InputText("##edit", ui->text, sizeof ui->text,
                         ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll)) {
      vorlin_runtime_ui_commit_text(ui, &item, ui->text);
      // Enter ends editing whether or not the host accepts the text.
      ui->text_editing = 0;
    } else if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
      // Escape drops the draft without calling the host.
      ui->text_editing = 0;
    }
  } else {
    const std::string value = imgui_value(ui, item);
    const float tw = ImGui::CalcTextSize(value.c_str()).x;
    // Right-aligned: the text starts its own width to the left of value_right.
    ImGui::SetCursorPos(ImVec2(value_right - tw, start.y + th.pad_y));
    ImGui::TextColored(selected && enabled ? col(th.link) : col(th.text_dim), "%s", value.c_str());
  }
  ImGui::SetCursorPos(end);
  if (!enabled) ImGui::EndDisabled();
  ImGui::PopID();
}

void draw_items(VorlinRuntimeUi *ui, const LauncherTheme &th) {
  const uint64_t n = vorlin_runtime_ui_section_item_count(ui, ui->section_index);
  // i stays below a count made by the same name match as the lookup, so the item pointer is not
  // null here.
  for (uint64_t i = 0; i < n; ++i)
    draw_item(ui, th, i, *vorlin_runtime_ui_section_item(ui, ui->section_index, i));
  // Focus moved to another item: editing ends without a commit.
  if (ui->text_editing) {
    const VorlinRuntimeUiItem *cur = current_item(ui);
    if (!cur || cur->kind != VORLIN_RUNTIME_UI_TEXT) ui->text_editing = 0;
  }
}

// In the two-pane layout hovering is enough to show a section's items beside the list. In the
// narrow one the items replace the list, so a click is needed.
void section_list(VorlinRuntimeUi *ui, const LauncherTheme &th, bool hover_selects) {
  for (uint64_t i = 0; i < ui->section_count; ++i) {
    ImGui::PushID(static_cast<int>(i));
    const bool clicked = ImGui::Selectable(ui->sections[i], ui->section_index == i, 0,
                                           ImVec2(0.0f, th.size_a));
    if (hover_selects && (clicked || ImGui::IsItemHovered())) vorlin_runtime_ui_enter_section(ui, i);
    if (!hover_selects && clicked) vorlin_runtime_ui_enter_section(ui, i);
    ImGui::PopID();
  }
}

LauncherTheme theme_for(const VorlinRuntimeUi *ui, const ImVec2 &display) {
  LauncherTheme th = launcher_theme_for_platform(ui->desc.platform);
  if (touch(ui)) {
    // Scales the touch sizes so that a row is 8.5% of the shorter side, kept within 92 to 124
    // pixels. A shorter side of 1200 gives 102, so q is 102 / 44 = 2.32 and size_a is 102.
    const float q = std::clamp(0.085f * std::min(display.x, display.y), 92.0f, 124.0f) / 44.0f;
    th.pad_y = 8 * q, th.pad_x = 16 * q, th.window_pad = 24 * q;
    th.frame_round = 6 * q, th.window_round = 14 * q, th.size_a = 44 * q;
  }
  return th;
}

} // namespace

extern "C" void vorlin_runtime_ui_render_imgui(VorlinRuntimeUi *ui) {
  // A closed menu draws nothing, so a host may call this on every frame.
  if (!ui || !ui->open || !ImGui::GetCurrentContext()) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  if (display.x <= 0.0f || display.y <= 0.0f) return;
  const LauncherTheme th = theme_for(ui, display);
  const bool t = touch(ui);
  // The background list lies behind all windows, so this dims the game and not the menu.
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(0, 0, 0, 150));

  const float margin = t ? std::max(0.025f * std::min(display.x, display.y), 20.0f) : 24.0f;
  const ImVec2 max_size = t ? display : ImVec2(780.0f, 680.0f);
  // On a 1280 by 720 display without touch, this gives min(1232, 780) = 780 by min(672, 680) =
  // 672.
  const ImVec2 size(std::min(display.x - 2 * margin, max_size.x),
                    std::min(display.y - 2 * margin, max_size.y));
  // The 0.5 pivot puts the window's middle on the display's middle, again on each frame, so it
  // follows a resize.
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(size);
  // Seven style values are pushed from here on, and the PopStyleVar(7) at the end must match that
  // number.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(th.window_pad, th.window_pad));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(th.pad_y, th.pad_y));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, th.window_round);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, th.frame_round);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, th.frame_round);
  const float bar = t ? std::max(1.5f * th.window_pad, 30.0f) : ImGui::GetStyle().ScrollbarSize;
  const float grab = t ? bar : ImGui::GetStyle().GrabMinSize;
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, bar);
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, grab);
  // The number of colours popped at the end comes from the size of this table, so an entry can be
  // added here alone.
  const struct {
    ImGuiCol slot;
    ImVec4 c;
  } colours[] = {{ImGuiCol_WindowBg, col(th.bg, 0.98f)},     {ImGuiCol_ChildBg, col(th.surface, 0.96f)},
                 {ImGuiCol_Border, col(th.border)},          {ImGuiCol_Text, col(th.text)},
                 {ImGuiCol_TextDisabled, col(th.text_dim)},  {ImGuiCol_Header, col(th.frame_hover)},
                 {ImGuiCol_HeaderHovered, col(th.surface_alt)}, {ImGuiCol_HeaderActive, col(th.accent_dim)},
                 {ImGuiCol_Button, col(th.frame)},           {ImGuiCol_ButtonHovered, col(th.frame_hover)},
                 {ImGuiCol_ButtonActive, col(th.accent_dim)}};
  for (const auto &c : colours) ImGui::PushStyleColor(c.slot, c.c);

  ImGui::Begin("##vorlin-runtime-ui", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings);
  if (t) {
    const float want = std::clamp(0.036f * std::min(display.x, display.y), 34.0f, 48.0f);
    ImGui::SetWindowFontScale(std::clamp(want / ImGui::GetFontSize(), 1.0f, 4.0f));
  }
  const char *title = ui->desc.title ? ui->desc.title : "Settings";
  ImGui::TextColored(col(th.link), "%s", title);
  if (ui->desc.subtitle) {
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - ImGui::CalcTextSize(ui->desc.subtitle).x);
    ImGui::TextColored(col(th.text_dim), "%s", ui->desc.subtitle);
  }
  ImGui::Separator();

  // Worked out before the body, which gets the remaining height, so the hints and the Resume
  // button keep their room.
  const float footer = t ? std::max(0.82f * th.size_a, ImGui::GetFrameHeight()) + 2 * th.pad_y
                         : ImGui::GetTextLineHeightWithSpacing() + th.window_pad + 2;
  const float body = ImGui::GetContentRegionAvail().y - footer;
  const float wide_from = t ? 900.0f : 640.0f;
  // Avoids indexing an empty section list.
  const char *section = ui->section_count ? ui->sections[ui->section_index] : "";
  // Wide windows show both panes; narrow ones show either the list or the items, with a button to
  // go back.
  if (size.x >= wide_from) {
    const float list_w = t ? std::clamp(0.2f * size.x, 280.0f, 520.0f) : 190.0f;
    ImGui::BeginChild("##sections", ImVec2(list_w, body), true);
    section_list(ui, th, true);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("##items", ImVec2(0.0f, body), true);
    ImGui::TextColored(col(th.link), "%s", section);
    ImGui::Separator();
    // Until a section is entered, the right pane holds just the heading.
    if (ui->in_section) draw_items(ui, th);
    ImGui::EndChild();
  } else {
    ImGui::BeginChild("##content", ImVec2(0.0f, body), true);
    if (!ui->in_section) {
      section_list(ui, th, false);
    } else {
      // section_index survives leaving, so the items below are still drawn for this frame and the
      // list appears on the next.
      if (ImGui::SmallButton("< Back")) vorlin_runtime_ui_leave_section(ui);
      ImGui::SameLine();
      ImGui::TextColored(col(th.link), "%s", section);
      ImGui::Separator();
      draw_items(ui, th);
    }
    ImGui::EndChild();
  }

  ImGui::Separator();
  if (t)
    ImGui::TextColored(col(th.text_dim), "Tap a section or setting");
  else
    ImGui::TextColored(col(th.text_dim), "%s  Select    %s  Back    D-pad / Arrows  Navigate",
                       ui->desc.select_label ? ui->desc.select_label : "Select",
                       ui->desc.back_label ? ui->desc.back_label : "Back");
  if (ui->toast_frames > 0) {
    ImGui::SameLine();
    ImGui::TextColored(col(th.link), "%s", ui->toast);
    // Counts draws rather than time, so the toast stays longer at a low frame rate.
    --ui->toast_frames;
  }
  float resume_w = 2 * th.window_pad + ImGui::CalcTextSize("Resume").x;
  if (t) resume_w = std::max(resume_w, 320.0f);
  // Starts the button its own width in from the right edge, so it stays right-aligned whatever the
  // hint or toast takes up.
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - resume_w);
  // Closing changes state only; the window must still be ended and the styles popped below.
  if (ImGui::Button("Resume", ImVec2(resume_w, t ? footer - 2 * th.pad_y : 0.0f)))
    vorlin_runtime_ui_close(ui);
  ImGui::End();
  ImGui::PopStyleColor(static_cast<int>(sizeof colours / sizeof colours[0]));
  ImGui::PopStyleVar(7);
}
