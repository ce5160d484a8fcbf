/*
 * Handles the build-tools step of set-up and decides at launch whether set-up is shown at all.
 * lm_setup_at_start asks the host and fills the presence and update flags that the other functions
 * then read. In setup_step, 0 is the tools step and 1 the step after it. Starting the step either
 * moves on to 1, leaves a message saying why it cannot run, or hands a PREP_TOOLS job to
 * lm_start_job.
 */
#include "launcher/jobs/jobs.h"
#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "platform/text/text.h"

static bool update_wanted(const LauncherModel *m) { return m->update_available && !m->update_skipped; }

void launcher_model_start_ensure_toolchain(LauncherModel *m) {
  if (!m || m->job_running) return;
  if (!m->host.toolchain_offered) {
    m->toolchain_present = 1;
    m->setup_step = 1;
    return;
  }
  const bool update = update_wanted(m);
  // A wanted update must get past this shortcut even though tools are present. The host is asked
  // again only while the flag is unset.
  if (!update && (m->toolchain_present || (m->host.toolchain_ready && m->host.toolchain_ready()))) {
    m->toolchain_present = 1;
    m->setup_step = 1;
    m->job_message[0] = 0;
    psx_copy_text(m->job_status, sizeof m->job_status, "Using existing portable toolchain.");
    return;
  }
  if (!m->host.ensure_toolchain) {
    psx_copy_text(m->job_message, sizeof m->job_message, "Toolchain install is not available in this build.");
    return;
  }
  if (!m->auto_download && !m->toolchain_pack[0]) {
    psx_copy_text(m->job_message, sizeof m->job_message, "Select a cmake-clang-v1 toolchain zip, or enable automatic download.");
    return;
  }
  psx_copy_text(m->job_title, sizeof m->job_title, update ? "Updating build tools…" : "Installing build tools…");
  psx_copy_text(m->job_status, sizeof m->job_status, !m->auto_download ? "Installing toolchain from zip…"
                         : update          ? "Downloading toolchain update…"
                                           : "Downloading portable cmake/clang…");
  // 0 installs from the chosen zip, 1 downloads, 2 downloads an update. With automatic download
  // off, a wanted update still gives 0 and passes the zip's path.
  const int mode = m->auto_download ? (update ? 2 : 1) : 0;
  lm_start_job(m, PREP_TOOLS, "", mode, m->auto_download ? "" : m->toolchain_pack);
}

int launcher_model_can_advance_toolchain(const LauncherModel *m) {
  if (!m) return 0;
  if (!m->host.toolchain_offered) return 1;
  // Tested after the offer, so a host without a toolchain step can advance even during a job.
  if (m->job_running) return 0;
  if (m->toolchain_present && !update_wanted(m)) return 1;
  // True here means only that an install has a source, not that tools exist.
  return m->auto_download || m->toolchain_pack[0];
}

void launcher_model_skip_toolchain_update(LauncherModel *m) {
  if (!m || !m->host.toolchain_offered || !m->toolchain_present || !m->update_available) return;
  m->update_skipped = 1;
  m->setup_step = 1;
  m->job_message[0] = 0;
  psx_copy_text(m->job_status, sizeof m->job_status, "Keeping current toolchain — continue with BIOS and disc.");
}

void lm_setup_at_start(LauncherModel *m) {
  const VorlinLauncherCHost &h = m->host;
  m->setup_shown = h.setup_required != 0;
  // Without a code-generation host, setup_required alone decides.
  if (!h.codegen_host) return;
  const bool media_missing = !m->rom_set || !lm_rom_size_known(m);
  const bool bios_bad = h.bios_select_offered && !m->bios_ok && !m->bios_needs_rebuild;
  m->setup_shown = h.setup_required || media_missing || bios_bad;
  m->toolchain_present = h.toolchain_offered ? (h.toolchain_ready && h.toolchain_ready()) : 1;
  if (m->toolchain_present && h.toolchain_update) {
    char latest[64] = {0}, installed[64] = {0};
    m->update_available = h.toolchain_update(latest, sizeof latest, installed, sizeof installed) != 0;
    // Ends both texts whatever the callback wrote, before they are copied as strings.
    latest[sizeof latest - 1] = installed[sizeof installed - 1] = 0;
    psx_copy_text(m->latest_tag, sizeof m->latest_tag, latest);
    psx_copy_text(m->installed_tag, sizeof m->installed_tag, installed);
  }
  if (!m->toolchain_present && h.toolchain_repair_note) psx_copy_text(m->repair_note, sizeof m->repair_note, h.toolchain_repair_note());
  // Present tools with an update pending still give 0, so the user can install or skip it.
  m->setup_step = m->toolchain_present && !m->update_available ? 1 : 0;
}
