// The poll's neighbours: clock, resume and the front end, replaceable as one
// table so the poll can be driven without a machine or a window.
#include "core/dispatch/dispatch.h"
#include "platform/time/time.h"
#include "savestate/requests/request_state.h"

static double platform_ms(void) { return (double)plat_monotonic_ns() / 1e6; }
static void scheduler_resume(u32 pc) { psx_scheduler_resume_at(pc); }
static void no_notice(int, u32, int) {}
static void no_reset(void) {}

static const SavestateNeighbours kDefaults = {platform_ms, scheduler_resume, no_notice, no_reset};
static SavestateNeighbours s_neighbours = kDefaults;

extern "C" void savestate_neighbours_install(const SavestateNeighbours *n) {
  s_neighbours = kDefaults;
  if (!n) return;
  if (n->mono_ms) s_neighbours.mono_ms = n->mono_ms;
  if (n->resume_at) s_neighbours.resume_at = n->resume_at;
  if (n->notify) s_neighbours.notify = n->notify;
  if (n->on_loaded) s_neighbours.on_loaded = n->on_loaded;
}

extern "C" const SavestateNeighbours *savestate_neighbours(void) { return &s_neighbours; }
