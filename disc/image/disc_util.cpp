/*
 * Shared helpers for comparing text without regard to case, testing for a regular file and quoting
 * file names in messages.
 */
#include "disc/image/image.h"
#include "disc/image/disc_util.h"

#include <cctype>

#include "platform/file_kind/file_kind.h"

namespace VantrelixV4 {

// Without the cast a negative char would be passed to toupper, which is undefined behaviour.
static char upper_char(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string ascii_upper(std::string_view s) {
  std::string u(s);
  for (char &c : u) c = upper_char(c);
  return u;
}

bool ascii_iequal(std::string_view a, std::string_view b) {
  // Makes the loop's indexing of b valid.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper_char(a[i]) != upper_char(b[i])) return false;
  return true;
}

bool is_existing_file(const std::filesystem::path &p) {
  return plat_file_kind(p.c_str()) == PLAT_FILE_REGULAR;
}

std::string quoted_file_name(const std::filesystem::path &p) {
  std::string name = p.filename().string();
  name.insert(name.begin(), '"');
  name.push_back('"');
  return name;
}

}  // namespace VantrelixV4
