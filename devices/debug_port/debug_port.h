// The BIOS's debug port on the host: bytes stored to 0x1F802080 become
// lines on standard error, and the byte stored to 0x1F802081 just before
// the BIOS's terminal loops ends the run with the last lines.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// One character; a newline completes the line, which goes to standard
// error as "vantrelix: bios: <line>" with other non-printable bytes escaped.
void debug_port_write(u32 value);
// The BIOS stopped the program: prints the pending line, then stops the
// process through the fatal halt with the last lines. Does not return.
[[noreturn]] void debug_port_stop(u32 value);
// Sees every completed line as printed (escaped); null removes it.
void debug_port_observe_lines(void (*observer)(const char *line));
// Forgets the pending and the kept lines (a new machine).
void debug_port_reset(void);

PSX_EXTERN_C_END
