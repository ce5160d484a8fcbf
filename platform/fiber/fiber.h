// Cooperative fibers on one host thread: the carrier of guest threads when
// the scheduler runs in fiber mode. Each fiber owns a native stack with an
// inaccessible guard page below it.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PsxFiber PsxFiber;
typedef void (*PsxFiberEntry)(void *param);

// Smallest stack a fiber gets, whatever it asks for.
#define PSX_FIBER_STACK_FLOOR ((size_t)256 * 1024)

// Makes the calling thread a fiber; a thread already converted gets its
// current fiber back. Never fails on this host (returns null only when out
// of memory).
PsxFiber *psx_fiber_convert_thread(void);

// The running fiber of this thread, null before conversion.
PsxFiber *psx_fiber_current(void);

// A new fiber that runs entry(param) when first switched to. The stack is
// rounded up to whole pages and to at least PSX_FIBER_STACK_FLOOR. The entry
// must never return (it switches away for good); a return ends the process.
// Null on failure.
PsxFiber *psx_fiber_create(size_t stack_bytes, PsxFiberEntry entry, void *param);

// Suspends the running fiber and resumes `fiber`. Switching to the running
// fiber does nothing.
void psx_fiber_switch(PsxFiber *fiber);

// Frees a fiber that is not running; null is ignored. A converted thread's
// own fiber is never freed (the call is ignored).
void psx_fiber_destroy(PsxFiber *fiber);

// Usable stack bytes of a created fiber (0 for a converted thread).
size_t psx_fiber_stack_size(const PsxFiber *fiber);

#ifdef __cplusplus
}
#endif
