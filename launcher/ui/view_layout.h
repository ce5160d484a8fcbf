// Private to launcher/ui.
// Layout rules of the launcher's views, kept apart from the drawing so they
// can be checked without a window.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "launcher/model/model.h"

// Dashboard: two columns above 819 units, else one stacked column.
bool launcher_dash_two_columns(float window_width);

// Height of the controller area in the Dashboard's right column: with three
// or more players it leaves 300 units plus a gap below for identity and save;
// 0 means "size to content".
float launcher_dash_controller_height(float avail_height, int visible_players, float gap);

// Tiles of tile_width that fit in avail_width with gap between them, at
// least one and at most count.
int launcher_tile_columns(int count, float avail_width, float gap, float tile_width);

// Width of one of columns tiles across avail_width; the whole width when
// that would be below 1.
float launcher_tile_width(float avail_width, float gap, int columns);

// Player cards drawn for a visible player count: 1 to 8.
int launcher_player_card_count(int visible_players);

// Memory-card slots drawn for a profile's slot count: 1 or 2, else 2.
int launcher_memcard_slot_count(int profile_slots);

enum { kCardNotAnImage = -2, kCardUnformatted = -3 };

// Used blocks of a card slot, -1 while its contents are unknown (never
// inspected and not just created), kCardNotAnImage for a file of another size,
// kCardUnformatted for a card-sized file without a card's header.
int launcher_memcard_used_blocks(const LauncherModel *m, int slot);

// "%d / 15" for the used blocks, "– / 15" while unknown, "Not a card image",
// "Not formatted".
void launcher_memcard_usage_text(int used_blocks, char *out, size_t size);

// Columns of the hotkeys table: one per 280 units, 1 to 3.
int launcher_hotkey_columns(float avail_width);

// Whether a Settings panel goes into the right column: registry column 1,
// and "hotkeys" on the PS1 profile.
bool launcher_settings_right_column(const char *panel_id, int registry_column,
                                    const char *profile_id);

// Width of a row of n header buttons, 110 wide with 6 between them.
float launcher_nav_row_width(int n);

// The video panel follows its content when the host offers any display
// switch or a screen layout; otherwise it keeps the height the view gives.
bool launcher_video_sizes_to_content(const LauncherModel *m);

// The audio panel follows its content when the host offers the
// high-quality SPU switch, languages or audio devices.
bool launcher_audio_sizes_to_content(const LauncherModel *m);
