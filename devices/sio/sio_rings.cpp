// The byte trace and the interrupt ring: fixed storage, written in place.
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio_state.h"

// Keeps two rings for diagnosis, one entry per routed byte and one per raised interrupt. Each
// append overwrites the slot at its index, steps the index under a mask, which needs a
// power-of-two capacity, and then bumps a sequence number. Readers get pointers into the live
// storage, not copies.
static SioTraceEntry s_trace_buf[SIO_TRACE_CAPACITY];
static u32 s_trace_idx;
u32 sio_trace_seq;

static SioIrqEntry s_irq_buf[SIO_IRQ_RING_CAPACITY];
static u32 s_irq_idx;
static u32 s_irq_seq;

static u8 ram_byte_7514(void) { return (u8)psx_read_byte(0x7514u); }

// Call after the byte was routed: the "before" values come in as arguments, while the "after"
// values are read from the live state here.
void sio_trace_append(u8 tx, u8 mc_before, u8 dev_before) {
  SioTraceEntry &e = s_trace_buf[s_trace_idx];
  e.seq = sio_trace_seq;
  e.tx = tx;
  e.rx = g_sio.rx_data;
  e.mc_state_before = mc_before;
  e.mc_state_after = (u8)mc_get_state();
  e.device_before = dev_before;
  e.device_after = (u8)g_sio.active_device;
  e.ctrl = g_sio.ctrl;
  e.func = g_debug_current_func_addr;
  e.aborted = 0;
  // Clamped to fit a byte: -5 is stored as 0 and 300 as 255.
  e.countdown = (u8)(g_sio.irq_countdown < 0 ? 0 : g_sio.irq_countdown > 255 ? 255 : g_sio.irq_countdown);
  e.in_exception = (u8)psx_get_in_exception();
  e.ram_7514 = ram_byte_7514();
  e.sr = memory_get_sr();
  e.slot0_state = (u8)mc_get_context_state(0);
  e.slot1_state = (u8)mc_get_context_state(1);
  s_trace_idx = (s_trace_idx + 1) & (SIO_TRACE_CAPACITY - 1);
  // Loading a savestate replaces this number but not s_trace_idx, so a slot cannot be derived from
  // a seq.
  sio_trace_seq++;
}

void sio_irq_ring_append(u32 istat_before) {
  SioIrqEntry &e = s_irq_buf[s_irq_idx];
  e.seq = s_irq_seq;
  e.byte_seq = g_sio.irq_pending_byte_seq;
  e.istat_before = istat_before;
  e.istat_after = g_i_stat;
  e.mc_state = g_sio.irq_pending_mc_state;
  e.active_device = (u32)g_sio.active_device;
  e.ctrl = g_sio.ctrl;
  e.func = g_debug_current_func_addr;
  e.ram_7514 = ram_byte_7514();
  e.source = g_sio.irq_pending_source;
  e.slot = g_sio.irq_pending_slot;
  e.delay = g_sio.irq_pending_delay;
  s_irq_idx = (s_irq_idx + 1) & (SIO_IRQ_RING_CAPACITY - 1);
  s_irq_seq++;
}

u32 sio_get_seq(void) { return sio_trace_seq; }

u32 sio_get_trace(const SioTraceEntry **buf, u32 *idx) {
  // Either pointer may be null. The index is the next slot to be written, which holds the oldest
  // entry once the ring has wrapped.
  if (buf) *buf = s_trace_buf;
  if (idx) *idx = s_trace_idx;
  return sio_trace_seq;
}

u32 sio_get_irq_ring(const SioIrqEntry **buf, u32 *idx) {
  if (buf) *buf = s_irq_buf;
  if (idx) *idx = s_irq_idx;
  return s_irq_seq;
}
