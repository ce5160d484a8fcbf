// Interrupt controller: raising lines, CAUSE bit 10, the vertical-blank
// clock and the scheduled events that the device catch-up drives.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Raises every vertical blank that is due.
void interrupts_service_scheduled_events(void);
// Cycles to the next vertical blank (0 while one is due).
u32 interrupts_cycles_to_vblank(void);
// Adds n cycles to the vertical-blank clock, then services due events.
void interrupts_advance_cycles(u32 n);

// Sets I_STAT bit (line mod 32) and brings CAUSE bit 10 up to date; detail
// goes to the device trace only.
void psx_irq_raise(int line, int detail);
// Brings CAUSE bit 10 up to date with I_STAT & I_MASK; returns the CAUSE
// pointer, null while none is set.
u32 *psx_irq_refresh_cause_ip2(void);
// Non-zero while a host-delivered interrupt handler runs.
int psx_get_in_exception(void);

typedef struct CPUState CPUState;

// The delivery point of interrupts and host requests: translated code calls
// the second form at every block edge with the pc it resumes at; the third
// checks once per cycle and pc on entry to compiled game code.
void psx_check_interrupts(CPUState *cpu);
void psx_check_interrupts_at(CPUState *cpu, u32 resume_pc);
void psx_check_interrupts_dispatch_entry(CPUState *cpu, u32 pc);
// After every dispatched function: leaves a handler whose return from
// exception was marked, by a long jump to its delivery point.
void psx_rfe_escape_check(CPUState *cpu);
// Why the running handler ends; 2 = a system call restored a thread context.
extern u32 g_exc_escape_reason;
// Ends the running delivery by a long jump (through its owner fiber).
void psx_exception_longjmp(void);
// Takes a long jump that another fiber requested of the running one;
// returns when none is pending.
void psx_exception_take_pending_longjmp(void);
// The pc at which a resumed thread continues, for the next delivery.
void psx_irq_arm_compiled_resume_pc(u32 pc);

PSX_EXTERN_C_END
