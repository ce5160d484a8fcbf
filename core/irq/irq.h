// Interrupt controller: raising lines, CAUSE bit 10, the vertical-blank
// clock and the scheduled events that the device catch-up drives; and the
// interrupt check through which translated code lets interrupts in.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/in_exception.h"
#include "core/irq/irq_regs.h"

PSX_EXTERN_C_BEGIN

// CPU cycles between two vertical blanks (33,868,800 Hz / 60).
#define PSX_VBLANK_PERIOD 564480u
// A card exchange that makes no progress for this long stops holding a due
// vertical blank (ten periods).
#define PSX_VBLANK_CARD_HOLD 5644800u
// The interrupt controller's savestate section: I_STAT, I_MASK and the
// cycles since the last vertical blank.
#define PSX_IRQ_SECTION_BYTES 12u

// Raises every vertical blank that is due.
void interrupts_service_scheduled_events(void);
// Cycles to the next vertical blank (0 while one is due).
u32 interrupts_cycles_to_vblank(void);
// The vertical-blank clock as the catch-up steps it: the cycles to the next
// blank, and while a due one is held, to the next moment that time alone
// can release it: the end of a card exchange's hold, none while a handler
// runs (its end is no device event; the catch-up after it raises the blank).
u32 interrupts_vblank_clock_distance(void);
// Adds n cycles to the vertical-blank clock, then services due events.
void interrupts_advance_cycles(u32 n);
u32 interrupts_get_cycles_since_vblank(void);
void interrupts_set_cycles_since_vblank(u32 cycles);
// Cycles until the next event that can raise a line enabled in I_MASK.
u32 cycles_to_next_event(void);
// Run after every vertical blank; null clears it.
void psx_set_midframe_audio_pump(void (*pump)(void));
// Vertical blanks raised since boot.
extern u64 g_vblank_raise_count;

// The SIO as the vertical-blank hold and the interrupt check see it. The
// machine wiring installs the machine's SIO, a harness its own; null puts
// the inert link back (no exchange ever runs).
typedef struct PsxIrqSioLink {
  u32 (*seq)(void);                  // exchange sequence number
  int (*card_protocol_active)(void); // a card exchange is in progress
  void (*card_unstick_pump)(void);
} PsxIrqSioLink;
void interrupts_sio_link_install(const PsxIrqSioLink *link);

// The other devices as the interrupt side sees them: the cycles to each
// one's next interrupt that the mask lets through (0xFFFFFFFF: none), the
// CD-ROM load and DMA state, and the GPU's vertical-blank work. The machine
// wiring installs the machine's devices, a harness its own; null puts the
// inert table back (no device raises anything, nothing is presented).
typedef struct PsxIrqDevices {
  u32 (*cdrom_cycles_to_irq)(u32 mask);
  u32 (*dma_cycles_to_irq)(u32 mask);
  u32 (*dma_cycles_to_deliverable_irq)(u32 mask);
  u32 (*sio_cycles_to_irq)(u32 mask);
  int (*cdrom_load_in_progress)(void);
  int (*dma_cdrom_transfer_active)(void);
  void (*gpu_vblank_tick)(void);
  void (*gpu_vblank_flush_present)(void);
  void (*gpu_vblank_clear_deferred_present)(void);
} PsxIrqDevices;
// Never null.
extern const PsxIrqDevices *g_irq_devices;
// Every entry must be set. The table must outlive its use.
void interrupts_devices_install(const PsxIrqDevices *devices);

// Once per process, before the SIO starts: all interrupt and delivery state
// to its boot values.
void interrupts_init(void);
// After a snapshot load, once I_STAT, I_MASK and the vertical-blank clock
// hold the restored values: everything else back to a quiet state.
void interrupts_resync_after_restore(void);

// The savestate section, little-endian. A load also takes the older 8-byte
// form (the clock then starts afresh); any other length returns 0 and
// changes nothing.
void interrupts_section_save(u8 out[PSX_IRQ_SECTION_BYTES]);
int interrupts_section_load(const void *payload, size_t size);

// Co-simulation digest (FNV-1a continued from h) and dump; either pointer
// may be null.
u64 interrupts_cosim_hash(u64 h);
void interrupts_cosim_dump(u32 *since_vblank, u32 *in_handler);

// Sets I_STAT bit (line mod 32) and brings CAUSE bit 10 up to date; detail
// goes to the device trace only.
void psx_irq_raise(int line, int detail);
// Brings CAUSE bit 10 up to date with I_STAT & I_MASK; returns the CAUSE
// pointer, null while none is set.
u32 *psx_irq_refresh_cause_ip2(void);
// The machine CPU's CAUSE register; null detaches it.
void psx_irq_set_cause_ptr(u32 *cause);
// 1 while the last delivery holds the next one back (its handler
// acknowledged nothing, or the short pause after any other): a check now
// delivers nothing, whatever is pending.
int psx_irq_held_back(void);

// The delivery point of interrupts and host requests (the inline forms
// below): translated code checks at every block edge with the pc it resumes
// at, and once per cycle and pc on entry to compiled game code. These are
// the checks that are not quiet.
void psx_check_interrupts_slow(CPUState *cpu);
void psx_check_interrupts_at_slow(CPUState *cpu, u32 resume_pc);

// A check's first step, the batch committed, and the whole check when it is
// a quiet one: 1 when nothing more is to be done.
PSX_INLINE int psx_irq_quiet_pass(const CPUState *cpu) {
  psx_cyc_batch_flush();
  if (__builtin_expect(!psx_irq_quiet(cpu), 0)) return 0;
  --g_irq_quiet_left;
  return 1;
}

PSX_INLINE void psx_check_interrupts(CPUState *cpu) {
  if (!psx_irq_quiet_pass(cpu)) psx_check_interrupts_slow(cpu);
}

PSX_INLINE void psx_check_interrupts_at(CPUState *cpu, u32 resume_pc) {
  if (!psx_irq_quiet_pass(cpu)) psx_check_interrupts_at_slow(cpu, resume_pc);
}

// The pc and cycle of the last full check (cycle all ones: none yet).
typedef struct PsxIrqLastCheck {
  u32 pc;
  u64 cycle;
} PsxIrqLastCheck;
extern PsxIrqLastCheck g_irq_last_check;

// 1 when the last full check ran at the current cycle for pc (low 29 bits).
PSX_INLINE int psx_interrupts_checked_at_current_cycle(u32 pc) {
  return g_irq_last_check.cycle == psx_cycle_count + g_psx_cyc_batch && psx_same_pc(g_irq_last_check.pc, pc);
}

// The check on entry to compiled game code: none when a full one ran at
// this cycle for this pc.
PSX_INLINE void psx_check_interrupts_dispatch_entry(CPUState *cpu, u32 pc) {
  if (!psx_interrupts_checked_at_current_cycle(pc)) psx_check_interrupts_at(cpu, pc);
}

// After every dispatched function: leaves a handler whose return from
// exception was marked, by a long jump to its delivery point.
extern u32 g_rfe_escape_pending;
void psx_rfe_escape_check_slow(CPUState *cpu);
PSX_INLINE void psx_rfe_escape_check(CPUState *cpu) {
  if (__builtin_expect(g_rfe_escape_pending != 0, 0)) psx_rfe_escape_check_slow(cpu);
}
// Why the running handler ends: 0 not yet, 1 return from exception, 2 a
// system call restored a thread context, 3 taken without a valid resume pc.
extern u32 g_exc_escape_reason;
// Ends the running delivery by a long jump (through its owner fiber).
void psx_exception_longjmp(void);
// Takes a long jump that another fiber requested of the running one;
// returns when none is pending.
void psx_exception_take_pending_longjmp(void);
// The pc at which a resumed thread continues, for the next delivery.
void psx_irq_arm_compiled_resume_pc(u32 pc);

PSX_EXTERN_C_END

// The rest of core/irq that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/irq/irq_delivery.h"
#include "core/irq/vsync_query.h"
#include "core/irq/irq_state.h"
