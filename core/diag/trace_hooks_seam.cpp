#include "core/diag/trace_hooks.h"

// SEAM: device_trace replaces this
void device_trace_note(int, int) {}

// SEAM: parity_trace replaces this
int parity_trace_is_armed(void) { return 0; }

// SEAM: parity_trace replaces this
void parity_trace_record(u32, u32, u32, u32, u32, ParityReadWordFn, CPUState *) {}

// SEAM: parity_trace replaces this
void parity_trace_note_write(u32, u32, u32) {}
