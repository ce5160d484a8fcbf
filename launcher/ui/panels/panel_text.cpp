// Pad-code labels and left elision for the panels.
#include "launcher/ui/panels/panel_text.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"

namespace {

// These limits count bytes, not characters, and leave out the terminating zero. A chord may be
// built up to 95 bytes but is still cut to 47 when copied out as a label.
constexpr size_t kPadLabelMax = 47;
constexpr size_t kChordMax = 95;
constexpr size_t kTrialMax = 319;
constexpr const char *kEllipsis = "\xE2\x80\xA6";

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Longest prefix of at most max bytes that does not end inside a character.
size_t boundary_prefix(const char *text, size_t len, size_t max) {
  if (len <= max) return len;
  // text[n] is the first byte to be dropped. If it continues a character, the cut would split that
  // character, so n moves back to its lead byte: "aé" has three bytes, and max = 2 leaves just
  // "a".
  size_t n = max;
  while (n > 0 && is_continuation(static_cast<unsigned char>(text[n]))) --n;
  return n;
}

void copy_bounded(const char *src, size_t len, char *out, size_t size) {
  if (!out || size == 0) return;
  // One byte is kept for the terminating zero, so a buffer of size 1 receives an empty string.
  const size_t n = boundary_prefix(src, len, size - 1);
  std::memcpy(out, src, n);
  out[n] = 0;
}

void copy_label(const std::string &text, char *out, size_t size) {
  copy_bounded(text.data(), text.size() < kPadLabelMax ? text.size() : kPadLabelMax, out, size);
}

// Only the names that differ on a PS1 pad are replaced; other names pass through as they are, and
// an index without a name gives "button".
std::string button_label(int index) {
  const std::string name = launcher_binds_text::pad_button_name(index);
  if (name.empty()) return "button";
  if (name == "back") return "select";
  if (name == "leftstick") return "l3";
  if (name == "rightstick") return "r3";
  if (name == "leftshoulder") return "l1";
  if (name == "rightshoulder") return "r1";
  return name;
}

std::string chord_label(unsigned bits) {
  std::string text;
  // Bit i stands for button i, so bits 5 joins the labels of buttons 0 and 2. Shifting ends the
  // loop once no set bit is left.
  for (int i = 0; bits != 0 && i < 32; ++i, bits >>= 1) {
    if (!(bits & 1u)) continue;
    if (!text.empty()) text += " + ";
    text += button_label(i);
    if (text.size() >= kChordMax) return text.substr(0, kChordMax);
  }
  return text;
}

float imgui_width(const char *text) { return ImGui::CalcTextSize(text).x; }

} // namespace

void settings_pad_button_label(int index, char *out, size_t size) {
  copy_label(button_label(index), out, size);
}

void settings_pad_label(int code, char *out, size_t size) {
  std::string text;
  // Buttons are stored one up, so code 1 is button 0. Axis codes come in pairs, even for the
  // negative direction: 102 is axis 1 negative and 103 axis 1 positive. Chords carry their bits
  // above 1000, so 1005 is buttons 0 and 2, while 1000 has no bits and ends as "(unbound)".
  if (code >= 1 && code <= 99)
    text = button_label(code - 1);
  else if (code >= 100 && code <= 999)
    text = launcher_binds_text::pad_axis_name((code - 100) / 2, (code & 1) ? 1 : -1);
  else if (code >= 1000)
    text = chord_label(static_cast<unsigned>(code - 1000));
  copy_label(text.empty() ? std::string("(unbound)") : text, out, size);
}

void elide_left_measured(const char *text, float width, char *out, size_t size,
                         PanelTextWidthFn measure) {
  if (!out || size == 0) return;
  const char *src = text ? text : "";
  const size_t len = std::strlen(src);
  if (measure(src) <= width) {
    copy_bounded(src, len, out, size);
    return;
  }
  const size_t mark = std::strlen(kEllipsis);
  std::string trial;
  // The whole text has already failed to fit, so the cut starts at 1. It moves right one character
  // at a time, which makes the first trial that fits the one with the longest tail.
  for (size_t cut = 1; len >= 2 && cut < len; ++cut) {
    if (is_continuation(static_cast<unsigned char>(src[cut]))) continue;
    // The limit leaves room for the ellipsis, so the measured trial never exceeds 319 bytes.
    const size_t tail = boundary_prefix(src + cut, len - cut, kTrialMax - mark);
    trial.assign(kEllipsis).append(src + cut, tail);
    if (measure(trial.c_str()) <= width) {
      copy_bounded(trial.data(), trial.size(), out, size);
      return;
    }
  }
  copy_bounded(kEllipsis, mark, out, size);
}

void elide_left(const char *text, float width, char *out, size_t size) {
  elide_left_measured(text, width, out, size, imgui_width);
}

void scancode_label(int code, char *out, size_t size) {
  if (!out || !size) return;
  // Codes below 1 never reach SDL; a code SDL has no name for yields an empty string and also ends
  // as "(unbound)".
  const char *name = code >= 1 ? SDL_GetScancodeName(static_cast<SDL_Scancode>(code)) : "";
  std::snprintf(out, size, "%s", name && *name ? name : "(unbound)");
}
