// Private to config.
// Reader of the runtime block of a parsed game.toml into RuntimeConfig.
#pragma once

#include "config/runtime_config.h"

#include <toml.hpp>

namespace VantrelixV4 {

// Resets `out` to the defaults, then reads [localization], [runtime],
// [trondel_timing], [video], [audio] and [controller] from `root`. A
// rejected value throws std::runtime_error; wrong TOML types throw the TOML
// library's error. `project_root` resolves `memcard_dir`.
void parse_runtime_block(RuntimeConfig &out, const toml::value &root,
                         const std::filesystem::path &project_root);

} // namespace VantrelixV4
