/*
 * Writes the bytes to a scratch game.toml, loads it and hashes whatever configuration results,
 * swallowing standard exceptions and letting everything else out.
 */
#include "tests/config/game_config_fuzz_entry.h"

#include "config/config.h"
#include "config/codegen_hash.h"
#include "tests/support/test_env.h"

#include <filesystem>
#include <stdexcept>
#include <string>

void fuzz_load_game_config(const uint8_t *data, size_t size) {
  // Static, so one process makes the folder once and later runs overwrite the same file.
  static psx_test::TempDir s_dir;
  static const bool s_marked = std::filesystem::create_directory(s_dir / ".git");
  (void)s_marked;
  const std::filesystem::path file = s_dir / "game.toml";
  psx_test::write_file(file, std::string(reinterpret_cast<const char *>(data), size));
  try {
    const VantrelixV4::GameConfig config = VantrelixV4::load_game_config(file);
    (void)VantrelixV4::overlay_codegen_config_hash(config);
  } catch (const std::exception &) {
  }
}
