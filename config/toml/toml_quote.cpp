#include "config/toml/toml_quote.h"

namespace VantrelixV4 {

std::string quote_toml(const std::string &text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string q = "\"";
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\n') {
      q += "\\n";
    } else if (c == '\r') {
      q += "\\r";
    } else if (c == '"' || c == '\\') {
      q += '\\';
      q += c;
    } else if ((u < 0x20 && c != '\t') || u == 0x7F) {
      // TOML allows no other control byte in a string: one would make the
      // whole file unreadable.
      q += "\\u00";
      q += kHex[u >> 4];
      q += kHex[u & 15];
    } else {
      q += c;
    }
  }
  return q + "\"";
}

} // namespace VantrelixV4
