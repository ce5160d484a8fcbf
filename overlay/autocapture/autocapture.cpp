/*
 * Steps one whole-RAM snapshot at a time from activity sample to compile request, as a state
 * machine driven by overlay_autocapture_tick. A tick takes the first stage that applies: collect a
 * finished write, retry a failed one, repeat a pending provider request, or sample the
 * interpreter's counters. Of the state kept here the writer thread touches only its job and
 * s_autocap_write_state; the rest has no lock and belongs to the thread that ticks. A job's
 * nonzero result becomes the pending signature, which stays until the provider accepts it or it
 * proves to repeat the last request.
 */
#include "overlay/autocapture/autocapture.h"

#include "core/hooks/host_frames/host_frames.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"
#include "overlay/capture/overlay_clock.h"
#include "overlay/dispatch/dispatch.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
// The order matches kNames in overlay_autocapture_gate_name, so a new gate needs its name at the
// same index.
enum Gate { kNone, kWriteJoin, kWriteRetry, kProviderPending, kDisabled, kWriteBusy, kInterval };
enum WriteState { kIdle, kWriting, kFinished };

constexpr u64 kSampleFrames = 120, kSampleMs = 2000;
constexpr u64 kMinDispatches = 128, kMinInsns = 100000;
constexpr u64 kSnapshotFrames = 300, kSnapshotMs = 5000;

int s_autocap_enabled = 0;
std::atomic<int> s_autocap_write_state{kIdle};
CaptureSnapshot *s_autocap_write_job = nullptr;
std::thread *s_autocap_write_thread = nullptr;
u64 s_autocap_provider_sig_pending = 0;
u64 s_autocap_provider_retry_frame = 0;
u32 s_autocap_provider_attempts = 0;
u64 s_autocap_sig_at_req = 0;
s64 s_autocap_reg_at_req = -1;
u32 s_autocap_backoff = 1;
u32 s_autocap_futile = 0;
u32 s_autocap_triggers = 0;
u64 s_autocap_next_ok = 0, s_autocap_next_ok_ms = 0;
u64 s_autocap_last_check = 0, s_autocap_last_check_ms = 0;
u64 s_autocap_last_sample_ms = 0;
u64 s_autocap_last_disp = 0, s_autocap_last_insns = 0;
u64 s_autocap_last_delta = 0, s_autocap_last_insns_delta = 0;
int s_autocap_gate_hit = kNone;
const CodeProvider *s_provider = nullptr;

const CodeProvider *provider() { return s_provider ? s_provider : code_provider_active(); }
// Grows by 6 frames per attempt up to 60: attempt 1 waits 6, attempt 3 waits 18, attempt 10 and
// later wait 60.
u64 retry_delay(u32 attempts) { return attempts * 6u < 60u ? attempts * 6u : 60u; }

void writer_main(CaptureSnapshot *job) {
  pthread_setname_np(pthread_self(), "ovl-capture");
  setpriority(PRIO_PROCESS, (id_t)gettid(), 10);
  job->result = write_and_commit_snapshot(job->page_words, job->pages, job->dispatch_bits, job->exec_bits, job->ram,
                                          "autocap", job->sequence);
  // Stored last, so that job->result is complete once the ticking thread sees this state.
  s_autocap_write_state.store(kFinished);
}

bool start_writer(CaptureSnapshot *job) {
  // Set before the thread exists: a quick writer could otherwise store kFinished first and have it
  // overwritten, and the job would never be collected.
  s_autocap_write_state.store(kWriting);
  try {
    s_autocap_write_thread = new std::thread(writer_main, job);
    return true;
  } catch (...) {
    s_autocap_write_state.store(kIdle);
    return false;
  }
}

void join_writer() {
  if (!s_autocap_write_thread) return;
  s_autocap_write_thread->join();
  delete s_autocap_write_thread;
  s_autocap_write_thread = nullptr;
}

// The failed job is kept with its snapshot, because start_write has already cleared the bitmaps of
// the code it covers.
void note_job_failure(u64 frame) {
  s_autocap_write_job->attempts++;
  s_autocap_write_job->retry_frame = frame + retry_delay(s_autocap_write_job->attempts);
}

void drop_pending() {
  s_autocap_provider_sig_pending = 0;
  s_autocap_provider_retry_frame = 0;
  s_autocap_provider_attempts = 0;
}

// Leaves the signature pending while the provider is busy or declines; busy costs no attempt, a
// refusal lengthens the wait. No number of refusals ends it, and the tick takes no new sample
// until the request is settled.
void provider_request(u64 frame) {
  if (!s_autocap_provider_sig_pending || frame < s_autocap_provider_retry_frame) return;
  const CodeProvider *p = provider();
  if (p && p->busy && p->busy()) return;
  const s64 registered = (s64)overlay_loader_registered_count();
  // Both must match: a changed count means modules were registered since the last request, so the
  // same content is worth asking for again.
  if (s_autocap_provider_sig_pending == s_autocap_sig_at_req && registered == s_autocap_reg_at_req) {
    // Same content, and the last compile of it changed nothing.
    s_autocap_futile++;
    if (s_autocap_backoff < 128) s_autocap_backoff *= 2; // 1, 2, 4 ... 128
    // Replaces the times sample() set. After the first futile repeat the factor is 2, so the next
    // snapshot waits for 600 frames or 10000 ms, whichever ends first; at 128 it is 38400 frames
    // or 640000 ms.
    s_autocap_next_ok = frame + s_autocap_backoff * kSnapshotFrames;
    s_autocap_next_ok_ms = overlay_now_ms() + s_autocap_backoff * kSnapshotMs;
    drop_pending();
    return;
  }
  if (!p || !p->request || !p->request()) {
    s_autocap_provider_attempts++;
    s_autocap_provider_retry_frame = frame + retry_delay(s_autocap_provider_attempts);
    return;
  }
  s_autocap_backoff = 1;
  s_autocap_sig_at_req = s_autocap_provider_sig_pending;
  s_autocap_reg_at_req = registered;
  s_autocap_triggers++;
  drop_pending();
}

void start_write() {
  CaptureSnapshot *snap = capture_snapshot_create(0, CAPTURE_RAM_SIZE);
  if (!snap) return;
  snap->result = 0;
  s_autocap_write_job = snap;
  // When the thread cannot start, the bitmaps below stay as they are, so a later snapshot still
  // covers this code.
  if (!start_writer(snap)) {
    s_autocap_write_job = nullptr;
    capture_snapshot_free(snap);
    return;
  }
  // The next snapshot holds only code run after this one.
  memset(g_dirty_ram_exec_pc_bitmap, 0, sizeof g_dirty_ram_exec_pc_bitmap);
  memset(g_dirty_ram_dispatch_pc_bitmap, 0, sizeof g_dirty_ram_dispatch_pc_bitmap);
  memset(g_dirty_ram_exec_page_bitmap, 0, sizeof g_dirty_ram_exec_page_bitmap);
  psx_store_gate_rebuild();
}

// The deltas run from the previous sample, even if that one was turned away by a later check, so
// activity does not add up over several samples.
void sample(u64 frame, u64 now) {
  s_autocap_gate_hit = kNone;
  s_autocap_last_check = frame;
  s_autocap_last_check_ms = now;
  s_autocap_last_sample_ms = now;
  const u64 disp = g_dirty_window_dispatches, insns = g_dirty_ram_insns_run;
  s_autocap_last_delta = disp - s_autocap_last_disp;
  s_autocap_last_insns_delta = insns - s_autocap_last_insns;
  s_autocap_last_disp = disp;
  s_autocap_last_insns = insns;
  // Either limit is enough: 128 dispatches with few instructions go on, 127 dispatches with 99999
  // instructions do not.
  if (s_autocap_last_delta < kMinDispatches && s_autocap_last_insns_delta < kMinInsns) return;
  if (g_irq_devices->cdrom_load_in_progress()) return;
  const CodeProvider *p = provider();
  if (p && p->busy && p->busy()) return;
  // Returns only while both times lie ahead, so whichever of frames and clock gets there first
  // opens the way.
  if (frame < s_autocap_next_ok && now < s_autocap_next_ok_ms) return;
  s_autocap_next_ok = frame + kSnapshotFrames;
  s_autocap_next_ok_ms = now + kSnapshotMs;
  start_write();
}
} // namespace

void overlay_autocapture_tick(void) {
  const u64 frame = psx_host_frame_count();
  if (s_autocap_write_state.load() == kFinished) {
    s_autocap_gate_hit = kWriteJoin;
    join_writer();
    s_autocap_write_state.store(kIdle);
    if (!s_autocap_write_job) return;
    if (s_autocap_write_job->result) {
      CaptureSnapshot *job = s_autocap_write_job;
      s_autocap_write_job = nullptr;
      s_autocap_provider_sig_pending = job->result;
      s_autocap_provider_retry_frame = frame;
      s_autocap_provider_attempts = 0;
      provider_request(frame);
      capture_snapshot_free(job);
    } else {
      note_job_failure(frame);
    }
    return;
  }
  if (s_autocap_write_job) {
    s_autocap_gate_hit = kWriteRetry;
    // Also returns while a write is running, the first one included, because the job stays set
    // until a write succeeds.
    if (s_autocap_write_state.load() != kIdle || frame < s_autocap_write_job->retry_frame) return;
    s_autocap_write_job->result = 0;
    if (!start_writer(s_autocap_write_job)) note_job_failure(frame);
    return;
  }
  if (s_autocap_provider_sig_pending) {
    s_autocap_gate_hit = kProviderPending;
    provider_request(frame);
    return;
  }
  if (!s_autocap_enabled || !overlay_capture_active()) {
    s_autocap_gate_hit = kDisabled;
    return;
  }
  if (s_autocap_write_state.load() != kIdle) {
    s_autocap_gate_hit = kWriteBusy;
    return;
  }
  const u64 now = overlay_now_ms();
  // A sample is due after 120 frames or 2000 ms, whichever comes first, so a low frame rate does
  // not stretch the interval.
  if (frame - s_autocap_last_check < kSampleFrames && now - s_autocap_last_check_ms < kSampleMs) {
    s_autocap_gate_hit = kInterval;
    return;
  }
  sample(frame, now);
}

void overlay_autocapture_set_enabled(int on) { s_autocap_enabled = on != 0; }
void overlay_autocapture_use_provider(const CodeProvider *p) { s_provider = p; }

// Waits for a running write to end rather than cancelling it, and drops its result without a
// provider request.
void overlay_autocapture_shutdown(void) {
  if (s_autocap_write_state.load() == kIdle) return;
  join_writer();
  capture_snapshot_free(s_autocap_write_job);
  s_autocap_write_job = nullptr;
  s_autocap_write_state.store(kIdle);
}

// The join comes before the result is read, since the writer sets it. A successful job is freed; a
// failed one passes to the preserve queue and is freed here only if it cannot be queued.
void overlay_capture_wait_pending(void) {
  if (s_autocap_write_job) {
    join_writer();
    CaptureSnapshot *job = s_autocap_write_job;
    s_autocap_write_job = nullptr;
    s_autocap_write_state.store(kIdle);
    if (job->result) capture_snapshot_free(job);
    else if (!preserve_writer_start() || !preserve_queue_push(job)) {
      fprintf(stderr, "vantrelix: ERROR: periodic overlay snapshot could not be queued for shutdown retry\n");
      capture_snapshot_free(job);
    }
  }
  preserve_writer_drain();
}

void overlay_autocapture_get_status(int *enabled, int *triggers, u64 *last_dispatch_delta) {
  if (enabled) *enabled = s_autocap_enabled;
  if (triggers) *triggers = (int)s_autocap_triggers;
  if (last_dispatch_delta) *last_dispatch_delta = s_autocap_last_delta;
}

u64 overlay_autocapture_last_insns_delta(void) { return s_autocap_last_insns_delta; }

void overlay_autocapture_get_futility(int *backoff, int *futile) {
  if (backoff) *backoff = (int)s_autocap_backoff;
  if (futile) *futile = (int)s_autocap_futile;
}

const char *overlay_autocapture_gate_name(void) {
  static const char *const kNames[] = {"none", "write-join", "write-retry", "provider-pending",
                                       "disabled", "write-busy", "interval"};
  const int g = s_autocap_gate_hit;
  return g >= 1 && g <= 6 ? kNames[g] : kNames[0];
}

// 0 means no sample yet, and also a clock that reads earlier than the sample, where the unsigned
// difference would wrap.
u64 overlay_autocapture_ms_since_sample(void) {
  if (!s_autocap_last_sample_ms) return 0;
  const u64 now = overlay_now_ms();
  return now < s_autocap_last_sample_ms ? 0 : now - s_autocap_last_sample_ms;
}

void overlay_autocapture_get_gates(int *capture_active, int *writer_state, int *job_pending, int *job_attempts,
                                   int *provider_pending, int *provider_attempts) {
  if (capture_active) *capture_active = overlay_capture_active();
  if (writer_state) *writer_state = s_autocap_write_state.load();
  if (job_pending) *job_pending = s_autocap_write_job != nullptr;
  if (job_attempts) *job_attempts = s_autocap_write_job ? (int)s_autocap_write_job->attempts : 0;
  if (provider_pending) *provider_pending = s_autocap_provider_sig_pending != 0;
  if (provider_attempts) *provider_attempts = (int)s_autocap_provider_attempts;
}
