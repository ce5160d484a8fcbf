// The vsync-query stand-in's slot: the dispatch loop tests and calls it,
// core/hle fills it when a function is configured.
#include "core/irq/vsync_query.h"

u32 g_vsync_query_function = 0;
int (*g_vsync_query_stand_in)(CPUState *cpu) = nullptr;
