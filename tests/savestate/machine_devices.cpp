/*
 * Puts the emulated machine back to a known start without any disc image, clearing clock and
 * memory before the devices are initialised and the CPU is reset.
 */
#include "tests/savestate/machine_devices.h"

#include <cstring>

#include "core/bus/bus.h"
#include "core/bus/mmio.h"
#include "core/bus/timers.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "savestate/container/container.h"

namespace savestate_test {

void init_devices() {
  gr_use_table(&SW_BACKEND);
  gpu_init();
  dma_init();
  mdec_init();
  timers_init();
  interrupts_init();
  sio_init();
  spu_init();
  cdrom_init(nullptr);
  // The mirror outlives a reset, so one filled by an earlier test would describe the old VRAM;
  // dropping it makes the next raw save copy all the rows.
  boot_state_vram_mirror_reset();
}

void reset_machine(CPUState *cpu) {
  psx_cycles_reset_for_boot();
  std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
  std::memset(memory_get_scratchpad_ptr(), 0, PSX_SCRATCHPAD_SIZE);
  mmio_reset_registers();
  dirty_ram_reset_for_boot();
  init_devices();
  psx_cpu_reset(cpu);
}

} // namespace savestate_test
