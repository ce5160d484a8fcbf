// Private to config.
// Helpers shared by the configuration readers: the project root that
// relative paths resolve against, hexadecimal text fields and the default
// output stem of generated files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace VantrelixV4 {

// The folder of `config_file` or of the nearest of its seven ancestors that
// holds ".gitignore", ".git" or "CMakeLists.txt"; the file's own folder when
// none does.
std::filesystem::path find_project_root(const std::filesystem::path &config_file);

// An unsigned 32-bit hexadecimal text, read like the C library's unsigned
// long conversion on a 32-bit long: leading blanks, a sign and "0x" are
// accepted, and a negative value wraps ("-1" is 0xFFFFFFFF); the digits end
// the text or a blank follows them, and what comes after that blank is a
// note. Throws std::runtime_error naming `field` and the text when no digit
// can be read, something else follows them or the value does not fit in
// 32 bits.
uint32_t parse_hex(const std::string &text, const std::string &field);

// `file_name` without one trailing ".bin" or ".exe" (any letter case).
std::string derive_out_stem(const std::string &file_name);

} // namespace VantrelixV4
