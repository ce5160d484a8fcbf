// One run of the game.toml loader on arbitrary bytes, shared by the
// libFuzzer target and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the bytes as game.toml in a scratch project folder and loads it.
// Any std::exception is the expected outcome for bad input; everything
// else (a crash, a sanitizer report, another exception type) is a fault.
void fuzz_load_game_config(const uint8_t *data, size_t size);
