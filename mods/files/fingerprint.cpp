#include "mods/files/mod_files.h"

#include "disc/image/sha256.h"

namespace VantrelixV4 {

std::string fingerprint_text(std::span<const uint8_t> bytes) {
  static const char kHex[] = "0123456789abcdef";
  u8 digest[32];
  psx_sha256_compute(bytes.data(), bytes.size(), digest);
  std::string text;
  text.reserve(64);
  for (const u8 b : digest) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

} // namespace VantrelixV4
