// The save panel: memory-card slots for disc families (picture, switch,
// name, block strip, Browse and New), the save row for the others.
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/save_row.h"
#include "launcher/ui/view_layout.h"

namespace {

// Both file dialogs pass this list with a count of 3, which has to change with it.
const char *const kCardPatterns[] = {"*.mcd", "*.mcr", "*.mc"};
// A PlayStation card has 16 blocks, of which one holds the directory, leaving 15 for saves.
constexpr int kCardBlocks = 15;
constexpr float kTileWidth = 300.0f;
constexpr int kProfileCardSlots = 2;

// Draws at height b with the picture's aspect. The empty item has a fixed ratio instead, about 97
// wide for b = 108, so the heading still stands to the right when there is no picture.
void draw_picture(float b) {
  const LauncherTexture &t = launcher_ui::g_memcard;
  if (t.id != 0 && t.width > 0 && t.height > 0)
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t.id)),
                 ImVec2(b * float(t.width) / float(t.height), b));
  else
    ImGui::Dummy(ImVec2(0.902439f * b, b));
}

void draw_heading(LauncherModel *m, const LauncherTheme *th, int slot, float top) {
  // Read before the checkbox, so on the frame of a click the name below still has the colour of
  // the old state. The checkbox changes only the local copy; the model is changed by the toggle
  // call.
  const bool enabled = m->settings.memcard_enabled[slot] != 0;
  ImGui::SameLine(0.0f, 14.0f);
  const float x = ImGui::GetCursorPosX();
  bool on = enabled;
  if (ImGui::Checkbox("Enabled", &on)) launcher_model_toggle_memcard(m, slot);
  // The next lines are placed by hand from x and top, since ImGui would otherwise start them at
  // the left edge, below the picture.
  ImGui::SetCursorPos(ImVec2(x, top + ImGui::GetFrameHeight() + 10.0f));
  const char *path = m->settings.memcard_path[slot];
  if (path[0])
    ImGui::TextColored(theme_colour(enabled ? th->accent : th->text_dim), "%s", path_file_name(path));
  else
    ImGui::TextColored(theme_colour(enabled ? th->accent : th->text_dim), "Memory Card %d", slot + 1);
  ImGui::SetCursorPosX(x);
  // ImGui has already added its item spacing after the name; taking it off leaves a gap of exactly
  // 6.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 6.0f - ImGui::GetStyle().ItemSpacing.y);
  char usage[32];
  launcher_memcard_usage_text(launcher_memcard_used_blocks(m, slot), usage, sizeof usage);
  ImGui::TextColored(theme_colour(th->text_dim), "%s", usage);
}

void draw_strip(const LauncherModel *m, const LauncherTheme *th, int slot) {
  // Fifteen cells have 14 gaps of 4 between them, hence 56. A width of 206 gives cells of 10; from
  // 326 on they stay at 18. At 56 or less no room is left and the strip is skipped.
  const float q = std::min(18.0f, (ImGui::GetContentRegionAvail().x - 56.0f) / float(kCardBlocks));
  if (q <= 0.0f) return;
  const bool known = launcher_memcard_used_blocks(m, slot) >= 0;
  // A card that is unknown or not inspected gets an empty mask, so its cells are all drawn as
  // unused.
  const uint16_t mask = known && m->card_inspected[slot] ? m->card_used_mask[slot] : 0;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  for (int i = 0; i < kCardBlocks; ++i) {
    const ImVec2 a(p.x + float(i) * (q + 4.0f), p.y), b(a.x + q, a.y + q);
    // Bit i belongs to cell i from the left: a mask of 5 fills the first and third cells.
    const bool used = (mask >> i) & 1;
    dl->AddRectFilled(a, b, launcher_colour_u32(used ? th->accent : th->frame, 1.0f), 3.0f);
    dl->AddRect(a, b, launcher_colour_u32(th->border, 1.0f), 3.0f, 0, 1.0f);
  }
  ImGui::Dummy(ImVec2(float(kCardBlocks) * (q + 4.0f) - 4.0f, q));
}

void draw_buttons(LauncherModel *m, const LauncherTheme *th, int slot) {
  const float w = (ImGui::GetContentRegionAvail().x - th->pad_y) / 2.0f;
  // Filled only by a dialog that returns more than 0. The && chain opens the dialog after a press
  // and reads path just on such a result; otherwise the slot keeps its card.
  char path[1024];
  if (ImGui::Button("Browse", ImVec2(w, 32.0f)) &&
      launcher_pick_file("Select memory card image", kCardPatterns, 3,
                         "PS1 memory card (.mcd .mcr .mc)", path, sizeof path) > 0)
    launcher_model_set_memcard_path(m, slot, path);
  launcher_probe_item(slot ? "card 2 Browse" : "card 1 Browse");
  ImGui::SameLine(0.0f, th->pad_y);
  if (ImGui::Button("New", ImVec2(w, 32.0f)) &&
      launcher_pick_save_file("Create new memory card", kCardPatterns, 3, "PS1 memory card (.mcd)",
                              path, sizeof path) > 0)
    launcher_model_new_memcard(m, slot, path);
  launcher_probe_item(slot ? "card 2 New" : "card 1 New");
}

void draw_memcard_slot(LauncherModel *m, const LauncherTheme *th, int slot, bool fill) {
  const float content_w = ImGui::GetContentRegionAvail().x;
  const float avail_h = ImGui::GetContentRegionAvail().y;
  // When filling, the picture grows with the tile but leaves 110 for the rows below it, within 92
  // to 200. A tile 300 wide and 400 high gives min(166.2, 290) = 166.2; at a height of 180 the 70
  // left over is raised to 92.
  const float b =
      fill ? std::clamp(std::min(0.5f * 1.1081082f * content_w, avail_h - 110.0f), 92.0f, 200.0f)
           : 108.0f;
  const float top = ImGui::GetCursorPosY();
  draw_picture(b);
  draw_heading(m, th, slot, top);
  // Set from the picture's height and not from the heading's, so the strips of neighbouring slots
  // line up.
  ImGui::SetCursorPosY(top + b + 14.0f);
  const float alpha = m->settings.memcard_enabled[slot] ? 1.0f : 0.4f;
  // A disabled slot is dimmed by scaling the current alpha, so an outer fade still counts. This
  // changes looks only: Browse and New keep working on it.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * alpha);
  draw_strip(m, th, slot);
  // In a filled tile the spare height goes here, less the 32 of the buttons, to move them towards
  // the bottom; at least 16 always remains.
  const float rest = fill ? std::max(16.0f, ImGui::GetContentRegionAvail().y - 32.0f) : 16.0f;
  ImGui::Dummy(ImVec2(0.0f, rest));
  draw_buttons(m, th, slot);
  ImGui::PopStyleVar();
}

void draw_memcards(LauncherModel *m, const LauncherTheme *th) {
  const int count = launcher_memcard_slot_count(kProfileCardSlots);
  const float avail = ImGui::GetContentRegionAvail().x;
  // Filling needs both the request and more than 180 of height; otherwise the tiles fit their
  // content.
  const bool fill = g_save_fill_h && ImGui::GetContentRegionAvail().y > 180.0f;
  // Capped at the room there is, so a panel narrower than 300 asks for a tile that still fits. The
  // column count must come back as at least 1, because the loop divides by it.
  const float tile = avail < kTileWidth ? avail : kTileWidth;
  const int columns = launcher_tile_columns(count, avail, th->pad_y, tile);
  const float width = launcher_tile_width(avail, th->pad_y, columns);
  for (int i = 0; i < count; ++i) {
    // A slot stays on the current line unless its index is a multiple of the column count, which
    // starts a new row.
    if (i % columns != 0) ImGui::SameLine(0.0f, th->pad_y);
    char outer[16], inner[16];
    std::snprintf(outer, sizeof outer, "mcc%d", i);
    std::snprintf(inner, sizeof inner, "mcp%d", i);
    ImGui::PushID(i);
    if (fill) {
      ImGui::BeginChild(outer, ImVec2(width, 0.0f), false, ImGuiWindowFlags_NoBackground);
      ImGui::BeginChild(inner, ImVec2(0.0f, 0.0f), true, ImGuiWindowFlags_NoScrollbar);
      draw_memcard_slot(m, th, i, true);
      ImGui::EndChild();
      ImGui::EndChild();
    } else {
      launcher_imgui::begin_auto_height_child(outer, width, false, ImGuiWindowFlags_NoBackground);
      launcher_imgui::begin_auto_height_child(inner, 0.0f, true);
      draw_memcard_slot(m, th, i, false);
      launcher_imgui::end_auto_height_child();
      launcher_imgui::end_auto_height_child();
    }
    ImGui::PopID();
  }
  // The request holds for one drawing, so it has to be set again before each frame that should
  // fill. The battery-save branch of panel_save_draw leaves it untouched.
  g_save_fill_h = false;
}

} // namespace

void panel_save_draw(LauncherModel *m, const LauncherTheme *th) {
  // The same disc test that avail_save applies. A model without a profile takes the save row
  // below.
  if (m->profile && m->profile->disc_based) {
    draw_memcards(m, th);
    return;
  }
  launcher_imgui::begin_auto_height_child("save", 0.0f, true);
  eyebrow("SAVES");
  draw_save_row(m, th);
  launcher_imgui::end_auto_height_child();
}
