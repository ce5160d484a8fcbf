// Read bursts and the load queries the front end and the rewind ring ask:
// is the game loading from the disc right now?
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "core/hooks/host_frames/host_frames.h"
#include "platform/host_time/host_time.h"

// Groups delivered sectors into bursts kept in a 128-slot ring. cdrom_bursts_note_sector is the
// writer, and s_burst_count counts the bursts ever opened, so the newest sits at (count - 1) % 128
// and the oldest is overwritten first. The load queries combine that newest burst with the drive's
// reading flag and the XA stream state.
#define BURST_RING 128u
#define BURST_GAP_VBLANKS 30u

static CdromBurst s_bursts[BURST_RING];
static u32 s_burst_count;

static CdromBurst *newest(void) { return s_burst_count ? &s_bursts[(s_burst_count - 1) % BURST_RING] : nullptr; }

static u32 vblank_now(void) { return (u32)psx_host_frame_count(); }

extern "C" void cdrom_bursts_note_sector(void) {
  const u32 f = vblank_now();
  const u64 ms = psx_host_mono_ms();
  CdromBurst *b = newest();
  // The gap is inclusive: after a sector at vblank 100, one at 130 joins the burst and one at 131
  // opens a new one. The 64-bit sum cannot wrap.
  if (!b || (u64)b->last_vblank + BURST_GAP_VBLANKS < f) {
    b = &s_bursts[s_burst_count++ % BURST_RING];
    *b = CdromBurst{};
    b->first_vblank = f;
    b->first_ms = ms;
  }
  ++b->sectors;
  b->last_vblank = f;
  b->last_ms = ms;
  const int route = cdrom_warm_route_active();
  // Rewritten for each sector, so a burst reports the pace of its latest one.
  b->budget = (u32)(route ? cdrom_warm_route_rate() : g_instant_max_per_frame);
  b->divisor = route ? 0u : (u32)g_disc_speed_divisor;
  cdrom_warm_route_note_sector();
}

extern "C" int cdrom_load_in_progress(void) {
  if (cdrom_xa_stream_active()) return 0;
  if (g_cdrom.reading) return 1;
  const CdromBurst *b = newest();
  // A recent burst still counts as loading, which bridges short pauses between reads.
  return b && (u64)b->last_vblank + BURST_GAP_VBLANKS >= vblank_now();
}

extern "C" int cdrom_data_read_active(void) { return g_cdrom.reading && !cdrom_xa_stream_active(); }

extern "C" int cdrom_fmv_stream_pending(void) {
  return cdrom_xa_stream_active() ||
         (g_cdrom.reading && (g_cdrom.mode_reg & (CDROM_MODE_XA_FILTER | CDROM_MODE_RAW_SECTOR | CDROM_MODE_XA_ADPCM)));
}

extern "C" int cdrom_get_bursts(CdromBurst *out, int n) {
  if (!out || n <= 0) return 0;
  u32 limit = (u32)n < BURST_RING ? (u32)n : BURST_RING;
  if (limit > s_burst_count) limit = s_burst_count;
  for (u32 i = 0; i < limit; ++i) out[i] = s_bursts[(s_burst_count - 1 - i) % BURST_RING];
  return (int)limit;
}

extern "C" u32 cdrom_get_burst_total(void) { return s_burst_count; }
