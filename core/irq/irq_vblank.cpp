// The vertical-blank clock: cycles since the last blank, the card-exchange
// hold, and the blanks raised back to back once they are due.
#include "core/cpu/cpu.h"
#include "core/cpu/device_schedule.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"

u64 g_vblank_raise_count = 0;

static u32 s_cycles_since_vblank = 0;
static u32 s_last_sio_seq_seen = 0;
static u64 s_last_sio_progress_cycle = 0;
static void (*s_midframe_audio_pump)(void) = nullptr;

static u32 no_exchange(void) { return 0; }
static int no_card(void) { return 0; }
static void nothing_to_pump(void) {}

static const PsxIrqSioLink s_inert_sio = {no_exchange, no_card, nothing_to_pump};
static const PsxIrqSioLink *s_sio = &s_inert_sio;

extern "C" void interrupts_sio_link_install(const PsxIrqSioLink *link) { s_sio = link ? link : &s_inert_sio; }

void irq_sio_card_unstick_pump(void) { s_sio->card_unstick_pump(); }

static int blank_due(void) { return s_cycles_since_vblank >= PSX_VBLANK_PERIOD; }

static void sample_sio_progress(void) {
  s_last_sio_seq_seen = s_sio->seq();
  s_last_sio_progress_cycle = psx_cycle_count;
}

// A handler holding a due blank alone is no device event: the devices catch
// up to its end before it lets go, and the next charge catches up again and
// raises the blank, where catching up at every commit would have. Then a
// card exchange may hold it, which can run out before the event the
// catch-up keeps.
void irq_set_in_exception(u8 in_exception) {
  const int ending = blank_due() && g_irq.in_exception && !in_exception;
  if (ending) psx_devices_service_to_now();
  g_irq.in_exception = in_exception;
  if (ending) psx_next_service_cycle = 0;
  if (blank_due()) psx_devices_schedule_changed();
}

void irq_vblank_reset(int boot) {
  if (boot) {
    s_cycles_since_vblank = 0;
    g_vblank_raise_count = 0;
  }
  sample_sio_progress();
}

// The cycles until a card exchange stops holding a due blank: 0 when no
// exchange is running or it has been quiet for the whole hold.
static u32 card_hold_left(void) {
  if (!s_sio->card_protocol_active()) return 0;
  const u64 now = psx_cycle_count;
  const u64 quiet = now > s_last_sio_progress_cycle ? now - s_last_sio_progress_cycle : 0;
  return quiet < PSX_VBLANK_CARD_HOLD ? (u32)(PSX_VBLANK_CARD_HOLD - quiet) : 0u;
}

extern "C" void interrupts_service_scheduled_events(void) {
  if (s_sio->seq() != s_last_sio_seq_seen) sample_sio_progress();
  // A handler's cycles stay counted; its blank comes at the first service after it.
  if (g_irq.in_exception) return;
  while (blank_due()) {
    if (card_hold_left()) return;
    s_cycles_since_vblank -= PSX_VBLANK_PERIOD;
    g_irq.dispatch_count = 0;
    const u64 now = psx_cycle_count;
    event_ring_record_aux(10, 16, (u32)now);
    event_ring_record_aux(9, 16, (u32)(now + PSX_VBLANK_PERIOD));
    psx_irq_raise(0, 0);
    ++g_vblank_raise_count;
    event_ring_record(3, 0);
    g_irq_devices->gpu_vblank_tick();
    if (s_midframe_audio_pump) s_midframe_audio_pump();
  }
}

extern "C" u32 interrupts_cycles_to_vblank(void) {
  return s_cycles_since_vblank < PSX_VBLANK_PERIOD ? PSX_VBLANK_PERIOD - s_cycles_since_vblank : 0;
}

extern "C" int interrupts_vblank_held_at_commits(void) {
  return blank_due() && (!g_irq.in_exception || s_sio->card_protocol_active());
}

extern "C" u32 interrupts_vblank_clock_distance(void) {
  if (!blank_due()) return PSX_VBLANK_PERIOD - s_cycles_since_vblank;
  if (g_irq.in_exception) return 0xFFFFFFFFu;
  return card_hold_left();
}

extern "C" void interrupts_advance_cycles(u32 n) {
  s_cycles_since_vblank += n;
  interrupts_service_scheduled_events();
}

extern "C" u32 interrupts_get_cycles_since_vblank(void) { return s_cycles_since_vblank; }
extern "C" void interrupts_set_cycles_since_vblank(u32 cycles) { s_cycles_since_vblank = cycles; }

extern "C" void psx_set_midframe_audio_pump(void (*pump)(void)) { s_midframe_audio_pump = pump; }

static u64 fnv_bytes(u64 h, u64 v, int n) {
  for (int i = 0; i < n; ++i) h = (h ^ ((v >> (8 * i)) & 0xFFu)) * 0x100000001B3ull;
  return h;
}

extern "C" u64 interrupts_cosim_hash(u64 h) {
  h = fnv_bytes(h, s_cycles_since_vblank, 4);
  h = fnv_bytes(h, s_last_sio_progress_cycle, 8);
  return fnv_bytes(h, g_irq.in_exception, 1);
}

extern "C" void interrupts_cosim_dump(u32 *since_vblank, u32 *in_handler) {
  if (since_vblank) *since_vblank = s_cycles_since_vblank;
  if (in_handler) *in_handler = g_irq.in_exception;
}
