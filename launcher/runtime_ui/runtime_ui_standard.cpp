/*
 * Builds a settings menu from a fixed table of standard entries, followed by the caller's extra
 * items. A bit mask in the descriptor selects the table entries, and limits and view modes that
 * depend on the caller are filled in while copying. The items, labels and values live in three
 * heap arrays, which pass to the menu once it has been created. If anything fails before that, the
 * arrays are freed and the result is null.
 */
#include <cstdlib>
#include <cstring>

#include "launcher/runtime_ui/runtime_ui.h"

namespace {

struct Standard {
  uint64_t bit;
  const char *key, *section, *label;
  int32_t kind, min, max, step;
  const char *choices[4];
  int choice_count;
  const char *description;
};

// Placeholders in the table for values known only at creation. They are negative so that they
// cannot be mistaken for a real maximum or choice count, which are zero or more here.
enum { kWindowScale = -1, kResolutionScale = -2, kViewModes = -3 };

// Menu order follows this table, not the bit values: 0x10000 sits between 0x40 and 0x80 to place
// FMV filtering beside texture filtering. Initialisers are positional, so they must keep the field
// order of Standard.
const Standard kStandard[] = {
    {0x1, "display.fullscreen", "Display", "Fullscreen", VORLIN_RUNTIME_UI_CHOICE, 0, 2, 1,
     {"Windowed", "Borderless", "Exclusive"}, 3, "Choose windowed or fullscreen output."},
    {0x2, "display.window_scale", "Display", "Window scale", VORLIN_RUNTIME_UI_RANGE, 1,
     kWindowScale, 1, {}, 0, "Resize the window in native-size steps."},
    {0x4, "display.view_mode", "Display", "View mode", VORLIN_RUNTIME_UI_CHOICE, 0, 2, 1, {},
     kViewModes, "Native, fixed widescreen, or live window aspect."},
    {0x8, "display.widescreen_hud", "Display", "Edge HUD", VORLIN_RUNTIME_UI_TOGGLE, 0, 1, 1, {},
     0, "Anchor status groups to widescreen edges."},
    {0x10, "graphics.integer_scale", "Graphics", "Integer scaling", VORLIN_RUNTIME_UI_TOGGLE, 0, 1,
     1, {}, 0, "Snap output to whole native-pixel multiples."},
    {0x20, "graphics.linear_filter", "Graphics", "Linear filter", VORLIN_RUNTIME_UI_TOGGLE, 0, 1,
     1, {}, 0, "Smooth the final game image."},
    {0x40, "graphics.texture_filter", "Graphics", "Texture filtering", VORLIN_RUNTIME_UI_CHOICE, 0,
     1, 1, {"Nearest", "Linear"}, 2, "Choose nearest or linear sampling."},
    {0x10000, "graphics.fmv_filter", "Graphics", "FMV filtering", VORLIN_RUNTIME_UI_CHOICE, 0, 3,
     1, {"Nearest", "Bilinear", "Sharp", "Bicubic"}, 4,
     "Choose how full-motion video is scaled up."},
    {0x80, "graphics.resolution_scale", "Graphics", "Resolution scale", VORLIN_RUNTIME_UI_RANGE, 1,
     kResolutionScale, 1, {}, 0, "Set the internal rendering resolution."},
    {0x100, "graphics.color_correction", "Graphics", "Color correction", VORLIN_RUNTIME_UI_TOGGLE,
     0, 1, 1, {}, 0, "Use display-aware handheld color correction."},
    {0x200, "graphics.lcd_ghosting", "Graphics", "LCD ghosting", VORLIN_RUNTIME_UI_TOGGLE, 0, 1, 1,
     {}, 0, "Simulate the original LCD response."},
    {0x400, "audio.enabled", "Audio", "Audio", VORLIN_RUNTIME_UI_TOGGLE, 0, 1, 1, {}, 0,
     "Enable or mute game audio output."},
    {0x800, "audio.volume", "Audio", "Volume", VORLIN_RUNTIME_UI_RANGE, 0, 100, 5, {}, 0,
     "Set the in-game mixer volume."},
    {0x1000, "system.resume", "System", "Resume game", VORLIN_RUNTIME_UI_ACTION, 0, 0, 0, {}, 0,
     "Close settings and return to the game."},
    {0x2000, "system.save_state", "System", "Save state", VORLIN_RUNTIME_UI_ACTION, 0, 0, 0, {}, 0,
     "Save the current state."},
    {0x4000, "system.load_state", "System", "Load state", VORLIN_RUNTIME_UI_ACTION, 0, 0, 0, {}, 0,
     "Load the current state slot."},
    {0x8000, "system.reset", "System", "Reset game", VORLIN_RUNTIME_UI_ACTION, 0, 0, 0, {}, 0,
     "Reset the emulated machine."},
};
constexpr int kStandardCount = sizeof kStandard / sizeof kStandard[0];
// The label writes below are not bounds-checked, so a new choice entry in the table must raise
// this sum. The final 3 covers the view modes.
constexpr int kMaxLabels = 3 + 2 + 4 + 3; // the choice items' labels together

// A limit of 0 or less counts as unset and becomes 8, which keeps the maximum above the range's
// minimum of 1.
int32_t limit_or_8(int32_t v) { return v < 1 ? 8 : v; }

} // namespace

extern "C" VorlinRuntimeUi *vorlin_runtime_ui_create_standard(const VorlinRuntimeUiStandardDesc *d) {
  if (!d) return nullptr;
  const uint64_t extra = d->extra_items ? d->extra_item_count : 0;
  // Sized for the whole table even if few bits are set. Zeroed memory leaves fields that the loop
  // doesn't assign null, such as choice_values on ordinary choice items.
  auto *items = static_cast<VorlinRuntimeUiItem *>(
      std::calloc(static_cast<size_t>(kStandardCount + extra), sizeof(VorlinRuntimeUiItem)));
  auto *labels = static_cast<const char **>(std::calloc(kMaxLabels, sizeof(const char *)));
  auto *values = static_cast<int32_t *>(std::calloc(3, sizeof(int32_t)));
  if (!items || !labels || !values) {
    // free accepts null, so this one path covers whichever allocations failed.
    std::free(items), std::free(labels), std::free(values);
    return nullptr;
  }
  uint64_t n = 0;
  int used = 0;
  for (const Standard &s : kStandard) {
    if (!(d->standard_items & s.bit)) continue;
    VorlinRuntimeUiItem &it = items[n++];
    it.key = s.key, it.section = s.section, it.label = s.label, it.description = s.description;
    it.kind = s.kind, it.min = s.min, it.max = s.max, it.step = s.step;
    if (s.max == kWindowScale) it.max = limit_or_8(d->window_scale_max);
    if (s.max == kResolutionScale) it.max = limit_or_8(d->resolution_scale_max);
    if (s.choice_count == kViewModes) {
      const char *const fallback[3] = {"Native", "16:9 fixed", "Adaptive"};
      int count = 0;
      for (int mode = 0; mode < 3; ++mode) {
        // Mode 0 is offered regardless of the mask. With view_modes = 4, modes 0 and 2 remain:
        // values becomes {0, 2} and the count 2, so a label's position is not its mode number and
        // choice_values has to translate.
        if (mode > 0 && !(d->view_modes & (1 << mode))) continue;
        values[count] = mode;
        labels[used + count] = d->view_mode_labels[mode] ? d->view_mode_labels[mode] : fallback[mode];
        ++count;
      }
      it.choice_labels = labels + used, it.choice_count = static_cast<uint64_t>(count);
      it.choice_values = values;
      // Moves past the labels just written, so each item keeps its own stretch of the shared
      // array.
      used += count;
    } else if (s.choice_count > 0) {
      for (int i = 0; i < s.choice_count; ++i) labels[used + i] = s.choices[i];
      it.choice_labels = labels + used, it.choice_count = static_cast<uint64_t>(s.choice_count);
      used += s.choice_count;
    }
  }
  for (uint64_t i = 0; i < extra; ++i) items[n++] = d->extra_items[i];
  // Any items or item count set in the base descriptor are replaced by the list built here.
  VorlinRuntimeUiDesc desc = d->base;
  desc.items = items;
  desc.item_count = n;
  // An empty menu is treated as a failure: with no selected entries and no extras, the caller gets
  // null.
  VorlinRuntimeUi *ui = n ? vorlin_runtime_ui_create(&desc) : nullptr;
  if (!ui) {
    std::free(items), std::free(labels), std::free(values);
    return nullptr;
  }
  // Recorded only after creation succeeds; until then this function still has to free the arrays.
  ui->owned_items = items;
  ui->owned_labels = labels;
  ui->owned_values = values;
  return ui;
}
