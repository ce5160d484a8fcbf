// Column counts, sizes and card texts for the launcher's views.
#include "launcher/ui/view_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Holds the arithmetic and small decisions behind the launcher's views: columns, widths, card
// counts and texts, and which panels size to their content. Results depend on the arguments alone
// and nothing is stored, so the functions can be called in any order. Card usage takes two steps:
// launcher_memcard_used_blocks gives a count or a special code, and launcher_memcard_usage_text
// words it.
constexpr float kDashSplitWidth = 819.0f;
constexpr float kDashBelowController = 300.0f;
constexpr float kDashMinController = 100.0f;
constexpr int kCardBlocks = 15;
constexpr float kHotkeyCellWidth = 280.0f;
constexpr float kNavButtonWidth = 110.0f, kNavGap = 6.0f;
} // namespace

bool launcher_dash_two_columns(float window_width) { return window_width > kDashSplitWidth; }

float launcher_dash_controller_height(float avail_height, int visible_players, float gap) {
  if (visible_players < 3) return 0.0f;
  // With a gap of 10, a height of 700 leaves 390, while 350 would leave 40 and is raised to 100.
  return std::max(kDashMinController, avail_height - kDashBelowController - gap);
}

int launcher_tile_columns(int count, float avail_width, float gap, float tile_width) {
  if (count < 1) return 1;
  // n tiles have only n - 1 gaps, so one gap is added to the width first: 640 with gap 10 and
  // tiles of 200 is 650 / 210, about 3.1, so 3 columns.
  const float fit = tile_width + gap > 0.0f ? (avail_width + gap) / (tile_width + gap) : 1.0f;
  // Capped at 64 before the cast, because converting a float too large for int is undefined.
  const int columns = fit >= 1.0f ? static_cast<int>(std::min(fit, 64.0f)) : 1;
  return std::min(count, columns);
}

float launcher_tile_width(float avail_width, float gap, int columns) {
  const int n = std::max(1, columns);
  // Shares out what the gaps leave: three columns in 640 with gap 10 get 620 / 3, about 206.7
  // each.
  const float w = (avail_width - static_cast<float>(n - 1) * gap) / static_cast<float>(n);
  return w < 1.0f ? avail_width : w;
}

int launcher_player_card_count(int visible_players) { return std::clamp(visible_players, 1, 8); }

int launcher_memcard_slot_count(int profile_slots) {
  return profile_slots == 1 || profile_slots == 2 ? profile_slots : 2;
}

int launcher_memcard_used_blocks(const LauncherModel *m, int slot) {
  if (!m || slot < 0 || slot > 1) return -1;
  // The order ranks the flags: a file that is no card image is reported as such whatever the other
  // fields say, and the mask is read only after both checks.
  if (m->card_not_image[slot]) return kCardNotAnImage;
  if (m->card_unformatted[slot]) return kCardUnformatted;
  if (m->card_inspected[slot]) {
    int used = 0;
    // Counts the set bits among the lowest 15; a mask of 7 gives 3, and higher bits are ignored.
    for (int i = 0; i < kCardBlocks; ++i) used += (m->card_used_mask[slot] >> i) & 1;
    return used;
  }
  // A card created but not inspected counts as empty; -1 means unknown and is shown as a dash.
  return m->card_created[slot] ? 0 : -1;
}

void launcher_memcard_usage_text(int used_blocks, char *out, size_t size) {
  if (!out || size == 0) return;
  if (used_blocks == kCardNotAnImage)
    std::snprintf(out, size, "Not a card image");
  else if (used_blocks == kCardUnformatted)
    std::snprintf(out, size, "Not formatted");
  else if (used_blocks < 0)
    std::snprintf(out, size, "\u2013 / %d", kCardBlocks);
  else
    std::snprintf(out, size, "%d / %d", used_blocks, kCardBlocks);
}

int launcher_hotkey_columns(float avail_width) {
  const float fit = avail_width / kHotkeyCellWidth;
  // Written as a negation so that NaN also gives one column. A width of 600 gives 2, and 900 gives
  // 3.
  if (!(fit >= 1.0f)) return 1;
  return fit >= 3.0f ? 3 : static_cast<int>(fit);
}

bool launcher_settings_right_column(const char *panel_id, int registry_column,
                                    const char *profile_id) {
  if (!panel_id) return false;
  // The hotkeys panel ignores its registry column and goes right for the psx profile alone.
  if (std::strcmp(panel_id, "hotkeys") == 0)
    return profile_id && std::strcmp(profile_id, "psx") == 0;
  return registry_column == 1;
}

float launcher_nav_row_width(int n) {
  if (n < 1) return 0.0f;
  // Three buttons take 330 plus two gaps of 6, so 342.
  return float(n) * kNavButtonWidth + float(n - 1) * kNavGap;
}

bool launcher_video_sizes_to_content(const LauncherModel *m) {
  if (!m) return false;
  const VorlinLauncherCHost &h = m->host;
  const int32_t switches[] = {
      h.window_size_offered,   h.renderer_offered,       h.supersampling_offered,
      h.antialiasing_offered,  h.texture_filter_offered, h.fmv_filter_offered,
      h.screen_kind_offered,   h.frame_interp_offered,   h.spu_hq_offered,
      h.rewind_offered,        h.vsync_offered,          h.skip_fmv_offered,
      h.perspective_offered,   h.bios_select_offered,    h.scaling_filter_offered,
      h.affine_filter_offered, h.shader_offered,         h.integer_scale_offered,
      h.hdpack_offered,
  };
  for (int32_t on : switches)
    if (on) return true;
  return h.display_layout_count > 0;
}

bool launcher_audio_sizes_to_content(const LauncherModel *m) {
  if (!m) return false;
  const VorlinLauncherCHost &h = m->host;
  return h.spu_hq_offered || h.language_count > 0 || h.audio_device_count > 0;
}
