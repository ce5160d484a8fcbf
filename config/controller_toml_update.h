// Public header of config.
// A line-level edit of game.toml, which people edit by hand: one boolean of
// its [controller] table changes and every other line stays as it was.
#pragma once

#include <filesystem>

namespace VantrelixV4 {

// Sets `key` = `value` in [controller]: replaces the key's line, adds it at
// the end of the table, or appends the table. Lines end in a bare line feed
// afterwards. False for a null or empty key, for a file that exists but
// cannot be read, and when the file cannot be written; the file is then
// unchanged.
bool upsert_game_toml_controller_bool(const std::filesystem::path &path, const char *key,
                                      bool value);

} // namespace VantrelixV4
