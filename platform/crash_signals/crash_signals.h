// Fatal signals, the soft-exit request and what a crash report may read of
// the process from inside a signal handler (executable mappings, modules).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "platform/exit_request/exit_request.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { PLAT_FAULT_NOT_MEMORY = -1, PLAT_FAULT_READ = 0, PLAT_FAULT_WRITE = 1, PLAT_FAULT_EXECUTE = 2 };

// One fatal signal as the report sees it. `regs` are rax, rcx, rdx, r8, r9.
typedef struct PlatFault {
  int signo;
  int access;            // PLAT_FAULT_*; memory faults only carry an address
  uintptr_t fault_addr;
  uintptr_t pc, sp;
  uintptr_t regs[5];
  unsigned long thread_id;
} PlatFault;

// Called on the alternate signal stack: fault is null for SIGABRT. After it
// returns the signal's default action is restored and the signal raised again.
typedef void (*PlatFaultReport)(int signo, const PlatFault *fault);

// Installs the handlers (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT
// with the report; SIGINT, SIGTERM, SIGHUP and SIGQUIT as an exit request,
// see platform/exit_request/exit_request.h) and takes the calling thread's
// stack bounds. Returns 0, or -1 when a handler was refused.
int plat_crash_signals_install(PlatFaultReport report);

// Bounds of the installing thread's stack, [low, high); both 0 before install.
void plat_crash_stack_bounds(uintptr_t *low, uintptr_t *high);

// Re-reads the executable mappings of /proc/self/maps into a fixed table;
// async-signal-safe. Returns the mappings held.
int plat_exec_mappings_load(void);
// Whether addr lies in an executable mapping of a file, from the last load.
int plat_exec_mapping_has(uintptr_t addr);

// The module holding addr: its path and load base. Returns 0 when unknown.
int plat_module_of(uintptr_t addr, const char **path, uintptr_t *base);
// The executable mapping of the program's own code: [low, high) and its base.
int plat_own_text(uintptr_t *low, uintptr_t *high, uintptr_t *base);

#ifdef __cplusplus
}
#endif
