/*
 * Gathers the devices' functions into constant tables and hands each table to the core module that
 * will call through it, so control later passes from the core to a device by pointer. Small
 * adapters fill the slots where a device function has the wrong shape or no device exists. Two
 * rows of the clock table are then refined by index, which ties the install function to the order
 * of those rows. Single listeners for game start and kernel calls are hooked up last.
 */
#include "devices/machine/machine.h"

#include "core/bus/bus.h"
#include "devices/debug_port/debug_port.h"
#include "core/gte/gte.h"
#include "core/hooks/kernel_calls/kernel_calls.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/memcard.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/ws_cull_backdrop.h"
#include "gpu/ws/ws_cull_interp.h"

// Nothing sits in expansion region 2: its bytes read 0, writes are dropped.
static u32 exp2_reads_zero(u32) { return 0; }
static void exp2_ignores(u32, u32) {}

// Static, like the tables below, because the install call gets only an address, and a table on the
// stack would be gone once the install function returned. A member left out would be a null
// pointer, so the empty expansion region gets real functions.
static const MmioDevices s_ports = {
    .sio_read = sio_read,
    .sio_write = sio_write,
    .sio_tick = sio_tick,
    .sio_card_should_hold_imask_bit7 = sio_card_should_hold_imask_bit7,
    .sio_card_handoff_on_imask = sio_card_handoff_on_imask,
    .dma_read = dma_read,
    .dma_write = dma_write,
    .dma_write_masked = dma_write_masked,
    .cdrom_read = cdrom_read,
    .cdrom_write = cdrom_write,
    .mdec_read = mdec_read,
    .mdec_write = mdec_write,
    .spu_read = spu_read,
    .spu_write = spu_write,
    .gpu_read_gpuread = gpu_read_gpuread,
    .gpu_read_gpustat = gpu_read_gpustat,
    .gpu_write_gp0 = gpu_write_gp0,
    .gpu_write_gp1 = gpu_write_gp1,
    .gpu_set_gp0_source = gpu_set_gp0_source,
    .debug_port_write = debug_port_write,
    .debug_stop_write = debug_port_stop,
    .exp2_read = exp2_reads_zero,
    .exp2_write = exp2_ignores,
};

// A clock row takes a distance function without arguments, so these three fix the argument at all
// ones. The SIO and CD-ROM functions also go unwrapped into s_irq, where the caller chooses it.
static u32 sio_distance(void) { return sio_cycles_to_irq(0xFFFFFFFFu); }
static u32 cdrom_distance(void) { return cdrom_cycles_to_irq(0xFFFFFFFFu); }
static u32 timers_distance(void) { return timers_cycles_to_irq(0xFFFFFFFFu); }

// Row order matters: machine_wiring_install names the SIO as clock 0 and the CD-ROM as clock 1, so
// a row put in front of them would misdirect both calls. The members of a row are matched by
// position too.
static const PsxDeviceClock s_clocks[] = {
    {sio_distance, sio_advance, sio_clock_pace},
    {cdrom_distance, cdrom_advance, cdrom_clock_pace},
    {dma_cycles_to_internal_event, dma_advance, dma_clock_pace},
    {timers_distance, timers_advance, psx_clock_counting},
    {interrupts_vblank_clock_distance, interrupts_advance_cycles, psx_clock_counting},
};

static const PsxIrqSioLink s_sio = {sio_get_seq, sio_card_protocol_active, sio_vyl_card_unstick_pump};

static const PsxIrqDevices s_irq = {
    .cdrom_cycles_to_irq = cdrom_cycles_to_irq,
    .dma_cycles_to_irq = dma_cycles_to_irq,
    .dma_cycles_to_deliverable_irq = dma_cycles_to_deliverable_irq,
    .sio_cycles_to_irq = sio_cycles_to_irq,
    .cdrom_load_in_progress = cdrom_load_in_progress,
    .dma_cdrom_transfer_active = dma_cdrom_transfer_active,
    .gpu_vblank_tick = gpu_vblank_tick,
    .gpu_vblank_flush_present = gpu_vblank_flush_present,
    .gpu_vblank_clear_deferred_present = gpu_vblank_clear_deferred_present,
};

static const GteWsLink s_gte_ws = {gpu_ws_present_native_43, psx_ws_note_gte_project, gpu_ws_precise_nclip_enabled};

static const InterpWsSites s_interp_ws = {
    .addi = ws_interp_addi,
    .slti = ws_interp_slti,
    .sltiu = ws_interp_sltiu,
    .slt = ws_interp_slt,
    .negsub = ws_interp_negsub,
    .lui = ws_interp_lui,
    .lw = ws_interp_lw,
    .bltz = ws_interp_bltz,
    .sh = ws_interp_sh,
    .backdrop_preload = psx_ws_backdrop_preload,
    .backdrop = ws_interp_backdrop,
};

extern "C" void machine_wiring_install(void) {
  mmio_devices_install(&s_ports);
  debug_port_reset();
  psx_device_clocks_install(s_clocks, sizeof s_clocks / sizeof s_clocks[0]);
  // The SIO's registers answer for the SIO alone.
  psx_device_clocks_set_port_owner(0, 0x1F801040u, 0x20u);
  // A counting drive only counts its read down between its events.
  psx_device_clocks_set_counting_advance(1, cdrom_count);
  interrupts_sio_link_install(&s_sio);
  interrupts_devices_install(&s_irq);
  gte_ws_link_install(&s_gte_ws);
  interp_ws_sites_install(&s_interp_ws);
  fntrace_set_game_start_listener(cdrom_notify_game_started);
  psx_kernel_call_listener_install(memcard_kernel_call);
}
