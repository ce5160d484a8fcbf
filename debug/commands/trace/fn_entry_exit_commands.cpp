/*
 * Holds an address range and an active flag for function entry and exit tracing, and answers the
 * commands that set, show and clear them. Start-up puts the three values back to their defaults
 * and then lets the environment override them; later commands change the same variables. The dumps
 * check that their trace buffer exists before replying, but the lists and totals they send are
 * fixed at empty and zero.
 */
#include "debug/commands/trace/fn_entry_exit_commands.h"

#include <cstdlib>

#include "core/interp/interp.h"
#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/recording/recording.h"
#include "debug/server/server.h"
#include "platform/env/env.h"

namespace {

using ull = unsigned long long;

constexpr unsigned kCapacity = 262144;

int s_fn_trace_active;
u32 s_fn_trace_filter_lo, s_fn_trace_filter_hi = 0xFFFFFFFFu;

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// "lo<sep>hi" with blanks around one of , - : ; and both numbers base 0.
bool parse_filter(const char *text, u32 *lo, u32 *hi) {
  char *end = nullptr;
  // Base 0 accepts decimal, 0x hexadecimal and octal with a leading zero. When no number is found,
  // end stays at the start of the text, which is how failure is recognised here and for the second
  // number. "0x1000 - 0x2000" gives 0x1000 and 0x2000, and text after the second number is
  // ignored.
  const unsigned long long a = std::strtoull(text, &end, 0);
  if (end == text) return false;
  const char *p = skip_blanks(end);
  if (*p != ',' && *p != '-' && *p != ':' && *p != ';') return false;
  p = skip_blanks(p + 1);
  const unsigned long long b = std::strtoull(p, &end, 0);
  if (end == p) return false;
  *lo = (u32)a;
  *hi = (u32)b;
  return true;
}

// The dumps answer from traces nothing writes: an empty list after the head.
void empty_dump(u32 id, const char *request, TraceBuffer trace) {
  if (!trace_buffer_allocated(trace)) {
    send_fail(id, "not initialized");
    return;
  }
  // Taken from the request only to be echoed; it selects nothing.
  u64 seq_lo = 0;
  fn_dump_parse(request, &seq_lo, nullptr, nullptr, nullptr, nullptr);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%llu,\"oldest\":%llu,\"seq_lo\":%llu,\"seq_hi\":%llu,"
                        "\"entries\":[],\"emitted\":%d}",
                        (int)id, 0ull, 0ull, (ull)seq_lo, 0ull, 0);
}

} // namespace

void fn_entry_exit_commands_start() {
  fntrace_arm_from_env("PSX_FNTRACE_ARM");
  // Defaults are restored before the environment is read, so a rejected filter text leaves tracing
  // inactive with the full range.
  s_fn_trace_active = 0;
  s_fn_trace_filter_lo = 0;
  s_fn_trace_filter_hi = 0xFFFFFFFFu;
  const char *text = psx_env_value("PSX_FN_FILTER");
  u32 lo = 0, hi = 0;
  // The upper bound must be strictly greater, so "0x100,0x100" is rejected just like unreadable
  // text.
  if (text && parse_filter(text, &lo, &hi) && hi > lo) {
    s_fn_trace_filter_lo = lo;
    s_fn_trace_filter_hi = hi;
    s_fn_trace_active = 1;
  }
}

void handle_fn_filter(u32 id, const char *request) {
  debug_arg_hex_given(request, "lo", &s_fn_trace_filter_lo);
  debug_arg_hex_given(request, "hi", &s_fn_trace_filter_hi);
  // Sending the command activates the filter even when neither bound is in the request.
  s_fn_trace_active = 1;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\",\"active\":%d}", (int)id,
                        s_fn_trace_filter_lo, s_fn_trace_filter_hi, s_fn_trace_active);
}

void handle_fn_disable(u32 id, const char *) {
  // The bounds are kept, so the statistics still show them after tracing is disabled.
  s_fn_trace_active = 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"active\":0}", (int)id);
}

// Resets both traces but leaves the filter range and the active flag alone.
void handle_fn_clear(u32 id, const char *) {
  trace_buffer_reset(kFnEntryTrace);
  trace_buffer_reset(kFnExitTrace);
  send_ok(id);
}

void handle_fn_stats(u32 id, const char *) {
  // Only the filter bounds and the active flag are live values here; the counters are constants in
  // the text.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"entry_total\":0,\"exit_total\":0,\"stack_top\":0,"
                        "\"unmatched_returns\":0,\"stack_overflows\":0,\"tail_calls\":0,\"entry_capacity\":%u,"
                        "\"exit_capacity\":%u,\"filter_lo\":\"0x%08X\",\"filter_hi\":\"0x%08X\",\"active\":%d,"
                        "\"direct_seen\":0,\"direct_no_cpu\":0,\"direct_filtered\":0}",
                        (int)id, kCapacity, kCapacity, s_fn_trace_filter_lo, s_fn_trace_filter_hi, s_fn_trace_active);
}

void handle_fn_entry_dump(u32 id, const char *request) { empty_dump(id, request, kFnEntryTrace); }

void handle_fn_exit_dump(u32 id, const char *request) { empty_dump(id, request, kFnExitTrace); }

void handle_fn_entry_tail(u32 id, const char *) {
  if (!trace_buffer_allocated(kFnEntryTrace)) {
    send_fail(id, "not initialized");
    return;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[],\"emitted\":%d}", (int)id, 0ull, 0);
}
