// Public header of core/cpu.
// Guest time: the 64-bit cycle counter, the charge batch in front of it and
// the lazy catch-up that advances the devices when a deadline is reached.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/modes_off.h"

PSX_EXTERN_C_BEGIN

// The deadline is never further ahead than this.
#define PSX_SERVICE_HORIZON 16384u
// Outside translated code a batch commits once it holds this many cycles.
#define PSX_CYC_BATCH_MAX 64u

extern u64 psx_cycle_count;
extern u32 g_psx_cyc_batch;
extern u32 g_psx_cyc_batch_limit;
// Running translated functions; while above 0 charges only accumulate.
extern s32 g_psx_cyc_bb_defer;
// Next deadline; 0 makes the next charge run the catch-up.
extern u64 psx_next_service_cycle;
extern s32 psx_in_device_service;
extern s32 g_event_step_conservative;
// Their writers, which keep their bits of g_psx_modes_off.
static inline void psx_in_device_service_set(s32 in_service) {
  psx_in_device_service = in_service;
  psx_modes_off_note(PSX_MODES_OFF_SERVICE, in_service);
}
static inline void psx_event_step_conservative_set(s32 conservative) {
  g_event_step_conservative = conservative;
  psx_modes_off_note(PSX_MODES_OFF_CONSERVATIVE, conservative);
}
// Set by the front end's post-load probe while it measures after a
// savestate load; the catch-up runs are counted meanwhile.
extern int g_plp_cycle_diag;
extern u64 g_plp_svc_calls;

// Guest time as every observer must see it: the counter plus the batch.
u64 psx_get_cycle_count(void);

// Every case of a charge that the inline psx_cyc_charge does not keep.
void psx_cyc_charge_slow(u32 n);
void psx_event_step_conservative_env_init(void);

// The devices' catch-up and what it keeps, defined with the devices' clocks
// (core/bus/catch_up.cpp). The conservative road of a commit steps them one
// cycle at a time.
void psx_advance_cycles_slow(u32 n);
void psx_devices_service_to_now(void);
void psx_devices_mmio_sync(void);
// The catch-up before a read of port P: as psx_devices_mmio_sync, but where
// one device is the only busy one and no other device has an event up to
// now, whichever device answers P, that device alone is stepped through the
// time since the last catch-up and the others over it at once.
void psx_devices_port_sync(u32 P);
// On by default; off catches up every device in full at every port read:
// the reference the tests compare with.
void psx_devices_narrow_reads(int on);
// The catch-up's periodic hooks: the starvation watchdog every 65,536 cycles
// and a starvation-ring pc sample every 1,048,576.
void psx_cycles_watchdog_fire(void);
void psx_cycles_pc_sample_fire(void);

int psx_cycle_replay_begin(u64 start);
u64 psx_cycle_replay_end(void);

void psx_cycles_reset_for_boot(void);
// `cpu` may be null: then only the clock state is resynchronised. The
// interpreter resynchronises its own side (dirty_ram_resync_after_restore).
void psx_cycles_resync_after_restore(CPUState *cpu);

PSX_EXTERN_C_END
