// The SPU event ring, the events the mixer holds back for it, and the IRQ
// address check that feeds it.
#include <string.h>

#include "core/irq/irq.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_mix.h"
#include "devices/spu/spu_state.h"
#include "core/hooks/host_frames/host_frames.h"

static spu_event s_events[SPU_EVENT_RING];
static u32 s_event_idx;
static u64 s_event_seq;

// Held-back events: per voice in frame order, with a mask per frame of the
// voices that hold one for it.
typedef struct deferred_event {
  u8 kind;
  u32 addr;
} deferred_event;
static deferred_event s_deferred[SPU_VOICES][SPU_DEFERRED_PER_VOICE];
static u32 s_deferred_head[SPU_VOICES], s_deferred_tail[SPU_VOICES];
static u32 s_deferred_mask[SPU_PIECE_FRAMES];

extern "C" void spu_event_append(u8 kind, u8 voice, u32 addr) {
  spu_event &e = s_events[s_event_idx % SPU_EVENT_RING];
  memset(&e, 0, sizeof e);
  e.seq = s_event_seq;
  e.frame = (u32)psx_host_frame_count();
  e.kind = kind;
  e.v = voice;
  e.addr = addr;
  if (voice < SPU_VOICES) {
    const u16 *r = &g_spu.regs[SPU_VOICE_REG(voice, 0)];
    e.pitch = r[SPU_V_PITCH];
    e.adsr_lo = r[SPU_V_ADSR_LO];
    e.adsr_hi = r[SPU_V_ADSR_HI];
    e.vol_l = r[SPU_V_VOL_L];
    e.vol_r = r[SPU_V_VOL_R];
  }
  ++s_event_seq;
  ++s_event_idx;
}

extern "C" void spu_event_defer(u8 kind, u8 voice, u32 addr, u32 frame) {
  const u32 v = voice % SPU_VOICES;
  s_deferred[v][s_deferred_tail[v]++ % SPU_DEFERRED_PER_VOICE] = {kind, addr};
  s_deferred_mask[frame % SPU_PIECE_FRAMES] |= 1u << v;
}

extern "C" void spu_event_flush(u32 frame) {
  u32 &mask = s_deferred_mask[frame % SPU_PIECE_FRAMES];
  for (u32 m = mask; m; m &= m - 1) {
    const u32 v = (u32)__builtin_ctz(m);
    const deferred_event &e = s_deferred[v][s_deferred_head[v]++ % SPU_DEFERRED_PER_VOICE];
    spu_event_append(e.kind, (u8)v, e.addr);
  }
  mask = 0;
}

extern "C" void spu_event_flush_run(u32 frames) {
  for (u32 f = 0; f < frames; ++f)
    if (s_deferred_mask[f % SPU_PIECE_FRAMES])
      spu_event_flush(f);
}

extern "C" void spu_irq_check(u32 addr, u32 n) {
  if (!spu_irq_armed() || n == 0)
    return;
  const u16 target = g_spu.regs[SPU_R_IRQ_ADDR];
  for (u32 u = addr / 8; u <= (addr + n - 1) / 8; ++u) {
    if ((u16)u != target)
      continue;
    g_spu.irq_flag = 1;
    psx_irq_raise(9, (int)(u * 8));
    spu_event_append(SPU_EV_IRQ, 0xFF, u * 8);
    return;
  }
}

extern "C" u64 spu_event_total(void) { return s_event_seq; }

extern "C" u32 spu_event_get(spu_event *out, u32 max) {
  if (!out || max == 0)
    return 0;
  u64 n = max;
  if (n > s_event_seq)
    n = s_event_seq;
  if (n > SPU_EVENT_RING)
    n = SPU_EVENT_RING;
  const u32 first = (u32)((s_event_idx - (u32)n) % SPU_EVENT_RING);
  for (u32 i = 0; i < (u32)n; ++i)
    out[i] = s_events[(first + i) % SPU_EVENT_RING];
  return (u32)n;
}

// The ring is left as it stands: a read copies only entries written since
// the reset (each append clears its own), and clearing its 32 MiB at every
// machine start-up cost more than the rest of the SPU's start-up together.
extern "C" void spu_event_reset(void) {
  s_event_idx = 0;
  s_event_seq = 0;
}
