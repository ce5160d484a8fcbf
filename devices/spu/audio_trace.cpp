// Audio trace taps, event ring and counters. Static rings so that appending
// never allocates on the emulation thread.
#include "devices/spu/audio_trace.h"

#include <atomic>
#include <string.h>

#include "devices/spu/audio_trace_state.h"

namespace {

struct AudioTap {
  s16 ring[AUDIO_TRACE_TAP_FRAMES * 2];
  std::atomic<u64> frames;
  u64 nonzero;
  u64 audible;
  u32 peak;
};

} // namespace

static AudioTap s_taps[AUDIO_TRACE_TAPS];
static u32 s_tap_rate[AUDIO_TRACE_TAPS] = {44100, 44100, 44100, 44100};
static audio_event s_events[AUDIO_TRACE_EVENTS];
static std::atomic<u64> s_event_head;
static std::atomic<u32> s_noted_frame;
static u64 s_pump_calls;
static u64 s_pump_skips;
static u64 s_underruns;
static u64 s_mute_events;
static u64 s_unmute_events;
static u32 s_queue_hiwater;
static u32 s_queue_lowater = 0xFFFFFFFFu;

static u32 magnitude(s16 v) { return v < 0 ? (u32)(-(s32)v) : (u32)v; }

extern "C" void audio_trace_init(void) {
  for (AudioTap &t : s_taps) {
    t.frames.store(0);
    t.nonzero = 0;
    t.audible = 0;
    t.peak = 0;
  }
  s_event_head.store(0);
  s_noted_frame.store(0);
  s_pump_calls = s_pump_skips = s_underruns = s_mute_events = s_unmute_events = 0;
  s_queue_hiwater = 0;
  s_queue_lowater = 0xFFFFFFFFu;
}

extern "C" void audio_trace_set_tap_rate(u32 tap, s32 rate) {
  if (tap >= AUDIO_TRACE_TAPS || rate == 0)
    return;
  s_tap_rate[tap] = (u32)rate;
}

extern "C" u32 audio_trace_tap_rate(u32 tap) {
  return tap < AUDIO_TRACE_TAPS ? s_tap_rate[tap] : 44100u;
}

extern "C" void audio_trace_note_frame(u32 frame) { s_noted_frame.store(frame); }

extern "C" void audio_trace_pcm(u32 tap, const s16 *frames, s32 count) {
  if (tap >= AUDIO_TRACE_TAPS || !frames || count < 1)
    return;
  AudioTap &t = s_taps[tap];
  const u64 base = t.frames.load(std::memory_order_relaxed);
  u32 slot = (u32)(base % AUDIO_TRACE_TAP_FRAMES);
  for (s32 i = 0; i < count; ++i) {
    const s16 l = frames[2 * i], r = frames[2 * i + 1];
    t.ring[2 * slot] = l;
    t.ring[2 * slot + 1] = r;
    slot = (slot + 1) & (AUDIO_TRACE_TAP_FRAMES - 1);
    const u32 ml = magnitude(l), mr = magnitude(r);
    const u32 m = ml > mr ? ml : mr;
    if (m != 0) {
      ++t.nonzero;
      if (m > 256)
        ++t.audible;
      if (m > t.peak)
        t.peak = m;
    }
  }
  t.frames.store(base + (u64)count);
}

extern "C" void audio_trace_event(u16 kind, u32 a, u32 b) {
  const u64 head = s_event_head.load(std::memory_order_relaxed);
  audio_event &e = s_events[head % AUDIO_TRACE_EVENTS];
  e.seq = head;
  e.smp = s_taps[AUDIO_TAP_SPU_OUT].frames.load(std::memory_order_relaxed);
  e.frame = s_noted_frame.load(std::memory_order_relaxed);
  e.kind = kind;
  e.zero = 0;
  e.a = a;
  e.b = b;
  s_event_head.store(head + 1);
  switch (kind) {
  case AUDIO_EV_RENDER:
    ++s_pump_calls;
    if (b > s_queue_hiwater)
      s_queue_hiwater = b;
    if (b < s_queue_lowater)
      s_queue_lowater = b;
    break;
  case AUDIO_EV_SKIP:
    ++s_pump_skips;
    break;
  case AUDIO_EV_UNDERRUN:
    ++s_underruns;
    break;
  case AUDIO_EV_MUTE:
    ++s_mute_events;
    break;
  case AUDIO_EV_UNMUTE:
    ++s_unmute_events;
    break;
  default:
    break;
  }
}

extern "C" void audio_trace_get_stats(audio_trace_stats *out) {
  if (!out)
    return;
  memset(out, 0, sizeof *out);
  for (u32 i = 0; i < AUDIO_TRACE_TAPS; ++i) {
    out->frames[i] = s_taps[i].frames.load();
    out->nonzero[i] = s_taps[i].nonzero;
    out->audible[i] = s_taps[i].audible;
    out->peak[i] = s_taps[i].peak;
  }
  out->pump_calls = s_pump_calls;
  out->pump_skips = s_pump_skips;
  out->underruns = s_underruns;
  out->queue_hiwater = s_queue_hiwater;
  out->queue_lowater = s_pump_calls ? s_queue_lowater : 0;
  out->mutes = s_mute_events;
  out->unmutes = s_unmute_events;
  out->events_total = s_event_head.load();
}

extern "C" u64 audio_trace_tap_total(u32 tap) {
  return tap < AUDIO_TRACE_TAPS ? s_taps[tap].frames.load() : 0;
}

extern "C" u64 audio_trace_events_total(void) { return s_event_head.load(); }

extern "C" u32 audio_trace_events_get(audio_event *out, u32 max) {
  if (!out || max == 0)
    return 0;
  const u64 head = s_event_head.load();
  u64 n = max;
  if (n > head)
    n = head;
  if (n > AUDIO_TRACE_EVENTS)
    n = AUDIO_TRACE_EVENTS;
  for (u64 i = 0; i < n; ++i)
    out[i] = s_events[(head - n + i) % AUDIO_TRACE_EVENTS];
  return (u32)n;
}

extern "C" const char *audio_trace_event_name(u16 kind) {
  static const char *const names[] = {"?",    "REG",     "RENDER", "SKIP",    "UNDERRUN", "MUTE",
                                      "UNMUTE", "CD_PUSH", "DMA",    "XA_ZERO", "SINK_DROP"};
  return kind < sizeof names / sizeof names[0] ? names[kind] : "?";
}

extern "C" const s16 *audio_trace_tap_ring(u32 tap) {
  return tap < AUDIO_TRACE_TAPS ? s_taps[tap].ring : nullptr;
}
