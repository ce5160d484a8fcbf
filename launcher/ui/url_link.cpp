// Web links for the launcher's pages.
#include "launcher/ui/url_link.h"

#include <imgui.h>

#include <strings.h>

#include <cstring>

#include "launcher/ui/ui.h"
#include "platform/spawn/spawn.h"

namespace {

// Decides whether a string may go to the desktop's opener, runs xdg-open, and draws clickable link
// text. Drawing and opening share the test in launcher_url_openable, so text drawn in the link
// colour is a url that a click will hand over.
bool has_prefix_nocase(const char *s, const char *prefix) {
  const size_t n = std::strlen(prefix);
  return strncasecmp(s, prefix, n) == 0 && s[n] != 0;
}

ImVec4 link_colour() {
  if (!g_th) return ImGui::GetStyleColorVec4(ImGuiCol_ButtonHovered);
  return ImVec4(g_th->link.r, g_th->link.g, g_th->link.b, g_th->link.a);
}

} // namespace

bool launcher_url_openable(const char *url) {
  if (!url || !(has_prefix_nocase(url, "http://") || has_prefix_nocase(url, "https://")))
    return false;
  // The unsigned cast keeps UTF-8 bytes of 0x80 and up from comparing as negative and being
  // refused.
  for (const char *p = url; *p; ++p)
    if (static_cast<unsigned char>(*p) <= 0x20 || *p == 0x7F) return false;
  return true;
}

bool launcher_open_url(const char *url) {
  if (!launcher_url_openable(url)) return false;
  const char *argv[] = {"xdg-open", url, nullptr};
  return plat_spawn_wait(argv) == 0;
}

bool launcher_open_folder(const char *path) {
  if (!path || !*path) return false;
  const char *argv[] = {"xdg-open", path, nullptr};
  return plat_spawn_wait(argv) == 0;
}

void setup_url_link(const char *text, const char *url) {
  if (!url || !*url) return;
  const char *label = text && *text ? text : url;
  if (!launcher_url_openable(url)) {
    ImGui::TextUnformatted(label);
    return;
  }
  ImGui::PushStyleColor(ImGuiCol_Text, link_colour());
  ImGui::TextUnformatted(label);
  ImGui::PopStyleColor();
  // Hover and click refer to the last item drawn, so nothing may be drawn between the label and
  // these tests.
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImGui::SetTooltip("%s", url);
  }
  if (ImGui::IsItemClicked()) launcher_open_url(url);
}
