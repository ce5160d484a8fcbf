// Entry points of the translated BIOS: its dispatch loop and the back end's two entries.
#pragma once

#include "core/bus/guest_sites.h"
#include "core/dispatch/dispatch.h"

PSX_EXTERN_C_BEGIN

// Follows pc turn after turn: the high-level hook, the kernel-call
// trampolines, modified game text, the BIOS table, then the RAM-code path
// and the unknown-address handler. With stop_pc 0 it runs until pc is 0;
// otherwise until the guest returns to stop_pc at the entry stack pointer.
void psx_dispatch_impl(CPUState *cpu, u32 pc, u32 stop_pc);
void ReduZERE_psx_dispatch(CPUState *cpu, u32 address);
void ReduZERE_psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address);

extern const PsxBiosBackend ReduZERE_psx_bios_backend;
// The compiled-in back ends (this build has one); null rows are skipped.
extern const PsxBiosBackend *const psx_bios_registry[];
extern const u32 psx_bios_registry_count;

// Puts a dispatch table in place; null puts the collected table back. A
// table whose keys do not ascend strictly is refused (0) and the old one
// stays.
int ReduZERE_dispatch_table_set(const PsxBiosDispatchEntry *rows, u32 count);
// The row of the table in place for a dispatch key, or null.
const PsxBiosDispatchEntry *ReduZERE_dispatch_find(u32 key);

// The BIOS's stores the bus treats apart, given to it with the tables.
extern const PsxBusSite ReduZERE_bus_sites[];
extern const u32 ReduZERE_bus_site_count;

PSX_EXTERN_C_END
