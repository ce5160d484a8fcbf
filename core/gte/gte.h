// The geometry coprocessor (coprocessor 2): register transfers, commands and
// the replay gate. The registers live in the GTE words of CPUState, always in
// canonical form: each word equals what a transfer reading it returns, so
// translated code copies plain registers directly and calls these only where
// the hardware transforms the value.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// MFC2 / SWC2 source. Derives the value afresh from the stored words, so a
// word left non-canonical by a direct store still reads correctly. A number
// above 31 reads 0.
u32 gte_read_data(const CPUState *cpu, u32 n);
// MTC2 / LWC2 target. A number above 31 is ignored.
void gte_write_data(CPUState *cpu, u32 n, u32 value);
// CFC2.
u32 gte_read_ctrl(const CPUState *cpu, u32 n);
// CTC2.
void gte_write_ctrl(CPUState *cpu, u32 n, u32 value);

// The same writes for a block only these transfers, the commands, a reset
// and a savestate restore have changed: with no direct store to bring back
// into canonical form, only the register written and what derives from it
// change, and the block ends as gte_write_data / gte_write_ctrl leave it.
void gte_write_canonical_data(CPUState *cpu, u32 n, u32 value);
void gte_write_canonical_ctrl(CPUState *cpu, u32 n, u32 value);
// MFC2 / SWC2 from such a block: each word as stored, LZCR derived (a
// reset's zeroed block holds 0 there).
u32 gte_read_canonical_data(const CPUState *cpu, u32 n);

// After a savestate restore: brings the GTE words of `cpu` into canonical
// form and drops every precise-vertex value.
void gte_canonicalize_cpu_state(CPUState *cpu);

// One COP2 command (the instruction word; only bits 0-19 are read). An
// unassigned function code is a fatal stop.
void gte_execute(CPUState *cpu, u32 instruction);

// No command count is kept; the debug state command reads 0.
u64 gte_get_exec_count(void);

// The replay gate: while set, commands compute as usual but leave no trace
// outside the CPU state (no projection notes, no precise-value records).
// begin returns 0 and changes nothing when the gate is already set.
int gte_replay_side_effects_begin(void);
void gte_replay_side_effects_end(void);
int gte_replay_side_effects_active(void);

PSX_EXTERN_C_END

// The rest of core/gte that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/gte/gte_canonical.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
