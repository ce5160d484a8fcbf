/*
 * Formats the freeze data as JSON members and appends them to a report text. The small member
 * writers each commit one complete line with its trailing comma, and the counter groups are built
 * on them. The ring writer first copies the samples into order and then prints one object per
 * line. The CPU writer ends the dump: it commits registers and scratchpad together, then adds
 * peeks at guest memory around addresses taken from those registers.
 */
#include "debug/freeze/freeze_text.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "debug/crash/guest_peek.h"
#include "debug/crash/report_text.h"
#include "debug/server/server.h"

// Leaves the piece open: the caller must append the value and then call report_text_end.
static void member_open(ReportText *t, const char *name) {
  report_text_begin(t);
  report_text_str(t, "  \"");
  report_text_str(t, name);
  report_text_str(t, "\":");
}

void freeze_member_dec(ReportText *t, const char *name, u64 v) {
  member_open(t, name);
  report_text_dec(t, v);
  report_text_str(t, ",\n");
  report_text_end(t);
}

void freeze_member_sdec(ReportText *t, const char *name, s64 v) {
  member_open(t, name);
  report_text_sdec(t, v);
  report_text_str(t, ",\n");
  report_text_end(t);
}

// digits is a minimum, not a limit: 0x1F with 4 digits gives "0x001F", and a wider value is
// printed in full.
void freeze_member_hex(ReportText *t, const char *name, u64 v, int digits) {
  member_open(t, name);
  report_text_str(t, "\"0x");
  report_text_hex(t, v, digits);
  report_text_str(t, "\",\n");
  report_text_end(t);
}

// These are read live while the dump is built, so dirty_ram_insns can be ahead of the dirty_insns
// in the newest ring line.
void freeze_dirty_members(ReportText *t) {
  freeze_member_dec(t, "dirty_ram_blocks", g_dirty_ram_blocks_run);
  freeze_member_dec(t, "dirty_ram_insns", g_dirty_ram_insns_run);
  freeze_member_dec(t, "dirty_pump_max_gap_insns", g_dirty_pump_max_gap_insns);
  freeze_member_dec(t, "dirty_pump_count", g_dirty_pump_count);
}

void freeze_tcp_bail_members(ReportText *t) {
  freeze_member_dec(t, "tcp_send_stall_ms", static_cast<u64>(debug_server_get_tcp_stall_ms()));
  freeze_member_dec(t, "tcp_clients_dropped", static_cast<u32>(debug_server_get_tcp_drops()));
  freeze_member_dec(t, "bail_first", g_psx_bail_first);
  freeze_member_dec(t, "bail_resolved", g_psx_bail_resolved);
  freeze_member_dec(t, "bail_flattened", g_psx_bail_flattened);
  // No anomaly count is kept in this build.
  freeze_member_dec(t, "bail_anomaly", 0);
}

static void ring_line(ReportText *t, const HeartbeatSample &s, bool last) {
  report_text_begin(t);
  report_text_str(t, "    {\"wall\":");
  report_text_sdec(t, s.wall);
  report_text_str(t, ",\"frame\":");
  report_text_dec(t, s.frame);
  report_text_str(t, ",\"cyc\":");
  report_text_dec(t, s.cyc);
  report_text_str(t, ",\"exc_re\":");
  report_text_dec(t, s.exc_re);
  report_text_str(t, ",\"dirty_insns\":");
  report_text_dec(t, s.dirty_insns);
  report_text_str(t, ",\"cur_fn\":");
  report_text_hex32q(t, s.cur_fn);
  report_text_str(t, ",\"store_pc\":");
  report_text_hex32q(t, s.store_pc);
  report_text_str(t, ",\"i_stat\":");
  report_text_hex32q(t, s.i_stat);
  report_text_str(t, ",\"sio_stat\":\"0x");
  report_text_hex(t, s.sio_stat, 4);
  report_text_str(t, "\",\"sio_ctrl\":\"0x");
  report_text_hex(t, s.sio_ctrl, 4);
  report_text_str(t, "\",\"in_exc\":");
  report_text_dec(t, s.in_exc);
  report_text_str(t, ",\"mc_max\":");
  report_text_dec(t, s.mc_max);
  report_text_str(t, ",\"t1_count\":");
  report_text_dec(t, s.t1_count);
  report_text_str(t, ",\"t1_irq_fired\":");
  report_text_dec(t, s.t1_irq_fired);
  report_text_str(t, ",\"tcp_ms\":");
  report_text_dec(t, s.tcp_ms);
  // JSON allows no comma after the last array element.
  report_text_str(t, last ? "}\n" : "},\n");
  report_text_end(t);
}

void freeze_ring_lines(ReportText *t, const HeartbeatRing *ring) {
  HeartbeatSample ordered[HEARTBEAT_RING_SIZE];
  const u32 n = heartbeat_ring_ordered(ring, ordered);
  // Comparing i + 1 with n avoids n - 1, which would wrap for an empty ring; with n = 3 the line
  // at i = 2 is the last.
  for (u32 i = 0; i < n; ++i) ring_line(t, ordered[i], i + 1 == n);
}

void freeze_cpu_members(ReportText *t) {
  // Committed text ends below cap, so the subtraction does not wrap. With fewer than 64 bytes left
  // nothing is written here.
  if (t->cap - t->pos < 64) return;
  // Copied once so that the null test and the reads use the same pointer. Without a CPU every
  // register prints as 0.
  const CPUState *cpu = debug_cpu_ptr;
  const u32 sr = cpu ? cpu->cop0[12] : 0;
  report_text_begin(t);
  report_text_str(t, "  \"cpu\":{\"pc\":");
  report_text_hex32q(t, cpu ? cpu->pc : 0);
  report_text_str(t, ",\"hi\":");
  report_text_hex32q(t, cpu ? cpu->hi : 0);
  report_text_str(t, ",\"lo\":");
  report_text_hex32q(t, cpu ? cpu->lo : 0);
  report_text_str(t, ",\"sr\":");
  report_text_hex32q(t, sr);
  report_text_str(t, ",\"cause\":");
  report_text_hex32q(t, cpu ? cpu->cop0[13] : 0);
  report_text_str(t, ",\"epc\":");
  report_text_hex32q(t, cpu ? cpu->cop0[14] : 0);
  report_text_str(t, ",\"iec\":");
  report_text_dec(t, sr & 1);
  report_text_str(t, ",\"im2\":");
  report_text_dec(t, (sr >> 10) & 1);
  report_text_str(t, ",\"gpr\":[");
  for (int i = 0; i < 32; ++i) {
    if (i) report_text_str(t, ",");
    report_text_hex32q(t, cpu ? cpu->gpr[i] : 0);
  }
  report_text_str(t, "]},\n  \"scratchpad\":\"");
  const u8 *pad = memory_get_scratchpad_ptr();
  if (pad) report_text_bytes(t, pad, 1024);
  report_text_str(t, "\",\n  \"ram_peeks\":{");
  // Has to be committed before the peeks, because each of them begins its own piece and would
  // discard one still open.
  report_text_end(t);
  const u32 ra = cpu ? cpu->gpr[31] : 0, s0 = cpu ? cpu->gpr[16] : 0;
  const u32 a = ra & ~3u, b = s0 & ~3u;
  // The window starts 32 bytes before the return address, to show the code leading up to the call:
  // ra 0x80010008 peeks from 0x8000FFE8. An address below 32 is used as it stands, since
  // subtracting would wrap.
  guest_peek_member(t, "ra", a < 32 ? a : a - 32, 64, false);
  guest_peek_member(t, "s0", b < 16 ? b : b - 16, 48, true);
  u32 target = 0;
  // Without a decoded jump the member is still written, with address 0 and length 0, so a reader
  // finds the key in either case.
  if (guest_peek_jump_target(ra, &target)) guest_peek_member(t, "jal_target", target, 64, true);
  else guest_peek_member(t, "jal_target", 0, 0, true);
  guest_peek_member(t, "overlay_80165000", 0x80165000u, 64, true);
  // Closes ram_peeks only. No comma follows, so this must stay the last member before the caller
  // closes the outer object.
  report_text_piece(t, "}");
}
