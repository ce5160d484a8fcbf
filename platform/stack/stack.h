// Where the native stack of the running code begins.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The highest address of the stack in use (stacks grow down): the running
// fiber's own stack when on a created fiber, else the thread's stack.
uintptr_t plat_stack_base(void);

// Bytes of stack in use between the base and the caller's frame.
uintptr_t plat_stack_used(void);

#ifdef __cplusplus
}
#endif
