/*
 * Loads a whole file into memory, has its raw bytes checked, and only then hands them to the TOML
 * parser. The failures handled on the way leave as std::runtime_error, and the messages name the
 * file by `file`, not by its path.
 */
#include "config/toml_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "config/toml_fields.h"

namespace fs = std::filesystem;

namespace VantrelixV4::toml_fields {

toml::value parse_toml_file(const fs::path &path, const std::string &file) {
  // Read the bytes here: the TOML library's own file reader cannot tell a
  // folder from a file.
  std::error_code ec;
  // With an error code passed in, a missing or unreachable path simply tests false, so no
  // filesystem_error escapes and the caller gets the same message as for a folder.
  if (!fs::is_regular_file(path, ec))
    throw std::runtime_error(fmt::format("{}: not a regular file", file));
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad())
    throw std::runtime_error(fmt::format("{}: cannot read file", file));
  const std::string problem = toml_text_problem(bytes);
  if (!problem.empty())
    throw std::runtime_error(fmt::format("TOML syntax error in {}: {}", file, problem));
  std::istringstream text(bytes);
  try {
    return toml::parse(text, file);
  } catch (const toml::syntax_error &e) {
    throw std::runtime_error(fmt::format("TOML syntax error in {}: {}", file, e.what()));
  }
}

} // namespace VantrelixV4::toml_fields
