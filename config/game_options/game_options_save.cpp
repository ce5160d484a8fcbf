// game_options_save_now: the values file, written from guest RAM at exit.
#include <string>

#include "config/game_options/game_options_table.h"
#include "core/bus/bus.h"
#include "platform/atomic_file/atomic_file.h"

namespace VantrelixV4::game_option_table {

uint32_t current_value(int index) {
  const int i = index & (GAME_OPTIONS_MAX - 1);
  uint32_t v = 0;
  for (uint32_t k = 0; k < g_size[i]; ++k) v |= (psx_read_byte(g_addr[i] + k) & 0xFFu) << (8 * k);
  return v;
}

} // namespace VantrelixV4::game_option_table

using namespace VantrelixV4::game_option_table;

extern "C" void game_options_save_now(void) {
  if (g_count <= 0) return;
  // The reading side ignored a newer-format file; replacing it would lose
  // the values a newer build keeps there.
  if (g_dbg_ver_bad) return;
  uint32_t values[GAME_OPTIONS_MAX];
  bool any = false;
  for (int i = 0; i < g_count && i < GAME_OPTIONS_MAX; ++i) {
    values[i] = current_value(i);
    any = any || values[i] != 0;
  }
  // A first run with untouched options leaves no file behind.
  if (!any && !g_have_file) return;
  std::string text =
      "# Persistent game options. Written by the runtime on exit.\nformat_version=1\n";
  // Whole lines, however long the name: a cut one would not read back.
  for (int i = 0; i < g_count && i < GAME_OPTIONS_MAX; ++i)
    text += std::string(g_name[i]) + "=" + std::to_string(values[i]) + "\n";
  plat_write_file_atomic(g_path, text.data(), text.size(), nullptr, 0);
}
