// Key events and keyboard state against the hotkeys, and their labels.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "frontend/input/keymap/keymap.h"

// Only whole Shift, Ctrl and Alt groups count; Num Lock, GUI and the rest
// do not.
static s32 widen_mods(int mods) {
  s32 m = 0;
  if (mods & HOSTKEY_MOD_SHIFT) m |= HOSTKEY_MOD_SHIFT;
  if (mods & HOSTKEY_MOD_CTRL) m |= HOSTKEY_MOD_CTRL;
  if (mods & HOSTKEY_MOD_ALT) m |= HOSTKEY_MOD_ALT;
  return m;
}

int host_keymap_match(int action, int keycode, int mods) {
  const HostKeyAction *a = host_keymap_action(action);
  if (!a) return 0;
  const s32 m = widen_mods(mods);
  for (int i = 0; i < a->count; ++i)
    if (a->bindings[i].key == keycode && a->bindings[i].mods == m) return 1;
  return 0;
}

int host_keymap_down(int action, const u8 *keyboard_state, int mods) {
  const HostKeyAction *a = host_keymap_action(action);
  if (!a || !keyboard_state) return 0;
  const s32 m = widen_mods(mods);
  for (int i = 0; i < a->count; ++i) {
    const HostKeyBinding &b = a->bindings[i];
    if (b.scancode >= 1 && b.scancode <= 511 && keyboard_state[b.scancode] && b.mods == m) return 1;
  }
  return 0;
}

// Punctuation keys get a word, so that the label reads in the overlays' font.
static const char *punctuation_word(char c) {
  static const struct {
    const char *chars;
    const char *word;
  } kWords[] = {{"'\"", "APOS"}, {"+", "PLUS"},   {",<", "COMMA"}, {"-_", "MINUS"},
                {".>", "DOT"},   {"/?", "SLASH"}, {":;", "SEMI"},  {"=", "EQUAL"},
                {"[{", "LBRK"},  {"\\|", "BSLH"}, {"]}", "RBRK"},  {"`~", "GRAVE"}};
  for (const auto &w : kWords)
    if (std::strchr(w.chars, c)) return w.word;
  return nullptr;
}

static void append(char *buffer, int size, const char *text) {
  const size_t len = std::strlen(buffer);
  snprintf(buffer + len, static_cast<size_t>(size) - len, "%s", text);
}

const char *host_keymap_label(int action, char *buffer, int size) {
  if (!buffer || size <= 0) return "";
  buffer[0] = '\0';
  const HostKeyAction *a = host_keymap_action(action);
  if (!a) return buffer;
  const char *name;
  if (a->count == 0) {
    name = action == HOSTKEY_REWIND ? "F8" : action == HOSTKEY_SAVE_STATE_MENU ? "F7" : "";
  } else {
    const HostKeyBinding &b = a->bindings[0];
    if (b.mods & HOSTKEY_MOD_CTRL) append(buffer, size, "Ctrl+");
    if (b.mods & HOSTKEY_MOD_ALT) append(buffer, size, "Alt+");
    if (b.mods & HOSTKEY_MOD_SHIFT) append(buffer, size, "Shift+");
    name = SDL_GetKeyName(b.key);
    if (!name || !*name) name = "?";
    if (!name[1])
      if (const char *w = punctuation_word(name[0])) name = w;
  }
  size_t len = std::strlen(buffer);
  for (const char *p = name; *p && len + 1 < static_cast<size_t>(size); ++p) {
    char c = *p;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 0x20 || c > 0x5A) c = '?';
    buffer[len++] = c;
  }
  buffer[len] = '\0';
  return buffer;
}
