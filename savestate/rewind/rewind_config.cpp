// Rewind's settings (the player's, then the environment, read once) and the
// allocation of the ring and the thumbnail list.
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "platform/env/env.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"

// Settles rewind's depth and intervals and owns the lifetime of its buffers. The setters record
// preferences, which rewind_wanted combines with the environment on its first call and then keeps.
// psx_rewind_configure relies on those values to allocate the ring and two lists of the same
// depth. Teardown serves reconfiguring, failed allocation and shutdown alike.
#define DEFAULT_DEPTH 50
#define DEFAULT_INTERVAL 15
#define DEFAULT_FMV_INTERVAL 4
#define EM_DASH "\xE2\x80\x94"

RewindState g_rewind;

static const u32 kDepths[] = {50, 100, 150, 200};
static const u32 kIntervals[] = {1, 4, 8, 12, 15};

// The nearest member; on a tie the smaller (members ascend).
static u32 snap(long long v, const u32 *set, size_t n) {
  u32 best = set[0];
  long long best_d = LLONG_MAX;
  for (size_t i = 0; i < n; ++i) {
    const long long d = llabs(v - (long long)set[i]);
    // The strict comparison keeps the earlier member on a tie: 75 is 25 away from both 50 and 100,
    // and stays 50.
    if (d < best_d) best_d = d, best = set[i];
  }
  return best;
}

static u32 snap_depth(long long v) { return snap(v, kDepths, sizeof kDepths / sizeof *kDepths); }
static u32 snap_interval(long long v) { return snap(v, kIntervals, sizeof kIntervals / sizeof *kIntervals); }

extern "C" void psx_rewind_set_depth(u32 depth) {
  const u32 d = snap_depth(depth);
  g_rewind.depth_pref = (s32)d;
  // A negative enabled means the settings are still unread; the preference then waits for
  // rewind_wanted, where the environment can override it.
  if (g_rewind.enabled >= 0) g_rewind.depth = d;
}

extern "C" void psx_rewind_set_interval(u32 frames) {
  const u32 f = snap_interval(frames);
  g_rewind.interval_pref = (s32)f;
  if (g_rewind.enabled >= 0) g_rewind.interval = f;
}

// A set variable's number limited to lo..hi, where hi also stands for
// negative values; `fallback` when unset.
static long long env_limited(const char *name, long long fallback, long long lo, long long hi) {
  PsxEnvCache cache = PSX_ENV_CACHE_INIT;
  if (!psx_env_value(name)) return fallback;
  const long long v = psx_env_number(&cache, name, fallback, LLONG_MIN);
  // With limits 1 and 60, -5 and 75 both give 60, while 0 gives 1.
  if (v < 0 || v >= hi) return hi;
  return v < lo ? lo : v;
}

extern "C" int rewind_wanted(void) {
  RewindState &r = g_rewind;
  // enabled doubles as the marker that the settings were read, so later changes to the environment
  // have no effect.
  if (r.enabled >= 0) return r.enabled;
  static PsxEnvCache s_on = PSX_ENV_CACHE_INIT;
  r.enabled = psx_env_on_unless_0(&s_on, "PSX_REWIND") ? 1 : 0;
  const long long interval = r.interval_pref > 0 ? r.interval_pref : DEFAULT_INTERVAL;
  r.interval = snap_interval(env_limited("PSX_REWIND_INTERVAL", interval, 1, 60));
  r.fmv_interval = (u32)env_limited("PSX_REWIND_FMV_INTERVAL", DEFAULT_FMV_INTERVAL, 1, 16);
  const long long depth = r.depth_pref > 0 ? r.depth_pref : DEFAULT_DEPTH;
  // Limited first, then snapped: 120 becomes 100, and 2 becomes 4 and then 50.
  r.depth = snap_depth(env_limited("PSX_REWIND_DEPTH", depth, 4, 200));
  return r.enabled;
}

extern "C" int rewind_ready(void) { return rewind_wanted() && g_rewind.configured && g_rewind.ring; }

extern "C" void rewind_teardown(void) {
  RewindState &r = g_rewind;
  rbe_snap_ring_destroy(r.ring);
  free(r.thumbs);
  free(r.ticks);
  r.ring = nullptr;
  r.thumbs = nullptr;
  r.ticks = nullptr;
  r.count = 0;
  r.configured = 0;
  r.open = 0;
  r.slide = 0.0f;
  r.anim_dir = 0;
  r.load_pending = 0;
  r.capture_due = 0;
  // Comes after the fields are cleared: with the browser closed and the slide 0 nothing is drawn
  // from the freed lists, and the presenter is told to stop showing the panel.
  rewind_panel_publish();
}

extern "C" void psx_rewind_configure(u32 bios_checksum, u32 entry_pc) {
  if (!rewind_wanted()) return;
  RewindState &r = g_rewind;
  // Releases the buffers of an earlier configuration before their pointers are overwritten.
  rewind_teardown();
  r.bios = bios_checksum;
  r.entry = entry_pc;
  r.ring = rbe_snap_ring_create(r.depth);
  r.thumbs = (RewindThumb *)calloc(r.depth, sizeof *r.thumbs);
  r.ticks = (u32 *)calloc(r.depth, sizeof *r.ticks);
  if (!r.ring || !r.thumbs || !r.ticks) {
    // Any one failure gives back whatever was allocated.
    rewind_teardown();
    fputs("vantrelix: rewind alloc failed " EM_DASH " disabled\n", stderr);
    // Stays off for the rest of the run, since rewind_wanted returns this from now on and a later
    // configure stops at once.
    r.enabled = 0;
    return;
  }
  r.configured = 1;
  r.frame = 0;
  r.last_capture_frame = REWIND_NO_CAPTURE;
  r.sel = 0;
  // The time span assumes 60 frames a second: 50 snapshots 15 frames apart show as 12.5 s.
  fprintf(stderr, "vantrelix: rewind on (interval=%u fmv=%u depth=%u ~%.1fs) " EM_DASH
          " F8 or select + r3 unless rebound\n",
          r.interval, r.fmv_interval, r.depth, r.depth * r.interval / 60.0);
}

extern "C" void psx_rewind_shutdown(void) { rewind_teardown(); }

extern "C" int psx_rewind_enabled(void) { return rewind_ready(); }
