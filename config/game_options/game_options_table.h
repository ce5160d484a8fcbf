// Private to config/game_options.
// The process-wide option table shared by the game-options entry points.
// Armed once at start-up, read by the store hook while the game runs and
// written out at exit.
#pragma once

#include <cstdint>

#include "config/game_options/game_options.h"

namespace VantrelixV4::game_option_table {

extern int32_t g_count; // set last when armed, cleared first
extern char g_path[1024];
extern uint32_t g_addr[GAME_OPTIONS_MAX];
extern uint8_t g_size[GAME_OPTIONS_MAX];
extern char g_name[GAME_OPTIONS_MAX][32];
extern int32_t g_vmin[GAME_OPTIONS_MAX];
extern int32_t g_vmax[GAME_OPTIONS_MAX];
extern bool g_have_file;
extern bool g_loaded_valid[GAME_OPTIONS_MAX];
extern int32_t g_loaded[GAME_OPTIONS_MAX];
extern bool g_dbg_fopen;
extern int32_t g_dbg_matched;
extern int32_t g_dbg_rejected;
extern bool g_dbg_ver_bad; // the values file is of a newer format

// The option's current value in guest RAM, little-endian, unsigned.
uint32_t current_value(int index);

} // namespace VantrelixV4::game_option_table
