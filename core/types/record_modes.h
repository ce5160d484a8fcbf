// Public header of core/types.
// The record and replay modes every guest access asks before it reports to
// the recorders of core/replay, which set them.
#pragma once

#include "core/types/modes_off.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ls_mode;          // 0 off, 1 record, 2 replay
extern s32 g_ls_replay_active; // 1 while a replay runs
// Nesting count; above 0 the bus records nothing.
extern s32 g_ls_suppress_record;
// 1 while a datashard call is recorded.
extern s32 g_ds_recording;

// The writers of the modes above, which keep their bits of g_psx_modes_off.
static inline void psx_ls_mode_set(s32 mode) {
  g_ls_mode = mode;
  psx_modes_off_note(PSX_MODES_OFF_LOCKSTEP, mode);
}
static inline void psx_ls_replay_active_set(s32 active) {
  g_ls_replay_active = active;
  psx_modes_off_note(PSX_MODES_OFF_REPLAY, active);
}
static inline void psx_ds_recording_set(s32 recording) {
  g_ds_recording = recording;
  psx_modes_off_note(PSX_MODES_OFF_DATASHARD, recording);
}

PSX_EXTERN_C_END
