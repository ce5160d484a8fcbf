/*
 * Answers the requests that arm, dump and clear two recorders: the cycle watch and the pc probes.
 * The hits and probe addresses live in debug/recording; this code keeps just the cycle watch's
 * arguments, so that a later dump can echo them as they were asked. Arming reads and clamps the
 * arguments, sets up the recorder and then reports the settings. A dump sends its reply in pieces,
 * so the order of the sends is the order of the JSON text.
 */
#include "debug/commands/commands.h"
#include "debug/commands/cycle_probe_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/recording/dirty_break.h"
#include "debug/recording/pc_probes.h"
#include "debug/server/server.h"

namespace {

// Drops the top three address bits, so that 0x80012340 and 0xA0012340 both become 0x00012340.
constexpr u32 kPhys = 0x1FFFFFFFu;

// The watch as requested, echoed by the dump.
u32 s_anchor_raw, s_end_raw, s_max_hits;

// Without state the object is closed here; with state it stays open, and the caller must add the
// remaining members and the closing brace.
void cyc_header(u32 id, bool with_state) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"anchor\":\"0x%08X\",\"anchor_phys\":\"0x%08X\",\"end\":\"0x%08X\","
                        "\"end_phys\":\"0x%08X\",\"region\":%d,%s\"max_hits\":%u%s",
                        (int)id, s_anchor_raw, s_anchor_raw & kPhys, s_end_raw, s_end_raw & kPhys, (s_end_raw & kPhys) ? 1 : 0,
                        with_state ? (cyc_watch_armed() ? "\"armed\":1," : "\"armed\":0,") : "", s_max_hits,
                        with_state ? "" : "}");
}

void probes_clear() {
  pc_probe_set_armed(0);
  pc_probe_clear();
}

} // namespace

void handle_cyc_watch(u32 id, const char *request) {
  u32 pc = 0;
  if (!debug_arg_hex_given(request, "pc", &pc)) {
    send_fail(id, "cyc_watch requires pc");
    return;
  }
  int n = debug_arg_int(request, "n", 16);
  // A count outside 1..CYC_WATCH_RING is moved to the nearer end, not refused.
  n = n < 1 ? 1 : n > CYC_WATCH_RING ? CYC_WATCH_RING : n;
  s_anchor_raw = pc;
  // Without "end" this is 0, which the header reports as region 0.
  s_end_raw = debug_arg_hex(request, "end", 0);
  s_max_hits = (u32)n;
  cyc_watch_arm(pc & kPhys, s_end_raw & kPhys, s_max_hits);
  cyc_header(id, false);
}

void handle_cyc_watch_dump(u32 id, const char *) {
  cyc_header(id, true);
  const u32 hits = cyc_watch_hits();
  debug_server_send_fmt(",\"hits\":%u,\"entries\":[", hits);
  for (u32 i = 0; i < hits; ++i) {
    const CycWatchHit *h = cyc_watch_hit(i);
    if (!h) break;
    debug_server_send_fmt("%s{\"hit_index\":%u,\"pc\":\"0x%08X\",\"cycles\":%llu}", i ? "," : "", h->index, h->phys,
                          (unsigned long long)h->cycles);
  }
  debug_server_send_line("]}");
}

void handle_cyc_watch_clear(u32 id, const char *) {
  cyc_watch_clear();
  s_anchor_raw = s_end_raw = 0;
  send_ok(id);
}

void handle_pc_probe_arm(u32 id, const char *request) {
  int n = debug_arg_int(request, "n", 32);
  n = n < 1 ? 1 : n > 64 ? 64 : n;
  const int intro = debug_arg_int(request, "hobr_intro", 0);
  // Old probes go before the new arguments are looked at, so a request that fails below leaves the
  // probes disarmed and empty.
  probes_clear();
  pc_probe_set_sample_max((u32)n);
  if (intro) pc_probe_arm_intro_defaults(intro);
  char pcs[512];
  if (json_get_str(request, "pcs", pcs, sizeof pcs)) pc_probe_parse_list(pcs);
  // Checked after both sources, since either one alone may supply the addresses.
  if (!pc_probe_count()) {
    send_fail(id, "pc_probe_arm needs pcs=... and/or hobr_intro=1..5");
    return;
  }
  pc_probe_set_armed(1);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"armed\":1,\"n_pcs\":%u,\"sample_max\":%u,\"hobr_intro\":%d}", (int)id,
                        pc_probe_count(), pc_probe_sample_max(), intro);
}

// Nothing updates a probe after arming, so its counts and last values are 0.
void handle_pc_probe_dump(u32 id, const char *) {
  const u32 n = pc_probe_count();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"armed\":%d,\"n_pcs\":%u,\"sample_max\":%u,\"samples_n\":0,\"slots\":[", (int)id,
                        pc_probe_armed(), n, pc_probe_sample_max());
  for (u32 i = 0; i < n; ++i)
    debug_server_send_fmt("%s{\"pc\":\"0x%08X\",\"count\":0,\"t0_zero\":0,\"t0_nonzero\":0,\"last_t0\":\"0x00000000\","
                          "\"last_fp\":\"0x00000000\",\"last_v0\":\"0x00000000\",\"last_mode\":\"0x00000000\","
                          "\"last_depth\":\"0x00000000\",\"last_ot_base\":\"0x00000000\",\"last_ot_index\":\"0x00000000\","
                          "\"last_frame\":0}",
                          i ? "," : "", pc_probe_addr(i));
  debug_server_send_line("],\"samples\":[]}");
}

void handle_pc_probe_clear(u32 id, const char *) {
  probes_clear();
  send_ok(id);
}
