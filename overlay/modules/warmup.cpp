// Image warm-up: a low-priority thread maps the modules of the first overlay
// region ahead of their first use. It only holds an extra reference; the
// real load takes its own and the warm one is released. Slots change only
// by compare-and-exchange, so each warm handle is released exactly once.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

enum Slot : int { SLOT_IDLE = 0, SLOT_QUEUED = 1, SLOT_LOADED = 2, SLOT_CANCELLED = 3, SLOT_FAILED = -1 };

std::atomic<int> s_slot[OVERLAY_CACHE_IDX_CAP];
// Written by the warm-up thread before its slot becomes SLOT_LOADED; whoever then moves the slot
// back to SLOT_IDLE closes the handle.
void *s_handle[OVERLAY_CACHE_IDX_CAP];
std::atomic<int> s_pending{0};
std::atomic<int> s_loaded{0};
bool s_cleanup_done;

struct Job {
  int index;
  std::string path;
};

void warm(std::vector<Job> jobs, std::chrono::steady_clock::time_point start) {
  // On Linux a thread id here lowers the priority of this thread alone, not of the whole process.
  setpriority(PRIO_PROCESS, (id_t)gettid(), 10);
  std::this_thread::sleep_until(start);
  for (const Job &job : jobs) {
    if (s_slot[job.index].load() == SLOT_QUEUED) {
      void *lib = psx_overlay_posix_library_open(job.path.c_str());
      s_handle[job.index] = lib;
      int queued = SLOT_QUEUED;
      // Fails when warmup_cancel got in while the library was opening; the handle is then still
      // this thread's to close, and the slot becomes idle again.
      if (s_slot[job.index].compare_exchange_strong(queued, lib ? SLOT_LOADED : SLOT_FAILED)) {
        if (lib) ++s_loaded;
      } else {
        psx_overlay_posix_library_close(lib);
        s_handle[job.index] = nullptr;
        s_slot[job.index].store(SLOT_IDLE);
      }
    }
    // Counted down for cancelled and failed jobs too, so that the pending count gets back to 0.
    --s_pending;
  }
}

} // namespace

// The order of the two exchanges matters: if the thread finishes loading just before the first
// one, that one fails and the second finds SLOT_LOADED. The other way round, a load ending between
// them would be missed and its handle kept.
void warmup_cancel(int index) {
  if (index < 0 || index >= OVERLAY_CACHE_IDX_CAP) return;
  int queued = SLOT_QUEUED;
  if (s_slot[index].compare_exchange_strong(queued, SLOT_CANCELLED)) return;
  int loaded = SLOT_LOADED;
  if (s_slot[index].compare_exchange_strong(loaded, SLOT_IDLE)) {
    psx_overlay_posix_library_close(s_handle[index]);
    s_handle[index] = nullptr;
  }
}

void warmup_release_all(void) {
  for (int i = 0; i < OVERLAY_CACHE_IDX_CAP; ++i) warmup_cancel(i);
  s_cleanup_done = true;
}

int warmup_cleanup_done(void) { return s_cleanup_done; }

int overlay_modules_warmup_start(u32 delay_ms) {
  const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms);
  if (s_cleanup_done || candidates_free() == 0) return 0;
  std::vector<Job> jobs;
  for (int i = 0; i < cache_entry_count(); ++i) {
    const OverlayCacheEntry *e = cache_entry_at(i);
    if (e->region != 0x00010000u || e->suppressed || e->manifest_records < 1 || e->manifest_records > 8) continue;
    int idle = SLOT_IDLE;
    if (!s_slot[i].compare_exchange_strong(idle, SLOT_QUEUED)) continue;
    jobs.push_back({i, e->path});
    // Raised before the thread exists, so its decrements cannot take the count below 0.
    ++s_pending;
  }
  if (jobs.empty()) return 0;
  const int n = (int)jobs.size();
  try {
    // The thread gets its own copy of jobs, which leaves the list here for the rollback when the
    // thread cannot be created.
    std::thread(warm, jobs, start).detach();
  } catch (...) {
    for (const Job &job : jobs) {
      s_slot[job.index].store(SLOT_IDLE);
      --s_pending;
    }
    return 0;
  }
  return n;
}

int overlay_modules_warmup_pending(void) { return s_pending.load(); }
int overlay_modules_warmup_loaded(void) { return s_loaded.load(); }
