/*
 * Wraps the TOML library in typed key reads and screens raw text before it is parsed. The reads
 * come in three degrees of strictness: get_ functions need the key and the right type, opt_
 * functions forgive only a missing key, and the _or functions also forgive a value of another
 * type. Hex numbers are TOML strings converted by parse_hex. toml_text_problem is independent of
 * these reads and has to run before the library sees the text, checking the encoding first and the
 * nesting second.
 */
#include "config/toml/toml.h"

#include "config/config_fields.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace VantrelixV4::toml_fields {

bool has(const toml::value &table, const std::string &key) { return table.contains(key); }

bool get_bool(const toml::value &table, const std::string &key) {
  return toml::find<bool>(table, key);
}

int64_t get_int(const toml::value &table, const std::string &key) {
  return toml::find<toml::integer>(table, key);
}

std::string get_string(const toml::value &table, const std::string &key) {
  return toml::find<std::string>(table, key);
}

// `field` is the name handed to parse_hex along with the text; it plays no part in the lookup.
uint32_t get_hex(const toml::value &table, const std::string &key, const std::string &field) {
  return parse_hex(get_string(table, key), field);
}

const toml::array &get_array(const toml::value &table, const std::string &key) {
  return toml::find(table, key).as_array();
}

bool opt_bool(const toml::value &table, const std::string &key, bool fallback) {
  return has(table, key) ? get_bool(table, key) : fallback;
}

int64_t opt_int(const toml::value &table, const std::string &key, int64_t fallback) {
  return has(table, key) ? get_int(table, key) : fallback;
}

// Only absence gives the fallback; text that is present still goes through parse_hex.
uint32_t opt_hex(const toml::value &table, const std::string &key, const std::string &field,
                 uint32_t fallback) {
  return has(table, key) ? get_hex(table, key, field) : fallback;
}

void append_hex_list(const toml::value &table, const std::string &key, const std::string &field,
                     std::vector<uint32_t> &out) {
  if (!has(table, key)) return;
  for (const toml::value &item : get_array(table, key))
    out.push_back(parse_hex(toml::get<std::string>(item), field));
}

// Forgives a wrong type in the value only: has still throws when `table` itself is not a table.
bool bool_or(const toml::value &table, const std::string &key, bool fallback) {
  if (!has(table, key)) return fallback;
  const toml::value &v = toml::find(table, key);
  return v.is_boolean() ? v.as_boolean() : fallback;
}

int64_t int_or(const toml::value &table, const std::string &key, int64_t fallback) {
  if (!has(table, key)) return fallback;
  const toml::value &v = toml::find(table, key);
  // No conversion takes place, so a float such as 5.0 gives the fallback.
  return v.is_integer() ? v.as_integer() : fallback;
}

namespace {

// Length of the UTF-8 sequence at `i`, 0 when it is not one (overlong
// forms, surrogates and values above U+10FFFF included).
size_t utf8_length(const std::string &text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  size_t len = 0;
  uint32_t cp = 0;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
  // bounds.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Catches what the lead byte cannot show: E0 80 80 decodes to 0, below 0x800, so it is overlong,
  // and ED A0 80 decodes to 0xD800, a surrogate.
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

} // namespace

size_t utf8_invalid_offset(const std::string &text) {
  for (size_t i = 0; i < text.size();) {
    const size_t len = utf8_length(text, i);
    if (len == 0) return i;
    // A valid length is at least 1, so the loop always advances.
    i += len;
  }
  return std::string::npos;
}

std::string toml_text_problem(const std::string &text, int max_depth) {
  const size_t bad = utf8_invalid_offset(text);
  // The line is 1 plus the newlines before the bad byte.
  if (bad != std::string::npos)
    return "the text is not valid UTF-8 at line " +
           std::to_string(1 + std::count(text.begin(), text.begin() + (std::ptrdiff_t)bad, '\n'));
  int depth = 0;
  int line = 1;
  const size_t n = text.size();
  // Tracks bracket depth while skipping comments and strings, whose brackets are not nesting: a =
  // "[[" leaves the depth at 0.
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '#') {
      while (i + 1 < n && text[i + 1] != '\n') ++i;
    } else if (c == '"' || c == '\'') {
      // Skip a string of either kind, single- or multi-line; only basic
      // strings have escapes.
      const bool multi = i + 2 < n && text[i + 1] == c && text[i + 2] == c;
      i += multi ? 3 : 1;
      for (; i < n; ++i) {
        if (text[i] == '\n') {
          ++line;
          // A single-line string cannot span lines, so the skip ends here and the malformed text
          // is left for the library to report.
          if (!multi) break;
        } else if (c == '"' && text[i] == '\\') {
          // The escaped character is skipped so that \" does not close the string; an escaped
          // newline must still be counted.
          if (i + 1 < n && text[i + 1] == '\n') ++line;
          ++i;
        } else if (text[i] == c && (!multi || (i + 2 < n && text[i + 1] == c && text[i + 2] == c))) {
          if (multi) i += 2;
          break;
        }
      }
    } else if (c == '[' || c == '{') {
      // Table headers count too, but close again at once: [[a]] reaches 2 and returns to 0.
      if (++depth > max_depth)
        return "arrays or inline tables nested deeper than " + std::to_string(max_depth) +
               " levels at line " + std::to_string(line);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket at depth 0 is ignored, so the count never goes negative.
      --depth;
    }
  }
  return "";
}

std::string lowercase(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

fs::path project_path(const fs::path &root, const std::string &text) {
  // fs::absolute resolves a relative root against the current directory and does not need the path
  // to exist.
  return fs::absolute(root / fs::path(text));
}

} // namespace VantrelixV4::toml_fields
