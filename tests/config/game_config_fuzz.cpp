// libFuzzer target for the game.toml loader (built with clang only).
#include "tests/config/game_config_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_load_game_config(data, size);
  return 0;
}
