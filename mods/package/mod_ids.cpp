/*
 * Byte-by-byte checks of identifier and hash text. Only lowercase letters pass, so accepted texts
 * can be compared directly, without case folding.
 */
#include "mods/package/package.h"

namespace VantrelixV4 {

bool valid_mod_id(const std::string &text) {
  // Emptiness is tested first because front() and back() are undefined on an empty string.
  if (text.empty() || text.size() > 96 || text.front() == '.' || text.back() == '.') return false;
  for (const char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                    c == '_';
    if (!ok) return false;
  }
  return true;
}

bool valid_sha256_text(const std::string &text) {
  if (text.size() != 64) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

} // namespace VantrelixV4
