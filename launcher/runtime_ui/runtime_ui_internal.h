// Private to launcher/runtime_ui.
// Shared by the menu's logic and its two renderers.
#pragma once

#include <string>

#include "launcher/runtime_ui/runtime_ui.h"

namespace runtime_ui {

const char *section_of(const VorlinRuntimeUiItem &item);
// The current list's length: the items of the current section, or the sections.
uint64_t list_length(const VorlinRuntimeUi *ui);
const VorlinRuntimeUiItem *current_item(const VorlinRuntimeUi *ui);
void show_toast(VorlinRuntimeUi *ui, const char *text);
// The value text both renderers start from: "?" when unreadable.
std::string value_text(const VorlinRuntimeUi *ui, const VorlinRuntimeUiItem &item, bool *readable);

// The 5 x 7 font: one cell per byte below 0x80, 6 x scale apart.
void draw_text(uint32_t *pixels, int width, int height, int pitch, int x, int y, int scale,
               uint32_t colour, const char *text, int right_limit);
int text_width(const char *text, int scale);

} // namespace runtime_ui
