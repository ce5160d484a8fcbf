// Audio trace taps, event ring and counters. Static rings so that appending
// never allocates on the emulation thread.
#include "devices/spu/audio_trace.h"

#include <atomic>
#include <string.h>

#include "devices/spu/audio_trace_state.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Records PCM from several points of the audio path into one ring per tap, and events into a ring
// of their own. Totals only grow between calls of audio_trace_init(), and a total modulo the ring
// size gives the next slot. Writers fill the slots first and store the new total last, so a total
// never counts data that is yet to be copied. Events carry the SPU output tap's frame total, which
// places them on the audio timeline. Loudness and queue statistics are gathered along the way for
// audio_trace_get_stats().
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
// Starts at the maximum so that the first RENDER event sets it whatever its value.
static u32 s_queue_lowater = 0xFFFFFFFFu;

// Widened before negation so that -32768 gives 32768, which does not fit in an s16.
static u32 magnitude(s16 v) { return v < 0 ? (u32)(-(s32)v) : (u32)v; }

namespace {

// Frames whose larger magnitude is not 0, those above 256, and the peak.
struct Loudness {
  u32 nonzero, audible, peak;
};

} // namespace

static Loudness loudness(const s16 *frames, u32 count) {
  Loudness out{0, 0, 0};
  // Shared by both loops: the vector loop stops at a multiple of four and the scalar loop
  // finishes. For 10 frames they take 8 and 2.
  u32 i = 0;
#if defined(__SSE2__)
  // Four frames at a time: magnitudes as 16-bit unsigned (0x8000 for
  // -0x8000), the two sides of a frame compared as 32-bit lanes.
  const __m128i low = _mm_set1_epi32(0xFFFF), quiet = _mm_set1_epi32(256), zero = _mm_setzero_si128();
  __m128i silent = zero, loud = zero, peak = zero;
  for (; i + 4 <= count; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(frames + 2 * i));
    const __m128i sign = _mm_srai_epi16(v, 15);
    // Flipping the bits and subtracting -1 negates the negative samples: -5 becomes 4, then 5.
    // Positive ones pass unchanged.
    const __m128i mag = _mm_sub_epi16(_mm_xor_si128(v, sign), sign);
    // Each 32-bit lane is one frame, left in the low half and right in the high half. Values reach
    // at most 32768, so the signed compares below are correct.
    const __m128i l = _mm_and_si128(mag, low), r = _mm_srli_epi32(mag, 16);
    const __m128i left_more = _mm_cmpgt_epi32(l, r);
    // Picks the larger side through a mask, because SSE2 has no 32-bit maximum; the peak is
    // updated the same way.
    const __m128i m = _mm_or_si128(_mm_and_si128(left_more, l), _mm_andnot_si128(left_more, r));
    // A matching lane compares to -1, so subtracting the mask adds one to that lane's count.
    silent = _mm_sub_epi32(silent, _mm_cmpeq_epi32(m, zero));
    loud = _mm_sub_epi32(loud, _mm_cmpgt_epi32(m, quiet));
    const __m128i higher = _mm_cmpgt_epi32(m, peak);
    peak = _mm_or_si128(_mm_and_si128(higher, m), _mm_andnot_si128(higher, peak));
  }
  alignas(16) u32 lanes[3][4];
  _mm_store_si128(reinterpret_cast<__m128i *>(lanes[0]), silent);
  _mm_store_si128(reinterpret_cast<__m128i *>(lanes[1]), loud);
  _mm_store_si128(reinterpret_cast<__m128i *>(lanes[2]), peak);
  u32 silent_frames = 0;
  for (int k = 0; k < 4; ++k) {
    silent_frames += lanes[0][k];
    out.audible += lanes[1][k];
    out.peak = lanes[2][k] > out.peak ? lanes[2][k] : out.peak;
  }
  // i is the number of frames the vector loop took, so the rest after removing the silent ones are
  // nonzero.
  out.nonzero = i - silent_frames;
#endif
  for (; i < count; ++i) {
    const u32 ml = magnitude(frames[2 * i]), mr = magnitude(frames[2 * i + 1]);
    const u32 m = ml > mr ? ml : mr;
    out.nonzero += m != 0;
    out.audible += m > 256;
    out.peak = m > out.peak ? m : out.peak;
  }
  return out;
}

// Zeroes totals and statistics but leaves the samples, the events and the tap rates in place.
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
  // The load here and the store at the end are not one atomic step, so each tap needs a single
  // writer at a time; two would overwrite each other's totals.
  const u64 base = t.frames.load(std::memory_order_relaxed);
  u32 slot = (u32)(base % AUDIO_TRACE_TAP_FRAMES);
  for (u32 left = (u32)count, done = 0; left > 0;) {
    // Splits the copy at the end of the ring: 10 frames at slot 4194300 go in as 4, then 6 from
    // slot 0. Input longer than the ring goes round again and leaves its last frames.
    const u32 run = left < AUDIO_TRACE_TAP_FRAMES - slot ? left : AUDIO_TRACE_TAP_FRAMES - slot;
    memcpy(&t.ring[2 * slot], frames + 2 * (size_t)done, (size_t)run * 4u);
    // The mask works as a modulo because the ring size, 4194304, is a power of two.
    slot = (slot + run) & (AUDIO_TRACE_TAP_FRAMES - 1);
    done += run;
    left -= run;
  }
  const Loudness l = loudness(frames, (u32)count);
  t.nonzero += l.nonzero;
  t.audible += l.audible;
  if (l.peak > t.peak)
    t.peak = l.peak;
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
  // Stored after the entry is filled, so the total never includes a half-written event from this
  // call.
  s_event_head.store(head + 1);
  switch (kind) {
  case AUDIO_EV_RENDER:
    ++s_pump_calls;
    // For RENDER events b is the value tracked by the high and low marks.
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
  // Hides the starting value 0xFFFFFFFF while there has been no RENDER event.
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
  // Older entries have been overwritten. With 524290 events in total and a large max, n is 524288
  // and the first one returned has seq 2.
  if (n > AUDIO_TRACE_EVENTS)
    n = AUDIO_TRACE_EVENTS;
  for (u64 i = 0; i < n; ++i)
    out[i] = s_events[(head - n + i) % AUDIO_TRACE_EVENTS];
  return (u32)n;
}

extern "C" const char *audio_trace_event_name(u16 kind) {
  static const char *const names[] = {"?",    "REG",     "RENDER", "SKIP",    "UNDERRUN", "MUTE",
                                      "UNMUTE", "CD_PUSH", "DMA",    "XA_ZERO", "SINK_DROP"};
  // The table covers kinds 0 to 10; AUDIO_EV_DMA_READ, 11, falls past its end and yields "?".
  return kind < sizeof names / sizeof names[0] ? names[kind] : "?";
}

extern "C" const s16 *audio_trace_tap_ring(u32 tap) {
  return tap < AUDIO_TRACE_TAPS ? s_taps[tap].ring : nullptr;
}
