// The recorders of core/replay as the bus, delivery and a compiled game
// call meet them: each call is made only while a recorder's mode is on (the
// caller tests the flag), so a table slot costs no more than the direct call
// did. core/replay installs its tables before main; until then every slot
// does nothing and a read keeps its value.
#pragma once

#include "core/types/recorder_watch.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Lockstep: record mode appends the access and returns value; replay mode
// returns the recorded value instead and never touches memory.
typedef struct PsxLockstepRecorder {
  u32 (*read)(u32 addr, int size, u32 value);
  void (*write)(u32 addr, int size, u32 value);
  // An interrupt or exception was delivered.
  void (*exception_entry)(void);
  // Function lockstep at a compiled function's entry and exit.
  void (*func_enter)(u32 pc, CPUState *cpu);
  void (*func_exit)(u32 pc, CPUState *cpu, int completed);
} PsxLockstepRecorder;

// Datashards, for word and half accesses; DMA stores and guest thread
// switches poison the recording.
typedef struct PsxDatashardRecorder {
  void (*read)(u32 address, u32 length);
  void (*write)(u32 address, u32 length);
  void (*dma_write)(void);
  void (*thread_switch)(void);
} PsxDatashardRecorder;

// The tables in place.
extern const PsxLockstepRecorder *g_psx_lockstep_recorder;
extern const PsxDatashardRecorder *g_psx_datashard_recorder;

// Every entry must be set; null puts the inert table back. The tables must
// outlive their use.
void psx_lockstep_recorder_install(const PsxLockstepRecorder *recorder);
void psx_datashard_recorder_install(const PsxDatashardRecorder *recorder);

PSX_INLINE u32 ls_read_hook(u32 addr, int size, u32 value) {
  return g_psx_lockstep_recorder->read(addr, size, value);
}
PSX_INLINE void ls_write_hook(u32 addr, int size, u32 value) { g_psx_lockstep_recorder->write(addr, size, value); }
PSX_INLINE void ls_note_exception_entry(void) { g_psx_lockstep_recorder->exception_entry(); }
// Function lockstep: nothing but a flag test unless its window is open.
PSX_INLINE void ls_func_enter(u32 pc, CPUState *cpu) {
  if (__builtin_expect(g_ls_func_on != 0, 0)) g_psx_lockstep_recorder->func_enter(pc, cpu);
}
PSX_INLINE void ls_func_exit(u32 pc, CPUState *cpu, int completed) {
  if (__builtin_expect(g_ls_func_on != 0, 0)) g_psx_lockstep_recorder->func_exit(pc, cpu, completed);
}
PSX_INLINE void ds_note_read(u32 address, u32 length) { g_psx_datashard_recorder->read(address, length); }
PSX_INLINE void ds_note_write(u32 address, u32 length) { g_psx_datashard_recorder->write(address, length); }
PSX_INLINE void ds_note_dma_write(void) { g_psx_datashard_recorder->dma_write(); }
PSX_INLINE void ds_note_thread_switch(void) { g_psx_datashard_recorder->thread_switch(); }

PSX_EXTERN_C_END
