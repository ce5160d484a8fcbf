// Files and names of mod packages: whole-file reads with the package size
// limit, SHA-256 fingerprints as text, and the tests that keep archive entry
// names and payload paths inside their package folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace VantrelixV4 {

// Largest archive, payload and expanded archive: 256 MiB.
inline constexpr uint64_t kModFileLimit = 268435456;

// Replaces `bytes` with the whole file. On failure returns false and, when
// `error` is given, sets "cannot open <path>", "archive is too large" (above
// kModFileLimit) or "cannot read <path>".
bool read_file(const std::filesystem::path &path, std::vector<uint8_t> &bytes,
               std::string *error);

// Lower-case SHA-256 text, 64 characters.
std::string fingerprint_text(std::span<const uint8_t> bytes);

// A relative path of 1 to 512 bytes that stays inside the folder it is
// joined to: no leading separator ("/" or "\"), drive or NUL byte, and after
// lexical normalisation no empty, "." or ".." element.
bool safe_archive_name(const std::string &name);

// Exactly one folder name: not empty, ".", or "..", and no "/", "\" or NUL.
bool safe_path_element(const std::string &text);

// A payload or entry name as a path below a package folder; both "/" and
// "\" separate elements, as they do where packages are made.
std::filesystem::path package_relative_path(const std::string &name);

} // namespace VantrelixV4
