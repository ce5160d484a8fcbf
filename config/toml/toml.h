// The TOML library as the strict configuration readers use it: typed reads
// of values and whole-file parsing (toml_file.h).
// Wrong TOML types raise the TOML library's own error, which names the file
// and the line.
#pragma once

#include <toml.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4::toml_fields {

// Throws the library's type error when `table` is not a table.
bool has(const toml::value &table, const std::string &key);

// Required keys: a missing key raises the library's key-not-found error.
bool get_bool(const toml::value &table, const std::string &key);
int64_t get_int(const toml::value &table, const std::string &key);
std::string get_string(const toml::value &table, const std::string &key);
uint32_t get_hex(const toml::value &table, const std::string &key, const std::string &field);
const toml::array &get_array(const toml::value &table, const std::string &key);

// Optional keys: `fallback` when absent; a wrong type still fails.
bool opt_bool(const toml::value &table, const std::string &key, bool fallback);
int64_t opt_int(const toml::value &table, const std::string &key, int64_t fallback);
uint32_t opt_hex(const toml::value &table, const std::string &key, const std::string &field,
                 uint32_t fallback);
// Appends the strings of an array of hex strings; nothing when absent.
void append_hex_list(const toml::value &table, const std::string &key, const std::string &field,
                     std::vector<uint32_t> &out);

// Find-or-default: `fallback` when absent or of another TOML type.
bool bool_or(const toml::value &table, const std::string &key, bool fallback);
int64_t int_or(const toml::value &table, const std::string &key, int64_t fallback);

// Checks made before the TOML library sees a document, for inputs that
// would crash it: text that is not UTF-8 (TOML requires it; the library
// overruns its buffer while reporting some of it) and arrays or inline
// tables nested deeper than `max_depth` (the library recurses per level).
// Returns a description of the first problem, or "" when there is none.
std::string toml_text_problem(const std::string &text, int max_depth = 64);

// Offset of the first byte that does not begin a valid UTF-8 sequence
// (overlong forms, surrogates and values above U+10FFFF included), or
// std::string::npos when the whole text is valid.
size_t utf8_invalid_offset(const std::string &text);

// ASCII letters only.
std::string lowercase(std::string text);

// `text` joined under `root` (an absolute value replaces it), made absolute.
std::filesystem::path project_path(const std::filesystem::path &root, const std::string &text);

} // namespace VantrelixV4::toml_fields
