// The one set-up job record the main thread and the worker share.
#pragma once

#include <mutex>

#include "frontend/launcher/launcher.h"

struct LauncherModel;

enum PrepJobKind { PREP_PREPARE = 0, PREP_REBUILD = 1, PREP_TOOLS = 2, PREP_PGO = 3, PREP_TIMING = 4 };

struct PrepJob {
  LauncherModel *owner; // null when no job is pending
  char input_path[512];
  char output_path[512];
  char message[256];
  char progress_text[256];
  char pack_path[512];
  float progress;
  int kind;
  int tools_mode;
  int ok;
  int done;
  int progress_new;
  // The callback the worker calls, copied at the start so that the worker
  // never reads the model.
  VorlinLauncherJobFn job_fn;
  VorlinLauncherEnsureToolchainFn ensure_fn;
};

extern PrepJob g_prep_job;
extern std::mutex g_prep_lock;

void prep_thread_main(PrepJob *job);
void prep_progress_cb(void *job, float fraction, const char *text);
// Runs prep_thread_main on a new thread; false when none could be made. The
// previous worker, which has finished, is joined first.
bool prep_worker_start(PrepJob *job);
// Waits for the current worker to end.
void prep_worker_join(void);

// Why the disc step refuses to prepare `path` (PlayStation only), or null.
const char *lm_prepare_refusal(const LauncherModel *m, const char *path);
