// game_options_debug_json: the option table for the debug server.
#include <cstdio>
#include <cstring>
#include <string>

#include "config/game_options/game_options_table.h"
#include "config/config.h"
#include "config/path_text.h"

using namespace VantrelixV4::game_option_table;

namespace {

// A JSON string; quotes, backslashes and control characters escaped.
std::string json_string(const char *text) {
  std::string out = "\"";
  for (const char *p = text; *p; ++p) {
    // Unsigned, so that bytes from 0x80 up (UTF-8 text) do not turn negative where char is signed
    // and get taken for control characters.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += *p;
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04X", c);
      out += esc;
    } else {
      out += *p;
    }
  }
  return out + "\"";
}

} // namespace

extern "C" int game_options_debug_json(char *buffer, int capacity) {
  char path[1024];
  // Works on a copy, because the exit writer still opens g_path as it was given.
  std::snprintf(path, sizeof path, "%s", g_path);
  cfg_path_forward_slashes(path);

  char head[128];
  std::snprintf(head, sizeof head,
                "{\"count\":%d,\"have_file\":%d,\"fopen\":%d,\"matched\":%d,\"rejected\":%d,"
                "\"version_rejected\":%d,\"format_version\":1,\"path\":",
                g_count, g_have_file ? 1 : 0, g_dbg_fopen ? 1 : 0, g_dbg_matched, g_dbg_rejected,
                g_dbg_ver_bad ? 1 : 0);
  std::string text = head + json_string(path) + ",\"fields\":[";
  for (int i = 0; i < g_count && i < GAME_OPTIONS_MAX; ++i) {
    // Options stop once the text no longer fits; the length still counts
    // what was formatted.
    if (text.size() >= static_cast<size_t>(capacity > 0 ? capacity : 0)) break;
    char item[192];
    // Starts with a comma because the name is put in front of it below. The name stays out of this
    // fixed buffer, since escaping can lengthen it.
    std::snprintf(item, sizeof item,
                  ",\"addr\":\"0x%08X\",\"size\":%u,\"min\":%d,\"max\":%d,\"loaded\":%u,"
                  "\"valid\":%d,\"cur\":%u}",
                  g_addr[i], g_size[i], g_vmin[i], g_vmax[i], static_cast<uint32_t>(g_loaded[i]),
                  g_loaded_valid[i] ? 1 : 0, current_value(i));
    if (i > 0) text += ',';
    text += "{\"name\":" + json_string(g_name[i]) + item;
  }
  text += "]}";
  if (buffer && capacity > 0) {
    // One byte is kept for the terminator: 500 characters into a capacity of 100 copies 99. A
    // returned length equal to or above the capacity therefore means the text was cut.
    const size_t n = text.size() < static_cast<size_t>(capacity) ? text.size() : capacity - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int>(text.size());
}
