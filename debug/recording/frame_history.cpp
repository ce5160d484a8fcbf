/*
 * Keeps a ring of per-frame machine state and drives the other per-frame recorders from one call.
 * A recorded frame goes through fill, then the display ring, then the counters, then the
 * fingerprint ring. Readers turn a frame number into a slot by remainder and must check which
 * frame the slot really holds. The history has to be allocated before recording starts.
 */
#include "debug/recording/dirty_break.h"
#include "debug/recording/frame_history.h"

#include <stdlib.h>
#include <string.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/irq/irq.h"
#include "debug/recording/display_ring.h"
#include "debug/recording/fingerprint_ring.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"
#include "gpu/gpu.h"

namespace {

FrameRecord *s_frame_history;
u64 s_recorded; // frames this recorder advanced the counter by
u64 s_history_count;
u32 s_snapshot_addrs[FRAME_SNAPSHOTS];
u8 s_snapshot_active[FRAME_SNAPSHOTS];

void fill(FrameRecord *r, u64 frame, const CPUState *cpu) {
  memset(r, 0, sizeof *r);
  r->frame = static_cast<u32>(frame);
  r->verify_pass = -1;
  memcpy(r->gpr, cpu->gpr, sizeof r->gpr);
  r->hi = cpu->hi;
  r->lo = cpu->lo;
  r->cop0_sr = cpu->cop0[12];
  r->cop0_cause = cpu->cop0[13];
  r->cop0_epc = cpu->cop0[14];
  r->i_stat = g_i_stat;
  r->i_mask = g_i_mask;
  GpuDisplayInfo d;
  gpu_get_display_info(&d);
  r->disp_x = static_cast<u16>(d.display_x);
  r->disp_y = static_cast<u16>(d.display_y);
  r->disp_w = static_cast<u16>(d.width);
  r->disp_h = static_cast<u16>(d.height);
  r->disp_off = d.disabled ? 1 : 0;
  r->pad = sio_get_pad_buttons();
  r->sio_stat = sio_peek_stat();
  r->sio_ctrl = sio_peek_ctrl();
  r->total_dispatches = frame;
  strcpy(r->last_func, "(no tracking)");
  for (int i = 0; i < FRAME_SNAPSHOTS; ++i) {
    r->snap_addr[i] = s_snapshot_addrs[i];
    // An unused window keeps the zero bytes of the memset above; its address is still noted.
    if (!s_snapshot_active[i] || !s_snapshot_addrs[i]) continue;
    for (u32 b = 0; b < FRAME_SNAPSHOT_BYTES; ++b)
      r->snap[i][b] = static_cast<u8>(psx_read_byte(s_snapshot_addrs[i] + b));
  }
}

} // namespace

u64 debug_frame_count(void) { return psx_host_frame_count() + s_recorded; }
u64 frame_history_count(void) { return s_history_count; }
u64 frame_history_oldest(void) {
  // The ring holds the last 36,000 numbers: with a count of 36,010 the oldest is 10.
  return s_history_count < FRAME_HISTORY_SIZE ? 0 : s_history_count - FRAME_HISTORY_SIZE;
}

int frame_history_alloc(void) {
  if (!s_frame_history) s_frame_history = static_cast<FrameRecord *>(calloc(FRAME_HISTORY_SIZE, sizeof(FrameRecord)));
  return s_frame_history != nullptr;
}

int frame_history_allocated(void) { return s_frame_history != nullptr; }

const FrameRecord *frame_history_slot(u64 f) { return s_frame_history ? &s_frame_history[f % FRAME_HISTORY_SIZE] : nullptr; }

const FrameRecord *frame_history_find(u64 f) {
  if (f < frame_history_oldest() || f >= s_history_count) return nullptr;
  const FrameRecord *r = frame_history_slot(f);
  // The range test alone is not enough, since a frame counted without a record leaves an older
  // frame in its slot.
  return r && r->frame == static_cast<u32>(f) ? r : nullptr;
}

void debug_server_record_frame(void) {
  // Quiet playback still advances both counters, so frame numbers keep moving although no record,
  // display or fingerprint is stored.
  if (debug_server_fmv_quiet()) {
    ++s_recorded;
    ++s_history_count;
    return;
  }
  const CPUState *cpu = debug_cpu_ptr;
  // Leaving here advances no counter, so this call does not count as a recorded frame.
  if (!s_frame_history || !cpu) return;
  const u64 frame = debug_frame_count();
  fill(&s_frame_history[frame % FRAME_HISTORY_SIZE], frame, cpu);
  display_ring_capture(frame);
  ++s_recorded;
  ++s_history_count;
  // The count is read again after the advance: with the host count unchanged, record 100 goes with
  // fingerprint 101.
  fingerprint_ring_note(debug_frame_count());
}

void frame_snapshot_set(int slot, u32 addr) {
  if (slot < 0 || slot >= FRAME_SNAPSHOTS) return;
  s_snapshot_addrs[slot] = addr;
  s_snapshot_active[slot] = addr != 0;
}

void frame_snapshot_get(int slot, u32 *addr, int *active) {
  const bool ok = slot >= 0 && slot < FRAME_SNAPSHOTS;
  *addr = ok ? s_snapshot_addrs[slot] : 0;
  *active = ok ? s_snapshot_active[slot] : 0;
}
