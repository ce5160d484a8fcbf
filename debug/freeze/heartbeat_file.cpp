#include "debug/freeze/heartbeat_file.h"

#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "debug/crash/crash.h"
#include "debug/crash/report_text.h"
#include "debug/freeze/freeze_text.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

namespace {

char s_text[HEARTBEAT_TEXT_SIZE];
// Only the watchdog thread writes: the path is found on its first pass.
char s_path[4096];

void machine_members(ReportText *t, const FreezeReading *r) {
  const HeartbeatSample &s = r->sample;
  freeze_member_dec(t, "total_checks", r->total_checks);
  freeze_member_dec(t, "dispatch_count", r->dispatch_count);
  freeze_member_sdec(t, "in_exception", s.in_exc);
  freeze_member_sdec(t, "post_exception_cooldown", static_cast<s32>(r->cooldown));
  freeze_member_dec(t, "exception_entries", r->exc_entries);
  freeze_member_dec(t, "exception_reentry_blocks", s.exc_re);
  freeze_member_sdec(t, "sio_irq_pending", r->sio_irq_pending);
  freeze_member_sdec(t, "sio_irq_countdown", r->sio_irq_countdown);
  freeze_member_hex(t, "sio_stat", s.sio_stat, 4);
  freeze_member_hex(t, "sio_ctrl", s.sio_ctrl, 4);
  freeze_member_sdec(t, "sio_card_active", r->sio_card_active);
  freeze_member_hex(t, "i_stat", s.i_stat, 8);
  freeze_member_hex(t, "i_mask", r->i_mask, 8);
  freeze_member_sdec(t, "mc_max_state", s.mc_max);
  freeze_member_sdec(t, "tx_writes", r->tx_writes);
}

void timer_and_bail_members(ReportText *t, const FreezeReading *r) {
  const HeartbeatSample &s = r->sample;
  freeze_member_dec(t, "t1_count", s.t1_count);
  freeze_member_dec(t, "t1_target", r->t1_target);
  freeze_member_hex(t, "t1_mode", r->t1_mode & 0xFFFFu, 4);
  freeze_member_dec(t, "t1_clock_src", (r->t1_mode >> 8) & 3u);
  freeze_member_dec(t, "t1_irq_on_target", (r->t1_mode >> 4) & 1u);
  freeze_member_dec(t, "t1_irq_fired", s.t1_irq_fired);
  u32 site_ra = 0, wild_pc = 0, site_sp = 0, guest_sp = 0, unique = 0;
  u64 count = 0;
  psx_bail_ledger_top(&site_ra, &wild_pc, &site_sp, &guest_sp, &count, &unique);
  freeze_member_hex(t, "bail_top_site_ra", site_ra, 8);
  freeze_member_hex(t, "bail_top_wild_pc", wild_pc, 8);
  freeze_member_hex(t, "bail_top_site_sp", site_sp, 8);
  freeze_member_hex(t, "bail_top_guest_sp", guest_sp, 8);
  freeze_member_dec(t, "bail_top_count", count);
  freeze_member_dec(t, "bail_unique_keys", unique);
  freeze_member_hex(t, "bail_first_site_ra", g_bail_first_site_ra, 8);
  freeze_member_hex(t, "bail_first_wild_pc", g_bail_first_wild_pc, 8);
  freeze_member_dec(t, "bail_first_frame", g_bail_first_frame);
  freeze_member_dec(t, "bail_first_in_exc", g_bail_first_in_exc);
  // No return-address tripwire is kept in this build: it never latches.
  freeze_member_dec(t, "ra_tw_latched", 0);
  freeze_member_dec(t, "ra_tw_site", 0);
  freeze_member_hex(t, "ra_tw_pc", 0, 8);
  freeze_member_hex(t, "ra_tw_prev_ra", 0, 8);
  freeze_member_dec(t, "ra_tw_frame", 0);
  freeze_member_dec(t, "ra_tw_in_exc", 0);
  freeze_member_hex(t, "ra_tw_sp", 0, 8);
  freeze_member_dec(t, "vblank_raise_count", g_vblank_raise_count);
  freeze_member_dec(t, "vblank_deliver_count", g_vblank_deliver_count);
  freeze_member_dec(t, "vblank_ack_count", g_vblank_ack_count);
  freeze_member_dec(t, "irq_deliver_count", g_irq_deliver_count);
}

void fatal_member(ReportText *t) {
  report_text_begin(t);
  report_text_str(t, "  \"fatal\":");
  if (!g_psx_fatal_reason) report_text_str(t, "null");
  else {
    report_text_str(t, "\"");
    report_text_escaped(t, g_psx_fatal_reason, 383, REPORT_ESC_BLANK_BELOW_21);
    report_text_str(t, "\"");
  }
  report_text_str(t, ",\n  \"ring\":[\n");
  report_text_end(t);
}

} // namespace

size_t heartbeat_format(char *buf, size_t size, const char *backend, const FreezeReading *r,
                        const HeartbeatRing *ring) {
  ReportText t;
  report_text_init(&t, buf, size);
  const HeartbeatSample &s = r->sample;
  report_text_begin(&t);
  report_text_str(&t, "{\n  \"backend\":\"");
  report_text_escaped(&t, backend, 31, REPORT_ESC_DROP_CONTROLS);
  report_text_str(&t, "\",\n");
  report_text_end(&t);
  freeze_member_sdec(&t, "wall_clock_epoch", s.wall);
  freeze_member_dec(&t, "frame_count", s.frame);
  freeze_member_dec(&t, "psx_cycle_count", s.cyc);
  freeze_member_hex(&t, "current_func", s.cur_fn, 8);
  freeze_member_hex(&t, "last_store_pc", s.store_pc, 8);
  machine_members(&t, r);
  freeze_dirty_members(&t);
  timer_and_bail_members(&t, r);
  freeze_tcp_bail_members(&t);
  fatal_member(&t);
  freeze_ring_lines(&t, ring);
  report_text_piece(&t, "  ],\n");
  freeze_cpu_members(&t);
  report_text_piece(&t, "\n}\n");
  return t.pos;
}

int heartbeat_write(const char *backend, const FreezeReading *r, const HeartbeatRing *ring) {
  if (!s_path[0] && !plat_diag_path("psx_freeze_heartbeat.json", s_path, sizeof s_path)) return -1;
  const size_t n = heartbeat_format(s_text, sizeof s_text, backend, r, ring);
  return plat_write_diag_file(s_path, s_text, n);
}
