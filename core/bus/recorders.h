// Public header of core/bus.
// What the machine tells the recorders of core/replay, which stand above it:
// the bus's accesses while a mode is on, DMA stores, I/O accesses, delivered
// exceptions, guest thread switches and compiled functions' entries and
// exits.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Lockstep: record mode appends the access and returns value; replay mode
// returns the recorded value instead and never touches memory.
u32 ls_read_hook(u32 addr, int size, u32 value);
void ls_write_hook(u32 addr, int size, u32 value);
// An interrupt or exception was delivered.
void ls_note_exception_entry(void);

// Function lockstep: non-zero while its window is open or a function is
// being recorded: a function's entry and exit ask no more than that
// otherwise.
extern int g_ls_func_on;
void ls_func_enter_armed(u32 pc, CPUState *cpu);
void ls_func_exit_armed(u32 pc, CPUState *cpu, int completed);
PSX_INLINE void ls_func_enter(u32 pc, CPUState *cpu) {
  if (__builtin_expect(g_ls_func_on != 0, 0)) ls_func_enter_armed(pc, cpu);
}
PSX_INLINE void ls_func_exit(u32 pc, CPUState *cpu, int completed) {
  if (__builtin_expect(g_ls_func_on != 0, 0)) ls_func_exit_armed(pc, cpu, completed);
}

// Datashards, for word and half accesses; DMA stores, I/O accesses and guest
// thread switches poison the recording.
void ds_note_read(u32 address, u32 length);
void ds_note_write(u32 address, u32 length);
void ds_note_dma_write(void);
void ds_note_mmio(void);
void ds_note_thread_switch(void);

PSX_EXTERN_C_END
