// The status object for the debug server and the crash report.
#include "overlay/autocompile/autocompile_parts.h"

#include "overlay/capture/overlay_clock.h"

#include <cstdio>
#include <cstring>

int json_escape_into(char *out, int capacity, const char *in, int length) {
  if (!out || capacity <= 0) return 0;
  int n = 0;
  for (int i = 0; in && i < length && capacity - n >= 9; i++) {
    const unsigned char c = (unsigned char)in[i];
    if (c == '\r') continue;
    if (c == '\t' || c == '\n') {
      out[n++] = '\\';
      out[n++] = c == '\t' ? 't' : 'n';
    } else if (c == '"' || c == '\\') {
      out[n++] = '\\';
      out[n++] = (char)c;
    } else if (c < 0x20 || c >= 0x80) {
      n += snprintf(out + n, (size_t)(capacity - n), "\\u%04x", c);
    } else {
      out[n++] = (char)c;
    }
  }
  out[n] = 0;
  return n;
}

int autocompile_status_json(char *buffer, int size) {
  AutocompileRun &run = autocompile_run();
  const char *reason = autocompile_degraded_reason();
  char reason_json[720];
  json_escape_into(reason_json, sizeof reason_json, reason ? reason : "", reason ? (int)strlen(reason) : 0);
  char tail_json[2048];
  u32 ready = 0, highwater = 0, preparing = 0, count = 0, fail = 0, retry = 0, giveup = 0;
  u64 total = 0, max = 0, last = 0;
  u32 ok = 0, sfail = 0, skipped = 0, fail_total = 0;
  bool seen = false;
  const bool configured = autocompile_ready();
  if (configured) {
    std::lock_guard<std::mutex> lock(run.lock);
    const size_t n = run.out_len < 900 ? run.out_len : 900;
    json_escape_into(tail_json, sizeof tail_json, run.out + run.out_len - n, (int)n);
    ready = (u32)run.ready.size();
    highwater = run.ready_highwater;
    preparing = run.preparing;
    count = run.prepare_count;
    fail = run.prepare_fail;
    retry = run.prepare_retry;
    giveup = run.prepare_giveup;
    total = run.prepare_total_us;
    max = run.prepare_max_us;
    last = run.prepare_last_us;
    ok = run.shard_ok;
    sfail = run.shard_fail;
    skipped = run.shard_skipped;
    fail_total = run.shard_fail_total;
    seen = run.shard_result_seen;
  } else {
    tail_json[0] = 0;
  }
  static const char *const kStates[] = {"idle", "running", "done"};
  const int state = run.state.load();
  const u64 now = overlay_now_ms();
  const u64 retry_ms = run.retry_not_before_ms > now ? run.retry_not_before_ms - now : 0;
  return snprintf(buffer, (size_t)(size > 0 ? size : 0),
                  "{\"degraded\":%d,\"degraded_reason\":\"%s\",\"configured\":%d,\"state\":\"%s\",\"runs\":%u,"
                  "\"fails\":%u,\"rescans\":%u,\"last_exit\":%d,\"consecutive_fails\":%u,\"retry_ms\":%llu,"
                  "\"shard_ok\":%u,\"shard_fail\":%u,\"shard_skipped\":%u,\"shard_fail_total\":%u,"
                  "\"shard_result_seen\":%d,\"publish_ready\":%u,\"publish_ready_highwater\":%u,"
                  "\"publish_preparing\":%u,\"publish_prepare_count\":%u,\"publish_prepare_fail\":%u,"
                  "\"publish_prepare_retry\":%u,\"publish_prepare_giveup\":%u,\"publish_prepare_total_us\":%llu,"
                  "\"publish_prepare_max_us\":%llu,\"publish_prepare_last_us\":%llu,\"output_tail\":\"%s\"}",
                  reason ? 1 : 0, reason_json, autocompile_configured(), kStates[state >= 0 && state <= 2 ? state : 0],
                  run.runs, run.fails, run.rescans, run.exit_code.load(), run.consecutive_fails,
                  (unsigned long long)retry_ms, ok, sfail, skipped, fail_total, seen ? 1 : 0, ready, highwater,
                  preparing, count, fail, retry, giveup, (unsigned long long)total, (unsigned long long)max,
                  (unsigned long long)last, tail_json);
}
