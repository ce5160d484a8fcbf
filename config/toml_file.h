// Reading a whole TOML file for the configuration readers: the bytes are
// checked before the TOML library sees them (see toml_text_problem).
#pragma once

#include <filesystem>
#include <toml.hpp>

namespace VantrelixV4::toml_fields {

// Parses `path`, named `file` in messages. Throws std::runtime_error with
// "{file}: not a regular file", "{file}: cannot read file" or
// "TOML syntax error in {file}: {reason}".
toml::value parse_toml_file(const std::filesystem::path &path, const std::string &file);

} // namespace VantrelixV4::toml_fields
