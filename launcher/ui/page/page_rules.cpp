// The header's views, PLAY's gating and what a press on it does.
#include "launcher/ui/page/page_rules.h"

#include <cstdio>
#include <cstring>

namespace {

// A null or empty noun falls back to "ROM", so the messages never have a gap.
const char *media_noun(const LauncherModel *m) {
  const char *n = m->host.media_noun;
  return n && *n ? n : "ROM";
}

bool media_missing(const LauncherModel *m) {
  // A set path is not enough: a size text of "--" also counts as missing.
  return !m->rom_set || !m->rom_path[0] || std::strcmp(m->rom_size_text, "--") == 0;
}

// Disc families play only a recognised disc; verdicts 1 and 2 pass.
bool media_unverified(const LauncherModel *m) {
  // Without a profile, or with one that is not disc based, the verdict is ignored.
  if (!m->profile || !m->profile->disc_based) return false;
  return m->disc_result.verdict != 1 && m->disc_result.verdict != 2;
}

} // namespace

// Fills out from the front and returns the count. Settings is present even for a null model; with
// credits but no mods or assist tools the result is 2.
int launcher_nav_views(const LauncherModel *m, int out[4]) {
  int n = 0;
  out[n++] = kViewSettings;
  if (!m) return n;
  if (m->mods) out[n++] = kViewMods;
  if (m->host.assist_offered) out[n++] = kViewAssistTools;
  if (m->host.credits_text && m->host.credits_text[0]) out[n++] = kViewCredits;
  return n;
}

bool launcher_setup_available(const LauncherModel *m) { return m && m->host.setup_required; }

// A missing BIOS leaves PLAY enabled on purpose: the press then opens the BIOS prompt in
// launcher_play_pressed.
bool launcher_play_enabled(const LauncherModel *m) {
  return launcher_model_can_launch(m) || launcher_model_bios_blocks_play(m);
}

// The first matching reason wins, so BIOS comes before media and media before a running job.
// Verdict 3 shows its own message when it has one; otherwise an unverified disc gets the general
// text.
void launcher_play_disabled_text(const LauncherModel *m, char *out, size_t size) {
  if (!out || size == 0) return;
  if (!m) {
    std::snprintf(out, size, "Select a valid ROM first");
    return;
  }
  const char *noun = media_noun(m);
  if (m->host.bios_select_offered && !m->bios_ok)
    std::snprintf(out, size,
                  "Select a valid BIOS first (or Use ReduZERE when this build allows it).");
  else if (media_missing(m))
    std::snprintf(out, size, "Select a valid %s first", noun);
  else if (media_unverified(m) && m->disc_result.verdict == 3 && m->disc_result.message[0])
    std::snprintf(out, size, "This %s cannot be played: %s", noun, m->disc_result.message);
  else if (media_unverified(m))
    std::snprintf(out, size, "Select a verified %s first", noun);
  else if (m->job_running)
    std::snprintf(out, size, "Wait for the current setup job to finish");
  else
    std::snprintf(out, size, "Select a valid %s first", noun);
}

// Each step can stop the launch: BIOS prompt, ROM patch, then mod commit. Only when all have
// passed is exit_request set, which is how the launch is signalled.
void launcher_play_pressed(LauncherModel *m, const LauncherModCommit *mods) {
  if (!m) return;
  if (launcher_model_bios_blocks_play(m)) {
    launcher_model_bios_play_prompt(m);
    return;
  }
  if (!launcher_model_prepare_rom_patch(m)) {
    // The Mods view opens only if the patch is both offered and switched on; otherwise the view
    // stays as it is.
    if (m->host.rom_patch_offered && m->settings.rom_patch_enabled)
      launcher_model_set_view(m, kViewMods);
    return;
  }
  if (!mods || !mods->commit) {
    m->exit_request = 1;
    return;
  }
  if (mods->commit(mods->user, launcher_model_effective_rom_path(m))) {
    m->exit_request = 1;
    return;
  }
  // A failed commit keeps the launcher open and leaves the reason in mod_status, with a general
  // text if none is given.
  const char *err = mods->last_error ? mods->last_error(mods->user) : nullptr;
  std::snprintf(m->mod_status, sizeof m->mod_status, "%s",
                err && *err ? err : "The mod operation failed.");
}

void launcher_play_disabled_clicked(LauncherModel *m) {
  if (launcher_setup_available(m)) m->setup_shown = 1;
}

// A running job keeps the flow up even when setup_shown is clear, but only where the host requires
// setup.
bool launcher_setup_flow_shown(const LauncherModel *m) {
  return launcher_setup_available(m) && (m->setup_shown || m->job_running);
}
