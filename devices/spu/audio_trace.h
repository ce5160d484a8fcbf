// Public header of devices/spu.
// The always-on recorder of the audio path: four PCM taps and an event ring,
// read out by the debug server.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define AUDIO_TRACE_TAPS 4u
#define AUDIO_TRACE_TAP_FRAMES 4194304u
#define AUDIO_TRACE_EVENTS 524288u

// Taps.
#define AUDIO_TAP_SPU_OUT 0u
#define AUDIO_TAP_CD_IN 1u
#define AUDIO_TAP_HOST 2u
#define AUDIO_TAP_SPU_VOICES 3u

// Event kinds.
#define AUDIO_EV_REG 1
#define AUDIO_EV_RENDER 2
#define AUDIO_EV_SKIP 3
#define AUDIO_EV_UNDERRUN 4
#define AUDIO_EV_MUTE 5
#define AUDIO_EV_UNMUTE 6
#define AUDIO_EV_CD_PUSH 7
#define AUDIO_EV_DMA 8
#define AUDIO_EV_XA_ZERO 9
#define AUDIO_EV_SINK_DROP 10
#define AUDIO_EV_DMA_READ 11

typedef struct audio_event {
  u64 seq;
  u64 smp; // tap 0's frame total at append
  u32 frame;
  u16 kind;
  u16 zero;
  u32 a;
  u32 b;
} audio_event;

typedef struct audio_trace_stats {
  u64 frames[4];
  u64 nonzero[4];
  u64 audible[4];
  u32 peak[4];
  u64 pump_calls;
  u64 pump_skips;
  u64 underruns;
  u32 queue_hiwater;
  u32 queue_lowater; // 0 while no RENDER event has been seen
  u64 mutes;
  u64 unmutes;
  u64 events_total;
} audio_trace_stats;

void audio_trace_init(void);
void audio_trace_set_tap_rate(u32 tap, s32 rate);
u32 audio_trace_tap_rate(u32 tap);
void audio_trace_note_frame(u32 frame);
// frames: interleaved {left, right} pairs.
void audio_trace_pcm(u32 tap, const s16 *frames, s32 count);
void audio_trace_event(u16 kind, u32 a, u32 b);
void audio_trace_get_stats(audio_trace_stats *out);
u64 audio_trace_tap_total(u32 tap);
u64 audio_trace_events_total(void);
// The most recent min(max, total, ring size) events, oldest first.
u32 audio_trace_events_get(audio_event *out, u32 max);
// Writes a tap as a WAV file named `name` in the working directory. Only a
// bare file name is accepted. Returns the frames written or -1.
s64 audio_trace_dump_wav(u32 tap, const char *name, s64 start, u64 count);

// The event name the debug server shows ("?" for unnamed kinds).
const char *audio_trace_event_name(u16 kind);

PSX_EXTERN_C_END
