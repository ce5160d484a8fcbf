/*
 * Serves the profiling side of the debug server: counters, rings and sampled profiles are read
 * from the emulator and returned as JSON. Handlers that accept switches apply them before
 * collecting figures, so a reply reflects the new setting. Subsystems deliver either a bare list
 * of members, which is spliced into the reply object, or a complete value, which send_wrapped puts
 * under a key. Larger buffers are static and overwritten by later requests without a lock, so
 * calls to the same handler must not overlap.
 */
#include "debug/commands/commands.h"
#include "debug/commands/profiling_commands.h"

#include "core/diag/diag.h"
#include "core/hle/hle.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/irq/irq.h"
#include "core/interp/interp.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/replay/replay.h"
#include "config/game_options/game_options.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/phase_sampler.h"
#include "debug/server/server.h"
#include "disc/cdrom/cdrom.h"
#include "platform/host_time/host_time.h"
#include "gpu/vk/vk.h"
#include "text_xlate/text_xlate.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

// Null until debug_commands_set_stack_profile is called, and null again if that is passed null, so
// callers test it.
static int (*s_stack_profile_json)(char *, int);

void debug_commands_set_stack_profile(int (*stack_profile_json)(char *, int)) {
  s_stack_profile_json = stack_profile_json;
}

// Without a provider the result is 0 and the buffer holds an empty string. The size test avoids
// writing to a buffer with no room.
int debug_commands_stack_profile_json(char *buffer, int size) {
  if (size > 0) buffer[0] = 0;
  return s_stack_profile_json ? s_stack_profile_json(buffer, size) : 0;
}

// An argument applied only when it is 0 or 1.
static int switch_arg(const char *request, const char *key) {
  // Missing, and numbers such as 2, both come back as -1, so callers need just one test, >= 0,
  // before changing anything.
  const int v = debug_arg_int(request, key, -1);
  return v == 0 || v == 1 ? v : -1;
}

// {"id":N,"ok":true,"key":<text>} around a subsystem's JSON value.
static void send_wrapped(u32 id, const char *key, const char *json) {
  // The text is inserted as it is and must be a complete JSON value. Null or empty text becomes
  // the JSON null, which keeps the reply parseable.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"%s\":%s}", (int)id, key, json && json[0] ? json : "null");
}

void handle_starv_ring(u32 id, const char *request) {
  int count = debug_arg_int(request, "count", 128);
  count = count < 1 ? 1 : (count > 2048 ? 2048 : count);
  const int kind = debug_arg_int(request, "kind", -1);
  const u64 total = starvation_ring_total();
  std::vector<PsxStarvationRecord> picked;
  // Walks from the newest record back. The counter stays one above the record read, so with total
  // 10 the first read is 9 and the unsigned value stops at 0 instead of wrapping. Only matching
  // records count towards the limit, so a rare kind can take the walk far back.
  for (u64 seq = total; seq > 0 && (int)picked.size() < count; --seq) {
    PsxStarvationRecord e;
    // The first record that can't be read ends the walk; nothing older is tried.
    if (!starvation_ring_get(seq - 1, &e)) break;
    // A negative kind, which is also the default, accepts records of every kind.
    if (kind >= 0 && e.kind != (u32)kind) continue;
    picked.push_back(e);
  }
  std::string text;
  char piece[192];
  snprintf(piece, sizeof piece, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"returned\":%d,\"entries\":[", (int)id,
           (unsigned long long)total, (int)picked.size());
  text += piece;
  // The records were collected newest first, so going backwards sends them oldest first. The last
  // element is therefore the first one printed and the one without a comma.
  for (size_t i = picked.size(); i-- > 0;) {
    const PsxStarvationRecord &e = picked[i];
    snprintf(piece, sizeof piece,
             "%s{\"seq\":%llu,\"kind\":%u,\"cyc\":%llu,\"us\":%llu,\"func\":\"0x%08X\",\"store_pc\":\"0x%08X\","
             "\"in_exc\":%u}",
             i + 1 == picked.size() ? "" : ",", (unsigned long long)e.seq, (unsigned)e.kind,
             (unsigned long long)e.cyc, (unsigned long long)e.us, e.func, e.store_pc, (unsigned)e.in_exc);
    text += piece;
  }
  text += "]}";
  debug_server_send_line(text.c_str());
}

void handle_data_shards(u32 id, const char *request) {
  const int on = switch_arg(request, "enable");
  // Skipped for -1, so a request without a valid enable only reads the statistics.
  if (on >= 0) ds_set_enabled(on);
  char buf[1024] = "";
  ds_stats_json(buf, sizeof buf);
  // The buffer supplies bare members without outer braces, unlike the text given to send_wrapped.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,%s}", (int)id, buf);
}

void handle_vsync_query_hle(u32 id, const char *request) {
  const int on = switch_arg(request, "enable"), horizon = switch_arg(request, "horizon"),
            extra = switch_arg(request, "extra");
  // The three switches are independent, and one that is absent or invalid keeps its value. They
  // are set before the statistics are fetched.
  if (on >= 0) psx_vsync_query_hle_set_enabled(on);
  if (horizon >= 0) psx_vsync_query_hle_set_horizon_enabled(horizon);
  if (extra >= 0) psx_vsync_query_hle_set_extra_horizon_enabled(extra);
  char buf[512] = "";
  psx_vsync_query_hle_stats_json(buf, sizeof buf);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,%s}", (int)id, buf);
}

void handle_warm_cd_route(u32 id, const char *request) {
  const int on = switch_arg(request, "enable");
  if (on >= 0) cdrom_warm_route_set_enabled(on);
  char buf[512] = "";
  cdrom_warm_route_stats_json(buf, sizeof buf);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,%s}\n", (int)id, buf);
}

void handle_idle_skip(u32 id, const char *request) {
  const int on = switch_arg(request, "enable");
  // Writes the emulator's global directly, and the reply prints that same global back.
  if (on >= 0) g_idle_skip_enabled = on;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d,\"skips\":%llu,\"cycles_skipped\":%llu,"
                        "\"last_pc\":\"0x%08X\",\"last_quantum\":%u}",
                        (int)id, g_idle_skip_enabled, (unsigned long long)g_idle_skip_count,
                        (unsigned long long)g_idle_skip_cycles, g_idle_skip_last_pc, g_idle_skip_last_quantum);
}

// lo and hi set the window only when both are given (0 or more).
static void apply_window(const char *request, void (*set_record_only)(int), void (*set_window)(u32, u32)) {
  // Any value from 0 up is passed on, not just 0 or 1. It applies independently of the window:
  // record_only=1 with lo=100 and no hi changes the mode and leaves the window alone.
  const int record_only = debug_arg_int(request, "record_only", -1);
  const int lo = debug_arg_int(request, "lo", -1), hi = debug_arg_int(request, "hi", -1);
  if (record_only >= 0) set_record_only(record_only);
  if (lo >= 0 && hi >= 0) set_window((u32)lo, (u32)hi);
}

void handle_lockstep(u32 id, const char *request) {
  // The setters are passed as functions so this handler and handle_lockstep_func share the same
  // argument rules.
  apply_window(request, ls_set_record_only, ls_set_window);
  char buf[4096] = "";
  ls_get_diverge_json(buf, sizeof buf);
  send_wrapped(id, "lockstep", buf);
}

void handle_lockstep_func(u32 id, const char *request) {
  apply_window(request, ls_func_set_record_only, ls_func_set_window);
  char buf[8192] = "";
  ls_get_func_json(buf, sizeof buf);
  send_wrapped(id, "lockstep_func", buf);
}

void handle_ping(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":%llu,\"dispatch_miss_total\":%llu,"
                        "\"dispatch_miss_unique\":%d}",
                        (int)id, (unsigned long long)parity_host_frame(),
                        (unsigned long long)crash_trace_unknown_seq_get(), crash_trace_unknown_unique_count());
}

void handle_xlate(u32 id, const char *request) {
  char sub[32];
  // A request without sub gets the statistics; the word and its terminator fit easily in the 32
  // bytes.
  if (!json_get_str(request, "sub", sub, sizeof sub)) strcpy(sub, "stats");
  static char s_buf[1 << 20];
  const int n = text_xlate_debug_json(sub, s_buf, (int)sizeof s_buf);
  // The returned length is not trusted as an index: a value of 2000000 is cut to 1048575, the last
  // byte, and zero or less empties the text, which send_wrapped then reports as null.
  s_buf[n <= 0 ? 0 : (n < (int)sizeof s_buf ? n : (int)sizeof s_buf - 1)] = '\0';
  send_wrapped(id, "xlate", s_buf);
}

void handle_latency(u32 id, const char *request) {
  const int window = debug_arg_int(request, "window", 240);
  const int raw = debug_arg_int(request, "raw", 0);
  const int count = debug_arg_int(request, "count", 120);
  static char s_summary[2048], s_frames[16384];
  // The buffers outlive the request, so both are emptied first; otherwise an old text could be
  // sent if a call writes nothing.
  s_summary[0] = s_frames[0] = '\0';
  latency_ring_summary_json(s_summary, sizeof s_summary, window);
  // By default just the summary goes out, and count has an effect only when raw is nonzero.
  if (!raw) {
    debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"summary\":%s}", (int)id, s_summary[0] ? s_summary : "null");
    return;
  }
  latency_ring_dump_json(s_frames, sizeof s_frames, count);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"summary\":%s,\"frames\":%s}", (int)id,
                        s_summary[0] ? s_summary : "null", s_frames[0] ? s_frames : "null");
}

void handle_vk_perf(u32 id, const char *) {
  static char s_buf[48 * 1024];
  s_buf[0] = '\0';
  vk_perf_json(s_buf, sizeof s_buf);
  send_wrapped(id, "vk_perf", s_buf);
}

void handle_game_options(u32 id, const char *) {
  char buf[3072] = "";
  game_options_debug_json(buf, sizeof buf);
  send_wrapped(id, "go", buf);
}

void handle_stack_profile(u32 id, const char *) {
  static char s_buf[24 * 1024];
  s_buf[0] = '\0';
  // Without a provider the buffer stays empty and the client receives null under sp.
  if (s_stack_profile_json) s_stack_profile_json(s_buf, sizeof s_buf);
  send_wrapped(id, "sp", s_buf);
}

void handle_xprobe(u32 id, const char *) {
  static char s_buf[56000];
  s_buf[0] = '\0';
  dirty_ram_xprobe_json(s_buf, sizeof s_buf);
  send_wrapped(id, "xprobe", s_buf);
}

void handle_xprobe_arm(u32 id, const char *request) {
  const int trip = debug_arg_int(request, "frame_trip", 0), kb = debug_arg_int(request, "stk_kb", 0),
            warmup = debug_arg_int(request, "warmup", 0);
  // The reply repeats the arguments as parsed, with 0 for missing ones; it does not read back what
  // the probe accepted.
  dirty_ram_xprobe_arm(trip, kb, warmup);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame_trip\":%d,\"stk_kb\":%d,\"warmup\":%d}", (int)id, trip, kb,
                        warmup);
}

int ce_profile_json(char *buf, int size) {
  if (!buf || size <= 0) return 0;
  const int n = snprintf(buf, (size_t)size,
                         "{\"cur_frame\":%u,\"cur_entries\":%u,\"cur_max_kb\":%u,\"trip\":{\"frame\":%u,\"kb\":%u,"
                         "\"base\":\"0x%llX\",\"dealloc\":\"0x%llX\",\"sp\":\"0x%llX\"},\"frames\":[]}",
                         4294967295u, 0u, 0u, 0u, 0u, 0ull, 0ull, 0ull);
  // snprintf returns the length the full text needs, which can exceed the buffer. The result is
  // cut to size - 1, the characters actually stored, and a formatting error gives 0.
  return n < 0 ? 0 : (n < size ? n : size - 1);
}

void handle_ce_profile(u32 id, const char *) {
  static char s_buf[48 * 1024];
  ce_profile_json(s_buf, sizeof s_buf);
  send_wrapped(id, "ce", s_buf);
}

void handle_kernel_bless(u32 id, const char *) {
  PsxKernelBlessStats s{};
  psx_kernel_bless_stats(&s);
  // Several member names differ from the fields behind them: entries is bodies, clean is verified,
  // mismatch is modified and native_hits is hits.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"entries\":%llu,\"clean\":%llu,\"mismatch\":%llu,"
                        "\"native_hits\":%llu,\"verifies\":%llu,\"invalidations\":%llu}",
                        (int)id, (unsigned long long)s.bodies, (unsigned long long)s.verified,
                        (unsigned long long)s.modified, (unsigned long long)s.hits, (unsigned long long)s.verifies,
                        (unsigned long long)s.invalidations);
}

void handle_phase_profile(u32 id, const char *request) {
  int window = debug_arg_int(request, "window", 10);
  window = window < 1 ? 1 : (window > 62 ? 62 : window);
  const u64 now = psx_host_mono_ms() / 1000;
  u32 total = 0, interp = 0, native = 0, statik = 0, gpu = 0, exc = 0;
  // Starts one second back because the current second is still being filled. The second test stops
  // now - back from wrapping shortly after the clock starts: with now = 5 and window 10, seconds 4
  // down to 0 are read.
  for (int back = 1; back <= window && (u64)back <= now; ++back) {
    const u64 second = now - (u64)back;
    const PhaseSlot &s = *phase_slot(second);
    // A slot carries the second it was filled for. If it holds a different one, that second has no
    // samples here, and adding it would mix in figures from another time.
    if (s.second != second) continue;
    total += s.total;
    interp += s.interp;
    native += s.native;
    statik += s.statik;
    gpu += s.gpu;
    exc += s.exc;
  }
  // What the four phases leave over: 100 samples with 40, 30, 10 and 5 leave 15. This relies on
  // the four never adding up to more than total, as the values are unsigned. Exception samples are
  // not subtracted, so they are a separate view that can overlap the phases.
  const u32 other = total - interp - native - statik - gpu;
  // An empty window gives shares of 0 instead of dividing by zero.
  const auto share = [total](u32 n) { return total ? (double)n / total : 0.0; };
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"window_s\":%d,\"samples\":%u,\"interp_samples\":%u,"
                        "\"interp_share\":%.4f,\"native_samples\":%u,\"native_share\":%.4f,\"static_samples\":%u,"
                        "\"static_share\":%.4f,\"gpu_samples\":%u,\"gpu_share\":%.4f,\"other_samples\":%u,"
                        "\"other_share\":%.4f,\"exc_samples\":%u,\"exc_share\":%.4f,\"samples_total\":%llu,"
                        "\"interp_total\":%llu}",
                        (int)id, window, total, interp, share(interp), native, share(native), statik, share(statik),
                        gpu, share(gpu), other, share(other), exc, share(exc),
                        (unsigned long long)phase_samples_all(), (unsigned long long)phase_interp_all());
}

void handle_phase_hot(u32 id, const char *request) {
  int top = debug_arg_int(request, "top", 20);
  top = top < 1 ? 1 : (top > 64 ? 64 : top);
  char set[16] = "native";
  json_get_str(request, "set", set, sizeof set);
  // Only the first letter decides: a set beginning with a lower-case s picks the static table, and
  // other text picks the native one.
  const bool statik = set[0] == 's';
  const PhaseHotTable &table = *phase_hot_table(statik);
  // Highest count first; an equal count never displaces a kept address.
  std::vector<std::pair<u32, u64>> kept;
  for (u32 i = 0; i < PHOT_SIZE; ++i) {
    // Address 0 marks an empty slot.
    if (!table.addr[i]) continue;
    const u64 count = table.count[i];
    if ((int)kept.size() == top) {
      // The list is sorted, so its last element has the lowest count and is the only one a
      // newcomer must beat.
      if (count <= kept.back().second) continue;
      kept.pop_back();
    }
    // Finds the place after entries with an equal or higher count. With top 3 and counts 9, 7, 5,
    // a new 7 drops the 5 and goes in at index 2, giving 9, 7, 7.
    size_t at = 0;
    while (at < kept.size() && kept[at].second >= count) ++at;
    kept.insert(kept.begin() + (long)at, {table.addr[i], count});
  }
  std::string text;
  reply_append(text, "{\"id\":%d,\"ok\":true,\"set\":\"%s\",\"phase_samples_total\":%llu,\"hash_drops\":%llu,\"top\":[",
               (int)id, statik ? "static" : "native", (unsigned long long)table.total,
               (unsigned long long)table.drops);
  // The length is tested before an entry is added, so the text can pass 4000 by about one entry,
  // and a large top may return fewer addresses than asked for.
  for (size_t i = 0; i < kept.size() && text.size() < 4000; ++i)
    reply_append(text, "%s{\"addr\":\"0x%08X\",\"samples\":%llu,\"share\":%.4f}", i ? "," : "", kept[i].first,
                 (unsigned long long)kept[i].second, table.total ? (double)kept[i].second / table.total : 0.0);
  text += "]}";
  debug_server_send_line(text.c_str());
}
