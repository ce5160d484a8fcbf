// game_options_configure: arms the option table and loads the values file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/game_options/game_options_table.h"
#include "platform/file_kind/file_kind.h"
#include "platform/text/text.h"

namespace VantrelixV4::game_option_table {

// Arms the option table and fills it with the values an earlier run saved. game_options_configure
// copies the caller's arrays into process-wide globals, then read_values matches each name=value
// line of the file against them and keeps the values within bounds. The store hook, the exit
// writer and the debug text work from these same globals, so they have no options to act on until
// this has run. The count goes to zero first and gets its real value last, so code that loops up
// to it never meets a half-filled entry.
int32_t g_count = 0;
char g_path[1024] = {};
uint32_t g_addr[GAME_OPTIONS_MAX] = {};
uint8_t g_size[GAME_OPTIONS_MAX] = {};
char g_name[GAME_OPTIONS_MAX][32] = {};
int32_t g_vmin[GAME_OPTIONS_MAX] = {};
int32_t g_vmax[GAME_OPTIONS_MAX] = {};
// True once at least one saved value was accepted. The store hook passes values through unchanged
// while it is false.
bool g_have_file = false;
// g_loaded[i] means something only where this is true.
bool g_loaded_valid[GAME_OPTIONS_MAX] = {};
int32_t g_loaded[GAME_OPTIONS_MAX] = {};
bool g_dbg_fopen = false;
int32_t g_dbg_matched = 0;
int32_t g_dbg_rejected = 0;
bool g_dbg_ver_bad = false;

} // namespace VantrelixV4::game_option_table

using namespace VantrelixV4::game_option_table;

namespace {

// The C library's automatic base (0x hexadecimal, leading 0 octal), clamped
// to 32 bits.
int32_t auto_base_value(const char *text) {
  // Parsing stops at the first character that is not part of the number, so the line's newline
  // does no harm, and text without digits gives 0. 3000000000 comes back as 2147483647.
  const long long v = std::strtoll(text, nullptr, 0);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Returns the number of values accepted, or -1 for a file of a newer format.
int read_values(FILE *f, int n) {
  int accepted = 0;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (line[0] == '#' || line[0] == '\r' || line[0] == '\n') continue;
    char *eq = std::strchr(line, '=');
    if (!eq) continue;
    *eq = '\0';
    const int32_t value = auto_base_value(eq + 1);
    if (std::strcmp(line, "format_version") == 0) {
      // Entries above the version line may already be in g_loaded; the caller then leaves
      // g_have_file false, which keeps the store hook from using them.
      if (value >= 2) return -1;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      // An exact match: a space before the '=' counts as part of the name.
      if (std::strcmp(g_name[i], line) != 0) continue;
      if (value < g_vmin[i] || value > g_vmax[i]) {
        ++g_dbg_rejected;
      } else {
        g_loaded[i] = value;
        g_loaded_valid[i] = true;
        ++accepted;
      }
      // With two options of the same name, the first takes the value. A repeated line for one
      // option overwrites the earlier value and is counted again.
      break;
    }
  }
  return accepted;
}

} // namespace

extern "C" void game_options_configure(const char *values_path, const uint32_t *addrs,
                                       const uint8_t *sizes, const char *const *names,
                                       const int32_t *mins, const int32_t *maxs, int count) {
  g_count = 0;
  if (!values_path || count <= 0 || !addrs || !sizes || !names) return;
  psx_copy_text(g_path, sizeof g_path, values_path);
  const int n = count < GAME_OPTIONS_MAX ? count : GAME_OPTIONS_MAX;
  for (int i = 0; i < n; ++i) {
    g_addr[i] = addrs[i];
    g_size[i] = sizes[i] == 2 ? 2 : 1;
    psx_copy_text(g_name[i], sizeof g_name[i], names[i]);
    g_vmin[i] = mins ? mins[i] : INT32_MIN;
    g_vmax[i] = maxs ? maxs[i] : INT32_MAX;
    g_loaded_valid[i] = false;
  }
  g_have_file = false;
  g_dbg_fopen = false;
  g_dbg_matched = 0;
  g_dbg_rejected = 0;
  g_dbg_ver_bad = false;

  PlatFileKind kind = PLAT_FILE_MISSING;
  FILE *f = plat_fopen_regular_file(g_path, &kind);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL)
    std::fprintf(stderr, "vantrelix: %s is %s; the saved option values are not used.\n", g_path,
                 plat_file_kind_text(kind));
  if (f) {
    g_dbg_fopen = true;
    const int accepted = read_values(f, n);
    std::fclose(f);
    if (accepted < 0) {
      // A newer format: none of its values is used, and the exit writer
      // leaves the file alone.
      g_dbg_ver_bad = true;
    } else {
      g_dbg_matched = accepted;
      // A file that yields no accepted value counts as no file.
      g_have_file = accepted > 0;
    }
  }
  g_count = n;
}
