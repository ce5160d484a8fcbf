// The guest's kernel calls as the dispatcher meets them at their vectors
// (0xA0, 0xB0): the device that keeps files of its own installs a listener
// at start-up and hears each call before it runs; until then nobody does.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// The call's table (0xA0 or 0xB0); its number and arguments are in the
// guest's registers (t1, a0-a3).
typedef void (*PsxKernelCallListener)(const CPUState *cpu, u32 vector);
extern PsxKernelCallListener g_psx_kernel_call_listener;

PSX_INLINE void psx_kernel_call_heard(const CPUState *cpu, u32 vector) {
  if (g_psx_kernel_call_listener) g_psx_kernel_call_listener(cpu, vector);
}

// Null installs nobody.
void psx_kernel_call_listener_install(PsxKernelCallListener listener);

PSX_EXTERN_C_END
