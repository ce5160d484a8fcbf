/*
 * Builds a freeze dump as one JSON object in a static buffer and hands it to the file writer. A
 * flag admits one writer at a time; the path is settled and room made among older dumps before the
 * members are appended, from the header down to the CPU state. The header prints mainly the
 * caller's reading, while the stacks, the CPU and some counters are read during the build and can
 * be later than it.
 */
#include "debug/freeze/freeze_dump.h"

#include <atomic>

#include "debug/freeze/dump_ring.h"
#include "debug/freeze/freeze_text.h"
#include "debug/freeze/main_stack.h"
#include "debug/recording/freeze_sections.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/host_time/host_time.h"
#include "platform/paths/paths.h"
#include "platform/stack_walk/stack_walk.h"

namespace {

constexpr size_t kDumpSize = 4u << 20;
constexpr int kSpinSamples = 8;

// Belongs to whoever holds s_dump_in_progress.
char s_dump[kDumpSize];
std::atomic<int> s_dump_in_progress{0};

// Opens the JSON object. Each member is a piece of its own, so one that does not fit is dropped
// without its neighbours.
void header(ReportText *t, const char *backend, const FreezeReading *r, u32 kind) {
  const HeartbeatSample &s = r->sample;
  report_text_begin(t);
  report_text_str(t, "{\n  \"backend\":\"");
  report_text_escaped(t, backend, 31, REPORT_ESC_DROP_CONTROLS);
  report_text_str(t, "\",\n");
  report_text_end(t);
  freeze_member_sdec(t, "wall_clock_epoch", s.wall);
  freeze_member_dec(t, "frame_count", s.frame);
  freeze_member_dec(t, "psx_cycle_count", s.cyc);
  freeze_member_hex(t, "current_func", s.cur_fn, 8);
  freeze_member_hex(t, "last_store_pc", s.store_pc, 8);
  freeze_member_dec(t, "total_checks", r->total_checks);
  freeze_member_dec(t, "dispatch_count", r->dispatch_count);
  freeze_member_sdec(t, "in_exception", s.in_exc);
  freeze_member_dec(t, "exception_entries", r->exc_entries);
  freeze_member_dec(t, "exception_reentry_blocks", s.exc_re);
  freeze_member_hex(t, "sio_stat", s.sio_stat, 4);
  freeze_member_hex(t, "sio_ctrl", s.sio_ctrl, 4);
  freeze_member_sdec(t, "sio_card_active", r->sio_card_active);
  freeze_member_hex(t, "i_stat", s.i_stat, 8);
  freeze_member_hex(t, "i_mask", r->i_mask, 8);
  freeze_member_sdec(t, "mc_max_state", s.mc_max);
  freeze_member_sdec(t, "tx_writes", r->tx_writes);
  freeze_dirty_members(t);
  freeze_tcp_bail_members(t);
  u32 slow = 0;
  int vsync_disabled = 0;
  freeze_present_counters(&slow, &vsync_disabled);
  freeze_member_dec(t, "present_slow_count", slow);
  freeze_member_sdec(t, "present_vsync_disabled", vsync_disabled);
  freeze_member_dec(t, "wedge_kind", kind);
  report_text_begin(t);
  report_text_str(t, "  \"wedge_kind_name\":\"");
  report_text_str(t, wedge_kind_name(kind));
  report_text_str(t, "\",\n");
  report_text_end(t);
  report_text_piece(t, "  \"caps\":{\"wtrace_all\":262144,\"wtrace\":65536,\"frames\":3600,\"sio_pc\":65536,"
                       "\"thread\":65536,\"restore\":65536,\"fn_entry\":65536,\"dirty_block\":262144},\n");
}

// A hard freeze fills main_stack and three other kinds can fill main_stack_samples; any further
// kind leaves both as empty arrays.
void stacks(ReportText *t, u32 kind) {
  report_text_piece(t, "  \"main_stack\":");
  if (kind == WEDGE_HARD_FREEZE) freeze_main_stack_json(t);
  else report_text_piece(t, "[]");
  report_text_piece(t, ",\n  \"main_stack_samples\":");
  const bool sampled = (kind == WEDGE_REENTRY_STORM || kind == WEDGE_SLOW_FRAMES || kind == WEDGE_SPIN_FREEZE) &&
                       plat_stack_walk_has_target() && !plat_stack_walk_is_target();
  if (!sampled) {
    report_text_piece(t, "[]");
    return;
  }
  report_text_piece(t, "[");
  // Eight walks, each followed by a 2 ms pause, so a looping thread can be caught at different
  // points.
  for (int i = 0; i < kSpinSamples; ++i) {
    if (i) report_text_piece(t, ",");
    freeze_main_stack_json(t);
    psx_host_sleep_ms(2);
  }
  report_text_piece(t, "]");
}

} // namespace

int freeze_dump_write(const char *backend, const FreezeReading *r, const HeartbeatRing *ring, u32 kind) {
  int idle = 0;
  // A second caller gets -1 at once: a signal handler that interrupted the writer on its own
  // thread would otherwise wait for ever. Each return below must first store 0, or later dumps are
  // refused.
  if (!s_dump_in_progress.compare_exchange_strong(idle, 1)) return -1;
  char name[96];
  ReportText n;
  report_text_init(&n, name, sizeof name);
  report_text_begin(&n);
  // The dump ring finds its files by this prefix and the .json ending, and reads the seconds after
  // the last underscore, so a change of format must be made there too.
  report_text_str(&n, "psx_freeze_dump_");
  report_text_escaped(&n, backend, 31, REPORT_ESC_BLANK_BELOW_21);
  report_text_str(&n, "_");
  report_text_sdec(&n, r->sample.wall);
  report_text_str(&n, ".json");
  report_text_end(&n);
  // Into the diagnostics folder; the oldest dumps there make room.
  char path[4096];
  if (!plat_diag_path(name, path, sizeof path)) {
    s_dump_in_progress.store(0);
    return -1;
  }
  // Must come before the write: the ring keeps the three newest files it finds, and this dump
  // makes the fourth.
  freeze_dump_ring_make_room(path);

  ReportText t;
  report_text_init(&t, s_dump, sizeof s_dump);
  header(&t, backend, r, kind);
  report_text_piece(&t, "  \"heartbeat_ring\":[\n");
  freeze_ring_lines(&t, ring);
  report_text_piece(&t, "  ],\n");
  freeze_sections_write(&t);
  stacks(&t, kind);
  report_text_piece(&t, "\n,\n");
  freeze_cpu_members(&t);
  report_text_piece(&t, "\n}\n");
  // pos counts committed text alone, so the terminating zero stays out of the file.
  const int written = plat_write_diag_file(path, s_dump, t.pos);
  s_dump_in_progress.store(0);
  return written;
}
