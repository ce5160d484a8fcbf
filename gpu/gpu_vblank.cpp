// The vertical-blank tick and the present hand-off.
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"

#include "core/irq/irq.h"
#include "devices/sio/sio.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "core/hooks/mod_runtime/mod_runtime.h"

static void (*s_vblank_callback)(void) = nullptr;
// A deferred present, and the guard against flushing it from inside itself.
static u8 s_present_pending = 0;
static u8 s_flushing_present = 0;

extern "C" {

void gpu_set_vblank_callback(void (*fn)(void)) { s_vblank_callback = fn; }

void gpu_vblank_tick(void) {
  GpuState &g = g_gpu;
  const s32 field = g.lcf & 1;
  g.lcf ^= 1;
  if (g.vertical_interlace) g.interlace_field = field;
  gpu_trace_vblank();
  gpu_vblank_age_split_screen();
  g.gpustat_poll_count = 0;
  mod_runtime_on_vblank();
  sio_vyl_card_unstick_pump();
  psx_irq_raise(0, 0);
  // Netplay, the only reason to defer, is not available in this build: the
  // front end's frame runs now, as the last thing of the tick.
  if (s_vblank_callback) s_vblank_callback();
}

void gpu_vblank_arm_deferred_present(void) { s_present_pending = 1; }

int gpu_vblank_present_pending(void) { return s_present_pending; }

void gpu_vblank_clear_deferred_present(void) { s_present_pending = 0; }

void gpu_vblank_release_present_flush_guard(void) { s_flushing_present = 0; }

void gpu_vblank_flush_present(void) {
  if (s_flushing_present || !s_present_pending || psx_get_in_exception()) return;
  s_flushing_present = 1;
  // The callback may arm another present; it runs until none is left.
  while (s_present_pending == 1 && s_vblank_callback) {
    s_present_pending = 0;
    s_vblank_callback();
  }
  s_present_pending = 0;
  s_flushing_present = 0;
}

} // extern "C"
