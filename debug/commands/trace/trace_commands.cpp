/*
 * Dumps and controls the parity trace and the device trace. A dump copies entries out of the
 * trace, then formats them into one 12 MiB text buffer and sends it as a single line. Formatting
 * stops before the buffer is full, so that the closing text fits and the JSON stays whole. The
 * control commands share one routine that takes the trace's reset and arm functions, and they
 * reply with the state after the change.
 */
#include "debug/commands/trace/trace.h"

#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/server/server.h"
#include "platform/clamp/clamp.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>

namespace {
// The budget is 0xC00000 bytes. The parity loop starts no entry past 2048 bytes below that, and
// the device loop none within 255 bytes of it. Both margins are larger than kTail, so the
// remaining-space subtraction in the loops cannot wrap.
constexpr size_t kBudget = 12u << 20;
constexpr size_t kParityStop = 0xBFF800;
constexpr size_t kDeviceStop = 0xBFFF01;
constexpr size_t kTail = 64; // room for the closing text
} // namespace


// "reset" non-zero resets first; "arm" 0 or 1 sets the arm state.
static void apply_ctl(const char *request, void (*reset)(void), void (*arm)(int)) {
  // The reset comes first so that a request with both arguments ends in the arm state it asked
  // for, whatever the reset does to that state.
  if (debug_arg_int(request, "reset", 0)) reset();
  // The default of -1 is neither 0 nor 1, so an absent arm leaves the state alone, as does a value
  // such as 2.
  const int on = debug_arg_int(request, "arm", -1);
  if (on == 0 || on == 1) arm(on);
}

static bool same_run(const ParityEntry &a, const ParityEntry &b) {
  // Only kind 0 entries can form a run. Frame, cycle, pc, ra, sp and the per-word write details
  // are not compared, so entries that differ in those alone are still merged.
  return a.kind == 0 && b.kind == a.kind && a.epc == b.epc && a.state == b.state && memcmp(a.w, b.w, sizeof a.w) == 0;
}

// Returns what snprintf returns: the length the whole entry needs, even when it did not fit. The
// caller relies on this to notice a cut entry.
static int format_parity(char *out, size_t cap, const char *sep, const ParityEntry &e, u32 reps) {
  return snprintf(
      out, cap,
      "%s{\"seq\":%llu,\"frame\":%u,\"cycle\":%llu,\"reps\":%u,\"kind\":\"%s\",\"cur_tcb\":\"0x%08X\",\"pc\":\"0x%08X\","
      "\"ra\":\"0x%08X\",\"sp\":\"0x%08X\",\"epc\":\"0x%08X\",\"state\":\"0x%08X\",\"target\":\"0x%08X\","
      "\"w\":[\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\"],"
      "\"wwpc\":[\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\"],"
      "\"wwcy\":[%llu,%llu,%llu,%llu,%llu,%llu],\"wwf\":[%u,%u,%u,%u,%u,%u],"
      "\"wwt\":[\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\",\"0x%08X\"]}",
      sep, (unsigned long long)e.seq, e.frame, (unsigned long long)e.cycle, reps, parity_kind_str(e.kind), e.cur_tcb,
      e.pc, e.ra, e.sp, e.epc, e.state, e.target, e.w[0], e.w[1], e.w[2], e.w[3], e.w[4], e.w[5], e.wwpc[0],
      e.wwpc[1], e.wwpc[2], e.wwpc[3], e.wwpc[4], e.wwpc[5], (unsigned long long)e.wwcy[0],
      (unsigned long long)e.wwcy[1], (unsigned long long)e.wwcy[2], (unsigned long long)e.wwcy[3],
      (unsigned long long)e.wwcy[4], (unsigned long long)e.wwcy[5], e.wwf[0], e.wwf[1], e.wwf[2], e.wwf[3],
      e.wwf[4], e.wwf[5], e.wwt[0], e.wwt[1], e.wwt[2], e.wwt[3], e.wwt[4], e.wwt[5]);
}

void handle_parity_dump(u32 id, const char *request) {
  const u32 want = (u32)psx_clamp_int(debug_arg_int(request, "count", PARITY_RING_SIZE), 1, PARITY_RING_SIZE);
  const bool collapse = debug_arg_int(request, "transitions", 0) != 0;
  // The nothrow form gives null on failure, so one test covers both buffers, and whichever was
  // obtained is freed on return.
  std::unique_ptr<ParityEntry[]> copy(new (std::nothrow) ParityEntry[want]);
  std::unique_ptr<char[]> text(new (std::nothrow) char[kBudget]);
  if (!copy || !text) {
    send_fail(id, "oom");
    return;
  }
  const u32 n = parity_trace_get(copy.get(), want);
  size_t len = (size_t)snprintf(text.get(), kBudget,
                                "{\"id\":%d,\"ok\":true,\"total\":%llu,\"armed\":%d,\"frozen\":%d,\"count\":%u,"
                                "\"entries\":[",
                                (int)id, (unsigned long long)parity_trace_total(), parity_trace_is_armed(),
                                parity_trace_is_frozen(), n);
  u32 emitted = 0, reps = 1;
  for (u32 i = 0; i < n && len <= kParityStop; ++i) {
    // An entry equal to its successor is only counted, and the last of the run is printed. Three
    // equal entries followed by a different one give one line with reps 3, carrying the seq and
    // cycle of the third. The bound on i + 1 means the final entry is not folded away and the read
    // stays inside the copy.
    if (collapse && i + 1 < n && same_run(copy[i], copy[i + 1])) {
      ++reps;
      continue;
    }
    const int w = format_parity(text.get() + len, kBudget - kTail - len, emitted ? "," : "", copy[i], reps);
    // A result as large as the space means the entry was cut. Leaving len unchanged lets the
    // closing text overwrite the fragment.
    if (w < 0 || (size_t)w >= kBudget - kTail - len) break;
    len += (size_t)w;
    ++emitted;
    reps = 1;
  }
  // At most 25 bytes are needed here, terminator included, so the kTail reserve is enough even
  // after the loop stops early.
  snprintf(text.get() + len, kBudget - len, "],\"emitted\":%u}\n", emitted);
  debug_server_send_line(text.get());
}

void handle_parity_ctl(u32 id, const char *request) {
  apply_ctl(request, parity_trace_reset, parity_trace_arm);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"armed\":%d,\"frozen\":%d,\"total\":%llu}\n", (int)id,
                        parity_trace_is_armed(), parity_trace_is_frozen(), (unsigned long long)parity_trace_total());
}

void handle_devtrace_dump(u32 id, const char *request) {
  const u32 want = (u32)psx_clamp_int(debug_arg_int(request, "count", 65536), 1, DEVICE_RING_SIZE);
  // The cycle window includes cyc_lo and excludes cyc_hi: 100 and 200 keep cycles 100 to 199.
  // Windows placed end to end therefore do not repeat an event.
  const u64 cyc_lo = debug_arg_num(request, "cyc_lo", 0);
  const u64 cyc_hi = debug_arg_num(request, "cyc_hi", ~0ull);
  const int src = debug_arg_int(request, "src", -1);
  std::unique_ptr<DeviceEntry[]> copy(new (std::nothrow) DeviceEntry[want]);
  std::unique_ptr<char[]> text(new (std::nothrow) char[kBudget]);
  if (!copy || !text) {
    send_fail(id, "oom");
    return;
  }
  const u32 n = device_trace_get(copy.get(), want);
  size_t len = (size_t)snprintf(text.get(), kBudget,
                                "{\"id\":%d,\"ok\":true,\"total\":%llu,\"armed\":%d,\"count\":%u,\"events\":[",
                                (int)id, (unsigned long long)device_trace_total(), device_trace_is_armed(), n);
  u32 emitted = 0;
  for (u32 i = 0; i < n && len < kDeviceStop; ++i) {
    const DeviceEntry &e = copy[i];
    // Filtering happens after the copy, so the requested count limits the events examined, not the
    // matches. In the reply, count is the number copied and emitted is the number that passed.
    if (e.cycle < cyc_lo || e.cycle >= cyc_hi || (src >= 0 && e.source != (u32)src)) continue;
    const int w = snprintf(text.get() + len, kBudget - kTail - len,
                           "%s{\"seq\":%llu,\"cycle\":%llu,\"frame\":%u,\"srcn\":%u,\"src\":\"%s\",\"detail\":%u}",
                           emitted ? "," : "", (unsigned long long)e.seq, (unsigned long long)e.cycle, e.frame,
                           e.source, device_source_str(e.source), e.detail);
    // As in the parity dump, a cut event is dropped by not advancing len.
    if (w < 0 || (size_t)w >= kBudget - kTail - len) break;
    len += (size_t)w;
    ++emitted;
  }
  snprintf(text.get() + len, kBudget - len, "],\"emitted\":%u}\n", emitted);
  debug_server_send_line(text.get());
}

void handle_devtrace_ctl(u32 id, const char *request) {
  apply_ctl(request, device_trace_reset, device_trace_arm);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"armed\":%d,\"total\":%llu}\n", (int)id, device_trace_is_armed(),
                        (unsigned long long)device_trace_total());
}
