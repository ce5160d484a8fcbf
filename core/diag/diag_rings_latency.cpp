// The present-latency ring: per frame the input, paced, swap-begin and
// swap-end stamps, summarised for the debug server and the front end's
// present-cadence self-check.
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"

#include "platform/time/time.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
// Opens a ring entry at each frame start, stamps the later stages into that newest entry, and
// turns a window of entries into JSON or a mean. A stamp of 0 means the stage was not reached, and
// the stored frame number tells whether a slot still holds the frame asked for. The summary and
// the swap-block mean share one static sample buffer, so their calls must not overlap.
struct Frame {
  u64 input, paced, swap_begin, swap_end, frame;
};
} // namespace

static Frame s_ring[PSX_LATENCY_RING_SIZE];
static u64 s_head;
static char s_backend[16] = "?";
static s32 s_present_mode = 1;

#define LAT_TICKS_PER_US 1000.0
#define LAT_MASK (PSX_LATENCY_RING_SIZE - 1)

// s_head is the number of the next frame, so the newest entry is one behind it; before the first
// frame there is none.
static Frame *current(void) { return s_head ? &s_ring[(s_head - 1) & LAT_MASK] : nullptr; }

extern "C" void latency_ring_frame_begin(void) {
  Frame &f = s_ring[s_head & LAT_MASK];
  memset(&f, 0, sizeof f);
  f.input = plat_monotonic_ns();
  f.frame = s_head;
  ++s_head;
}

extern "C" void latency_ring_mark(u32 k) {
  Frame *f = current();
  if (!f || k < 1 || k > 3) return;
  const u64 now = plat_monotonic_ns();
  if (k == 1) f->paced = now;
  else if (k == 2) f->swap_begin = now;
  else f->swap_end = now;
}

extern "C" void latency_ring_restamp_input(void) {
  // Moves the start of both input latencies, and also the frame period, which is measured between
  // input stamps.
  if (Frame *f = current()) f->input = plat_monotonic_ns();
}

extern "C" void latency_ring_set_backend(const char *name) {
  snprintf(s_backend, sizeof s_backend, "%s", name ? name : "");
}

extern "C" void latency_ring_set_present_mode(int mode) { s_present_mode = mode; }

// The frame with that number while it is still in the ring.
static const Frame *frame_at(u64 n) {
  const Frame &f = s_ring[n & LAT_MASK];
  // Frame 4096 reuses slot 0, so a request for frame 0 then finds number 4096 and gets null.
  return f.frame == n ? &f : nullptr;
}

static u64 window_start(int n, int fallback) {
  const u64 want = n <= 0 ? (u64)fallback : (u64)n;
  const u64 have = s_head < PSX_LATENCY_RING_SIZE ? s_head : PSX_LATENCY_RING_SIZE;
  // With s_head at 5000 and n = 240 the window starts at 4760; with only 100 frames begun it
  // starts at 0, so the subtraction cannot wrap.
  return s_head - (want < have ? want : have);
}

// Microseconds from a to b when both are stamped and in order.
static bool span_us(u64 a, u64 b, double *out) {
  // A missing stamp yields no sample instead of a zero that would pull the mean down.
  if (!a || !b || b < a) return false;
  *out = (double)(b - a) / LAT_TICKS_PER_US;
  return true;
}

static int dcmp(const void *a, const void *b) {
  const double x = *(const double *)a, y = *(const double *)b;
  // Compared rather than subtracted, since a difference below 1 would become 0 when returned as an
  // int.
  return x < y ? -1 : x > y;
}

enum { M_PERIOD, M_INPUT_TO_SWAP, M_SWAP_BLOCK, M_INPUT_TO_PACED, M_COUNT };

// The samples of each metric over frames [first, s_head), n[m] of them.
static void collect(u64 first, double (*samples)[PSX_LATENCY_RING_SIZE], int *n) {
  for (int m = 0; m < M_COUNT; ++m) n[m] = 0;
  for (u64 i = first; i < s_head; ++i) {
    const Frame *f = frame_at(i);
    if (!f) continue;
    double v;
    const Frame *prev = i ? frame_at(i - 1) : nullptr;
    // The previous frame must lie inside the window too, so 240 frames give at most 239 periods.
    if (prev && i > first && span_us(prev->input, f->input, &v)) samples[M_PERIOD][n[M_PERIOD]++] = v;
    if (span_us(f->input, f->swap_begin, &v)) samples[M_INPUT_TO_SWAP][n[M_INPUT_TO_SWAP]++] = v;
    if (span_us(f->swap_begin, f->swap_end, &v)) samples[M_SWAP_BLOCK][n[M_SWAP_BLOCK]++] = v;
    if (span_us(f->input, f->paced, &v)) samples[M_INPUT_TO_PACED][n[M_INPUT_TO_PACED]++] = v;
  }
}

// Four metrics of 4096 doubles take 128 KiB, which is why this is not a local array.
static double s_samples[M_COUNT][PSX_LATENCY_RING_SIZE];

extern "C" int latency_ring_summary_json(char *buf, int size, int n) {
  if (!buf || size <= 0) return 0;
  static const char *const names[M_COUNT] = {"frame_period", "input_to_swap", "swap_block", "input_to_paced"};
  int count[M_COUNT];
  collect(window_start(n, 240), s_samples, count);
  int len = snprintf(buf, (size_t)size, "{\"backend\":\"%s\",\"present_mode\":%d,\"frames\":%llu,", s_backend,
                     s_present_mode, (unsigned long long)s_head);
  for (int m = 0; m < M_COUNT && len < size; ++m) {
    double *v = s_samples[m];
    const int c = count[m];
    double sum = 0, mean = 0, lo = 0, hi = 0, p50 = 0, p95 = 0;
    if (c) {
      // The minimum, maximum and percentiles below are read by position, so they depend on this
      // sort.
      qsort(v, (size_t)c, sizeof *v, dcmp);
      for (int i = 0; i < c; ++i) sum += v[i];
      mean = sum / c;
      lo = v[0];
      hi = v[c - 1];
      // With 100 samples these pick v[50] and v[95]; with 4 they pick v[2] and v[3].
      p50 = v[(int)(0.5 * c)];
      p95 = v[c == 1 ? 0 : (int)(0.95 * c)];
    }
    // snprintf returns the length it needed, so len can pass size; the loop test then stops
    // further writes and the return clamps to the characters stored.
    len += snprintf(buf + len, (size_t)(size - len),
                    "%s\"%s\":{\"mean_us\":%.1f,\"min_us\":%.1f,\"max_us\":%.1f,\"p50_us\":%.1f,\"p95_us\":%.1f,"
                    "\"n\":%d}",
                    m ? "," : "", names[m], mean, lo, hi, p50, p95, c);
  }
  if (len < size) len += snprintf(buf + len, (size_t)(size - len), "}");
  return len < size ? len : size - 1;
}

extern "C" double latency_ring_recent_swap_block_us(int n) {
  if (!s_head) return -1;
  int count[M_COUNT];
  // The whole ring is requested explicitly for n < 1, so the fallback of 0 is not used.
  collect(window_start(n < 1 ? (int)PSX_LATENCY_RING_SIZE : n, 0), s_samples, count);
  if (count[M_SWAP_BLOCK] < 4) return -1;
  double sum = 0;
  for (int i = 0; i < count[M_SWAP_BLOCK]; ++i) sum += s_samples[M_SWAP_BLOCK][i];
  return sum / count[M_SWAP_BLOCK];
}

static double rel_us(u64 stamp, u64 base) {
  // Converted before subtracting, so a stamp earlier than the base comes out negative instead of
  // wrapping.
  return stamp ? ((double)stamp - (double)base) / LAT_TICKS_PER_US : -1.0;
}

extern "C" int latency_ring_dump_json(char *buf, int size, int n) {
  if (!buf || size < 2) return 0;
  int len = snprintf(buf, (size_t)size, "[");
  const u64 first = window_start(n, 120);
  const Frame *base = frame_at(first);
  // All times in the dump count from the input stamp of the window's first frame.
  const u64 t0 = base ? base->input : 0;
  bool any = false;
  // Stops adding frames when fewer than 128 bytes remain, which drops the newest ones; a 100-byte
  // buffer gets just "[]".
  for (u64 i = first; i < s_head && size - len >= 128; ++i) {
    const Frame *f = frame_at(i);
    if (!f) continue;
    len += snprintf(buf + len, (size_t)(size - len),
                    "%s{\"f\":%llu,\"input\":%.1f,\"paced\":%.1f,\"swap_begin\":%.1f,\"swap_end\":%.1f}",
                    any ? "," : "", (unsigned long long)f->frame, rel_us(f->input, t0), rel_us(f->paced, t0),
                    rel_us(f->swap_begin, t0), rel_us(f->swap_end, t0));
    any = true;
  }
  len += snprintf(buf + len, (size_t)(size - len), "]");
  return len < size ? len : size - 1;
}
