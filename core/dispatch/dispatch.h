// Running guest code: the two entries of the machine, which forward to the
// active BIOS back end, and the state its dispatch loop keeps.
#pragma once

#include "core/cpu/cpu.h"
#include "core/irq/dispatch_depth.h"
#include "core/irq/exec_mode.h"

PSX_EXTERN_C_BEGIN

// Bails raised, resolved by a matching nested call, and flattened at the top.
extern u64 g_psx_bail_first;
extern u64 g_psx_bail_resolved;
extern u64 g_psx_bail_flattened;
// Table functions run by the loop.
extern u64 g_dispatch_static_hits;

// Runs guest code from `address` until pc becomes 0. Does nothing while no
// back end is active.
void psx_dispatch(CPUState *cpu, u32 address);
// Runs a guest function as a nested call until it returns to
// `return_address` at the stack pointer it was entered with.
void psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address);

PSX_EXTERN_C_END

// The rest of core/dispatch that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/dispatch/addr_index.h"
#include "core/dispatch/bios_backend.h"
#include "core/dispatch/dispatch_game.h"
#include "core/dispatch/scheduler.h"
#include "core/dispatch/scheduler_ctx.h"
#include "core/dispatch/syscall.h"
#include "core/dispatch/gen_bits.h"
