/*
 * Answers debug requests about disc loading with one-object JSON replies that carry the request
 * id. Where a handler accepts a setting, it applies a valid argument first and then reads the
 * state back for the reply. Drive figures come from the cdrom functions, while the turbo, audio
 * sink and transition figures are reached through pointers held in s_tuning. Those pointers are
 * installed by debug_commands_set_load_tuning; until then the handlers still answer, with zeros
 * for the values behind them.
 */
#include "debug/commands/commands.h"
#include "debug/commands/load_tuning_commands.h"

#include "core/interp/interp.h"
#include "debug/args/args.h"
#include "debug/server/server.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"

#include <algorithm>

u32 g_cd_overwrite_count, g_cd_overwrite_first_prev, g_cd_overwrite_first_new, g_cd_overwrite_first_frame;
u32 g_cd_overwrite_last_prev, g_cd_overwrite_last_new, g_cd_overwrite_last_frame;

namespace {

using ull = unsigned long long;

// Sizes the stack array in handle_cdrom_bursts and caps its count argument, so the two cannot
// drift apart.
constexpr int kBurstRing = 128;

// A pointer in here may be null, so it is tested before use, either at the call or in read_int,
// read_u64 and store_switch.
DebugLoadTuning s_tuning;

int read_int(const int *v) { return v ? *v : 0; }
ull read_u64(const u64 *v) { return v ? (ull)*v : 0; }

// A 0 or 1 argument stored into *target; other values (or no target) change nothing.
void store_switch(const char *request, int *target) {
  // A missing n reads as -1, which is neither 0 nor 1, so a request without it only reports the
  // state.
  const int n = debug_arg_int(request, "n", -1);
  if (target && (n == 0 || n == 1)) *target = n;
}

} // namespace

// The struct is copied, but what its pointers refer to must outlive the registration. Null puts
// back the empty set.
void debug_commands_set_load_tuning(const DebugLoadTuning *tuning) { s_tuning = tuning ? *tuning : DebugLoadTuning{}; }

void handle_cdrom_instant_rate(u32 id, const char *request) {
  const int n = debug_arg_int(request, "n", 0);
  // Zero, negative or missing n keeps the current rate. The reply asks the drive again, so it
  // shows the rate in force.
  if (n > 0) cdrom_set_instant_rate(n);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"instant_max_per_frame\":%d}\n", (int)id, (int)cdrom_get_instant_rate());
}

void handle_cd_overwrite(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"overwrites\":%u,\"first\":{\"prev_int\":%u,\"new_int\":%u,\"frame\":%u},"
                        "\"last\":{\"prev_int\":%u,\"new_int\":%u,\"frame\":%u}}\n",
                        (int)id, g_cd_overwrite_count, g_cd_overwrite_first_prev, g_cd_overwrite_first_new,
                        g_cd_overwrite_first_frame, g_cd_overwrite_last_prev, g_cd_overwrite_last_new,
                        g_cd_overwrite_last_frame);
}

void handle_cdrom_bursts(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 32), 1, kBurstRing);
  CdromBurst bursts[kBurstRing] = {};
  // Clamping the returned number keeps the loop inside the array even if it is negative or above
  // count.
  const int m = std::clamp(cdrom_get_bursts(bursts, count), 0, count);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%u,\"instant_max_per_frame\":%d,\"bursts\":[", (int)id,
                        cdrom_get_burst_total(), (int)cdrom_get_instant_rate());
  for (int i = 0; i < m; ++i) {
    const CdromBurst &b = bursts[i];
    // Both end frames count: a burst from frame 100 to 103 lasts 4 frames, and one within a single
    // frame lasts 1.
    debug_server_send_fmt("%s{\"start_frame\":%u,\"end_frame\":%u,\"frames\":%u,\"ms\":%llu,\"sectors\":%u,\"rate\":%u,"
                          "\"divisor\":%u}",
                          i ? "," : "", b.first_vblank, b.last_vblank, b.last_vblank - b.first_vblank + 1u,
                          (ull)(b.last_ms - b.first_ms), b.sectors, b.budget, b.divisor);
  }
  debug_server_send_fmt("]}\n");
}

void handle_cdrom_timing(u32 id, const char *request) {
  // The reset comes before the figures are read, so a reply to reset=1 shows the state after
  // clearing.
  if (debug_arg_int(request, "reset", 0) == 1) cdrom_timing_reset();
  char members[2048];
  members[0] = '\0';
  cdrom_timing_stats_json(members, sizeof members);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,%s}\n", (int)id, members);
}

void handle_turbo_loads(u32 id, const char *request) {
  store_switch(request, s_tuning.turbo_loads_enabled);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d,\"load_active\":%d,\"game_started\":%d,\"turbo_frames\":%llu}\n",
                        (int)id, read_int(s_tuning.turbo_loads_enabled), cdrom_load_in_progress(),
                        fntrace_is_game_started(), read_u64(s_tuning.turbo_loads_frames));
}

void handle_turbo_audio_sink(u32 id, const char *request) {
  store_switch(request, s_tuning.audio_sink_enabled);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d,\"active\":%d,\"discarded_spu_frames\":%llu}\n", (int)id,
                        read_int(s_tuning.audio_sink_enabled), read_int(s_tuning.audio_sink_active),
                        read_u64(s_tuning.audio_sink_frames));
}

void handle_load_transitions(u32 id, const char *request) {
  const int count = std::clamp(debug_arg_int(request, "count", 128), 1, 512);
  // With either callback absent the total is 0, so the loop below does not run and edge_get is not
  // called through null.
  const u64 total = s_tuning.edge_total && s_tuning.edge_get ? s_tuning.edge_total() : 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%llu,\"edges\":[", (int)id, (ull)total);
  bool first = true;
  // The min stops the unsigned subtraction from wrapping: 50 edges with count 128 start at 0, and
  // 1000 edges start at 872.
  for (u64 seq = total - std::min<u64>((u64)count, total); seq < total; ++seq) {
    DebugLoadEdge e{};
    // An edge that can't be fetched is left out; first changes only after an entry is written,
    // which keeps the commas right.
    if (!s_tuning.edge_get(seq, &e)) continue;
    debug_server_send_fmt("%s{\"seq\":%llu,\"frame\":%u,\"host_ms\":%u,\"read\":%u,\"load\":%u,\"turbo\":%u,\"load_run\":%u}",
                          first ? "" : ",", (ull)seq, e.frame, e.host_ms, e.cd_read, e.loading, e.turbo, e.load_run);
    first = false;
  }
  debug_server_send_fmt("]}\n");
}
