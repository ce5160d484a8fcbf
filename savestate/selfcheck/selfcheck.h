// The rollback self-check: every few hundred frames a raw snapshot is taken
// at a safe point, the next frames are recorded (pads and state digests),
// and the snapshot is reloaded and the span re-simulated with the recorded
// pads, frame by frame against the recording. Verdicts go to standard
// error. Switched on by PSX_RB_SELFCHECK; needs the HLE thread scheduler.
// Emulation thread only.
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

// Once after the CPU reset; reads the environment.
void psx_selfcheck_init(CPUState *cpu, u32 bios_checksum, u32 entry_pc);
// The window machine's phases: 0 off, 1 idle, 2 armed, 3 recording,
// 4 reload pending, 5 replaying.
int psx_selfcheck_phase(void);
// What psx_selfcheck_enabled answers once installed: the phase is not 0.
int selfcheck_running(void);
int psx_selfcheck_defer_present(void);
// While a window records or re-simulates: no audio feeding, no pacing.
int psx_selfcheck_resim_active(void);
// While the recorded rows drive the pads: no live input.
int psx_selfcheck_replay_input(void);
// While the pads are fixed for the frame: no late re-sampling.
int psx_selfcheck_input_locked(void);

// The pad sampler reports every port it sets.
void psx_selfcheck_note_pad(int port, u16 word, u8 lx, u8 ly, u8 rx, u8 ry, int analog);
// Stores a press pattern for the first pad in *word and returns 1 while
// mashing is on and the pads are live.
int psx_selfcheck_mash_override(u16 *word);

// Once per vertical-blank turn after the pads were sampled, outside
// netplay; hold_off keeps a window from arming.
void psx_selfcheck_finish_frame(int hold_off);
// What psx_selfcheck_poll runs once installed, at the interrupt check's
// safe point: takes the snapshot; a reload does not return.
void selfcheck_run_poll(CPUState *cpu, u32 hint);
// Right after the frame's turn: a reload due at present time; does not
// return when it reloads.
void psx_selfcheck_flush_load(void);

// What a reload reaches above the machine. Entries left null keep their
// defaults: no front-end reset, the scheduler's resume, no host frame clock.
typedef struct SelfCheckNeighbours {
  void (*on_loaded)(void);
  // Does not return in the machine (a test's may).
  void (*resume_at)(u32 pc);
  u64 (*host_frame)(void);
  void (*set_host_frame)(u64 frame);
} SelfCheckNeighbours;
void selfcheck_neighbours_install(const SelfCheckNeighbours *neighbours);

PSX_EXTERN_C_END
