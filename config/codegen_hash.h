// Public header of config.
// The hash of the game.toml settings that change generated overlay code. It
// names the native-overlay cache folder, and the outside code generator
// computes the same value, so the byte stream is an exchange format.
#pragma once

#include "config/config.h"

#include <cstdint>

namespace VantrelixV4 {

uint32_t overlay_codegen_config_hash(const GameConfig &config);

} // namespace VantrelixV4
