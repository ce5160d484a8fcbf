// Private to launcher/binds.
// Rewrites one key of an INI file, keeping every other line.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Replaces the section's line of `key` (a commented-out one included), or
// adds it after the section's last non-blank line, or appends the section;
// a missing file starts with the section. 0 when the file was not written.
int launcher_ini_kv_write(const char *path, const char *section, const char *key, const char *value);

#ifdef __cplusplus
}
#endif
