/*
 * Turns the text of a plugin option into a flag or a positive int.
 */
#include "mods/runtime/builtin_options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "mods/runtime/mod_plugin_api.h"

namespace VantrelixV4 {

bool builtin_option_on(const char *package, const char *feature, const char *option) {
  char text[16];
  psx_mod_option_value(package, feature, option, text, sizeof text);
  // Case matters, so "True" or "1" reads as off.
  return std::strcmp(text, "true") == 0;
}

int builtin_option_positive(const char *package, const char *feature, const char *option, int fallback) {
  char text[32];
  psx_mod_option_value(package, feature, option, text, sizeof text);
  char *end = nullptr;
  // strtol reports overflow through errno but never clears it, so an old ERANGE would reject a
  // good number.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // Nothing parsed, text left over, or beyond 32 bits: the plugin's default.
  if (end == text || *end || errno == ERANGE || value <= 0 || value > INT_MAX) return fallback;
  return (int)value;
}

} // namespace VantrelixV4
