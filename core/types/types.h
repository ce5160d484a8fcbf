// Fixed-width names used throughout the runtime and the translated code,
// and the mode words that keep translated blocks off their record.
#pragma once

#include <stddef.h>
#include <stdint.h>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t s8;
typedef int16_t s16;
typedef int32_t s32;
typedef int64_t s64;

// The helpers of the innermost loop: the compiler must fold them into every
// caller, however many calls a translated function makes.
#define PSX_INLINE static inline __attribute__((always_inline))

#ifdef __cplusplus
#define PSX_EXTERN_C_BEGIN extern "C" {
#define PSX_EXTERN_C_END }
#else
#define PSX_EXTERN_C_BEGIN
#define PSX_EXTERN_C_END
#endif

// Why translated blocks may not step on their records, one bit per reason,
// so that every function entry and call return asks one word. Each state's
// writer keeps its bit through psx_modes_off_note.
PSX_EXTERN_C_BEGIN

enum {
  PSX_MODES_OFF_CONSERVATIVE = 1u << 0,     // events stepped one by one
  PSX_MODES_OFF_REPLAY = 1u << 1,           // a replay runs
  PSX_MODES_OFF_SERVICE = 1u << 2,          // inside a device service
  PSX_MODES_OFF_LOCKSTEP = 1u << 3,         // lockstep record or replay
  PSX_MODES_OFF_DATASHARD = 1u << 4,        // a datashard call is recorded
  PSX_MODES_OFF_LEAVE_AT_CHECKS = 1u << 5,  // test switch: leave at checks
  PSX_MODES_OFF_TRACE = 1u << 6,            // test switch: loads traced
  PSX_MODES_OFF_PRECISE_SLICE = 1u << 7,    // game blocks may be sliced
  PSX_MODES_OFF_TIMING_UNDECIDED = 1u << 8, // load timing not read yet
  PSX_MODES_OFF_NO_LOAD_DELAY = 1u << 9,    // timing other than the delay model alone
};

extern u32 g_psx_modes_off;

// The bit of a state that is now `on` (non-zero) or not.
static inline void psx_modes_off_note(u32 bit, s32 on) {
  g_psx_modes_off = on ? (g_psx_modes_off | bit) : (g_psx_modes_off & ~bit);
}

PSX_EXTERN_C_END

// The record and replay modes every guest access asks before it reports to
// the recorders of core/replay, which set them.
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
