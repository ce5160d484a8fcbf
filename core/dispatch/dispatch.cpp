#include "core/dispatch/dispatch.h"

#include "core/dispatch/bios_backend.h"
#include "core/dispatch/irq_deliver.h"

u64 g_psx_bail_first = 0;
u64 g_psx_bail_resolved = 0;
u64 g_psx_bail_flattened = 0;
u64 g_dispatch_static_hits = 0;

// A delivered interrupt's handler runs as a nested dispatch; installed here,
// beside the loop every handler needs.
static const struct HandlerRunnerInstall {
  HandlerRunnerInstall() { psx_handler_runner_install(&g_psx_dispatch_handler_runner); }
} s_handler_runner_install;

extern "C" void psx_dispatch(CPUState *cpu, u32 address) {
  const PsxBiosBackend *b = psx_bios_active;
  if (b && b->dispatch) b->dispatch(cpu, address);
}

extern "C" void psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address) {
  const PsxBiosBackend *b = psx_bios_active;
  if (b && b->call) b->call(cpu, address, return_address);
}
