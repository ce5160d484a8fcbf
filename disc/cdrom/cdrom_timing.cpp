// Per-sector timing records of data reads: when each sector fell due, was
// fetched, latched its INT1 and reached I_STAT.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "disc/cdrom/cdrom_timing_window.h"

#include <string.h>

#define NO_LINK (~(u64)0)

static CdromTimingRecord s_cd_timing[CDROM_TIMING_SIZE];
static u64 s_cd_timing_total;
static u64 s_cd_timing_pending_seq = NO_LINK; // the held INT1's record
static u64 s_cd_timing_irq_seq = NO_LINK;     // the latest latched INT1's record
CdromTimingWindow g_cd_timing_window;

// A link is followed only while its record has not been overwritten.
static CdromTimingRecord *follow(u64 seq) {
  // The newest record is total - 1 and the oldest still in the ring is total - CDROM_TIMING_SIZE;
  // anything older shares its slot with a later record. Masking picks the right slot only while
  // the ring size is a power of two.
  if (seq == NO_LINK || seq >= s_cd_timing_total || s_cd_timing_total - seq > CDROM_TIMING_SIZE) return nullptr;
  CdromTimingRecord *r = &s_cd_timing[seq & (CDROM_TIMING_SIZE - 1)];
  return r->seq == seq ? r : nullptr;
}

extern "C" u64 cdrom_timing_open(u64 scheduled, u64 actual, u32 vblank, s32 lba) {
  const u64 seq = s_cd_timing_total++;
  CdromTimingRecord &r = s_cd_timing[seq & (CDROM_TIMING_SIZE - 1)];
  r = CdromTimingRecord{};
  r.seq = seq;
  r.scheduled = scheduled;
  r.actual = actual;
  r.vblank = vblank;
  r.lba = lba;
  return seq;
}

extern "C" void cdrom_timing_mark(u64 seq, u8 flags) {
  if (CdromTimingRecord *r = follow(seq)) r->flags |= flags;
}

extern "C" void cdrom_timing_note_latched(u64 seq) {
  // The link moves even when seq is NO_LINK or its record is gone, so a later presentation is not
  // credited to an older sector.
  s_cd_timing_irq_seq = seq;
  if (CdromTimingRecord *r = follow(seq)) {
    r->flags |= CDROM_TIMING_ARMED;
    r->latched = psx_cycle_count;
  }
}

extern "C" void cdrom_timing_hold(u64 seq) {
  // pending_dataready must still describe the previous hold here. cdrom_stop_data_read clears that
  // flag but not the link, so with the flag raised too early a stale record could be marked lost.
  if (g_cdrom.pending_dataready) cdrom_timing_mark(s_cd_timing_pending_seq, CDROM_TIMING_LOST);
  s_cd_timing_pending_seq = seq;
}

extern "C" void cdrom_timing_drop_hold(void) { s_cd_timing_pending_seq = NO_LINK; }

extern "C" void cdrom_sector_timing_note_int1(int presented) {
  if (!presented) {
    // The held INT1 is released: its record becomes the latched one.
    cdrom_timing_note_latched(s_cd_timing_pending_seq);
    s_cd_timing_pending_seq = NO_LINK;
    return;
  }
  CdromTimingRecord *r = follow(s_cd_timing_irq_seq);
  // Only the first presentation is timed; later calls for the same record leave it unchanged.
  if (r && !(r->flags & CDROM_TIMING_EXPOSED)) {
    r->flags |= CDROM_TIMING_EXPOSED;
    r->presented = psx_cycle_count;
  }
}

extern "C" void cdrom_timing_note_stream_start(void) { ++g_cd_timing_window.stream_starts; }

extern "C" void cdrom_timing_reset(void) {
  // The window moves forward and the records stay. Restarting the total instead would break the
  // sequence numbers that links and ring slots rely on.
  g_cd_timing_window.reset_seq = s_cd_timing_total;
  g_cd_timing_window.reset_cycle = psx_cycle_count;
  g_cd_timing_window.stream_starts = 0;
  CdromProbe *probes[] = {&g_cdrom.probe_read_start, &g_cdrom.probe_pause, &g_cdrom.probe_seek,
                          &g_cdrom.probe_motor, &g_cdrom.probe_stop};
  for (CdromProbe *p : probes) *p = CdromProbe{};
}

extern "C" u64 cdrom_debug_get_timing(const CdromTimingRecord **out) {
  if (out) *out = s_cd_timing;
  return s_cd_timing_total;
}
