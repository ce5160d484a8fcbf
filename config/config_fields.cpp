#include "config/config.h"
#include "config/config_fields.h"
#include "platform/text/text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// Anything of that name counts, even a dangling link; an unreadable folder
// counts as holding no marker.
bool has_marker(const fs::path &dir) {
  static const char *const kMarkers[] = {".gitignore", ".git", "CMakeLists.txt"};
  for (const char *marker : kMarkers) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir / marker, ec))) return true;
  }
  return false;
}

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

fs::path find_project_root(const fs::path &config_file) {
  std::error_code ec;
  fs::path file = fs::absolute(config_file, ec);
  if (ec) file = config_file;
  const fs::path start = file.parent_path();
  fs::path dir = start;
  for (int examined = 0; examined < 8; ++examined) {
    if (has_marker(dir)) return dir;
    fs::path parent = dir.parent_path();
    if (parent == dir) break;
    dir = parent;
  }
  return start;
}

uint32_t parse_hex(const std::string &text, const std::string &field) {
  auto fail = [&](const char *why) {
    return std::runtime_error(
        fmt::format("config field '{}': expected hex string, got '{}' ({})", field, text, why));
  };
  size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // "0x" is a prefix only when a digit follows.
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      psx_hex_digit(text[i + 2]) >= 0)
    i += 2;
  if (i >= text.size() || psx_hex_digit(text[i]) < 0) throw fail("no hexadecimal digits");
  uint64_t value = 0;
  for (; i < text.size() && psx_hex_digit(text[i]) >= 0; ++i) {
    value = value * 16 + static_cast<uint64_t>(psx_hex_digit(text[i]));
    if (value > 0xFFFFFFFFull) throw fail("value does not fit in 32 bits");
  }
  // A note is kept apart from the number by a blank ("80010000 ; note");
  // anything else straight after the digits is a typing slip: "8001O000"
  // must not quietly read as 0x8001.
  if (i < text.size() && !is_c_space(text[i])) throw fail("text after the number");
  uint32_t result = static_cast<uint32_t>(value);
  return negative ? 0u - result : result;
}

std::string derive_out_stem(const std::string &file_name) {
  if (file_name.size() < 4) return file_name;
  std::string tail = file_name.substr(file_name.size() - 4);
  for (char &c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (tail == ".bin" || tail == ".exe") return file_name.substr(0, file_name.size() - 4);
  return file_name;
}

} // namespace VantrelixV4
