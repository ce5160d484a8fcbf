/*
 * Keeps the chosen BIOS path in the settings together with the status derived from it, and puts a
 * change that needs a rebuild behind a confirmation. A requested path is verified first, then
 * stored at once, refused with a message, or parked in bios_candidate until the player accepts or
 * cancels. Accepting stores the candidate provisionally, remembers the former path in
 * bios_previous and starts the generate job. The provisional state ends with either a commit or a
 * revert. The status is always recomputed from the stored path, so the path has to be written
 * before the refresh.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "platform/file_kind/file_kind.h"
#include "platform/text/text.h"

namespace {
// Leaves `out` empty for a null or empty path, which the callers read as "no BIOS file chosen". A
// path that cannot be made absolute is kept as given; whether the file exists is not tested here.
void absolute_path(const char *path, char (&out)[LAUNCHER_PATH_CAP]) {
  out[0] = 0;
  if (!path || !*path) return;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  psx_copy_text(out, sizeof out, ec ? path : p.string().c_str());
}

void take_bios_path(LauncherModel *m, const char *path) {
  psx_copy_text(m->settings.bios_path, sizeof m->settings.bios_path, path);
  launcher_model_refresh_bios_status(m);
  lm_persist_setup_sidecars(m);
}
} // namespace

void launcher_model_refresh_bios_status(LauncherModel *m) {
  if (!m) return;
  // Cleared before the early returns below, so that no result of the former path survives them.
  m->bios_ok = m->bios_warning = m->bios_needs_rebuild = 0;
  m->bios_message[0] = 0;
  if (!m->host.bios_select_offered) {
    m->bios_ok = 1;
    return;
  }
  VorlinLauncherCBiosVerify r{};
  const char *path = m->settings.bios_path;
  // Without a verifier only presence can be judged: an empty path is fine, and a chosen path is
  // fine when it opens as a regular file.
  if (!m->host.bios_verify) {
    if (!path[0]) {
      m->bios_ok = 1;
      psx_copy_text(m->bios_message, sizeof m->bios_message, "Using ReduZERE.");
    } else if (FILE *f = plat_fopen_regular_file(path, nullptr)) {
      std::fclose(f);
      m->bios_ok = 1;
    } else {
      psx_copy_text(m->bios_message, sizeof m->bios_message, "BIOS file not found.");
    }
    return;
  }
  // A verifier that fails leaves all three flags at 0 from the reset above, so a chosen path then
  // blocks play.
  if (!m->host.bios_verify(path, &r)) {
    psx_copy_text(m->bios_message, sizeof m->bios_message, "BIOS verification failed.");
    return;
  }
  m->bios_ok = r.ok != 0;
  m->bios_warning = r.warning != 0;
  if (path[0]) m->bios_needs_rebuild = r.needs_rebuild != 0;
  char message[sizeof r.message + 1];
  psx_copy_text(message, sizeof message, r.message);
  if (!path[0] && !message[0] && r.ok) psx_copy_text(message, sizeof message, "Using ReduZERE.");
  psx_copy_text(m->bios_message, sizeof m->bios_message, message);
}

// Stores the path without the verification and confirmation that launcher_model_request_bios_path
// goes through. A null or empty path clears the choice.
void launcher_model_set_bios_path(LauncherModel *m, const char *path) {
  if (!m) return;
  char abs[LAUNCHER_PATH_CAP];
  absolute_path(path, abs);
  take_bios_path(m, abs);
}

void launcher_model_request_bios_path(LauncherModel *m, const char *path) {
  if (!m) return;
  char candidate[LAUNCHER_PATH_CAP];
  absolute_path(path, candidate);
  const char *current = m->settings.bios_path;
  if (!candidate[0] && !current[0]) return;
  // Picking the current file again ends here, before any verification or confirmation.
  if (candidate[0] && lps_streq_ci(candidate, current)) return;
  if (!m->host.bios_verify) {
    take_bios_path(m, candidate);
    return;
  }
  VorlinLauncherCBiosVerify r{};
  // A failed verifier call is turned into a result with ok 0. For a chosen file it also asks for a
  // rebuild, so the request ends in the confirmation instead of a refusal.
  if (!m->host.bios_verify(candidate, &r)) {
    r = VorlinLauncherCBiosVerify{};
    psx_copy_text(r.message, sizeof r.message, "BIOS verification failed.");
    r.needs_rebuild = candidate[0] != 0;
  }
  char message[sizeof r.message + 1];
  psx_copy_text(message, sizeof message, r.message);
  // Clearing the path never asks for confirmation. It is either stored at once or refused with the
  // message, and the current path stays.
  if (!candidate[0]) {
    if (r.ok)
      take_bios_path(m, "");
    else
      psx_copy_text(m->bios_message, sizeof m->bios_message, message);
    return;
  }
  if (!r.ok && !r.needs_rebuild) {
    psx_copy_text(m->bios_message, sizeof m->bios_message, message);
    return;
  }
  // After the return above, ok 0 implies needs_rebuild. A file that verified well but still needs
  // a rebuild (ok 1, needs_rebuild 1) therefore gets the confirmation too.
  if (r.needs_rebuild || !r.ok) {
    psx_copy_text(m->bios_candidate, sizeof m->bios_candidate, candidate);
    psx_copy_text(m->bios_message, sizeof m->bios_message, message[0] ? message
                                        : "This retail BIOS is not compiled into the current build. "
                                          "Generate & rebuild to add it (or Use ReduZERE).");
    m->bios_confirm = 1;
    // The set-up screen steps aside for the question; bios_generate_pending remembers that it has
    // to come back on a cancel or a stop.
    if (m->setup_shown) {
      m->setup_shown = 0;
      m->bios_generate_pending = 1;
    }
    return;
  }
  take_bios_path(m, candidate);
}

// The former path must be saved before it is overwritten, and bios_uncommitted must be set before
// the kick, because the kick may revert at once. While a job runs nothing happens and the question
// stays open.
void launcher_model_bios_confirm_accept(LauncherModel *m) {
  if (!m || m->job_running) return;
  m->bios_confirm = 0;
  psx_copy_text(m->bios_previous, sizeof m->bios_previous, m->settings.bios_path);
  psx_copy_text(m->settings.bios_path, sizeof m->settings.bios_path, m->bios_candidate);
  m->bios_uncommitted = 1;
  launcher_model_refresh_bios_status(m);
  lm_bios_kick_generate(m);
}

// The request never touched the stored path, so there is nothing to restore. The refresh replaces
// the candidate's message with the status of the path still in use.
void launcher_model_bios_confirm_cancel(LauncherModel *m) {
  if (!m) return;
  m->bios_confirm = 0;
  m->bios_candidate[0] = 0;
  if (m->bios_generate_pending) {
    m->bios_generate_pending = 0;
    m->setup_shown = 1;
  }
  launcher_model_refresh_bios_status(m);
}

// Does nothing unless an accepted path is still provisional. The sidecars are written again
// because lm_bios_kick_generate may already have saved them with the provisional path.
void lm_bios_revert_uncommitted(LauncherModel *m) {
  if (!m || !m->bios_uncommitted) return;
  psx_copy_text(m->settings.bios_path, sizeof m->settings.bios_path, m->bios_previous);
  m->bios_uncommitted = 0;
  m->bios_previous[0] = m->bios_candidate[0] = 0;
  launcher_model_refresh_bios_status(m);
  lm_persist_setup_sidecars(m);
}

void lm_bios_commit_pending(LauncherModel *m) {
  m->bios_uncommitted = 0;
  m->bios_previous[0] = m->bios_candidate[0] = 0;
}

// Brings the set-up screen back at `step` if the BIOS question had hidden it or the host runs a
// set-up flow. The pending mark is used up either way.
static void show_setup_after_stop(LauncherModel *m, int step) {
  if (m->bios_generate_pending || m->host.setup_flow) {
    m->setup_shown = 1;
    m->setup_step = step;
  }
  m->bios_generate_pending = 0;
}

// Starts the generate job for the stored path, or undoes a provisional path when it cannot. A
// missing toolchain leads back to set-up step 0, a missing game image or job entry to step 1.
void lm_bios_kick_generate(LauncherModel *m) {
  if (!m || m->job_running) return;
  if (!m->host.codegen_host) {
    lm_bios_revert_uncommitted(m);
    m->bios_generate_pending = 0;
    return;
  }
  m->setup_shown = 0;
  m->bios_confirm = m->bios_play_prompt = 0;
  if (m->host.toolchain_offered) {
    // A host that offers a toolchain but gives no readiness callback counts as not ready.
    const bool ready = m->host.toolchain_ready && m->host.toolchain_ready();
    m->toolchain_present = ready;
    if (!ready) {
      lm_bios_revert_uncommitted(m);
      show_setup_after_stop(m, 0);
      return;
    }
  }
  if (m->rom_set && (m->host.generate || m->host.prepare_disc)) {
    lm_persist_setup_sidecars(m);
    launcher_model_start_prepare_disc(m, m->rom_path);
    return;
  }
  lm_bios_revert_uncommitted(m);
  if (m->bios_generate_pending || m->host.setup_flow) {
    show_setup_after_stop(m, 1);
  } else if (!m->setup_shown) {
    m->setup_shown = 1;
    m->setup_step = 1;
  }
}

// Reports a BIOS problem only when the image itself is fit to play, and only for a chosen file. It
// is stricter than launcher_model_can_launch: with bios_ok 1 and bios_needs_rebuild 1 this returns
// 1, while the launch gate lets the BIOS pass.
int launcher_model_bios_blocks_play(const LauncherModel *m) {
  if (!m || !m->host.bios_select_offered || m->job_running || !m->rom_set) return 0;
  if (!lm_rom_size_known(m)) return 0;
  if (m->profile->disc_based && !lm_disc_playable(m)) return 0;
  return m->settings.bios_path[0] && (m->bios_needs_rebuild || !m->bios_ok);
}

void launcher_model_bios_play_prompt(LauncherModel *m) {
  if (m) m->bios_play_prompt = 1;
}

// Takes the same route as any other request, so the verifier may still refuse the empty path. If
// no path was set, nothing further happens.
void launcher_model_bios_play_use_reduzere(LauncherModel *m) {
  if (!m) return;
  m->bios_play_prompt = 0;
  launcher_model_request_bios_path(m, "");
}

void launcher_model_bios_play_generate(LauncherModel *m) {
  if (!m) return;
  m->bios_play_prompt = 0;
  if (!m->job_running) lm_bios_kick_generate(m);
}

void launcher_model_bios_play_cancel(LauncherModel *m) {
  if (m) m->bios_play_prompt = 0;
}
