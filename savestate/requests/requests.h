// Save and load requests: the front end stages them and the interrupt
// check's safe-point poll carries them out, between translated blocks. A
// load replaces the whole machine and resumes the scheduler at the loaded
// pc. Slots are as in savestate/slots/slots.h; results are 1 when staged.
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

int savestate_request_save(unsigned slot);
// Needs the HLE thread scheduler: resuming is a long jump into its loop.
int savestate_request_load(unsigned slot);
// The same without the netplay checks.
int savestate_request_save_protocol(unsigned slot);
int savestate_request_load_protocol(unsigned slot);
// Stages a load of a container held in memory (copied; 1 byte to 64 MiB).
int savestate_request_load_blob_protocol(const void *data, size_t len);

// 1 while a save or a load is staged.
int savestate_pending(void);
// Each returns its outcome flag and clears it.
int savestate_take_load_completed(void);
int savestate_take_load_failed(void);
int savestate_take_save_failed(void);
// The resume pc the last successful save stored; 0 after a failure.
u32 savestate_last_save_pc(void);

// Where a saved machine can later be resumed: not 0, word-aligned,
// dispatchable and not an exception vector.
int savestate_resumable_pc(u32 pc);
// The first resumable of: hint, the cpu's pc, the compiled and the last
// interrupt-check resume pcs, the netplay sticky pc and ra; 0 when none.
u32 savestate_choose_resume_pc(const CPUState *cpu, u32 hint);

// Carries out what is staged; what the machine's savestate_poll runs once
// savestate_service_install() put it in place. A successful load does not
// return.
void savestate_run_poll(CPUState *cpu, u32 hint);

// The neighbours the poll calls. kind is 0 for a save and 1 for a load.
// resume_at continues the machine at pc and does not return in the machine
// (a test's may; the poll then returns).
typedef struct SavestateNeighbours {
  double (*mono_ms)(void);
  void (*resume_at)(u32 pc);
  void (*notify)(int kind, u32 slot, int ok);
  void (*on_loaded)(void);
} SavestateNeighbours;

// Copied; an entry left null keeps its default: the platform clock, the
// scheduler's resume, no notification, no front-end reset. Null puts every
// default back.
void savestate_neighbours_install(const SavestateNeighbours *neighbours);

// Puts savestate_poll and boot_state_trigger_capture of the machine's
// hooks in place.
void savestate_service_install(void);

PSX_EXTERN_C_END
