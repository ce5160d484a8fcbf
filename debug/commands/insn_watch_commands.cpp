/*
 * Sets and reports instruction-level watches. The freeze rule and the call/return ring with its
 * bounds are g_ variables shared with other modules; the remaining settings and captures are
 * statics in this file that last from one request to the next. The s3, call/return and ra-load
 * commands double as queries: sent without their key argument, they start no new watch and report
 * the current state.
 */
#include "debug/commands/commands.h"
#include "debug/commands/insn_watch_commands.h"

#include <new>
#include <string>

#include "core/interp/interp.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/dirty_ram_logs.h"
#include "debug/server/server.h"

namespace {

using ull = unsigned long long;

// Indexed by MIPS register number, so the order must match gpr: 29 is sp and 31 is ra. The names
// are also the JSON keys.
constexpr const char *kRegNames[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                       "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                       "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};

// One instruction with all 32 registers. The other fields mean something only while valid is not
// 0; the resets below clear that flag alone and leave the rest as it was.
struct RegSnapshot {
  int valid;
  u32 pc, insn, gpr[32];
};

u32 s_insn_gate_lo, s_insn_gate_hi;
u32 s_freeze_on_target, s_freeze_snap_tcb;
RegSnapshot s_freeze_snap;

struct S3Watch {
  u32 lo, hi, excl;
  int valid;
  u32 pc, insn, old_value, new_value, target, frame;
} s_s3;

u32 s_ra_load_watch, s_ra_load_before_ra, s_ra_load_src_addr;
RegSnapshot s_ra_load_snap;

// Closes the reply object as well as regs, so it has to be the last append.
void append_regs(std::string &t, const u32 *gpr) {
  t += ",\"regs\":{";
  for (int r = 0; r < 32; ++r) reply_append(t, "%s\"%s\":\"0x%08X\"", r ? "," : "", kRegNames[r], gpr[r]);
  t += "}}";
}

void send_callret_dump(u32 id) {
  const u64 total = g_callret_seq;
  const u32 n = total < CALLRET_RING_SIZE ? (u32)total : CALLRET_RING_SIZE;
  // Text length at which no further entry is started: 10 records give 5032. The test runs before
  // each entry, so the last one may go past it.
  const size_t stop = (size_t)n * 512 > 88 ? (size_t)n * 512 - 88 : 0;
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[", (int)id, (ull)total);
    for (u32 k = 0; k < n && t.size() < stop; ++k) {
      // total - n is the oldest record still held, so entries come out oldest first. The mask
      // stands in for a modulo and needs a power-of-two ring size: with a size of 4 and a total of
      // 6, the slots read are 2, 3, 0, 1.
      const CallretRecord &c = g_callret_ring[(total - n + k) & (CALLRET_RING_SIZE - 1)];
      reply_append(t,
                   "%s{\"cyc\":%llu,\"f\":%u,\"pc\":\"0x%08X\",\"tgt\":\"0x%08X\",\"path\":%u,\"sp_b\":\"0x%08X\","
                   "\"ra_b\":\"0x%08X\",\"s0_b\":\"0x%08X\",\"s3_b\":\"0x%08X\",\"pc_a\":\"0x%08X\",\"ra_a\":\"0x%08X\","
                   "\"sp_a\":\"0x%08X\",\"s0_a\":\"0x%08X\",\"s3_a\":\"0x%08X\",\"v0_a\":\"0x%08X\",",
                   k ? "," : "", (ull)c.cycle, c.frame, c.call_pc, c.target, c.outcome, c.sp, c.ra, c.s0, c.s3,
                   c.exit_pc, c.exit_ra, c.exit_sp, c.exit_s0, c.exit_s3, c.exit_v0);
      reply_append(t,
                   "\"bail\":%u,\"rfe\":%u,\"esc\":%u,\"in_exc\":%u,\"dstatic\":%u,\"dblocks\":%u,\"dexc\":%u,"
                   "\"last_func\":\"0x%08X\"}",
                   c.call_bail, c.escape_pending, c.escape_reason, c.in_handler, c.static_hits, c.interp_runs,
                   c.exc_entries, c.func);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

} // namespace

void handle_dirty_insn_gate(u32 id, const char *request) {
  debug_arg_hex_given(request, "lo", &s_insn_gate_lo);
  debug_arg_hex_given(request, "hi", &s_insn_gate_hi);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"gate_lo\":\"0x%08X\",\"gate_hi\":\"0x%08X\"}", (int)id,
                        s_insn_gate_lo, s_insn_gate_hi);
}

void handle_insn_freeze(u32 id, const char *request) {
  u32 addr = 0;
  // Drops the top three address bits, so 0x80012340 and 0xA0012340 both become 0x00012340.
  if (debug_arg_hex_given(request, "addr", &addr)) g_insn_freeze_addr = addr & 0x1FFFFFFFu;
  g_insn_freeze_nth = (u32)debug_arg_int(request, "nth", 1);
  // Runs with or without addr, so a request that leaves it out re-arms the address already set,
  // with nth back at 1 unless given.
  g_insn_freeze_count = 0;
  g_insn_log_frozen = 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"freeze_addr\":\"0x%08X\",\"nth\":%u}", (int)id, g_insn_freeze_addr,
                        g_insn_freeze_nth);
}

void handle_insn_freeze_status(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"freeze_addr\":\"0x%08X\",\"nth\":%u,\"count\":%u,\"frozen\":%d,"
                        "\"insn_log_seq\":%llu}",
                        (int)id, g_insn_freeze_addr, g_insn_freeze_nth, g_insn_freeze_count, (int)g_insn_log_frozen,
                        (ull)g_dirty_ram_insn_log_seq);
}

void handle_insn_freeze_target(u32 id, const char *request) {
  debug_arg_hex_given(request, "target", &s_freeze_on_target);
  // This flag is shared with handle_insn_freeze, so setting a target also unfreezes a log stopped
  // by the address rule; g_insn_freeze_count is left alone.
  g_insn_log_frozen = 0;
  s_freeze_snap.valid = 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"freeze_on_target\":\"0x%08X\"}", (int)id, s_freeze_on_target);
}

void handle_insn_freeze_snapshot(u32 id, const char *) {
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"valid\":%d,\"pc\":\"0x%08X\",\"insn\":\"0x%08X\",\"tcb\":\"0x%08X\",\"target\":\"0x%08X\"",
               (int)id, s_freeze_snap.valid, s_freeze_snap.pc, s_freeze_snap.insn, s_freeze_snap_tcb,
               s_freeze_on_target);
  append_regs(t, s_freeze_snap.gpr);
  debug_server_send_line(t.c_str());
}

void handle_s3_smear_watch(u32 id, const char *request) {
  u32 lo = 0;
  if (debug_arg_hex_given(request, "lo", &lo)) {
    s_s3.lo = lo;
    // A new lo starts a fresh watch: an absent hi or excl becomes 0 instead of keeping its earlier
    // value.
    s_s3.hi = debug_arg_hex(request, "hi", 0);
    s_s3.excl = debug_arg_hex(request, "excl", 0);
    s_s3.valid = 0;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\",\"excl\":\"0x%08X\",\"valid\":%d,"
                        "\"pc\":\"0x%08X\",\"insn\":\"0x%08X\",\"s3_old\":\"0x%08X\",\"s3_new\":\"0x%08X\","
                        "\"call_target\":\"0x%08X\",\"frame\":%u}",
                        (int)id, s_s3.lo, s_s3.hi, s_s3.excl, s_s3.valid, s_s3.pc, s_s3.insn, s_s3.old_value,
                        s_s3.new_value, s_s3.target, s_s3.frame);
}

void handle_callret_watch(u32 id, const char *request) {
  u32 lo = 0;
  // lo decides between the two uses, so a request with hi alone dumps the ring and leaves the
  // bounds as they are.
  if (!debug_arg_hex_given(request, "lo", &lo)) {
    send_callret_dump(id);
    return;
  }
  g_callret_lo = lo;
  debug_arg_hex_given(request, "hi", &g_callret_hi);
  // The dump takes its entry count from this sequence, so zeroing it empties the list without
  // wiping the records.
  g_callret_seq = 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", (int)id, g_callret_lo,
                        g_callret_hi);
}

void handle_ra_load_watch(u32 id, const char *request) {
  if (debug_arg_hex_given(request, "value", &s_ra_load_watch)) s_ra_load_snap.valid = 0;
  std::string t;
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"watch\":\"0x%08X\",\"valid\":%d,\"load_pc\":\"0x%08X\",\"insn\":\"0x%08X\","
               "\"before_ra\":\"0x%08X\",\"src_addr\":\"0x%08X\"",
               (int)id, s_ra_load_watch, s_ra_load_snap.valid, s_ra_load_snap.pc, s_ra_load_snap.insn,
               s_ra_load_before_ra, s_ra_load_src_addr);
  append_regs(t, s_ra_load_snap.gpr);
  debug_server_send_line(t.c_str());
}
