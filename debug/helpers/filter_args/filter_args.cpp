#include "debug/helpers/filter_args/filter_args.h"

#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

int fn_dump_parse(const char *request, u64 *seq_lo, u64 *seq_hi, u32 *addr_lo, u32 *addr_hi, int *count) {
  if (seq_lo) *seq_lo = debug_arg_num(request, "seq_lo", 0);
  if (seq_hi) *seq_hi = debug_arg_num(request, "seq_hi", 0);
  if (addr_lo) *addr_lo = debug_arg_hex(request, "addr_lo", 0);
  if (addr_hi) *addr_hi = debug_arg_hex(request, "addr_hi", 0xFFFFFFFFu);
  int n = debug_arg_int(request, "count", 256);
  if (n < 1) n = 1;
  if (count) *count = n > 2048 ? 2048 : n;
  return n;
}

int debug_range_args(u32 id, const char *request, u32 *lo, u32 *hi) {
  if (!debug_arg_hex_given(request, "lo", lo)) {
    send_fail(id, "missing lo");
    return 0;
  }
  if (!debug_arg_hex_given(request, "hi", hi)) {
    send_fail(id, "missing hi");
    return 0;
  }
  return 1;
}

static const char *skip_blanks(const char *p) {
  while (*p && std::isspace((unsigned char)*p)) ++p;
  return p;
}

// One number after optional blanks; null on no digits, a sign or overflow.
static const char *read_number(const char *p, u32 *out) {
  p = skip_blanks(p);
  if (!std::isdigit((unsigned char)*p)) return nullptr;
  errno = 0;
  char *end = nullptr;
  const unsigned long long v = std::strtoull(p, &end, 0);
  if (end == p || errno == ERANGE) return nullptr;
  *out = (u32)v & 0x1FFFFFFFu;
  return skip_blanks(end);
}

int psx_debug_parse_trace_ranges(const char *text, DebugTraceRange *ranges, int max) {
  if (!text || !ranges || max < 0) return -1;
  const char *p = skip_blanks(text);
  if (!*p) return 0;
  int n = 0;
  for (;;) {
    u32 lo = 0, hi = 0;
    p = read_number(p, &lo);
    if (!p || *p != ',') return -1;
    p = read_number(p + 1, &hi);
    if (!p || lo >= hi) return -1;
    if (n == max) return -2;
    ranges[n++] = {lo, hi};
    if (!*p) return n;
    if (*p != ';') return -1;
    ++p;
  }
}
