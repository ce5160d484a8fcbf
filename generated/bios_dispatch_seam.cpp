// SEAM: bios_dispatch replaces this file.
#include "generated/bios_dispatch.h"

// Both entries forward to one empty routine, so a dispatch leaves the CPU state untouched.
void psx_dispatch_impl(CPUState *, u32, u32) {}

void ReduZERE_psx_dispatch(CPUState *cpu, u32 address) { psx_dispatch_impl(cpu, address, 0); }

void ReduZERE_psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address) {
  // The return address becomes stop_pc, where the plain entry passes 0.
  psx_dispatch_impl(cpu, address, return_address);
}
