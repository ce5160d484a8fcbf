// Public header of core/dispatch.
// What the runtime does with SYSCALL, BREAK, overflow, address errors and
// guest addresses nothing can run, and the fatal report they share.
#pragma once

#include "core/cpu/cpu.h"
#include "core/irq/irq_regs.h"

PSX_EXTERN_C_BEGIN

// Why a service last set pc to 0 (diagnostics): 1 ChangeThread to the running
// thread, 2 return after a fiber switch, 3 critical section, 4 unknown
// dispatch stopped.
extern u32 g_pc0_reason;
// Times the sentinel was dispatched outside an exception.
extern u64 g_sentinel_reach_traps;

// The call number is a0. 0: the caller goes on with its next instruction;
// non-zero: pc is set and the caller leaves its function.
int psx_syscall(CPUState *cpu, u32 value);
[[noreturn]] void psx_break(CPUState *cpu, u32 code, u32 pc);
[[noreturn]] void psx_arith_overflow(CPUState *cpu);
[[noreturn]] void psx_unaligned_access(CPUState *cpu, u32 address, u32 pc);
// Resolves a small RAM trampoline or reports; always leaves pc set.
void psx_unknown_dispatch(CPUState *cpu, u32 address, u32 key);
// 1 unless pc is 0 or the sentinel.
int psx_is_dispatchable(u32 pc);
// Writes the text and a line break to psx_crash.txt, then halts with it.
[[noreturn]] void trap_crash(const char *text);
// The guest word at an address, for the parity trace.
u32 traps_parity_rw(CPUState *cpu, u32 address);

// The ledger of abandoned guest calls.
void psx_bail_record(u32 site_ra, u32 wild_pc, u32 site_sp, u32 guest_sp);
// The most counted site; every output may be null.
void psx_bail_ledger_top(u32 *site_ra, u32 *wild_pc, u32 *site_sp, u32 *guest_sp, u64 *count,
                         u32 *unique);
extern u32 g_bail_first_site_ra;
extern u32 g_bail_first_wild_pc;
extern u32 g_bail_first_site_sp;
extern u32 g_bail_first_guest_sp;
extern u32 g_bail_first_frame;
extern u32 g_bail_first_in_exc;

// What the ra tripwire latched: its three values, the frame, whether an
// exception was being handled, and sp.
typedef struct PsxRaTrip {
  u32 a, b, c;
  u32 frame;
  u32 in_exc;
  u32 sp;
} PsxRaTrip;
// Latches once, when a is not 1 and ra is 1. No call site is wired; it is
// dropped in by hand while chasing a wild return.
void psx_ra_tripwire(CPUState *cpu, u32 a, u32 b, u32 c);
// 1 once latched (and *out filled), else 0.
int psx_ra_tripwire_get(PsxRaTrip *out);

PSX_EXTERN_C_END
