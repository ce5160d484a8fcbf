/*
 * Hashes a buffer into 32 bytes, written as 64 hex characters plus a NUL.
 */
#include "mods/files/files.h"

#include "disc/image/sha256.h"

namespace VantrelixV4 {

std::string fingerprint_text(std::span<const uint8_t> bytes) {
  u8 digest[32];
  psx_sha256_compute(bytes.data(), bytes.size(), digest);
  char text[65];
  psx_sha256_hex(digest, text);
  return text;
}

} // namespace VantrelixV4
