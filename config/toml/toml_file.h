// Public header of config/toml.
// Reading a whole TOML file for the configuration readers: the bytes are
// checked before the TOML library sees them (see toml_text_problem).
#pragma once

#include <cstdint>
#include <filesystem>
#include <toml.hpp>

#include "config/file_read.h"

namespace VantrelixV4::toml_fields {

// Size limits far above any real file of their kind, so that a huge file
// is refused at once instead of taking minutes and gigabytes to parse:
// files the player or the program writes (settings.toml, the mods' state
// and manifests) and the game's own files (game.toml and its neighbours).
inline constexpr uint64_t kPlayerTomlLimit = 1 * kMiB;
inline constexpr uint64_t kGameTomlLimit = 4 * kMiB;

// Parses `path`, named `file` in messages, when it is a regular file of at
// most `limit` bytes. Throws std::runtime_error with "{file} is missing",
// "{file} is a folder, not a file" (and the like for a pipe or device),
// "{file} is larger than {limit}", "{file} cannot be read: {reason}" or
// "TOML syntax error in {file}: {reason}".
toml::value parse_toml_file(const std::filesystem::path &path, const std::string &file, uint64_t limit);
// Parses bytes already read, with the same syntax message.
toml::value parse_toml_text(const std::string &bytes, const std::string &file);

} // namespace VantrelixV4::toml_fields
