/*
 * Answers whether the game may start, the set-up screen may close, or netplay may use the disc.
 * The gates only read state that other steps have computed, so the image, disc and BIOS results
 * must be current before one is asked. Closing the set-up screen tests its own gate again, so a
 * call made too early changes nothing.
 */
#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"

bool lm_disc_playable(const LauncherModel *m) {
  return m->disc_result.verdict == 1 || m->disc_result.verdict == 2;
}

// The medium is fit to play: a disc with a good verdict, or a cartridge
// whose configured hashes all matched.
static bool medium_ok(const LauncherModel *m) {
  if (m->profile->disc_based) return lm_disc_playable(m);
  const VorlinLauncherCHost &h = m->host;
  // launcher_model_rom_verified returns 0 when no hash is configured, so that case has to pass
  // here first.
  const bool any = h.rom_crc32_set || (h.rom_sha256 && h.rom_sha256_count) ||
                   (h.rom_sha1 && h.rom_sha1_count);
  return !any || launcher_model_rom_verified(m);
}

int launcher_model_can_launch(const LauncherModel *m) {
  if (!m || !m->rom_set || !lm_rom_size_known(m)) return 0;
  if (m->settings.rom_patch_enabled && !m->settings.rom_patch_path[0]) return 0;
  if (!medium_ok(m)) return 0;
  if (m->host.bios_select_offered && !m->bios_ok) return 0;
  return !m->job_running;
}

int launcher_model_can_finish_setup(const LauncherModel *m) {
  if (!m || m->job_running || !m->rom_set || !m->rom_path[0]) return 0;
  if (m->host.bios_select_offered && !m->bios_ok) return 0;
  if (m->host.setup_flow && !m->job_done) return 0;
  if (m->profile->disc_based) {
    if (!lm_disc_playable(m)) return 0;
    if (m->netplay_enabled && !m->disc_result.tracks_ok) return 0;
  }
  return 1;
}

void launcher_model_finish_setup(LauncherModel *m) {
  if (!launcher_model_can_finish_setup(m)) return;
  m->setup_shown = 0;
  m->job_status[0] = m->job_message[0] = 0;
}

int launcher_model_setup_media_confirm_only(const LauncherModel *m) {
  return m && m->host.codegen_host && !m->host.setup_flow &&
         (m->host.generate || m->host.prepare_disc);
}

int launcher_model_netplay_disc_ok(const LauncherModel *m) {
  if (!m || !m->netplay_enabled) return 0;
  if (!m->profile->disc_based) return 1;
  // Stricter than lm_disc_playable: a disc with verdict 2 can be played alone but not over
  // netplay.
  return m->rom_set && m->disc_result.verdict == 1 && m->disc_result.tracks_ok &&
         m->disc_result.toc_id[0];
}
