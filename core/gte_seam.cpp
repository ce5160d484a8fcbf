#include "core/gte.h"

// SEAM: gte replaces this
extern "C" void gte_canonicalize_cpu_state(CPUState *) {}
