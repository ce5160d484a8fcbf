// Sound output: the SPU's 44,100 Hz frames through the resampler to the
// audio device (pull), or queued to it as they are (legacy). Opening,
// the per-vblank step and shutdown are in frontend/audio/host_audio.h.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern u32 sdl_audio_device;           // 0 while no device is open
extern s32 g_audio_host_rate;          // the rate the device plays our data at
extern u64 g_legacy_underruns;         // legacy queue found empty after feeding
extern int g_audio_cycle_resync;       // set after a state load: the next pump re-bases
extern int g_audio_unmute_resync;      // the next pump re-bases its underrun count
extern int g_turbo_audio_sink_active;  // the sink discards this vertical blank
extern u64 g_turbo_audio_sink_frames;  // frames rendered and discarded by the sink

// The feed callback of pull mode (SDL's audio thread).
void sdl_drc_callback(void *userdata, u8 *buffer, int bytes);
// VANTRELIX_AUDIO_LEGACY: set, not empty and not beginning with '0'. Read once.
int audio_legacy_mode(void);
// Renders the SPU frames guest time owes since the last pump and outputs
// them; with sink set they are rendered and discarded.
void sdl_audio_pump(int sink);
// 1 while there is output to report. Every pointer may be null.
int psx_audio_out_stats(double *fill_ms, double *target_ms, u64 *underruns, u64 *overruns,
                        double *correction, int *legacy, int *host_rate);

PSX_EXTERN_C_END
