// The delivery state and the words of what kind of code runs, defined here
// below the dispatch loop and the interpreter that write them, so that the
// check reads them without reaching up.
#include "core/irq/dispatch_depth.h"
#include "core/irq/exec_mode.h"
#include "core/irq/interp_checks.h"
#include "core/irq/irq_state.h"

PsxIrqState g_irq = {};
PsxIrqLastCheck g_irq_last_check = {};
u32 g_rfe_escape_pending = 0;
u32 g_exc_escape_reason = 0;
u32 g_exception_real_epc = 0;
u64 g_exc_setjmp_epoch = 0;
PsxFiber *g_exception_owner_fiber = nullptr;
u32 g_pending_exception_longjmp = 0;
u32 g_dirty_safe_resume_pc = 0;

u64 g_irq_deliver_count = 0;
u64 g_vblank_deliver_count = 0;
u64 g_cdrom_deliver_count = 0;
u64 g_nestgate_depth = 0;
u64 g_nestgate_rfepend = 0;
u64 g_nestgate_escreason = 0;
u64 g_nestgate_iec = 0;

s32 g_psx_dispatch_depth = 0;
s32 g_dirty_interp_active = 0;
s32 g_exec_phase = 0;
s32 g_cosim_dirty_pump_site = 0;
s32 g_precise_mode = 0;
u64 g_dirty_ram_insns_run = 0;
u64 g_dirty_last_check_insns = 0;
s32 g_psx_call_bail = 0;
