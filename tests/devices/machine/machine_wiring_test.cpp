// The machine wiring puts each device operation in its own slot of the
// core's tables (slots of one signature could be swapped unnoticed by the
// compiler), and the drive hears of the game's start.
#include <gtest/gtest.h>

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/interp/interp_ws.h"
#include "core/irq/irq.h"
#include "devices/debug_port/debug_port.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws_cull_interp.h"

namespace {

// One table row to check. Both pointers are erased to const void *, so operations with different
// signatures fit in one array and compare by address.
struct Slot {
  const char *name;
  const void *installed;
  const void *wanted;
};

// Stringizes the table and field names without expanding them, so a failure prints a label such as
// g_mmio_devices.sio_read. The table's field is read at the point where the macro is used.
#define SLOT(table, field, fn) {#table "." #field, (const void *)(table)->field, (const void *)(fn)}

// Installs the wiring, then compares each listed slot with the function it should hold. The
// compiler accepts a swap between slots of one signature, but here both rows would fail.
TEST(MachineWiring, EverySlotHoldsItsOwnDeviceOperation) {
  machine_wiring_install();
  // Must come after the install call, because building the array copies the table pointers as they
  // are at that moment. Field and function names mostly match, but debug_stop_write takes
  // debug_port_stop, and the widescreen tables use prefixed functions.
  const Slot slots[] = {
      SLOT(g_mmio_devices, sio_read, sio_read),
      SLOT(g_mmio_devices, sio_write, sio_write),
      SLOT(g_mmio_devices, dma_read, dma_read),
      SLOT(g_mmio_devices, dma_write, dma_write),
      SLOT(g_mmio_devices, cdrom_read, cdrom_read),
      SLOT(g_mmio_devices, cdrom_write, cdrom_write),
      SLOT(g_mmio_devices, mdec_read, mdec_read),
      SLOT(g_mmio_devices, mdec_write, mdec_write),
      SLOT(g_mmio_devices, spu_read, spu_read),
      SLOT(g_mmio_devices, spu_write, spu_write),
      SLOT(g_mmio_devices, gpu_read_gpuread, gpu_read_gpuread),
      SLOT(g_mmio_devices, gpu_read_gpustat, gpu_read_gpustat),
      SLOT(g_mmio_devices, gpu_write_gp0, gpu_write_gp0),
      SLOT(g_mmio_devices, gpu_write_gp1, gpu_write_gp1),
      SLOT(g_mmio_devices, gpu_set_gp0_source, gpu_set_gp0_source),
      SLOT(g_mmio_devices, debug_port_write, debug_port_write),
      SLOT(g_mmio_devices, debug_stop_write, debug_port_stop),
      SLOT(g_irq_devices, cdrom_cycles_to_irq, cdrom_cycles_to_irq),
      SLOT(g_irq_devices, dma_cycles_to_irq, dma_cycles_to_irq),
      SLOT(g_irq_devices, dma_cycles_to_deliverable_irq, dma_cycles_to_deliverable_irq),
      SLOT(g_irq_devices, sio_cycles_to_irq, sio_cycles_to_irq),
      SLOT(g_irq_devices, cdrom_load_in_progress, cdrom_load_in_progress),
      SLOT(g_irq_devices, dma_cdrom_transfer_active, dma_cdrom_transfer_active),
      SLOT(g_irq_devices, gpu_vblank_tick, gpu_vblank_tick),
      SLOT(g_irq_devices, gpu_vblank_flush_present, gpu_vblank_flush_present),
      SLOT(g_irq_devices, gpu_vblank_clear_deferred_present, gpu_vblank_clear_deferred_present),
      SLOT(g_gte_ws_link, present_native_43, gpu_ws_present_native_43),
      SLOT(g_gte_ws_link, precise_nclip_enabled, gpu_ws_precise_nclip_enabled),
      SLOT(g_interp_ws, slti, ws_interp_slti),
      SLOT(g_interp_ws, sltiu, ws_interp_sltiu),
      SLOT(g_interp_ws, lui, ws_interp_lui),
      SLOT(g_interp_ws, lw, ws_interp_lw),
      SLOT(g_interp_ws, negsub, ws_interp_negsub),
      SLOT(g_interp_ws, sh, ws_interp_sh),
  };
  // EXPECT rather than ASSERT lets the loop go on, so a swap reports both of its slots in one run.
  for (const Slot &s : slots) EXPECT_EQ(s.installed, s.wanted) << s.name;
}

// Checks the link by its effect: marking the game's start must copy the game speed into the
// drive's divisor.
TEST(MachineWiring, TheDriveHearsOfTheGamesStart) {
  machine_wiring_install();
  cdrom_set_game_speed(4);
  // Starts from a value other than the expected 4, set after the speed call, so the 4 checked
  // below must come from the start mark.
  g_disc_speed_divisor = 1;
  CPUState cpu{};
  fntrace_mark_game_started(&cpu);
  EXPECT_EQ(g_disc_speed_divisor, 4) << "the game's disc speed applies from its start";
  // The listener, range, speed and divisor are global and outlive the test. They are put back so
  // that later tests in the same process don't inherit a game speed of 4.
  fntrace_set_game_start_listener(nullptr);
  fntrace_set_game_range(0);
  cdrom_set_game_speed(1);
  g_disc_speed_divisor = 1;
}

} // namespace
