// The geometry coprocessor as far as the CPU record needs it.
#pragma once

#include "core/cpu_state.h"

PSX_EXTERN_C_BEGIN

// After a savestate restore: brings the GTE words of `cpu` into canonical
// form and drops every precise-vertex value.
void gte_canonicalize_cpu_state(CPUState *cpu);

PSX_EXTERN_C_END
