/*
 * Runs one set-up job at a time on a worker thread and reports through its PrepJob.
 * prep_worker_start joins the previous thread and launches prep_thread_main, which calls the job's
 * callback; that callback reports back through prep_progress_cb. The message and output path are
 * filled without g_prep_lock, so another thread may read them only after seeing done under the
 * lock.
 */
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "launcher/jobs/jobs.h"

PrepJob g_prep_job;
std::mutex g_prep_lock;

// Joined at exit too, so that the program never ends under a job that is
// still writing files.
static struct Worker {
  std::thread thread;
  ~Worker() {
    if (thread.joinable()) thread.join();
  }
} s_worker;

static const char *missing_text(int kind) {
  switch (kind) {
  case PREP_PREPARE: return "No prepare callback.";
  case PREP_REBUILD: return "No rebuild callback.";
  case PREP_TOOLS: return "No toolchain ensure callback.";
  case PREP_PGO: return "No PGO optimize callback.";
  default: return "No FMV timing optimize callback.";
  }
}

void prep_thread_main(PrepJob *job) {
  job->output_path[0] = job->message[0] = 0;
  int result = 0;
  {
    // Released before the callback runs: prep_progress_cb takes this same non-recursive mutex and
    // would deadlock.
    std::lock_guard<std::mutex> lock(g_prep_lock);
    job->ok = 0;
  }
  if (job->kind == PREP_TOOLS && job->ensure_fn) {
    result = job->ensure_fn((uint64_t)job->tools_mode, job->pack_path[0] ? job->pack_path : nullptr,
                            job->message, sizeof job->message, prep_progress_cb, job);
    // The tools callback gets no output buffer, so success is marked with a fixed text.
    if (result) std::snprintf(job->output_path, sizeof job->output_path, "ok");
  } else if (job->kind != PREP_TOOLS && job->job_fn) {
    result = job->job_fn(job->input_path, job->output_path, sizeof job->output_path, job->message,
                         sizeof job->message, prep_progress_cb, job);
  } else {
    std::snprintf(job->message, sizeof job->message, "%s", missing_text(job->kind));
  }
  job->output_path[sizeof job->output_path - 1] = 0;
  job->message[sizeof job->message - 1] = 0;
  std::lock_guard<std::mutex> lock(g_prep_lock);
  // Set together under the lock, after the texts are final, so whoever sees done also sees the
  // matching result.
  job->ok = result != 0;
  job->done = 1;
}

void prep_progress_cb(void *job_ptr, float fraction, const char *text) {
  if (!job_ptr) return;
  PrepJob *job = static_cast<PrepJob *>(job_ptr);
  std::lock_guard<std::mutex> lock(g_prep_lock);
  job->progress = fraction;
  // Null or empty text keeps the last one, so a callback can update the fraction alone.
  if (text && *text) std::snprintf(job->progress_text, sizeof job->progress_text, "%s", text);
  job->progress_new = 1;
}

bool prep_worker_start(PrepJob *job) {
  // Assigning to a std::thread that is still joinable would terminate the program.
  prep_worker_join();
  try {
    s_worker.thread = std::thread(prep_thread_main, job);
  } catch (const std::system_error &) {
    // No thread was created, so the job never ran and done will not be set.
    return false;
  }
  return true;
}

void prep_worker_join(void) {
  if (s_worker.thread.joinable()) s_worker.thread.join();
}
