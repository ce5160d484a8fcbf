// Public header of core/bus.
// The CPU record on the machine's bus: its reset, which installs the bus's
// accessors, the store gate's view of them, and the record's savestate
// section, whose load puts the GTE registers in their canonical form.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// Zeroes the record, resets the instruction cache, installs the bus accessors
// and points the CPU at the boot vector with the boot exception vectors on.
void psx_cpu_reset(CPUState *cpu);
// After cpu's store accessors were set or copied: the store gate stays
// closed while any is not the bus's own, so that every store reaches it.
void psx_cpu_store_accessors_changed(const CPUState *cpu);

// The CPU savestate section: gpr, pc, hi, lo, cop0, gte_data, gte_ctrl as
// little-endian words.
void psx_cpu_section_save(const CPUState *cpu, u8 out[PSX_CPU_SECTION_BYTES]);

// Restores the section and canonicalises the GTE registers. Returns 0 and
// leaves the record untouched unless the payload is exactly 524 bytes.
int psx_cpu_section_load(CPUState *cpu, const void *payload, size_t size);

PSX_EXTERN_C_END
