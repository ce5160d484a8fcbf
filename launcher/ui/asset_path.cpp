/*
 * Builds asset paths with forward slashes: asset_under joins a relative path to a base unless that
 * path is already absolute, and asset takes the base from SDL.
 */
#include <SDL.h>

#include <cctype>

#include "launcher/ui/launcher_assets.h"

namespace {

std::string forward_slashes(const char *text) {
  std::string s = text ? text : "";
  for (char &c : s)
    if (c == '\\') c = '/';
  return s;
}

bool is_absolute(const std::string &s) {
  if (s.empty()) return false;
  if (s[0] == '/') return true;
  return s.size() >= 3 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
         s[2] == '/';
}

} // namespace

std::string asset_under(const char *base, const char *relative) {
  const std::string rel = forward_slashes(relative);
  if (is_absolute(rel)) return rel;
  std::string dir = forward_slashes(base);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + rel;
}

std::string asset(const char *relative) {
  // SDL returns a heap string or null; null becomes an empty base, so the path stays relative.
  char *base = SDL_GetBasePath();
  std::string path = asset_under(base, relative);
  SDL_free(base);
  return path;
}
