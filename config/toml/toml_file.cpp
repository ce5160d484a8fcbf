#include "config/toml/toml.h"
#include "config/toml/toml_file.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>


namespace fs = std::filesystem;

namespace VantrelixV4::toml_fields {

toml::value parse_toml_file(const fs::path &path, const std::string &file, uint64_t limit) {
  // Read the bytes here: the TOML library's own file reader cannot tell a
  // folder from a file, and would wait on a pipe.
  std::string bytes;
  const FileRead read = read_whole_file(path, limit, bytes);
  if (!read.ok()) throw std::runtime_error(file + " " + file_read_problem(read, limit));
  return parse_toml_text(bytes, file);
}

toml::value parse_toml_text(const std::string &bytes, const std::string &file) {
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
