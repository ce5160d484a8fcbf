// A small in-game settings menu a host can open over the running game:
// sections of items driven by seven input codes, drawn into an ARGB frame
// buffer or through Dear ImGui. Every value lives with the host and is read
// and written through its callbacks.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Item kinds, which decide what an input does: a toggle flips, a range steps and clamps, a choice
// wraps around, an action calls activate and a text starts editing.
enum {
  VORLIN_RUNTIME_UI_TOGGLE = 0,
  VORLIN_RUNTIME_UI_RANGE = 1,
  VORLIN_RUNTIME_UI_CHOICE = 2,
  VORLIN_RUNTIME_UI_ACTION = 3,
  VORLIN_RUNTIME_UI_TEXT = 4,
};

// Input codes of vorlin_runtime_ui_handle_input.
enum {
  VORLIN_RUNTIME_UI_MENU = 0,
  VORLIN_RUNTIME_UI_BACK = 1,
  VORLIN_RUNTIME_UI_UP = 2,
  VORLIN_RUNTIME_UI_DOWN = 3,
  VORLIN_RUNTIME_UI_LEFT = 4,
  VORLIN_RUNTIME_UI_RIGHT = 5,
  VORLIN_RUNTIME_UI_CONFIRM = 6,
};

// One setting as the host describes it. Items with equal section strings are listed together, in
// array order.
typedef struct VorlinRuntimeUiItem {
  const char *key;
  const char *section; // null or empty: "Settings"
  const char *label;
  const char *description;
  int32_t kind;
  // A range is clamped to min..max, and a step below 2 counts as 1.
  int32_t min, max, step;
  const char *const *choice_labels;
  // When 0, stepping a choice takes max - min + 1 as the count: 0 to 3 gives four values.
  uint64_t choice_count;
  const int32_t *choice_values; // null: min, min + 1, ...
} VorlinRuntimeUiItem;

// The menu's link to its host. vorlin_runtime_ui_create copies this struct but not the items and
// strings it points to, so those must outlive the menu.
typedef struct VorlinRuntimeUiDesc {
  const char *title;
  const char *subtitle;
  const VorlinRuntimeUiItem *items;
  uint64_t item_count;
  void *user_data;
  // Nonzero means *out was filled. On 0 the item can't be stepped.
  int (*get_value)(void *user, const VorlinRuntimeUiItem *item, int32_t *out);
  // Nonzero means the value was accepted; only then does the menu show "Saved" and call changed.
  int (*set_value)(void *user, const VorlinRuntimeUiItem *item, int32_t value);
  int (*activate)(void *user, const VorlinRuntimeUiItem *item);
  // Null leaves every item enabled.
  int (*is_enabled)(void *user, const VorlinRuntimeUiItem *item);
  void (*changed)(void *user);
  // Called on a real change between open and closed, and when an open menu is destroyed.
  void (*open_changed)(void *user, int open);
  // Return 0 when there is no text; the buffer is then cleared.
  int (*get_text)(void *user, const VorlinRuntimeUiItem *item, char *buffer, size_t size);
  int (*set_text)(void *user, const VorlinRuntimeUiItem *item, const char *text);
  const char *platform;
  const char *select_label;
  const char *back_label;
  uint32_t flags; // bit 0: touch layout of the ImGui renderer
} VorlinRuntimeUiDesc;

typedef struct VorlinRuntimeUiStandardDesc {
  VorlinRuntimeUiDesc base; // its item fields are ignored
  uint64_t standard_items;
  int32_t view_modes; // bit 1 fixed widescreen, bit 2 adaptive
  const char *view_mode_labels[3];
  int32_t window_scale_max;     // below 1: 8
  int32_t resolution_scale_max; // below 1: 8
  const VorlinRuntimeUiItem *extra_items;
  uint64_t extra_item_count;
} VorlinRuntimeUiStandardDesc;

// The state of one menu. section_index picks a section, and item_index counts within that section,
// not within desc.items.
typedef struct VorlinRuntimeUi {
  VorlinRuntimeUiDesc desc;
  // Borrowed name pointers in order of first appearance. The array itself belongs to the menu.
  const char **sections;
  uint64_t section_count;
  uint64_t section_index, item_index;
  // With in_section at 0 the cursor moves over the section list, otherwise over the items.
  int32_t open, in_section;
  int32_t toast_frames;
  char toast[52];
  // These three arrays are freed with the menu; vorlin_runtime_ui_create leaves them null.
  VorlinRuntimeUiItem *owned_items;
  const char **owned_labels;
  int32_t *owned_values;
  // While this is set, text holds the draft, which reaches the host through
  // vorlin_runtime_ui_commit_text.
  int32_t text_editing;
  char text[128];
} VorlinRuntimeUi;

VorlinRuntimeUi *vorlin_runtime_ui_create(const VorlinRuntimeUiDesc *desc);
VorlinRuntimeUi *vorlin_runtime_ui_create_standard(const VorlinRuntimeUiStandardDesc *desc);
void vorlin_runtime_ui_destroy(VorlinRuntimeUi *ui);
int vorlin_runtime_ui_is_open(const VorlinRuntimeUi *ui);
void vorlin_runtime_ui_open(VorlinRuntimeUi *ui);
void vorlin_runtime_ui_close(VorlinRuntimeUi *ui);
void vorlin_runtime_ui_enter_section(VorlinRuntimeUi *ui, uint64_t index);
void vorlin_runtime_ui_leave_section(VorlinRuntimeUi *ui);
uint64_t vorlin_runtime_ui_section_item_count(const VorlinRuntimeUi *ui, uint64_t section);
const VorlinRuntimeUiItem *vorlin_runtime_ui_section_item(const VorlinRuntimeUi *ui,
                                                          uint64_t section, uint64_t n);
int vorlin_runtime_ui_item_enabled(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item);
int vorlin_runtime_ui_current_value(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                    int32_t *out);
void vorlin_runtime_ui_current_text(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                    char *buffer, size_t size);
int vorlin_runtime_ui_commit_text(VorlinRuntimeUi *ui, const VorlinRuntimeUiItem *item,
                                  const char *text);
int vorlin_runtime_ui_wants_text_input(const VorlinRuntimeUi *ui);
void vorlin_runtime_ui_adjust_current(VorlinRuntimeUi *ui, int direction, int activate,
                                      int repeat);
int vorlin_runtime_ui_handle_input(VorlinRuntimeUi *ui, int code, int pressed, int repeat);
void vorlin_runtime_ui_render_argb8888(VorlinRuntimeUi *ui, uint32_t *pixels, int width,
                                       int height, int pitch);
void vorlin_runtime_ui_render_imgui(VorlinRuntimeUi *ui);

#ifdef __cplusplus
}
#endif
