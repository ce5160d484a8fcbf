// Public header of frontend/diag.
// The runtime performance log, switched on by PSX_RUNTIME_PERF_DIAG: tick
// totals of the host turn, a periodic cadence line and an optional
// benchmark window (PSX_BENCH_WINDOW=start:end).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { PERF_PACER, PERF_AUTOCAPTURE, PERF_PROVIDER_POLL, PERF_BUCKETS };

// The counters of the services the lines report on, read at each snapshot.
typedef struct RuntimePerfSnapshot {
  u64 counter;
  u64 frame;
  u64 guest_work, bucket[PERF_BUCKETS];
  u64 dirty_insns, dirty_dispatches;
  u64 overlay_native, overlay_interp, overlay_stale, overlay_shadow, overlay_div;
  u64 hot_native_calls;
  u32 hot_native_addr, first_div_addr;
  u32 overlay_loads, overlay_invalidations, overlay_unregistered, overlay_revalidations;
  double load_wall_ms, load_max_ms, load_last_ms;
  u32 capture_triggers;
  s32 capture_overlays;
  u64 capture_last_dispatch_delta;
  u64 spu_frames;
  u64 gl_calls, gl_rects, gl_pixels;
  double gl_cpu_ms, gl_tex_ms, gl_draw_ms;
  double audio_fill_ms, correction;
  u64 underruns, overflows;
} RuntimePerfSnapshot;

typedef struct RuntimePerf {
  bool read, enabled;
  u32 interval_ms;
  u64 frequency;
  u64 turn_end;
  bool have_turn_end;
  u64 guest_work, bucket[PERF_BUCKETS];
  bool bench_armed, bench_started, bench_done;
  u64 bench_start, bench_end;
  RuntimePerfSnapshot bench_snap;
  bool have_prev;
  RuntimePerfSnapshot prev;
} RuntimePerf;

extern RuntimePerf g_runtime_perf;

// Decides on the first call (messages and the enable line go out then).
int runtime_perf_enabled(void);
// The performance counter, or 0 without a timing call when disabled.
u64 runtime_perf_counter(void);
// Adds the ticks since `since` (a runtime_perf_counter value) to a bucket.
void runtime_perf_account(int bucket, u64 since);
// The turn's start: guest work since the previous turn ended, then the
// benchmark window and the periodic line for this frame.
void runtime_perf_turn(u64 frame);

// Parsers of the two numeric switches; 1 when the text is valid.
int runtime_perf_parse_interval(const char *text, u32 *interval_ms);
int runtime_perf_parse_bench(const char *text, u64 *start, u64 *end);

// Fills the figures that other services own (overlay loader, capture,
// OpenGL uploads, resampler) into a snapshot.
void runtime_perf_read_services(RuntimePerfSnapshot *snap);

PSX_EXTERN_C_END

#ifdef __cplusplus
// Lives for the host turn: stores the end-of-turn counter when the turn is
// left, also by an exception.
class RuntimePerfFrameScope {
 public:
  RuntimePerfFrameScope() = default;
  ~RuntimePerfFrameScope();
  RuntimePerfFrameScope(const RuntimePerfFrameScope &) = delete;
  RuntimePerfFrameScope &operator=(const RuntimePerfFrameScope &) = delete;
};
#endif
