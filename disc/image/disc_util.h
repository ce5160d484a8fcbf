// Private to disc/image.
// Small helpers the disc code shares: ASCII case, file tests, exact reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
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
// One seek and one read of exactly len bytes; the stream's error state is
// cleared afterwards either way, so the next read works after a short one.
bool read_exact_at(std::istream &in, uint64_t offset, uint8_t *out, uint64_t len);

}  // namespace VantrelixV4
