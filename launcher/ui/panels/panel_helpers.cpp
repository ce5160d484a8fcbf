// Drawing helpers the panels share.
#include "launcher/ui/panels/panel_helpers.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "launcher/ui/ui.h"

namespace {

bool usable(const LauncherTexture *t) { return t && t->id != 0 && t->width > 0 && t->height > 0; }

// Reads t without a null check, so call it only after usable() has accepted the texture. The id is
// widened to pointer size before the cast.
ImTextureID texture_id(const LauncherTexture *t) {
  return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t->id));
}

// Length in bytes of the UTF-8 character that starts at s (1 for stray bytes).
int char_bytes(const char *s) {
  // The lead byte tells the length: 0xE2 announces three bytes. The loop then returns early at the
  // first byte that is not a continuation; the terminating zero is such a byte, so a truncated
  // character never leads past the end of the string.
  const unsigned char c = static_cast<unsigned char>(*s);
  int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  for (int i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  return n;
}

} // namespace

// GetColorU32 also multiplies by the current style alpha, so shapes drawn with this colour fade
// along with the widgets when a panel pushes ImGuiStyleVar_Alpha.
unsigned launcher_colour_u32(const LauncherColor &c, float alpha_scale) {
  return ImGui::GetColorU32(ImVec4(c.r, c.g, c.b, c.a * alpha_scale));
}

// ImGui has no letter spacing, so the text is placed one character at a time. Null text draws the
// bar alone, and a fixed blue is used while no theme is set.
void eyebrow(const char *text) {
  if (!text) text = "";
  const LauncherColor link = g_th ? g_th->link : LauncherColor{0.4f, 0.65f, 1.0f, 1.0f};
  const unsigned col = launcher_colour_u32(link, 1.0f);
  ImDrawList *dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float lh = ImGui::GetTextLineHeight();
  dl->AddRectFilled(ImVec2(p.x, p.y + 0.12f * lh), ImVec2(p.x + 3.0f, p.y + 0.9f * lh), col, 1.5f);
  float x = p.x + 10.0f;
  for (const char *s = text; *s;) {
    const int n = char_bytes(s);
    dl->AddText(ImVec2(x, p.y), col, s, s + n);
    // Each character advances by its own width plus 2.2. Three letters 8 wide end at 10 + 3 * 10.2
    // = 40.6, the width reserved below.
    x += ImGui::CalcTextSize(s, s + n).x + 2.2f;
    s += n;
  }
  ImGui::Dummy(ImVec2(x - p.x, lh));
  ImGui::Spacing();
}

// The mark is laid out in fractions of the line height h around the line's middle and takes up an
// h by h square, which draw_rom_state relies on when it centres its line. Without a theme fixed
// colours are used.
void state_mark(bool ok, const LauncherTheme *th) {
  const float h = ImGui::GetTextLineHeight();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float x = p.x, y = p.y + 0.5f * h;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  if (ok) {
    const unsigned col = th ? launcher_colour_u32(th->ok, 1.0f) : IM_COL32(80, 200, 120, 255);
    const ImVec2 pts[] = {ImVec2(x + 0.16f * h, y), ImVec2(x + 0.4f * h, y + 0.26f * h),
                          ImVec2(x + 0.84f * h, y - 0.26f * h)};
    dl->AddPolyline(pts, 3, col, 0, 2.0f);
  } else {
    const unsigned col = th ? launcher_colour_u32(th->warn, 1.0f) : IM_COL32(230, 170, 60, 255);
    dl->AddLine(ImVec2(x + 0.22f * h, y - 0.24f * h), ImVec2(x + 0.78f * h, y + 0.24f * h), col,
                2.0f);
    dl->AddLine(ImVec2(x + 0.78f * h, y - 0.24f * h), ImVec2(x + 0.22f * h, y + 0.24f * h), col,
                2.0f);
  }
  ImGui::Dummy(ImVec2(h, h));
}

void kv_row(const char *key, const char *value, const LauncherTheme *th, bool with_mark, bool ok) {
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  const LauncherColor dim = th ? th->text_dim : LauncherColor{0.6f, 0.6f, 0.6f, 1.0f};
  ImGui::TextColored(ImVec4(dim.r, dim.g, dim.b, dim.a), "%s", key ? key : "");
  ImGui::TableSetColumnIndex(1);
  ImGui::TextUnformatted(value ? value : "");
  ImGui::TableSetColumnIndex(2);
  if (with_mark) state_mark(ok, th);
}

void launcher_image_fit_size(const LauncherTexture *tex, float max_w, float max_h, float *w,
                             float *h) {
  float dw = max_w, dh = max_h;
  if (usable(tex)) {
    // The smaller ratio makes both sides fit: 300 by 400 in a box of 60 by 66 gives min(0.2,
    // 0.165), so 49.5 by 66. A ratio above 1 is allowed, so small pictures are enlarged.
    const float s = std::min(max_w / float(tex->width), max_h / float(tex->height));
    dw = float(tex->width) * s;
    dh = float(tex->height) * s;
  }
  if (w) *w = dw;
  if (h) *h = dh;
}

void image_fit_centered(const LauncherTexture *tex, float max_w, float max_h, float avail_w) {
  float w = 0.0f, h = 0.0f;
  launcher_image_fit_size(tex, max_w, max_h, &w, &h);
  // An unusable texture has the size of the whole box here, so the empty item is centred just as a
  // picture of that size would be.
  if (avail_w - w > 0.0f) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail_w - w) / 2.0f);
  if (usable(tex))
    ImGui::Image(texture_id(tex), ImVec2(w, h), ImVec2(0, 0), ImVec2(1, 1));
  else
    ImGui::Dummy(ImVec2(max_w, max_h));
}

void stepper(const char *id, int value, const char *suffix, int *delta) {
  ImGui::PushID(id ? id : "stepper");
  // *delta is left alone when nothing is pressed, so the caller has to set it to 0 first. The
  // button stands before the && so that it is drawn even when delta is null.
  if (ImGui::Button("-", ImVec2(32.0f, 30.0f)) && delta) *delta = -5;
  ImGui::SameLine(0.0f, 6.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%d%s", value, suffix ? suffix : "");
  const ImVec2 start = ImGui::GetCursorPos();
  const float tw = ImGui::CalcTextSize(text).x;
  // The value is centred in a field of fixed width, so "+" does not shift as the digits change: a
  // text 30 wide starts 14 in, and "+" always starts 64 after the field's left edge.
  const float field = 58.0f;
  // The line's text offset already lines the value up with the buttons' labels.
  ImGui::SetCursorPos(ImVec2(start.x + std::max(0.0f, (field - tw) / 2.0f), start.y));
  ImGui::TextUnformatted(text);
  ImGui::SameLine(0.0f, 0.0f);
  ImGui::SetCursorPos(ImVec2(start.x + field + 6.0f, start.y));
  if (ImGui::Button("+", ImVec2(32.0f, 30.0f)) && delta) *delta = 5;
  ImGui::PopID();
}

// Returns a pointer into path, which must not be null and must outlive the result. Without a
// separator that is the whole path; after a trailing one it is an empty string.
const char *path_file_name(const char *path) {
  const char *name = path;
  for (const char *s = path; *s; ++s)
    if (*s == '/' || *s == '\\') name = s + 1;
  return name;
}

void centred_text(const ImVec4 &colour, const char *text) {
  const float avail = ImGui::GetContentRegionAvail().x, w = ImGui::CalcTextSize(text).x;
  // Text wider than the line starts at the cursor, since centring would push it out to the left.
  if (avail > w) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - w) / 2.0f);
  ImGui::TextColored(colour, "%s", text);
}
