// Rewind's neighbours above the machine, replaceable as one table.
#include "core/dispatch/dispatch.h"
#include "savestate/rewind/rewind_state.h"

// Keeps rewind's callbacks in one table whose entries are never null, so callers use them
// unchecked.
static void no_notice(const char *, int) {}
static void no_reset(void) {}
static void no_label(char *buf, int size) {
  // The panel passes an uninitialised buffer, so it must be terminated here; an empty label makes
  // the panel show F8.
  if (buf && size > 0) buf[0] = 0;
}
static void scheduler_resume(u32 pc) { psx_scheduler_resume_at(pc); }

static const RewindNeighbours kDefaults = {no_notice, no_reset, scheduler_resume, no_label};
static RewindNeighbours s_neighbours = kDefaults;

extern "C" void rewind_neighbours_install(const RewindNeighbours *n) {
  // Drops whatever an earlier install set, so entries do not accumulate.
  s_neighbours = kDefaults;
  if (!n) return;
  if (n->notice) s_neighbours.notice = n->notice;
  if (n->on_loaded) s_neighbours.on_loaded = n->on_loaded;
  if (n->resume_at) s_neighbours.resume_at = n->resume_at;
  if (n->key_label) s_neighbours.key_label = n->key_label;
}

extern "C" const RewindNeighbours *rewind_neighbours(void) { return &s_neighbours; }
