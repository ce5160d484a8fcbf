// After a savestate or rewind load the game may be waiting on a drive delay
// that was long when the state was taken: for 180 vertical blanks none is
// left more than 4,096 cycles ahead.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "platform/env/env.h"

#include <stdio.h>

#define BOOST_VBLANKS 180
#define DELAY_CAP 4096u

static int s_boost_vblanks; // outside the section; cdrom_init leaves it alone

static void apply_caps(int log) {
  const u64 now = psx_cycle_count;
  CdromPending &p = g_cdrom.pending;
  if (p.active && p.due > now + DELAY_CAP) {
    if (log)
      fprintf(stderr, "vantrelix: cdrom: savestate clamped pending cmd=0x%02X delay %d -> %d\n", p.command,
              (int)cdrom_cycles_until(p.due), (int)DELAY_CAP);
    p.due = now + DELAY_CAP;
  }
  if (g_cdrom.reading && !cdrom_xa_stream_active() && g_cdrom.read_delay > (s32)DELAY_CAP) {
    if (log) fprintf(stderr, "vantrelix: cdrom: savestate clamped read_delay %d -> %d\n", g_cdrom.read_delay, (int)DELAY_CAP);
    g_cdrom.read_delay = (s32)DELAY_CAP;
    g_cdrom.timing_next_due = now + DELAY_CAP;
  }
  if (g_cdrom.irq_present_due > now + DELAY_CAP) g_cdrom.irq_present_due = now + DELAY_CAP;
}

// PSX_POST_LOAD_PROBE is read at every load, so a probe can be switched on
// between loads.
static int probe_logging(void) {
  const char *v = psx_env_value("PSX_POST_LOAD_PROBE");
  return v && v[0] == '1';
}

extern "C" void cdrom_accelerate_after_savestate(void) {
  s_boost_vblanks = BOOST_VBLANKS;
  const int log = probe_logging();
  apply_caps(log);
  if (log)
    fprintf(stderr, "vantrelix: cdrom: savestate boost armed for %d vblanks (delay cap %d)\n", BOOST_VBLANKS, (int)DELAY_CAP);
}

extern "C" void cdrom_savestate_boost_vblank(void) {
  if (s_boost_vblanks <= 0) return;
  apply_caps(0);
  --s_boost_vblanks;
}

extern "C" int cdrom_savestate_cd_wait_active(void) {
  if (s_boost_vblanks <= 0) return 0;
  if (g_cdrom.pending.scheduled && g_cdrom.pending.active && g_cdrom.pending.due > psx_cycle_count) return 1;
  return g_cdrom.reading && !cdrom_xa_stream_active();
}

extern "C" int cdrom_savestate_boost_vblanks_remaining(void) { return s_boost_vblanks; }
