#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/jobs/jobs.h"
#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "platform/text/text.h"

namespace {
const char *or_default(const char *text, const char *fallback) {
  return text && *text ? text : fallback;
}

struct KindTexts {
  const char *running, *done, *restarting, *failed;
};

KindTexts texts_for(const LauncherModel *m, int kind) {
  const VorlinLauncherCHost &h = m->host;
  switch (kind) {
  case PREP_REBUILD:
    return {or_default(h.rebuild_scheduling_text, "Building game…"),
            or_default(h.rebuild_exit_text, "Build complete."), "Build complete — restarting…",
            "Rebuild failed."};
  case PREP_PGO:
    return {or_default(h.pgo_scheduling_text, "Optimizing FMV (instrument → train → rebuild)…"),
            or_default(h.pgo_exit_text, "FMV optimize complete."),
            "FMV optimize complete — restarting…", "FMV optimize failed."};
  case PREP_TIMING:
    return {or_default(h.fmv_timing_scheduling_text, "Regenerating sources and rebuilding…"),
            or_default(h.fmv_timing_exit_text, "FMV timing applied."),
            "FMV timing applied — restarting…", "FMV timing apply failed."};
  default:
    return {or_default(h.generate_progress, "Preparing disc image…"), nullptr, nullptr,
            "Disc prepare failed."};
  }
}

void show_setup_on_failure(LauncherModel *m) {
  if (m->bios_generate_pending || m->host.setup_flow) {
    m->setup_shown = 1;
    m->setup_step = 1;
  }
  m->bios_generate_pending = 0;
}

void finish_failed(LauncherModel *m, int kind, const char *message) {
  lm_bios_revert_uncommitted(m);
  m->job_status[0] = 0;
  psx_copy_text(m->job_message, sizeof m->job_message, or_default(message, texts_for(m, kind).failed));
  show_setup_on_failure(m);
}

void finish_tools(LauncherModel *m, bool ok, const char *message) {
  m->job_title[0] = 0;
  if (ok) {
    m->toolchain_present = 1;
    m->update_available = m->update_skipped = 0;
    m->setup_step = 1;
    m->job_message[0] = 0;
    psx_copy_text(m->job_status, sizeof m->job_status, "Build tools ready — continue with BIOS and disc.");
  } else {
    m->job_status[0] = 0;
    psx_copy_text(m->job_message, sizeof m->job_message, or_default(message, "Toolchain install failed."));
  }
}

void finish_build(LauncherModel *m, int kind, const char *output) {
  const KindTexts t = texts_for(m, kind);
  psx_copy_text(m->relaunch_exe, sizeof m->relaunch_exe, output);
  lm_bios_commit_pending(m);
  m->bios_generate_pending = 0;
  lm_persist_setup_sidecars(m);
  m->job_done = 1;
  psx_copy_text(m->job_status, sizeof m->job_status, t.done);
  m->job_message[0] = 0;
  if (m->host.relaunch_after_build) {
    psx_copy_text(m->job_status, sizeof m->job_status, t.restarting);
    m->exit_request = 3;
  }
}

void finish_prepare(LauncherModel *m, const char *output) {
  launcher_model_set_rom(m, output);
  m->job_message[0] = 0;
  if (m->host.chain_rebuild && m->host.rebuild) {
    // The rebuild takes over the running job without a gap.
    psx_copy_text(m->job_status, sizeof m->job_status, or_default(m->host.generate_done, "Sources ready — starting build…"));
    launcher_model_begin_rebuild_locked(m);
    return;
  }
  m->job_running = 0;
  lm_bios_commit_pending(m);
  lm_persist_setup_sidecars(m);
  m->bios_generate_pending = 0;
  m->job_done = 1;
  psx_copy_text(m->job_status, sizeof m->job_status, or_default(m->host.generate_done, "Disc ready."));
}

bool image_job_needs_rom(LauncherModel *m, const char *message) {
  if (m->rom_set) return false;
  psx_copy_text(m->job_message, sizeof m->job_message, message);
  return true;
}

// Makes `path` the disc when its check lets it play (verdict 1 or 2);
// otherwise the disc chosen before stays.
bool take_playable_disc(LauncherModel *m, const char *path) {
  const auto plays = [m] { return m->disc_result.verdict == 1 || m->disc_result.verdict == 2; };
  if (std::strcmp(path, m->rom_path) == 0) return plays();
  const std::string before = m->rom_path;
  launcher_model_set_rom(m, path);
  if (plays()) return true;
  launcher_model_set_rom(m, before.empty() ? nullptr : before.c_str());
  return false;
}

} // namespace

// Callers refuse a start while a job runs; a rebuild chained from the poll
// is the one start that takes over a job still counted as running.
bool lm_start_job(LauncherModel *m, int kind, const char *input, int tools_mode, const char *pack) {
  PrepJob &job = g_prep_job;
  {
    std::lock_guard<std::mutex> lock(g_prep_lock);
    std::memset(&job, 0, sizeof job);
    job.owner = m;
    job.kind = kind;
    job.progress = -1;
    job.tools_mode = tools_mode;
    psx_copy_text(job.input_path, sizeof job.input_path, input);
    psx_copy_text(job.pack_path, sizeof job.pack_path, pack);
    const VorlinLauncherCHost &h = m->host;
    job.job_fn = kind == PREP_PREPARE  ? (h.generate ? h.generate : h.prepare_disc)
                 : kind == PREP_REBUILD ? h.rebuild
                 : kind == PREP_PGO     ? h.pgo_optimize
                 : kind == PREP_TIMING  ? h.fmv_timing_optimize
                                        : nullptr;
    job.ensure_fn = kind == PREP_TOOLS ? h.ensure_toolchain : nullptr;
  }
  m->job_running = 1;
  m->job_spinner = 0;
  m->job_progress = -1;
  m->job_message[0] = 0;
  if (kind != PREP_TOOLS) psx_copy_text(m->job_status, sizeof m->job_status, texts_for(m, kind).running);
  if (!prep_worker_start(&job)) {
    std::lock_guard<std::mutex> lock(g_prep_lock);
    job.owner = nullptr;
    m->job_running = 0;
    psx_copy_text(m->job_message, sizeof m->job_message, "Failed to start prepare thread.");
    m->job_status[0] = 0;
    return false;
  }
  return true;
}

void launcher_model_start_prepare_disc(LauncherModel *m, const char *path) {
  if (!m || m->job_running || !path || !*path) return;
  if (const char *refusal = lm_prepare_refusal(m, path)) {
    // The disc is still what the player picked: it is taken when it plays.
    const bool taken = take_playable_disc(m, path);
    std::snprintf(m->job_message, sizeof m->job_message, "%s%s", refusal,
                  taken ? " It is now the disc and plays as it is."
                        : " It is not taken: it does not play as it is either.");
    m->job_status[0] = 0;
    return;
  }
  if (!m->host.generate && !m->host.prepare_disc) return;
  if (std::strcmp(path, m->rom_path) != 0) launcher_model_set_rom(m, path);
  lm_persist_setup_sidecars(m);
  m->job_title[0] = 0;
  lm_start_job(m, PREP_PREPARE, m->rom_path, 0, nullptr);
}

void launcher_model_start_rebuild(LauncherModel *m) {
  if (!m || m->job_running || !m->host.rebuild) return;
  if (!m->rom_set) {
    psx_copy_text(m->job_message, sizeof m->job_message, "Select a ROM before rebuilding.");
    return;
  }
  m->job_title[0] = 0;
  launcher_model_begin_rebuild_locked(m);
}

void launcher_model_begin_rebuild_locked(LauncherModel *m) {
  if (!m) return;
  lm_start_job(m, PREP_REBUILD, m->rom_path, 0, nullptr);
}

void launcher_model_request_pgo_optimize(LauncherModel *m) {
  if (m && !m->job_running && m->host.pgo_optimize) m->pgo_confirm = 1;
}

void launcher_model_pgo_confirm_cancel(LauncherModel *m) {
  if (m) m->pgo_confirm = 0;
}

void launcher_model_pgo_confirm_accept(LauncherModel *m) {
  if (!m || m->job_running) return;
  m->pgo_confirm = 0;
  if (image_job_needs_rom(m, "Select a disc image before optimizing FMV.")) return;
  psx_copy_text(m->job_title, sizeof m->job_title, "Optimize FMV Playback");
  lm_start_job(m, PREP_PGO, m->rom_path, 0, nullptr);
}

void launcher_model_request_fmv_timing_optimize(LauncherModel *m) {
  if (m && !m->job_running && m->host.fmv_timing_optimize) m->fmv_timing_confirm = 1;
}

void launcher_model_fmv_timing_confirm_cancel(LauncherModel *m) {
  if (m) m->fmv_timing_confirm = 0;
}

void launcher_model_fmv_timing_confirm_accept(LauncherModel *m) {
  if (!m || m->job_running) return;
  m->fmv_timing_confirm = 0;
  if (image_job_needs_rom(m, "Select a disc image before applying FMV timing.")) return;
  psx_copy_text(m->job_title, sizeof m->job_title, "Apply FMV Timing Opt");
  lm_start_job(m, PREP_TIMING, m->rom_path, 0, nullptr);
}

void launcher_model_poll_prepare_disc(LauncherModel *m) {
  if (!m || !m->job_running) return;
  m->job_spinner += 0.02f;
  if (m->job_spinner > 1.0f) m->job_spinner = 0;
  int kind = 0;
  bool ok = false;
  char output[sizeof g_prep_job.output_path];
  char message[sizeof g_prep_job.message];
  {
    std::lock_guard<std::mutex> lock(g_prep_lock);
    PrepJob &job = g_prep_job;
    if (job.owner != m) return;
    if (job.progress_new) {
      if (job.progress >= 0) m->job_progress = job.progress;
      if (job.progress_text[0]) psx_copy_text(m->job_status, sizeof m->job_status, job.progress_text);
      job.progress_new = 0;
    }
    if (!job.done) return;
    kind = job.kind;
    ok = job.ok != 0;
    psx_copy_text(output, sizeof output, job.output_path);
    psx_copy_text(message, sizeof message, job.message);
    job.owner = nullptr;
  }
  // The worker has set done as its last step; joining it is immediate.
  prep_worker_join();
  m->job_progress = -1;
  if (kind == PREP_PREPARE && ok && output[0]) {
    finish_prepare(m, output);
    return;
  }
  m->job_running = 0;
  if (kind == PREP_TOOLS) {
    finish_tools(m, ok, message);
  } else if (ok && output[0]) {
    finish_build(m, kind, output);
  } else {
    finish_failed(m, kind, message);
  }
}

void launcher_model_wait_jobs(LauncherModel *m) {
  if (!m) return;
  while (m->job_running) {
    {
      std::lock_guard<std::mutex> lock(g_prep_lock);
      if (g_prep_job.owner != m) break;
    }
    prep_worker_join();
    launcher_model_poll_prepare_disc(m);
  }
}
