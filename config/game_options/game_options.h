// Game options: values in guest RAM that the runtime keeps across runs.
// game_options.toml names them; a small values file of the runtime's own
// holds their values between runs.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4 {

struct GameOption {
  std::string name;
  uint32_t addr = 0;
  int32_t size = 1; // 1 or 2 bytes
  uint32_t init_store_pc = 0;
  bool has_range = false;
  int64_t min = 0;
  int64_t max = 0;
};

struct GameOptions {
  std::vector<GameOption> options;
};

// An empty list when the file is absent; a malformed file throws.
GameOptions load_game_options(const std::filesystem::path &path);

} // namespace VantrelixV4

extern "C" {
#endif

// At most this many options are kept for a run.
#define GAME_OPTIONS_MAX 32

// Arms the option table and loads the saved values from `values_path`.
// `mins` and `maxs` may each be null (no bound).
void game_options_configure(const char *values_path, const uint32_t *addrs, const uint8_t *sizes,
                            const char *const *names, const int32_t *mins, const int32_t *maxs,
                            int count);

// The store hook of an option's initialising store: the saved value for an
// option at `address` (any segment), else `value`.
uint32_t psx_game_option_store(uint32_t address, uint32_t value);

// Writes the values file from guest RAM (at process exit).
void game_options_save_now(void);

// The table as one JSON object; returns the whole text's length, which may
// exceed what fit into `buffer`.
int game_options_debug_json(char *buffer, int capacity);

#ifdef __cplusplus
}
#endif
