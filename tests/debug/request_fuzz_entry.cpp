#include "tests/debug/request_fuzz_entry.h"

#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/server/request.h"

#include <string>

void fuzz_debug_request(const uint8_t *data, size_t size) {
  const std::string line(reinterpret_cast<const char *>(data), size);
  const DebugRequest r = debug_request_parse(line);
  if (r.cmd.size() > 63) __builtin_trap();
  char text[32];
  for (const char *key : {"cmd", "id", "count", "addr", "sub", "ranges"}) {
    json_get_str(line.c_str(), key, text, sizeof text);
    (void)debug_arg_int(line.c_str(), key, 0);
    (void)debug_arg_hex(line.c_str(), key, 0);
    (void)debug_arg_num(line.c_str(), key, 0);
  }
  DebugTraceRange ranges[8];
  const int n = psx_debug_parse_trace_ranges(line.c_str(), ranges, 8);
  if (n > 8) __builtin_trap();
  for (int i = 0; i < n; ++i)
    if (ranges[i].lo >= ranges[i].hi || ranges[i].hi > 0x1FFFFFFFu) __builtin_trap();
}
