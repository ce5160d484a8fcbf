// The next-event query: cycles until the soonest interrupt that the bus's
// timers, the vertical blank or a device can raise under the current mask.
#include "core/bus/bus.h"
#include "core/irq/irq.h"

extern "C" u32 cycles_to_next_event(void) {
  const u32 m = g_i_mask;
  u32 t = timers_cycles_to_irq(m);
  if (m & 1u) {
    const u32 v = interrupts_cycles_to_vblank();
    if (v < t) t = v;
  }
  const PsxIrqDevices *dev = g_irq_devices;
  const u32 cd = dev->cdrom_cycles_to_irq(m), dma = dev->dma_cycles_to_irq(m), sio = dev->sio_cycles_to_irq(m);
  if (cd < t) t = cd;
  if (dma < t) t = dma;
  return sio < t ? sio : t;
}
