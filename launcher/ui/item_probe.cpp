/*
 * Keeps the screen rectangles of named items in a fixed table while recording is on. A call
 * describes the item drawn just before it, and a repeated name overwrites its entry, so the table
 * holds the latest position of each.
 */
#include "launcher/ui/item_probe.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxProbes = 64;
LauncherItemProbe s_probes[kMaxProbes];
int s_count = 0;
bool s_on = false;

} // namespace

void launcher_probe_item(const char *name) {
  if (!s_on || !name) return;
  const ImGuiWindow *w = ImGui::GetCurrentWindowRead();
  // A name drawn again (the next frame) keeps its one entry.
  LauncherItemProbe *p = nullptr;
  for (int i = 0; i < s_count && !p; ++i)
    if (std::strncmp(s_probes[i].name, name, sizeof s_probes[i].name - 1) == 0) p = &s_probes[i];
  if (!p) {
    // A full table still updates known names; new ones are dropped.
    if (s_count == kMaxProbes) return;
    p = &s_probes[s_count++];
  }
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  *p = {};
  std::snprintf(p->name, sizeof p->name, "%s", name);
  p->min_x = a.x, p->min_y = a.y, p->max_x = b.x, p->max_y = b.y;
  const ImRect shown = w ? w->InnerClipRect : ImRect();
  p->shown_x0 = shown.Min.x, p->shown_y0 = shown.Min.y;
  p->shown_x1 = shown.Max.x, p->shown_y1 = shown.Max.y;
}

void launcher_probe_record(bool on) {
  s_on = on;
  s_count = 0;
}

int launcher_probe_count(void) { return s_count; }

const LauncherItemProbe *launcher_probe_at(int index) {
  return index >= 0 && index < s_count ? &s_probes[index] : nullptr;
}
