// Private to mods/runtime.
// How the built-in plugins read their options.
#pragma once

namespace VantrelixV4 {

// Exactly "true".
bool builtin_option_on(const char *package, const char *feature, const char *option);
// A decimal 32-bit number above 0 and nothing after it, else the fallback.
int builtin_option_positive(const char *package, const char *feature, const char *option, int fallback);

} // namespace VantrelixV4
