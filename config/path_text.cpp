/*
 * Recognises Windows-form paths by their first two characters and rewrites backslashes only in
 * those, since elsewhere they belong to the name.
 */
#include "config/config.h"
#include "config/path_text.h"

extern "C" int cfg_path_is_windows_form(const char *text) {
  if (!text) return 0;
  const char c = text[0];
  if (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && text[1] == ':') return 1;
  return text[0] == '\\' && text[1] == '\\';
}

extern "C" void cfg_path_forward_slashes(char *text) {
  if (!cfg_path_is_windows_form(text)) return;
  for (char *p = text; *p; ++p)
    if (*p == '\\') *p = '/';
}
