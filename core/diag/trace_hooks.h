// The device and parity trace rings that the machine feeds while the debug tools arm them.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Reads one guest word for the parity trace.
typedef u32 (*ParityReadWordFn)(CPUState *cpu, u32 addr);

void device_trace_note(int source, int value);

int parity_trace_is_armed(void);
// kind 3: a thread switch in thread-block mode (target = the new block);
// other kinds: dispatch events (target = the pc).
void parity_trace_record(u32 kind, u32 pc, u32 ra, u32 sp, u32 target, ParityReadWordFn read_word,
                         CPUState *cpu);
void parity_trace_note_write(u32 ram_offset, u32 width, u32 pc);

PSX_EXTERN_C_END
