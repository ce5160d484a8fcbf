/*
 * Changes one boolean in the [controller] table by editing the text of game.toml as lines instead
 * of parsing and rewriting it, which is how hand-written comments and layout survive. The whole
 * file is read, the new text is built in memory, and an atomic write puts it in place as the last
 * step, so a failure before that leaves the old file alone.
 */
#include "config/file_read.h"
#include "config/controller_toml_update.h"

#include <string>
#include <vector>

#include "config/toml/toml_file.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/text/text_lines.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

std::string after_indent(const std::string &line) {
  const size_t i = line.find_first_not_of(" \t");
  return i == std::string::npos ? std::string() : line.substr(i);
}

bool is_table_header(const std::string &line) { return after_indent(line).rfind('[', 0) == 0; }

// Compares what stands between the first '[' and the first ']', so [controller.pad] and
// [[controller]] do not match: they give "controller.pad" and "[controller".
bool is_controller_header(const std::string &line) {
  if (!is_table_header(line)) return false;
  const size_t open = line.find('[');
  const size_t close = line.find(']');
  return close != std::string::npos && close > open &&
         line.compare(open + 1, close - open - 1, "controller") == 0;
}

// The '=' test keeps longer names apart: for the key "rumble", the line "rumble_gain = 2" leaves
// "_gain = 2" and is no match. A commented-out key does not count either.
bool is_key_line(const std::string &line, const std::string &key) {
  const std::string text = after_indent(line);
  if (text.rfind('#', 0) == 0 || text.compare(0, key.size(), key) != 0) return false;
  const std::string rest = text.substr(key.size());
  return rest.rfind(" =", 0) == 0 || rest.rfind('=', 0) == 0;
}

// A missing file reads as empty; false when something is there that cannot
// be read as a file.
bool read_text(const fs::path &path, std::string &text) {
  const FileRead read = read_whole_file(path, toml_fields::kGameTomlLimit, text);
  return read.ok() || read.kind == PLAT_FILE_MISSING;
}

std::string updated_text(const std::string &text, const std::string &key,
                         const std::string &entry) {
  std::vector<std::string> lines = psx_split_lines(text, false);
  size_t header = 0;
  while (header < lines.size() && !is_controller_header(lines[header])) ++header;
  if (header == lines.size()) {
    std::string out = text;
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out + "\n[controller]\n" + entry + "\n";
  }
  size_t end = header + 1;
  while (end < lines.size() && !is_table_header(lines[end])) ++end;
  bool replaced = false;
  for (size_t i = header + 1; i < end && !replaced; ++i) {
    if (is_key_line(lines[i], key)) {
      lines[i] = entry;
      replaced = true;
    }
  }
  if (!replaced) {
    // The entry goes after the table's last non-blank line, so blank lines that set off the next
    // table stay below it. In an empty table it lands right under the header.
    size_t at = header + 1;
    for (size_t i = header + 1; i < end; ++i)
      if (!after_indent(lines[i]).empty()) at = i + 1;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    // `text` holds at least the header here, so back() is valid. A last line without a line feed
    // stays without one.
    if (i + 1 < lines.size() || text.back() == '\n') out += '\n';
  }
  return out;
}

} // namespace

bool upsert_game_toml_controller_bool(const fs::path &path, const char *key, bool value) {
  if (!key || !*key) return false;
  std::string text;
  // An existing file that cannot be read must not be replaced by a file
  // that holds only the new table.
  if (!read_text(path, text)) return false;
  const std::string entry = std::string(key) + " = " + (value ? "true" : "false");
  const std::string out = updated_text(text, key, entry);
  return plat_write_file_atomic(path.c_str(), out.data(), out.size(), nullptr, 0) == 0;
}

} // namespace VantrelixV4
