#include "core/dispatch/dispatch.h"

#include "core/dispatch/bios_backend.h"

u64 g_psx_bail_first = 0;
u64 g_psx_bail_resolved = 0;
u64 g_psx_bail_flattened = 0;
u64 g_dispatch_static_hits = 0;

extern "C" void psx_dispatch(CPUState *cpu, u32 address) {
  const PsxBiosBackend *b = psx_bios_active;
  if (b && b->dispatch) b->dispatch(cpu, address);
}

extern "C" void psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address) {
  const PsxBiosBackend *b = psx_bios_active;
  if (b && b->call) b->call(cpu, address, return_address);
}
