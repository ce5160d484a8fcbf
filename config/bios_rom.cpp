/*
 * Finds a BIOS image on disk from a path that may not exist as written. resolve_bios_rom keeps a
 * path to an existing non-directory; otherwise it reduces the name to a model token and has
 * find_by_token search the same folder, then its bios subfolder. A folder that cannot be read
 * counts as having no match.
 */
#include "config/bios_rom.h"

#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace VantrelixV4 {

std::string bios_model_token(const fs::path &file) {
  std::string stem = file.stem().string();
  const size_t dash = stem.rfind('-');
  if (dash != std::string::npos) stem = stem.substr(dash + 1);
  for (char &c : stem) c = (char)std::toupper((unsigned char)c);
  return stem;
}

bool bios_name_matches(const fs::path &file, const std::string &token) {
  if (token.empty()) return false;
  std::string ext = file.extension().string();
  for (char &c : ext) c = (char)std::tolower((unsigned char)c);
  return (ext == ".bin" || ext == ".rom") && bios_model_token(file) == token;
}

static fs::path find_by_token(const fs::path &dir, const std::string &token) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return {};
  // Directory order is unspecified, so with two matching files either may be returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (fs::is_regular_file(it->path(), fec) && bios_name_matches(it->path(), token))
      return it->path();
  }
  return {};
}

fs::path resolve_bios_rom(const fs::path &requested) {
  if (requested.empty()) return requested;
  std::error_code ec;
  if (fs::exists(requested, ec) && !fs::is_directory(requested, ec)) return requested;
  const std::string token = bios_model_token(requested);
  // A bare file name has an empty parent path, which stands for the current folder.
  const fs::path dir = requested.parent_path().empty() ? fs::path(".") : requested.parent_path();
  fs::path found = find_by_token(dir, token);
  if (found.empty()) found = find_by_token(dir / "bios", token);
  return found.empty() ? requested : found;
}

} // namespace VantrelixV4
