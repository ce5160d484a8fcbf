// SEAM: core-irq replaces this
// No vertical blank is ever due.
#include "core/irq.h"

#include "core/irq_regs.h"

extern "C" void interrupts_service_scheduled_events(void) {}
extern "C" u32 interrupts_cycles_to_vblank(void) { return 0xFFFFFFFFu; }
extern "C" void interrupts_advance_cycles(u32) {}

// SEAM: core-irq replaces this
// The status bit only: no CAUSE register is followed and nothing is traced.
extern "C" void psx_irq_raise(int line, int) { g_i_stat |= 1u << (line & 31); }

// SEAM: core-irq replaces this
extern "C" u32 *psx_irq_refresh_cause_ip2(void) { return nullptr; }

// SEAM: core-irq replaces this
extern "C" int psx_get_in_exception(void) { return 0; }

// SEAM: core-irq replaces this
// No interrupt is ever delivered, so there is no handler to leave.
extern "C" void psx_check_interrupts(CPUState *) {}
extern "C" void psx_check_interrupts_at(CPUState *, u32) {}
extern "C" void psx_check_interrupts_dispatch_entry(CPUState *, u32) {}
extern "C" void psx_rfe_escape_check(CPUState *) {}
u32 g_exc_escape_reason = 0;
extern "C" void psx_exception_longjmp(void) {}
extern "C" void psx_exception_take_pending_longjmp(void) {}
extern "C" void psx_irq_arm_compiled_resume_pc(u32) {}
