// Text quoted for the program's own TOML files reads back as it was.
#include <gtest/gtest.h>

#include "config/toml/toml.h"
#include "config/toml/toml_quote.h"

#include <toml.hpp>

#include <sstream>

namespace VantrelixV4 {
namespace {

TEST(QuoteToml, Escapes) {
  EXPECT_EQ(quote_toml("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(quote_toml("l\nr\r"), "\"l\\nr\\r\"");
  // A tab stays a raw byte, which TOML allows inside a quoted string.
  EXPECT_EQ(quote_toml("t\tt"), "\"t\tt\"");
  EXPECT_EQ(quote_toml("\xc3\xa9"), "\"\xc3\xa9\"");
  EXPECT_EQ(quote_toml(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001F\\u007F\"");
  // Backspace and form feed get the four-digit form, not TOML's short escapes.
  EXPECT_EQ(quote_toml("\b\f"), "\"\\u0008\\u000C\"");
}

TEST(QuoteToml, EveryByteReadsBackThroughTheTomlReader) {
  std::string all;
  // Stops before 0x80, since a lone byte from there on is not valid UTF-8; the two-byte character
  // added below covers that range.
  for (int c = 1; c < 0x80; ++c) all += static_cast<char>(c);
  all += "\xc3\xa9 C:\\games\\bios.bin \"x\" = [y]";
  std::istringstream in("key = " + quote_toml(all) + "\n");
  const toml::value doc = toml::parse(in, "quoted.toml");
  EXPECT_EQ(toml::find<std::string>(doc, "key"), all);
}

} // namespace
} // namespace VantrelixV4
