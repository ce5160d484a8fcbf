/*
 * Accumulates tick totals over the run and prints the differences between two snapshots of them,
 * either across a time interval or across a benchmark window of frames. The first query reads the
 * environment; while the log is off, the timing functions return without reading the clock.
 * Callers take a counter value before a piece of work and book the elapsed ticks to a bucket, and
 * the scope object marks where a turn ends, so that the next turn's start can count the time
 * between as guest work. The totals sit in one shared struct without locking, so calls must not
 * overlap.
 */
#include "frontend/diag/host_diag_perf.h"

#include <SDL.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "core/interp/interp.h"
#include "devices/spu/audio_trace.h"
#include "platform/env/env.h"

RuntimePerf g_runtime_perf = [] {
  RuntimePerf p{};
  p.interval_ms = 5000;
  return p;
}();

// Accepts only text that is a number to its last character, then clamps it to the range 250 to
// 600000: "100" gives 250 and "1000" stays 1000. On a 0 return *interval_ms is untouched, which
// lets the caller keep its default.
int runtime_perf_parse_interval(const char *text, u32 *interval_ms) {
  if (!text || !text[0]) return 0;
  char *end = nullptr;
  errno = 0;
  const long v = strtol(text, &end, 10);
  if (end == text || *end != '\0') return 0;
  *interval_ms = errno == ERANGE || v > 600000 ? 600000u : v < 250 ? 250u : (u32)v;
  return 1;
}

static int parse_u64(const char *text, char stop, u64 *out, const char **rest) {
  // strtoull would also take leading blanks and a sign, and would wrap "-1" to a huge value;
  // demanding a digit first shuts those out.
  if (*text < '0' || *text > '9') return 0;
  char *end = nullptr;
  errno = 0;
  const unsigned long long v = strtoull(text, &end, 10);
  if (errno == ERANGE || *end != stop) return 0;
  *out = v;
  *rest = end;
  return 1;
}

int runtime_perf_parse_bench(const char *text, u64 *start, u64 *end) {
  u64 a = 0, b = 0;
  const char *p = text;
  // For "100:400" the first call stops at the colon with a = 100, and p + 1 starts the second at
  // 400, which has to reach the end of the text. The outputs are written only after both numbers
  // and their order have passed.
  if (!p || !parse_u64(p, ':', &a, &p) || !parse_u64(p + 1, '\0', &b, &p)) return 0;
  if (a < 1 || b <= a) return 0;
  *start = a;
  *end = b;
  return 1;
}

static void decide(void) {
  RuntimePerf &p = g_runtime_perf;
  // Set before anything can return, so the environment is read and the messages are printed only
  // once, whatever the outcome.
  p.read = true;
  const char *on = psx_env_value("PSX_RUNTIME_PERF_DIAG");
  if (!on || on[0] == '0') return;
  p.enabled = true;
  p.frequency = SDL_GetPerformanceFrequency();
  // Keeps the later divisions by the frequency from dividing by zero.
  if (p.frequency == 0) p.frequency = 1;
  if (const char *ms = psx_env_value("PSX_RUNTIME_PERF_DIAG_MS"))
    if (!runtime_perf_parse_interval(ms, &p.interval_ms))
      fprintf(stderr, "vantrelix: ignoring invalid PSX_RUNTIME_PERF_DIAG_MS='%s'\n", ms);
  if (const char *win = psx_env_value("PSX_BENCH_WINDOW")) {
    p.bench_armed = runtime_perf_parse_bench(win, &p.bench_start, &p.bench_end);
    if (!p.bench_armed)
      fprintf(stderr,
              "vantrelix: ignoring invalid PSX_BENCH_WINDOW='%s' (expected start:end, start >= 1, "
              "end > start)\n",
              win);
  }
  printf("vantrelix: runtime perf diagnostics enabled: interval=%u ms", p.interval_ms);
  if (p.bench_armed)
    printf(", bench=%llu:%llu", (unsigned long long)p.bench_start,
           (unsigned long long)p.bench_end);
  printf("\n");
  fflush(stdout);
}

int runtime_perf_enabled(void) {
  if (!g_runtime_perf.read) decide();
  return g_runtime_perf.enabled;
}

u64 runtime_perf_counter(void) { return runtime_perf_enabled() ? SDL_GetPerformanceCounter() : 0; }

void runtime_perf_account(int bucket, u64 since) {
  if (!runtime_perf_enabled() || bucket < 0 || bucket >= PERF_BUCKETS) return;
  const u64 now = SDL_GetPerformanceCounter();
  // A counter that appears to have run backwards is dropped, since the unsigned difference would
  // wrap to an enormous total.
  if (now >= since) g_runtime_perf.bucket[bucket] += now - since;
}

RuntimePerfFrameScope::~RuntimePerfFrameScope() {
  if (!runtime_perf_enabled()) return;
  g_runtime_perf.turn_end = SDL_GetPerformanceCounter();
  g_runtime_perf.have_turn_end = true;
}

static RuntimePerfSnapshot take_snapshot(u64 now, u64 frame) {
  const RuntimePerf &p = g_runtime_perf;
  RuntimePerfSnapshot s{};
  s.counter = now;
  s.frame = frame;
  s.guest_work = p.guest_work;
  for (int i = 0; i < PERF_BUCKETS; ++i) s.bucket[i] = p.bucket[i];
  s.dirty_insns = g_dirty_ram_insns_run;
  audio_trace_stats at{};
  audio_trace_get_stats(&at);
  s.spu_frames = at.frames[AUDIO_TAP_SPU_OUT];
  runtime_perf_read_services(&s);
  return s;
}

static unsigned long long d64(u64 a, u64 b) { return (unsigned long long)(a - b); }

// With a frequency of 10,000,000, 50,000 ticks are 5 ms.
static double ms(u64 ticks) { return (double)ticks * 1000.0 / (double)g_runtime_perf.frequency; }

static void bench_line(const RuntimePerfSnapshot &a, const RuntimePerfSnapshot &b) {
  const RuntimePerf &p = g_runtime_perf;
  printf("[BENCH] window=%llu:%llu frames=%llu wall_ms=%.3f guest_work_ms=%.3f pacer_ms=%.3f "
         "autocapture_main_ms=%.3f provider_poll_ms=%.3f dirty_insns=+%llu dirty_dispatches=+%llu "
         "overlay_native=+%llu overlay_interp=+%llu overlay_loads=+%u overlay_invalidations=+%u "
         "overlay_unregistered=+%u overlay_stale=+%llu overlay_revalidations=+%u "
         "capture_triggers=+%u capture_overlays=+%d capture_last_dispatch_delta=%llu\n",
         (unsigned long long)p.bench_start, (unsigned long long)p.bench_end,
         d64(p.bench_end, p.bench_start), ms(b.counter - a.counter),
         ms(b.guest_work - a.guest_work), ms(b.bucket[PERF_PACER] - a.bucket[PERF_PACER]),
         ms(b.bucket[PERF_AUTOCAPTURE] - a.bucket[PERF_AUTOCAPTURE]),
         ms(b.bucket[PERF_PROVIDER_POLL] - a.bucket[PERF_PROVIDER_POLL]),
         d64(b.dirty_insns, a.dirty_insns), d64(b.dirty_dispatches, a.dirty_dispatches),
         d64(b.overlay_native, a.overlay_native), d64(b.overlay_interp, a.overlay_interp),
         b.overlay_loads - a.overlay_loads, b.overlay_invalidations - a.overlay_invalidations,
         b.overlay_unregistered - a.overlay_unregistered, d64(b.overlay_stale, a.overlay_stale),
         b.overlay_revalidations - a.overlay_revalidations,
         b.capture_triggers - a.capture_triggers, b.capture_overlays - a.capture_overlays,
         (unsigned long long)b.capture_last_dispatch_delta);
  fflush(stdout);
}

static void cadence_line(const RuntimePerfSnapshot &a, const RuntimePerfSnapshot &b) {
  const double sec = (double)(b.counter - a.counter) / (double)g_runtime_perf.frequency;
  // The rates below are multiplied by this, so 300 frames over 5 s print as 60 Hz, and 500 ms of
  // work as 100 ms/s. Two snapshots with the same counter give 0 instead of a division by zero.
  const double per = sec > 0 ? 1.0 / sec : 0.0;
  const auto rate = [per](u64 hi, u64 lo) { return (double)(hi - lo) * per; };
  const auto msps = [per](u64 hi, u64 lo) { return ms(hi - lo) * per; };
  printf("vantrelix: runtime cadence: guest=%.2f Hz, spu=%.1f Hz, audio_fill=%.1f ms, "
         "underruns=+%llu, overflows=+%llu, corr=%+.5f; GL upload=%.1f calls/s %.1f rect/s "
         "%.2f Mpix/s, cpu=%.1f tex=%.1f draw=%.1f ms/s; work guest=%.1f pacer=%.1f "
         "autocapture=%.1f provider_poll=%.1f ms/s, dirty=%.0f insn/s %.0f dispatch/s; overlay "
         "native=+%llu interp=+%llu hot_native=0x%08X/+%llu shadow=+%llu div=+%llu "
         "first_div=0x%08X loads=+%u revalidations=+%u load_wall=%.1f ms max=%.1f last=%.1f ms; "
         "capture triggers=+%u overlays=+%d last_dispatch_delta=%llu\n",
         rate(b.frame, a.frame), rate(b.spu_frames, a.spu_frames), b.audio_fill_ms,
         d64(b.underruns, a.underruns), d64(b.overflows, a.overflows), b.correction,
         rate(b.gl_calls, a.gl_calls), rate(b.gl_rects, a.gl_rects),
         rate(b.gl_pixels, a.gl_pixels) / 1e6, (b.gl_cpu_ms - a.gl_cpu_ms) * per,
         (b.gl_tex_ms - a.gl_tex_ms) * per, (b.gl_draw_ms - a.gl_draw_ms) * per,
         msps(b.guest_work, a.guest_work), msps(b.bucket[PERF_PACER], a.bucket[PERF_PACER]),
         msps(b.bucket[PERF_AUTOCAPTURE], a.bucket[PERF_AUTOCAPTURE]),
         msps(b.bucket[PERF_PROVIDER_POLL], a.bucket[PERF_PROVIDER_POLL]),
         rate(b.dirty_insns, a.dirty_insns), rate(b.dirty_dispatches, a.dirty_dispatches),
         d64(b.overlay_native, a.overlay_native), d64(b.overlay_interp, a.overlay_interp),
         b.hot_native_addr, (unsigned long long)b.hot_native_calls,
         d64(b.overlay_shadow, a.overlay_shadow), d64(b.overlay_div, a.overlay_div),
         b.first_div_addr, b.overlay_loads - a.overlay_loads,
         b.overlay_revalidations - a.overlay_revalidations, b.load_wall_ms, b.load_max_ms,
         b.load_last_ms, b.capture_triggers - a.capture_triggers,
         b.capture_overlays - a.capture_overlays, (unsigned long long)b.capture_last_dispatch_delta);
  fflush(stdout);
}

void runtime_perf_turn(u64 frame) {
  if (!runtime_perf_enabled()) return;
  RuntimePerf &p = g_runtime_perf;
  const u64 now = SDL_GetPerformanceCounter();
  // Must run before any snapshot of this turn, so that the snapshot includes the guest time just
  // ended. The first turn has no earlier end and adds nothing.
  if (p.have_turn_end && now >= p.turn_end) p.guest_work += now - p.turn_end;

  if (p.bench_armed && !p.bench_done) {
    // The window opens and closes on exact frame numbers and is reported once. If the start frame
    // is never seen, bench_started stays false and the end frame prints nothing.
    if (frame == p.bench_start) {
      p.bench_snap = take_snapshot(now, frame);
      p.bench_started = true;
    } else if (frame == p.bench_end && p.bench_started) {
      bench_line(p.bench_snap, take_snapshot(now, frame));
      p.bench_done = true;
    }
  }
  // The product is formed in 64 bits before the division: 5000 ms at 10,000,000 ticks per second
  // is 50,000,000 ticks. The first turn has no previous snapshot, so it falls through and only
  // stores a baseline.
  if (p.have_prev && now - p.prev.counter < (u64)p.interval_ms * p.frequency / 1000) return;
  const RuntimePerfSnapshot snap = take_snapshot(now, frame);
  if (p.have_prev) cadence_line(p.prev, snap);
  // The next interval is measured from this snapshot, not from the time the line was due, so a
  // late line does not shorten the interval after it.
  p.prev = snap;
  p.have_prev = true;
}
