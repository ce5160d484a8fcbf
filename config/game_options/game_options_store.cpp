// psx_game_option_store: the saved value for an option's initialising store.
// Called from translated code, so it keeps to plain data.
#include "config/game_options/game_options_table.h"

using namespace VantrelixV4::game_option_table;

extern "C" uint32_t psx_game_option_store(uint32_t address, uint32_t value) {
  if (!g_have_file) return value;
  // The low 29 bits: the cached, uncached and user views of a byte match.
  for (int i = 0; i < g_count && i < GAME_OPTIONS_MAX; ++i) {
    if (((g_addr[i] ^ address) & 0x1FFFFFFFu) != 0) continue;
    return g_loaded_valid[i] ? static_cast<uint32_t>(g_loaded[i]) : value;
  }
  return value;
}
