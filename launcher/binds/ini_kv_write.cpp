// One key of an INI file rewritten in place.
#include "launcher/binds/ini_kv_write.h"

#include <string>
#include <vector>

#include "launcher/binds/binds_text.h"

using namespace launcher_binds_text;

namespace {

// Loads the whole INI file, splits it into lines, replaces or inserts one entry and writes
// everything back. Header lines mark where the wanted section starts and ends, and the key test
// picks the line to replace between them. Nothing is written when path, section or key is unusable
// or the old text could not be read.
bool is_section_line(const std::string &line) {
  const std::string t = skip_blanks(line);
  return !t.empty() && t[0] == '[';
}

std::string section_of(const std::string &line) {
  const std::string t = skip_blanks(line);
  const size_t close = t.find(']');
  return t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

// The line sets `key`, live or behind a "#".
bool sets_key(const std::string &line, const std::string &key) {
  std::string t = skip_blanks(line);
  // One leading # is dropped, so "# up = Z" matches the key up and is replaced by a live entry.
  if (!t.empty() && t[0] == '#') t = skip_blanks(t.substr(1));
  if (t.size() < key.size() || !iequals(t.substr(0, key.size()), key)) return false;
  // The = must follow the key directly, so a search for "a" skips "analog = true".
  const std::string rest = skip_blanks(t.substr(key.size()));
  return !rest.empty() && rest[0] == '=';
}

} // namespace

extern "C" int launcher_ini_kv_write(const char *path, const char *section, const char *key,
                                     const char *value) {
  if (!path || !*path || !section || !key) return 0;
  std::string old;
  if (!read_for_update(path, old)) return 0;
  std::vector<std::string> lines = psx_split_lines(old, false);
  // The entry is cut to 127 characters; a null value gives an empty one.
  const std::string entry = (std::string(key) + " = " + (value ? value : "")).substr(0, 127);

  size_t head = lines.size();
  for (size_t i = 0; i < lines.size() && head == lines.size(); ++i)
    if (is_section_line(lines[i]) && iequals(section_of(lines[i]), section)) head = i;
  if (head == lines.size()) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.push_back(std::string("[") + section + "]");
    lines.push_back(entry);
  } else {
    size_t end = head + 1;
    while (end < lines.size() && !is_section_line(lines[end])) ++end;
    // last_filled starts at the header, so an empty section takes the entry right below it. The
    // scan ends at the first match, leaving later duplicates as they are.
    size_t at = end, last_filled = head;
    for (size_t i = head + 1; i < end && at == end; ++i) {
      if (sets_key(lines[i], key)) at = i;
      if (!trim_blanks(lines[i]).empty()) last_filled = i;
    }
    if (at != end)
      lines[at] = entry;
    else
      lines.insert(lines.begin() + static_cast<long>(last_filled + 1), entry);
  }
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  return write_file(path, text) ? 1 : 0;
}
