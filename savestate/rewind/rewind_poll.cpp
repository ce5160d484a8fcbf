// Rewind at the safe point: a chosen snapshot is restored and the machine
// resumes there, else a due snapshot is taken.
//
// A restore leaves these frames by a long jump: plain data only.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/netplay/netplay.h"
#include "core/irq/irq.h"
#include "devices/mdec/mdec.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu_vblank.h"
#include "savestate/container/container.h"
#include "savestate/requests/requests.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"
#include "savestate/slots/slots.h"

// Ties the frame counter to the snapshots. psx_rewind_note_frame advances r.frame and raises
// capture_due; rewind_run_poll later acts on that flag or on load_pending, one of them per call.
// The counter's value becomes the snapshot's tick, the key shared by the ring, ticks and thumbs,
// so capture writes to all three and restore cuts all three back before it resets the counter.
#define NOTICE_MS 1200

static_assert(REWIND_THUMB_W == SAVESTATE_THUMB_W && REWIND_THUMB_H == SAVESTATE_THUMB_H,
              "rewind thumbnails are sampled like slot thumbnails");

extern "C" void psx_rewind_note_frame(void) {
  RewindState &r = g_rewind;
  if (!rewind_ready() || r.open || psx_netplay_active()) return;
  r.frame++;
  u32 interval = r.interval;
  // Video playback can only shorten the gap: with interval 15 and fmv_interval 4 it becomes 4,
  // with interval 3 it stays 3.
  if (gpu_display_is_depth24() || mdec_recently_active(8) || cdrom_xa_stream_active())
    interval = r.fmv_interval < interval ? r.fmv_interval : interval;
  // With interval 15 and the last capture at 100, frame 115 is due. The flag stays up until
  // capture succeeds, so a failed attempt is tried again at the next poll.
  if (r.last_capture_frame == REWIND_NO_CAPTURE || r.frame - r.last_capture_frame >= interval) r.capture_due = 1;
}

// Keeps the entries up to the restored tick, in order.
static void drop_newer_thumbs(u32 tick) {
  RewindState &r = g_rewind;
  s32 kept = 0;
  for (s32 i = 0; i < r.count; ++i) {
    if (r.ticks[i] > tick) continue;
    if (kept != i) {
      r.ticks[kept] = r.ticks[i];
      memcpy(&r.thumbs[kept], &r.thumbs[i], sizeof r.thumbs[i]);
    }
    kept++;
  }
  r.count = kept;
  if (r.sel >= r.count) r.sel = r.count ? r.count - 1 : 0;
}

static void restore(CPUState *cpu) {
  RewindState &r = g_rewind;
  // Cleared before the first early return, so a load that cannot be done is dropped instead of
  // being tried at each poll.
  r.load_pending = 0;
  r.open = 0;
  r.anim_dir = -1;
  if (!cpu) return;
  if (!psx_hle_scheduler_enabled()) {
    fputs("vantrelix: rewind load needs HLE scheduler\n", stderr);
    return;
  }
  const u32 tick = r.load_tick;
  u64 len = 0;
  const void *data = rbe_snap_ring_peek(r.ring, tick, &len);
  // A refused container leaves the machine as it was.
  if (!data || !boot_state_load_buffer(data, (size_t)len, r.bios, r.entry, cpu)) return;
  const u32 pc = cpu->pc;
  if (!savestate_resumable_pc(pc)) return;
  rbe_snap_ring_drop_after(r.ring, tick);
  drop_newer_thumbs(tick);
  r.panel_dirty = 0;
  // Counting goes on from the restored tick, so coming frames reuse the tick numbers just dropped.
  // The newer entries must be gone by now, or the lists would no longer ascend.
  r.frame = r.last_capture_frame = tick;
  psx_cycles_resync_after_restore(cpu);
  dirty_ram_resync_after_restore();
  interrupts_resync_after_restore();
  cdrom_accelerate_after_savestate();
  const RewindNeighbours *n = rewind_neighbours();
  n->on_loaded();
  n->notice("Rewind loaded", NOTICE_MS);
  rewind_panel_publish();
  // In the machine this does not return, so the resyncs, the notice and the publish all have to
  // come before it.
  n->resume_at(pc);
}

static void add_thumb(u32 tick) {
  RewindState &r = g_rewind;
  s32 at = -1;
  for (s32 i = 0; i < r.count; ++i)
    if (r.ticks[i] == tick) at = i;
  if (at < 0) {
    // A full list loses its first, oldest entry. A repeated tick skips this block, refreshes its
    // picture in place and leaves sel alone.
    if (r.count >= (s32)r.depth) {
      memmove(r.ticks, r.ticks + 1, (size_t)(r.count - 1) * sizeof *r.ticks);
      memmove(r.thumbs, r.thumbs + 1, (size_t)(r.count - 1) * sizeof *r.thumbs);
      r.count--;
    }
    at = r.count++;
    r.sel = at;
    r.ticks[at] = tick;
  }
  r.thumbs[at].tick = tick;
  savestate_sample_display(r.thumbs[at].pixels, 0u);
}

// The container writer's buffer has megabytes of headroom; the ring keeps
// only what is used.
static u8 *fit(u8 *data, size_t len) {
  // When realloc fails the old block is still valid, so the oversized buffer is used as it is.
  u8 *fitted = (u8 *)realloc(data, len);
  return fitted ? fitted : data;
}

static void capture(const CPUState *cpu, u32 hint) {
  RewindState &r = g_rewind;
  const u32 tick = r.frame;
  const u32 pc = savestate_choose_resume_pc(cpu, hint);
  if (!pc) return;
  CPUState copy = *cpu;
  copy.pc = pc;
  u8 *data = nullptr;
  size_t len = 0;
  if (!boot_state_save_buffer_raw(&copy, r.bios, r.entry, &data, &len) || !data || !len) {
    free(data);
    return;
  }
  data = fit(data, len);
  // Ownership passes to the ring only on success, so a refused buffer is freed here.
  if (!rbe_snap_ring_store(r.ring, tick, data, len)) {
    free(data);
    return;
  }
  add_thumb(tick);
  r.panel_dirty = 0;
  r.last_capture_frame = r.frame;
  r.capture_due = 0;
}

extern "C" void rewind_run_poll(CPUState *cpu, u32 hint) {
  RewindState &r = g_rewind;
  if (!rewind_ready()) return;
  if (r.load_pending)
    restore(cpu);
  else if (r.capture_due && !r.open && !psx_netplay_active() && cpu)
    capture(cpu, hint);
  else
    return;
  rewind_panel_publish();
}
