// The runner of a translated game row that interpreted code calls into. The
// machine's top installs its own at start-up, so that such a call runs the
// row the way a dispatch does; until then every call declines and the
// callee is interpreted.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;
typedef struct PsxGameDispatchEntry PsxGameDispatchEntry;

typedef struct PsxRowRunner {
  // 1 when the row's code ran intact from pc on (next pc in CPUState pc), 0
  // when it declined.
  int (*run)(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row);
} PsxRowRunner;

// The table in place; read inline on every call out of interpreted code.
extern const PsxRowRunner *g_psx_row_runner;

// The table must outlive its use; null puts the declining one back.
void psx_row_runner_install(const PsxRowRunner *runner);

PSX_INLINE int psx_row_runner_run(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  return g_psx_row_runner->run(cpu, pc, row);
}

PSX_EXTERN_C_END
