/*
 * Small text checks and conversions for manifest strings. Each answers false for text it does not
 * accept and leaves the wording of an error to its caller.
 */
#include "mods/manifest/manifest.h"
#include "platform/text/text.h"

namespace VantrelixV4 {

bool valid_web_url(const std::string &text) {
  return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

// Separators are dropped before pairing, so they may fall anywhere: "1 2_34" gives 0x12, 0x34. On
// failure `bytes` holds only the pairs before the bad one, or nothing for an odd digit count. Text
// without digits succeeds with no bytes.
bool parse_hex_bytes(const std::string &text, std::vector<uint8_t> &bytes) {
  std::string digits;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != '_')
      digits += c;
  bytes.clear();
  if (digits.size() % 2 != 0) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    const int high = psx_hex_digit(digits[i]), low = psx_hex_digit(digits[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return true;
}

// The match is exact, case included, and `encoding` keeps its old value when no name fits.
bool parse_value_encoding(const std::string &text, ModValueEncoding &encoding) {
  static const struct {
    const char *name;
    ModValueEncoding encoding;
  } kNames[] = {{"u8", ModValueEncoding::u8},
                {"u16le", ModValueEncoding::u16le},
                {"u32le", ModValueEncoding::u32le},
                {"mips_lui_ori_u32", ModValueEncoding::mips_lui_ori_u32}};
  for (const auto &entry : kNames)
    if (text == entry.name) {
      encoding = entry.encoding;
      return true;
    }
  return false;
}

} // namespace VantrelixV4
