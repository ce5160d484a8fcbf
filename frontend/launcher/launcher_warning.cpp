#include "frontend/launcher/launcher_warning.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "frontend/host_settings/host_settings.h"
#include "frontend/host_exit/host_exit.h"
#include "platform/dialog_guard/dialog_guard.h"
#include "platform/modal/modal.h"
#include "platform/verbose/verbose.h"

namespace {

// The box runs in a child the toolkit forks: it must not outlive us, and a
// SIGTERM while it is up ends it and then the program. While it waits for
// the player the watchdog sees a pause, not a freeze.
int show_box(Uint32 flags, const char *caption, const char *text) {
  plat_modal_begin();
  plat_dialog_guard_begin();
  const int result =
      SDL_ShowSimpleMessageBox(flags, launcher_box_text(caption).c_str(), launcher_box_body(caption, text).c_str(), nullptr);
  plat_dialog_guard_end();
  plat_modal_end();
  host_turn_exit_if_requested();
  return result;
}

} // namespace

std::string launcher_box_text(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = text.compare(i, 3, "\xE2\x80\x94") == 0 || text.compare(i, 3, "\xE2\x80\x93") == 0;
    out += dash ? '-' : text[i];
    if (dash) i += 2;
  }
  return out;
}

// Characters, not bytes.
static size_t text_length(const std::string &text, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return n;
}

std::string launcher_box_body(const std::string &caption, const std::string &text) {
  std::string body = launcher_box_text(text);
  // About the title bar's share: the title, then its icon and buttons.
  const size_t want = text_length(caption, 0, caption.size()) + 20;
  size_t widest = 0, widest_end = 0;
  for (size_t at = 0; at <= body.size();) {
    const size_t end = std::min(body.find('\n', at), body.size());
    if (const size_t n = text_length(body, at, end); n > widest) widest = n, widest_end = end;
    at = end + 1;
  }
  // A space is about three fifths of a letter wide, and shows nothing.
  if (widest < want) body.insert(widest_end, (want - widest) * 5 / 3, ' ');
  return body;
}

int launcher_warning(const char *caption, const char *text) {
  const int written = plat_player_text((std::string(caption) + ": " + text).c_str());
  if (g_headless) return written;
  return show_box(SDL_MESSAGEBOX_WARNING, caption, text);
}

void launcher_info(const char *caption, const char *text) {
  plat_player_text((std::string(caption) + ": " + text).c_str());
  if (!g_headless) show_box(SDL_MESSAGEBOX_INFORMATION, caption, text);
}

void launcher_error_box(const char *caption, const char *text) {
  if (!g_headless) show_box(SDL_MESSAGEBOX_ERROR, caption, text);
}
