/*
 * Checks names taken from an archive: whole names are turned into paths and judged element by
 * element, single elements by their characters.
 */
#include "mods/files/files.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace VantrelixV4 {

fs::path package_relative_path(const std::string &name) {
  std::string generic = name;
  std::replace(generic.begin(), generic.end(), '\\', '/');
  return fs::path(generic);
}

bool safe_archive_name(const std::string &name) {
  if (name.empty() || name.size() > 512 || name[0] == '/' || name[0] == '\\') return false;
  const bool letter = (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z');
  // Refuses drive prefixes such as "C:".
  if (letter && name.size() > 1 && name[1] == ':') return false;
  // The system cuts a name at NUL, so the folder tested would not be the
  // one written.
  if (name.find('\0') != std::string::npos) return false;
  // Judged after normalising: "a/../b" passes as "b", "a/../../b" leaves ".." and fails, and "a/"
  // fails on its empty last element.
  for (const fs::path &element : package_relative_path(name).lexically_normal()) {
    const std::string text = element.string();
    if (text.empty() || text == "." || text == "..") return false;
  }
  return true;
}

bool safe_path_element(const std::string &text) {
  // The explicit size 3 keeps the NUL in the set.
  return !text.empty() && text != "." && text != ".." &&
         text.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

} // namespace VantrelixV4
