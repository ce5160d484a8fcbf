// The self-check's neighbours above the machine, replaceable as one table.
#include "core/dispatch/dispatch.h"
#include "core/hooks/host_frames/host_frames.h"
#include "savestate/selfcheck/selfcheck_state.h"

// Holds the one table of calls the self-check makes above the machine and fills the gaps of an
// installed table with defaults. Callers of selfcheck_neighbours can therefore call any entry
// without a null test.
static void no_reset(void) {}
static void scheduler_resume(u32 pc) { psx_scheduler_resume_at(pc); }
static void no_set_frame(u64) {}

static const SelfCheckNeighbours kDefaults = {no_reset, scheduler_resume, psx_host_frame_count, no_set_frame};
static SelfCheckNeighbours s_neighbours = kDefaults;

extern "C" void selfcheck_neighbours_install(const SelfCheckNeighbours *n) {
  // Starting from the defaults drops what an earlier install had set; null just restores them.
  s_neighbours = kDefaults;
  if (!n) return;
  if (n->on_loaded) s_neighbours.on_loaded = n->on_loaded;
  if (n->resume_at) s_neighbours.resume_at = n->resume_at;
  if (n->host_frame) s_neighbours.host_frame = n->host_frame;
  if (n->set_host_frame) s_neighbours.set_host_frame = n->set_host_frame;
}

extern "C" const SelfCheckNeighbours *selfcheck_neighbours(void) { return &s_neighbours; }
