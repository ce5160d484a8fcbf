// Public header of core/diag.
// The debug server's entry points on the emulation thread: its poll and its trace hooks.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Beats the starvation watchdog, then lets a started server run at most one
// posted request.
void debug_server_poll(void);
// The started server's half of the poll; null while no server runs.
void debug_server_poll_install(void (*poll)(void));

// The RAM read path calls the watch only while the flag is set.
extern int g_ram_read_watch_active;
void debug_server_trace_ram_read_watch(u32 ram_offset, u32 value);
// The debug layer's recorder behind the hook; null records nothing.
void debug_server_read_watch_install(void (*watch)(u32 ram_offset, u32 value));

// Call points that record nothing in this build.
void debug_server_log_restore_event(int code, ...);
void debug_server_log_thread_event(int code, const CPUState *cpu, u32 a, u32 b, u32 c);
void debug_server_log_sio_write(u32 addr, u32 value, u32 width);
void debug_server_trace_dispatch(u32 key);
void debug_server_trace_write_check(u32 addr, u32 old_value, u32 new_value, u8 width);
void debug_server_trace_mmio_read(u32 P, u32 value, u8 width);
void debug_server_trace_mmio_write(u32 P, u32 value, u8 width);
void debug_server_wait_if_paused(void);

PSX_EXTERN_C_END

// What the diagnostics know of the running guest: the registered CPU and the last function and store.
PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Null until start-up registers the one CPU.
extern CPUState *debug_cpu_ptr;
extern u32 g_debug_current_func_addr;
extern u32 g_debug_last_store_pc;

// Registers the one CPU the diagnostics read.
void debug_server_set_cpu(CPUState *cpu);
// ra and sp of the registered CPU, 0 when none is registered.
u32 debug_guest_ra(void);
u32 debug_guest_sp(void);

PSX_EXTERN_C_END
