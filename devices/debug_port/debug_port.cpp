#include "devices/debug_port/debug_port.h"

#include "platform/fatal_halt/fatal_halt.h"
#include "platform/verbose/verbose.h"

#include <cstdio>
#include <deque>
#include <string>

namespace {

// A line longer than this goes out in parts, so guest text without
// newlines cannot grow host memory.
constexpr size_t kLineLimit = 240;
// Lines repeated when the BIOS stops: its register dump and the line
// before it, which names the cause.
constexpr size_t kKeptLines = 16;

std::string s_line;
std::deque<std::string> s_kept;
void (*s_observer)(const char *line);

void put_escaped(std::string &out, u8 c) {
  if (c >= 0x20 && c < 0x7F && c != '\\') {
    out += (char)c;
  } else {
    char hex[8];
    std::snprintf(hex, sizeof hex, c == '\\' ? "\\\\" : "\\x%02X", c);
    out += hex;
  }
}

// The BIOS's lines are for developers: a player reads the program's own
// account of a boot failure, and these only when the BIOS stops.
void end_line() {
  if (plat_verbose_on()) {
    std::fprintf(stderr, "vantrelix: bios: %s\n", s_line.c_str());
    std::fflush(stderr);
  }
  s_kept.push_back(s_line);
  if (s_kept.size() > kKeptLines) s_kept.pop_front();
  s_line.clear();
  if (s_observer) s_observer(s_kept.back().c_str());
}

} // namespace

extern "C" void debug_port_write(u32 value) {
  const u8 c = (u8)value;
  if (c == '\n') {
    end_line();
    return;
  }
  put_escaped(s_line, c);
  if (s_line.size() >= kLineLimit) end_line();
}

extern "C" void debug_port_stop(u32) {
  if (!s_line.empty()) end_line();
  std::string message = "vantrelix: the BIOS stopped the program";
  if (!s_kept.empty()) message += "; its last lines on the debug port:";
  for (const std::string &line : s_kept) message += "\n  " + line;
  psx_fatal_halt(message.c_str());
}

extern "C" void debug_port_observe_lines(void (*observer)(const char *line)) { s_observer = observer; }

extern "C" void debug_port_reset(void) {
  s_line.clear();
  s_kept.clear();
}
