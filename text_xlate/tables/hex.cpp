/*
 * Converts hex text from the translation files into bytes and 16-bit pixels.
 */
#include "platform/text/text.h"
#include "text_xlate/tables/tables.h"

std::vector<u8> xlate_hex_bytes(const std::string &hex) {
  std::vector<u8> out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = psx_hex_digit(hex[i]), lo = psx_hex_digit(hex[i + 1]);
    // One bad pair discards the whole result, so callers detect it by testing for empty.
    if (hi < 0 || lo < 0) return {};
    out.push_back((u8)(hi << 4 | lo));
  }
  return out;
}

std::vector<u16> xlate_hex_pixels(const std::string &hex) {
  const std::vector<u8> bytes = xlate_hex_bytes(hex);
  if (bytes.size() % 2) return {};
  std::vector<u16> out(bytes.size() / 2);
  // The bytes 1F 7C give the pixel 0x7C1F.
  for (size_t i = 0; i < out.size(); ++i) out[i] = (u16)(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return out;
}
