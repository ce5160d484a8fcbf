// Environment switches. Each switch is read once, at first use, and cached in
// a PsxEnvCache the caller keeps (normally a file-level static). An unset or
// empty variable reads as unset.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PsxEnvCache {
  int read;        // 0 until the first query
  long long value; // the cached result
} PsxEnvCache;

#define PSX_ENV_CACHE_INIT {0, 0}

// The variable's text, or null when unset or empty. Not cached.
const char *psx_env_value(const char *name);

// The variable's text as set, "" when set but empty, null when unset. Not
// cached: for a caller that keeps its own cache of the raw text.
const char *psx_env_text(const char *name);

// A switch that is on by default: off only when the value begins with '0'.
int psx_env_on_unless_0(PsxEnvCache *cache, const char *name);

// A switch that is off by default: on only when the value begins with '1'.
int psx_env_on_if_1(PsxEnvCache *cache, const char *name);

// A decimal number: `fallback` when unset or not a number, raised to `floor`
// when below it.
long long psx_env_number(PsxEnvCache *cache, const char *name, long long fallback,
                         long long floor);

// A number read as atoi reads it (leading digits; none is 0), held to the
// int range.
int psx_env_parse_int(const char *text);

// The variable as psx_env_parse_int reads it, or `fallback` when unset or
// empty. Not cached.
int psx_env_int(const char *name, int fallback);

// A switch that, once set (even empty), replaces `current`: on unless empty
// or beginning with '0'. Not cached.
int psx_env_override(const char *name, int current);

#ifdef __cplusplus
}
#endif
