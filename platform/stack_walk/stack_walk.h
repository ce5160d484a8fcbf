// Stack walks of one chosen thread from another: a real-time signal makes
// the target fill a buffer with its own backtrace and post a semaphore; the
// walker waits with a time-out and names the frames outside the handler.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { PLAT_STACK_WALK_MAX = 128 };

// Makes the calling thread the walk target, installs the signal handler and
// warms backtrace() up so that the handler never loads anything. Returns 0,
// or -1 when the handler was refused.
int plat_stack_walk_target_self(void);
int plat_stack_walk_has_target(void);
int plat_stack_walk_is_target(void);

// Walks the target's stack into frames (at most max, capped at 128); waits
// at most timeout_ms. Returns the frames, or -1 without a target, from the
// target itself or on time-out.
int plat_stack_walk(void **frames, int max, int timeout_ms);

// The symbol holding addr, demangled into name (cut to size - 1), its
// displacement, module path and base. Returns 1 when a symbol was found;
// module and base are filled whenever the module is known.
int plat_symbol_of(uintptr_t addr, char *name, size_t size, uintptr_t *displacement, const char **module,
                   uintptr_t *base);

#ifdef __cplusplus
}
#endif
