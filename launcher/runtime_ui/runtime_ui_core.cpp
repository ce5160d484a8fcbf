/*
 * Holds the state and rules of the menu, apart from its drawing. Input codes move a cursor over
 * the section list or the items of one section, or go to vorlin_runtime_ui_adjust_current, which
 * reads the value from the host, works out the next one and offers it back. Item values are not
 * kept here, so a refused write leaves nothing to undo. Sections have no item lists of their own:
 * items are matched by section name whenever they are counted or fetched.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/runtime_ui/runtime_ui_internal.h"

namespace runtime_ui {

namespace {
// 1.5 seconds at 60 drawn frames a second.
constexpr int kToastFrames = 90;

void end_text_editing(VorlinRuntimeUi *ui) {
  ui->text_editing = 0;
  ui->text[0] = '\0';
}

void report_open(VorlinRuntimeUi *ui, int open) {
  if (ui->desc.open_changed) ui->desc.open_changed(ui->desc.user_data, open);
}

// % keeps the sign of its left side, so n is added back: wrap(-1, 5) is (-1 + 5) % 5 = 4. n must
// be above zero.
int64_t wrap(int64_t v, int64_t n) { return ((v % n) + n) % n; }

void move_cursor(VorlinRuntimeUi *ui, int delta) {
  const uint64_t n = list_length(ui);
  uint64_t &cursor = ui->in_section ? ui->item_index : ui->section_index;
  // An empty list would make wrap divide by zero.
  if (n == 0) {
    cursor = 0;
    return;
  }
  cursor = static_cast<uint64_t>(wrap(static_cast<int64_t>(cursor) + delta, static_cast<int64_t>(n)));
}

// Works out the value one step from v in direction s (-1 or 1) without telling the host. False
// means the item has no next value, or none for a repeated press.
bool new_value(const VorlinRuntimeUiItem &item, int32_t v, int s, bool repeat, int32_t *out) {
  switch (item.kind) {
  case VORLIN_RUNTIME_UI_CHOICE: {
    int64_t count = static_cast<int64_t>(item.choice_count);
    if (count == 0) count = static_cast<int64_t>(item.max) - item.min + 1;
    if (count < 1) return false;
    // Without listed values the choice runs from min to min + count - 1. With min 1, count 3 and v
    // = 3, a step right gives 1 + wrap(1 + 3 + 3 - 1, 3) = 1 + 0 = 1.
    if (item.choice_values) {
      // A value missing from the list counts as position 0, so a step right goes to the second
      // entry.
      int64_t pos = 0;
      for (int64_t i = 0; i < count; ++i)
        if (item.choice_values[i] == v) {
          pos = i;
          break;
        }
      *out = item.choice_values[wrap(count + pos + s, count)];
    } else {
      *out = static_cast<int32_t>(item.min + wrap(s + static_cast<int64_t>(v) + count - item.min, count));
    }
    return true;
  }
  case VORLIN_RUNTIME_UI_RANGE: {
    // Summed in 64 bits, so a step near the int32 limits clamps instead of overflowing.
    int64_t n = static_cast<int64_t>(v) + static_cast<int64_t>(s) * (item.step > 1 ? item.step : 1);
    if (n < item.min) n = item.min;
    if (n > item.max) n = item.max;
    *out = static_cast<int32_t>(n);
    return true;
  }
  case VORLIN_RUNTIME_UI_TOGGLE:
    // A held key would otherwise flip the setting back and forth.
    if (repeat) return false;
    *out = v == 0 ? 1 : 0;
    return true;
  default:
    return false;
  }
}

} // namespace

const char *section_of(const VorlinRuntimeUiItem &item) {
  return item.section && item.section[0] ? item.section : "Settings";
}

uint64_t list_length(const VorlinRuntimeUi *ui) {
  return ui->in_section ? vorlin_runtime_ui_section_item_count(ui, ui->section_index)
                        : ui->section_count;
}

const VorlinRuntimeUiItem *current_item(const VorlinRuntimeUi *ui) {
  return vorlin_runtime_ui_section_item(ui, ui->section_index, ui->item_index);
}

void show_toast(VorlinRuntimeUi *ui, const char *text) {
  std::snprintf(ui->toast, sizeof ui->toast, "%s", text);
  ui->toast_frames = kToastFrames;
}

// *readable goes false when the host gives no value or no label matches, so a caller can put its
// own wording in place of the "?".
std::string value_text(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem &item, bool *readable) {
  *readable = true;
  if (item.kind == VORLIN_RUNTIME_UI_ACTION) return ">";
  int32_t v = 0;
  if (!vorlin_runtime_ui_current_value(ui, &item, &v)) {
    *readable = false;
    return "?";
  }
  if (item.kind == VORLIN_RUNTIME_UI_TOGGLE) return v ? "On" : "Off";
  if (item.kind == VORLIN_RUNTIME_UI_CHOICE && item.choice_labels) {
    for (uint64_t i = 0; i < item.choice_count; ++i) {
      // Without choice_values, label i belongs to min + i: min 1 and v = 3 pick label 2.
      const bool match = item.choice_values ? item.choice_values[i] == v
                                            : v >= item.min && static_cast<uint64_t>(v - item.min) == i;
      if (match) return item.choice_labels[i] ? item.choice_labels[i] : "?";
    }
    *readable = false;
    return "?";
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", v);
  return buf;
}

} // namespace runtime_ui

using namespace runtime_ui;

extern "C" {

// The zeroed memory makes a new menu start closed, at the first section and with no owned arrays.
VorlinRuntimeUi *vorlin_runtime_ui_create(const VorlinRuntimeUiDesc *desc) {
  if (!desc || !desc->items || desc->item_count == 0) return nullptr;
  auto *ui = static_cast<VorlinRuntimeUi *>(std::calloc(1, sizeof(VorlinRuntimeUi)));
  if (!ui) return nullptr;
  ui->desc = *desc;
  // Room for one section per item, the most there can be.
  ui->sections = static_cast<const char **>(std::calloc(desc->item_count, sizeof(const char *)));
  if (!ui->sections) {
    std::free(ui);
    return nullptr;
  }
  for (uint64_t i = 0; i < desc->item_count; ++i) {
    const char *name = section_of(desc->items[i]);
    bool known = false;
    // Compared by text, so equal names behind different pointers make one section.
    for (uint64_t k = 0; k < ui->section_count && !known; ++k)
      known = std::strcmp(ui->sections[k], name) == 0;
    if (!known) ui->sections[ui->section_count++] = name;
  }
  return ui;
}

void vorlin_runtime_ui_destroy(VorlinRuntimeUi *ui) {
  if (!ui) return;
  // Reported before the frees, so the menu's memory is still valid during the host's callback.
  if (ui->open) report_open(ui, 0);
  std::free(ui->sections);
  std::free(ui->owned_items);
  std::free(ui->owned_labels);
  std::free(ui->owned_values);
  std::free(ui);
}

int vorlin_runtime_ui_is_open(const VorlinRuntimeUi *ui) { return ui && ui->open; }

// Returns to the section list even if already open, but keeps section_index, so the last section
// stays marked.
void vorlin_runtime_ui_open(VorlinRuntimeUi *ui) {
  if (!ui) return;
  ui->in_section = 0;
  ui->item_index = 0;
  if (ui->open) return;
  ui->open = 1;
  report_open(ui, 1);
}

void vorlin_runtime_ui_close(VorlinRuntimeUi *ui) {
  if (!ui) return;
  end_text_editing(ui);
  if (!ui->open) return;
  // Changed before the callback, so a host that calls vorlin_runtime_ui_is_open from it gets 0.
  ui->open = 0;
  ui->in_section = 0;
  report_open(ui, 0);
}

void vorlin_runtime_ui_enter_section(VorlinRuntimeUi *ui, uint64_t index) {
  if (!ui || index >= ui->section_count) return;
  ui->section_index = index;
  ui->item_index = 0;
  ui->in_section = 1;
}

void vorlin_runtime_ui_leave_section(VorlinRuntimeUi *ui) {
  if (!ui) return;
  ui->in_section = 0;
  ui->item_index = 0;
}

uint64_t vorlin_runtime_ui_section_item_count(const VorlinRuntimeUi *ui, uint64_t section) {
  if (!ui || section >= ui->section_count) return 0;
  uint64_t n = 0;
  for (uint64_t i = 0; i < ui->desc.item_count; ++i)
    n += std::strcmp(section_of(ui->desc.items[i]), ui->sections[section]) == 0;
  return n;
}

const VorlinRuntimeUiItem *vorlin_runtime_ui_section_item(const VorlinRuntimeUi *ui,
                                                          uint64_t section, uint64_t n) {
  if (!ui || section >= ui->section_count) return nullptr;
  // n drops only on a match, since && stops earlier: for n = 1 the first match lowers it to 0 and
  // the second is returned.
  for (uint64_t i = 0; i < ui->desc.item_count; ++i)
    if (std::strcmp(section_of(ui->desc.items[i]), ui->sections[section]) == 0 && n-- == 0)
      return &ui->desc.items[i];
  return nullptr;
}

int vorlin_runtime_ui_item_enabled(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item) {
  if (!ui || !item) return 0;
  return ui->desc.is_enabled ? ui->desc.is_enabled(ui->desc.user_data, item) : 1;
}

int vorlin_runtime_ui_current_value(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                    int32_t *out) {
  if (!ui || !item || !out || !ui->desc.get_value) return 0;
  return ui->desc.get_value(ui->desc.user_data, item, out);
}

void vorlin_runtime_ui_current_text(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                    char *buffer, size_t size) {
  if (!buffer || size == 0) return;
  // Terminated first and last, so the buffer is a valid string without get_text and also after a
  // callback that fills it to the end.
  buffer[0] = '\0';
  if (ui && item && ui->desc.get_text && !ui->desc.get_text(ui->desc.user_data, item, buffer, size))
    buffer[0] = '\0';
  buffer[size - 1] = '\0';
}

int vorlin_runtime_ui_commit_text(VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                  const char *text) {
  if (!ui || !item || !ui->desc.set_text || !ui->desc.set_text(ui->desc.user_data, item, text ? text : ""))
    return 0;
  show_toast(ui, "Saved");
  if (ui->desc.changed) ui->desc.changed(ui->desc.user_data);
  return 1;
}

int vorlin_runtime_ui_wants_text_input(const VorlinRuntimeUi *ui) {
  return ui && ui->open && ui->text_editing;
}

// Acts on the item under the cursor, so a caller with a certain item in mind sets item_index
// first. activate marks a confirm rather than a left or right press; text and action items respond
// to nothing else.
void vorlin_runtime_ui_adjust_current(VorlinRuntimeUi *ui, int direction, int activate,
                                      int repeat) {
  if (!ui) return;
  const VorlinRuntimeUiItem *item = current_item(ui);
  if (!item || !vorlin_runtime_ui_item_enabled(ui, item)) return;
  if (item->kind == VORLIN_RUNTIME_UI_TEXT) {
    if (!activate || repeat) return;
    vorlin_runtime_ui_current_text(ui, item, ui->text, sizeof ui->text);
    ui->text_editing = 1;
    return;
  }
  if (item->kind == VORLIN_RUNTIME_UI_ACTION) {
    if (activate && !repeat && ui->desc.activate && ui->desc.activate(ui->desc.user_data, item))
      show_toast(ui, "Done");
    return;
  }
  if (!ui->desc.set_value) return;
  int32_t v = 0;
  if (!vorlin_runtime_ui_current_value(ui, item, &v)) return;
  int32_t n = v;
  // An unchanged value, such as a range already at its end, is not sent, and neither a toast nor a
  // changed call follows.
  if (!new_value(*item, v, direction < 0 ? -1 : 1, repeat != 0, &n) || n == v) return;
  if (!ui->desc.set_value(ui->desc.user_data, item, n)) return;
  show_toast(ui, "Saved");
  if (ui->desc.changed) ui->desc.changed(ui->desc.user_data);
}

int vorlin_runtime_ui_handle_input(VorlinRuntimeUi *ui, int code, int pressed, int repeat) {
  if (!ui) return 0;
  // A closed menu takes only a fresh MENU press and leaves the rest to the host.
  if (!ui->open) {
    if (code != VORLIN_RUNTIME_UI_MENU || !pressed || repeat) return 0;
    vorlin_runtime_ui_open(ui);
    return 1;
  }
  // While open the menu takes releases too, as well as codes it doesn't know.
  if (!pressed) return 1;
  switch (code) {
  case VORLIN_RUNTIME_UI_BACK:
    // Otherwise holding BACK would leave the section and then close the whole menu.
    if (repeat) break;
    if (ui->in_section)
      vorlin_runtime_ui_leave_section(ui);
    else
      vorlin_runtime_ui_close(ui);
    break;
  case VORLIN_RUNTIME_UI_MENU:
    if (!repeat) vorlin_runtime_ui_close(ui);
    break;
  case VORLIN_RUNTIME_UI_UP:
  case VORLIN_RUNTIME_UI_DOWN:
    move_cursor(ui, code == VORLIN_RUNTIME_UI_UP ? -1 : 1);
    break;
  case VORLIN_RUNTIME_UI_LEFT:
  case VORLIN_RUNTIME_UI_RIGHT:
    if (ui->in_section)
      vorlin_runtime_ui_adjust_current(ui, code == VORLIN_RUNTIME_UI_LEFT ? -1 : 1, 0, repeat);
    break;
  case VORLIN_RUNTIME_UI_CONFIRM:
    // The repeat flag is passed on: a held confirm keeps stepping ranges and choices, while
    // toggles, actions and texts ignore it.
    if (ui->in_section)
      vorlin_runtime_ui_adjust_current(ui, 1, 1, repeat);
    else if (!repeat)
      vorlin_runtime_ui_enter_section(ui, ui->section_index);
    break;
  default:
    break;
  }
  return 1;
}

} // extern "C"
