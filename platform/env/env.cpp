/*
 * Reads environment variables as text, switches and numbers, with an empty variable mostly treated
 * as unset. The readers that take a PsxEnvCache look the variable up once and then repeat the
 * stored result, so later changes go unnoticed and each variable needs its own cache. The others
 * ask the environment on every call.
 */
#include "platform/env/env.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

extern "C" const char *psx_env_text(const char *name) { return std::getenv(name); }

extern "C" const char *psx_env_value(const char *name) {
  const char *v = psx_env_text(name);
  return (v && v[0]) ? v : nullptr;
}

static bool cached(PsxEnvCache *cache, long long *out) {
  if (!cache->read) return false;
  *out = cache->value;
  return true;
}

static long long store(PsxEnvCache *cache, long long value) {
  cache->value = value;
  cache->read = 1;
  return value;
}

extern "C" int psx_env_on_unless_0(PsxEnvCache *cache, const char *name) {
  long long v;
  if (cached(cache, &v)) return (int)v;
  const char *s = psx_env_value(name);
  // Only the first character counts: "0" and "01" give 0, while "no" or an unset variable gives 1.
  return (int)store(cache, !(s && s[0] == '0'));
}

extern "C" int psx_env_on_if_1(PsxEnvCache *cache, const char *name) {
  long long v;
  if (cached(cache, &v)) return (int)v;
  const char *s = psx_env_value(name);
  return (int)store(cache, s && s[0] == '1');
}

extern "C" long long psx_env_number(PsxEnvCache *cache, const char *name, long long fallback,
                                    long long floor) {
  long long v;
  if (cached(cache, &v)) return v;
  v = fallback;
  if (const char *s = psx_env_value(name)) {
    char *end = nullptr;
    errno = 0;
    long long parsed = std::strtoll(s, &end, 10);
    // The whole text must be a number in range: "12x" keeps the fallback. The floor then binds the
    // fallback too.
    if (end != s && *end == '\0' && errno == 0) v = parsed;
  }
  if (v < floor) v = floor;
  return store(cache, v);
}

extern "C" int psx_env_parse_int(const char *text) {
  // Text without a leading number gives 0, "12x" gives 12 and "3000000000" is held to INT_MAX.
  const long long v = std::strtoll(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return (int)v;
}

extern "C" int psx_env_int(const char *name, int fallback) {
  const char *s = psx_env_value(name);
  return s ? psx_env_parse_int(s) : fallback;
}

extern "C" int psx_env_override(const char *name, int current) {
  const char *v = psx_env_text(name);
  // Uses the raw text because an empty variable means off here, while an unset one keeps current.
  return v ? (v[0] && v[0] != '0') : current;
}
