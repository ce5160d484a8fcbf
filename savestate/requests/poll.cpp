// The safe-point poll: a staged save is written, then a staged load is
// applied and the machine resumes at the loaded pc.
//
// A successful load leaves these frames by a long jump: plain data only.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "disc/cdrom/cdrom.h"
#include "savestate/container/container.h"
#include "savestate/requests/request_state.h"
#include "savestate/slots/slot_parts.h"
#include "savestate/slots/slots.h"
#include "platform/verbose/verbose.h"

// Carries out staged requests from g_savestate_requests at a safe point. savestate_run_poll
// handles the save first, so the file holds the running machine and not the one a load brings in.
// run_save finds a resume pc and write_save stores a copy of the cpu with it. run_load then fills
// the live cpu through apply_load, resyncs what depends on it and jumps to the loaded pc. Outcomes
// go to the request flags and to the neighbours' notify.
#define SAVE_DEFER_MS 2000.0
#define EM_DASH "\xE2\x80\x94"

enum { KIND_SAVE = 0, KIND_LOAD = 1 };

static void save_failed(unsigned slot) {
  SavestateRequests &r = g_savestate_requests;
  r.last_save_pc = 0;
  r.save_failed = 1;
  savestate_neighbours()->notify(KIND_SAVE, slot, 0);
}

// Precondition: pc has passed savestate_choose_resume_pc. A null cpu or a slot without a path ends
// as a failed save before anything is written.
static void write_save(const CPUState *cpu, unsigned slot, u32 pc) {
  char path[SAVESTATE_PATH_BYTES];
  u32 bios = 0, entry = 0;
  savestate_get_integrity(&bios, &entry);
  if (!cpu || !savestate_slot_path(slot, path, sizeof path)) {
    save_failed(slot);
    return;
  }
  // The running machine stays as it is; only the copy resumes at pc.
  CPUState copy = *cpu;
  copy.pc = pc;
  SavestateRequests &r = g_savestate_requests;
  const int ok = boot_state_save(&copy, bios, entry, path);
  if (ok) {
    r.last_save_pc = pc;
    r.save_failed = 0;
    // Only a save that was written gets a thumbnail.
    savestate_capture_thumb(slot);
  } else {
    r.last_save_pc = 0;
    r.save_failed = 1;
  }
  // Where the copy resumes is for developers (--verbose).
  const char *word = ok ? "SAVED" : "SAVE FAILED";
  if (plat_verbose_on())
    fprintf(stderr, "vantrelix: savestate: %s slot %u @ pc=0x%08X -> %s\n", word, slot, pc, path);
  else
    fprintf(stderr, "vantrelix: savestate: %s slot %u -> %s\n", word, slot, path);
  savestate_neighbours()->notify(KIND_SAVE, slot, ok);
}

// 0 while the save waits for a resume pc (a staged load waits with it).
static int run_save(const CPUState *cpu, u32 hint) {
  SavestateRequests &r = g_savestate_requests;
  const unsigned slot = (unsigned)r.save_pending;
  const u32 pc = savestate_choose_resume_pc(cpu, hint);
  if (!pc) {
    const double now = savestate_neighbours()->mono_ms();
    // The first poll without a resume pc starts the clock; later polls for the same slot leave it
    // alone. If it starts at 10000 ms, polls up to 11999 ms return 0, and one at 12000 ms fails
    // the save. Staging a save resets save_defer_slot, so a new request gets the full wait.
    if (r.save_defer_slot != r.save_pending) {
      r.save_defer_slot = r.save_pending;
      r.save_defer_t0 = now;
      plat_verbose("savestate: deferring slot %u " EM_DASH " no safe resume PC (hint=0x%08X)\n", slot, hint);
    }
    if (now - r.save_defer_t0 < SAVE_DEFER_MS) return 0;
    // Returning 1 after giving up lets a load staged alongside go ahead in the same poll.
    r.save_pending = r.save_defer_slot = -1;
    fprintf(stderr, "vantrelix: savestate: SAVE FAILED slot %u " EM_DASH " no safe resume PC (hint=0x%08X)\n", slot, hint);
    save_failed(slot);
    return 1;
  }
  // Cleared before the write, so a save that fails is reported once and not tried again on the
  // next poll.
  r.save_pending = r.save_defer_slot = -1;
  if (hint == 0)
    plat_verbose("savestate: slot %u resume_pc was 0 " EM_DASH " using fallback pc=0x%08X\n", slot, pc);
  write_save(cpu, slot, pc);
  return 1;
}

static void load_failed(unsigned slot) {
  g_savestate_requests.load_failed = 1;
  savestate_neighbours()->notify(KIND_LOAD, slot, 0);
}

// Applies the staged container; 0 (reported) when it did not go in.
static int apply_load(CPUState *cpu, unsigned slot, int *from_blob) {
  // A staged blob takes precedence over the slot file, and slot then serves only for reports.
  SavestateRequests &r = g_savestate_requests;
  u32 bios = 0, entry = 0;
  savestate_get_integrity(&bios, &entry);
  *from_blob = r.load_blob && r.load_blob_len;
  if (*from_blob) {
    // Kept apart because the failure message needs the length after the field is cleared.
    const size_t len = r.load_blob_len;
    const int ok = cpu && boot_state_load_buffer(r.load_blob, len, bios, entry, cpu);
    // Freed whether or not it loaded, and before run_load resumes the machine, since a long jump
    // would skip any later clean-up. A null cpu also ends here, with the blob used up.
    free(r.load_blob);
    r.load_blob = nullptr;
    r.load_blob_len = 0;
    if (!ok) fprintf(stderr, "vantrelix: savestate: LOAD FAILED blob (%zu bytes, entry=%08X)\n", len, entry);
    return ok;
  }
  char path[SAVESTATE_PATH_BYTES];
  if (!savestate_slot_path(slot, path, sizeof path)) {
    fprintf(stderr, "vantrelix: savestate: LOAD FAILED slot %u (no path)\n", slot);
    return 0;
  }
  if (!cpu || !boot_state_load(path, bios, entry, cpu)) {
    fprintf(stderr, "vantrelix: savestate: LOAD FAILED slot %u %s\n", slot, path);
    return 0;
  }
  return 1;
}

static void run_load(CPUState *cpu) {
  SavestateRequests &r = g_savestate_requests;
  const unsigned slot = (unsigned)r.load_pending;
  // Must be cleared before the load: success never comes back here in the machine, and a slot
  // still pending would be loaded again at the next poll.
  r.load_pending = -1;
  const SavestateNeighbours *n = savestate_neighbours();
  const double t0 = n->mono_ms();
  int from_blob = 0;
  if (!apply_load(cpu, slot, &from_blob)) {
    load_failed(slot);
    return;
  }
  const char *suffix = from_blob ? " [blob]" : "";
  // Read after apply_load, so this is the loaded machine's pc and not the one that was running.
  const u32 pc = cpu->pc;
  if (!savestate_resumable_pc(pc)) {
    fprintf(stderr, "vantrelix: savestate: LOAD FAILED slot %u " EM_DASH " resume pc=0x%08X (null/undispatchable)%s\n", slot,
            pc, suffix);
    load_failed(slot);
    return;
  }
  const double t1 = n->mono_ms();
  // The resyncs need the restored state in place and must precede resume_at, after which nothing
  // here runs in the machine.
  psx_cycles_resync_after_restore(cpu);
  dirty_ram_resync_after_restore();
  interrupts_resync_after_restore();
  cdrom_accelerate_after_savestate();
  // Set before on_loaded, so that callback can already see the completed load.
  r.load_completed = 1;
  n->on_loaded();
  const double t2 = n->mono_ms();
  // With t0=100, t1=130 and t2=135 the line reports boot=30, frontend=5 and poll_total=35; the
  // frontend part includes the four calls before on_loaded.
  if (plat_verbose_on())
    fprintf(stderr,
            "vantrelix: savestate: LOADED slot %u -> resuming pc=0x%08X (boot=%.1f frontend=%.1f poll_total=%.1f ms)%s\n",
            slot, pc, t1 - t0, t2 - t1, t2 - t0, suffix);
  else
    fprintf(stderr, "vantrelix: savestate: LOADED slot %u\n", slot);
  // Notified ahead of the resume, as the long jump would skip it.
  n->notify(KIND_LOAD, slot, 1);
  n->resume_at(pc);
}

extern "C" void savestate_run_poll(CPUState *cpu, u32 hint) {
  SavestateRequests &r = g_savestate_requests;
  if (r.save_pending < 0 && r.load_pending < 0) return;
  // A save still waiting for a pc holds back the load too; otherwise the load would replace the
  // machine that was to be saved.
  if (r.save_pending >= 0 && !run_save(cpu, hint)) return;
  if (r.load_pending >= 0) run_load(cpu);
}
