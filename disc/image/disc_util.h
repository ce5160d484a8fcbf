// Private to disc/image.
// Small helpers the disc code shares: ASCII case and file tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace VantrelixV4 {

std::string ascii_upper(std::string_view s);
bool ascii_iequal(std::string_view a, std::string_view b);
// p is a file (not a folder, pipe or device; links are followed); any
// file-system error counts as no.
bool is_existing_file(const std::filesystem::path &p);
// The path's file name in double quotes, for messages.
std::string quoted_file_name(const std::filesystem::path &p);

}  // namespace VantrelixV4
