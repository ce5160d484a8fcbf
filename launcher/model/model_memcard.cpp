/*
 * Keeps the state of the two memory card slots in step with their files, and answers the multitap
 * questions that decide how many players are shown. A new card path goes through one setter, which
 * inspects the file again, and creating a card ends in that same setter. The multitap queries
 * build on each other, so the toggles follow the same conditions as the view.
 */
#include <cstring>
#include <filesystem>
#include <system_error>

#include "launcher/memcard/memcard.h"
#include "launcher/model/model.h"
#include "launcher/model/model_text.h"
#include "platform/text/text.h"

// The exact size, 128 * 1024 bytes, that a file must have to count as a card image.
constexpr std::uintmax_t kMemcardImageBytes = 131072;

void lm_inspect_memcard(LauncherModel *m, int slot) {
  if (!m || slot < 0 || slot > 1) return;
  // Cleared before the early returns, so an empty slot or a failed inspection shows no old state.
  // card_used_mask is not cleared and means something only while card_inspected is 1.
  m->card_formatted[slot] = m->card_inspected[slot] = m->card_not_image[slot] = 0;
  m->card_unformatted[slot] = 0;
  const char *path = m->settings.memcard_path[slot];
  if (!m->host.memcard_inspect || !path[0]) return;
  // The runtime leaves such a file alone and plays with the slot empty.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A size that cannot be read, as with a missing file, is not reported as a wrong image.
  m->card_not_image[slot] = !ec && size != kMemcardImageBytes;
  VorlinLauncherCMemcard r{};
  if (!m->host.memcard_inspect(path, &r)) return;
  uint16_t mask = 0;
  // Bit i stands for block i: with blocks 0 and 2 in use the mask is 5.
  for (int i = 0; i < 15; ++i)
    if (r.block_used[i]) mask |= (uint16_t)(1u << i);
  m->card_used_mask[slot] = mask;
  m->card_formatted[slot] = r.formatted != 0;
  m->card_unformatted[slot] = !ec && size == kMemcardImageBytes && !r.formatted;
  m->card_inspected[slot] = 1;
}

void launcher_model_set_memcard_path(LauncherModel *m, int slot, const char *path) {
  if (!m || slot < 0 || slot > 1) return;
  psx_copy_text(m->settings.memcard_path[slot], sizeof m->settings.memcard_path[slot], path);
  m->card_created[slot] = 0;
  lm_inspect_memcard(m, slot);
}

void launcher_model_toggle_memcard(LauncherModel *m, int slot) {
  if (!m || slot < 0 || slot > 1) return;
  m->settings.memcard_enabled[slot] = lm_flip(m->settings.memcard_enabled[slot]);
}

// The file is formatted before the slot changes, so a failure keeps the former card.
void launcher_model_new_memcard(LauncherModel *m, int slot, const char *path) {
  if (!m || slot < 0 || slot > 1 || !path || !*path) return;
  if (vorlinui_memcard_format_file(path) != 0) return;
  launcher_model_set_memcard_path(m, slot, path);
  // Has to follow the setter, which clears this flag.
  m->card_created[slot] = 1;
}

int launcher_model_multitap_available(const LauncherModel *m) {
  return m && m->host.player_count > 2 && launcher_model_is_psx(m);
}

// The stored setting counts only while a multitap is available, so an old value has no effect
// elsewhere.
int launcher_model_multitap_enabled(const LauncherModel *m) {
  return launcher_model_multitap_available(m) && m->settings.multitap;
}

// With 4 players on a PSX host this gives 2 while the multitap is off and 4 while it is on. Other
// families show the full count.
int launcher_model_visible_player_count(const LauncherModel *m) {
  if (!m) return 1;
  const int n = psx_clamp_int(m->host.player_count, 1, 8);
  if (launcher_model_is_psx(m) && n > 2 && !m->settings.multitap) return 2;
  return n;
}

void launcher_model_toggle_multitap(LauncherModel *m) {
  if (!launcher_model_multitap_available(m)) return;
  m->settings.multitap = lm_flip(m->settings.multitap);
  // Switching off may hide the player being edited: index 3 then becomes 1.
  m->config_player = psx_clamp_int(m->config_player, 0, launcher_model_visible_player_count(m) - 1);
}

// Unavailable when the host allows no analog choice and fixes analog_mode at 2.
int launcher_model_multitap_analog_available(const LauncherModel *m) {
  return launcher_model_multitap_available(m) &&
         !(!m->host.analog_allowed && m->host.analog_mode == 2);
}

int launcher_model_multitap_analog_enabled(const LauncherModel *m) {
  return launcher_model_multitap_analog_available(m) && m->settings.multitap_analog;
}

void launcher_model_toggle_multitap_analog(LauncherModel *m) {
  if (launcher_model_multitap_analog_available(m))
    m->settings.multitap_analog = lm_flip(m->settings.multitap_analog);
}
