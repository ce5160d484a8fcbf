/*
 * Checks the small rules that other mod code builds on: which texts count as ids, hashes, integers
 * and option values, how lookups in a package match, and which two MIPS instructions form one
 * address load. Most tests walk a table of accepted and refused inputs placed close to each limit.
 * They need no files and share no state, so they can run in any order.
 */
#include "mods/package/package.h"

#include <gtest/gtest.h>

using namespace VantrelixV4;

TEST(ModIds, LengthBytesAndDotsDecide) {
  const struct {
    std::string id;
    bool valid;
  } cases[] = {
      {"a", true},
      {std::string(96, 'a'), true},
      {"a-b_c.9", true},
      {"", false},
      {std::string(97, 'a'), false},
      {"Abc", false},
      {"a b", false},
      {".a", false},
      {"a.", false},
      {"a/b", false},
  };
  // The limit is inclusive: 96 characters pass and 97 fail. Dots are accepted inside an id but not
  // at either end.
  for (const auto &c : cases) EXPECT_EQ(valid_mod_id(c.id), c.valid) << c.id;
}

TEST(ModIds, Sha256TextIsLowerCaseHexOf64) {
  EXPECT_TRUE(valid_sha256_text(std::string(64, 'a')));
  EXPECT_TRUE(valid_sha256_text(std::string(63, '0') + "f"));
  EXPECT_FALSE(valid_sha256_text(std::string(63, 'a')));
  EXPECT_FALSE(valid_sha256_text(std::string(63, 'a') + "A"));
  EXPECT_FALSE(valid_sha256_text(std::string(63, 'a') + "g"));
}

TEST(CanonicalInt64, OnlyTheCanonicalDecimalForm) {
  const struct {
    const char *text;
    bool ok;
    int64_t value;
  } cases[] = {
      {"7", true, 7},
      {"-12", true, -12},
      {"0", true, 0},
      {"9223372036854775807", true, INT64_MAX},
      {"-9223372036854775808", true, INT64_MIN},
      {"9223372036854775808", false, 0},
      {"-9223372036854775809", false, 0},
      {"+7", false, 0},
      {"007", false, 0},
      {"-0", false, 0},
      {" 7", false, 0},
      {"7 ", false, 0},
      {"1e3", false, 0},
      {"", false, 0},
  };
  for (const auto &c : cases) {
    // The starting value shows that a refused text leaves the output untouched, so a caller's
    // earlier value survives a failed parse.
    int64_t v = 12345;
    EXPECT_EQ(parse_canonical_int64(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : 12345) << c.text;
  }
}

TEST(OptionValues, EachTypeAcceptsOnlyItsValues) {
  ModOption flag;
  flag.type = ModOptionType::boolean;
  for (const char *v : {"true", "false"}) EXPECT_TRUE(valid_option_value(flag, v)) << v;
  for (const char *v : {"True", "1", ""}) EXPECT_FALSE(valid_option_value(flag, v)) << v;

  ModOption number;
  number.type = ModOptionType::integer;
  // min keeps its default here. The steps count from 0: 3 falls between two steps, 15 lies past
  // max, -5 is on a step but below the range, and 05 is not a canonical integer.
  number.max = 10;
  number.step = 5;
  for (const char *v : {"0", "5", "10"}) EXPECT_TRUE(valid_option_value(number, v)) << v;
  for (const char *v : {"3", "15", "05", "-5"}) EXPECT_FALSE(valid_option_value(number, v)) << v;

  // The distance from min passes INT64_MAX and is still tested exactly.
  ModOption wide;
  wide.type = ModOptionType::integer;
  wide.min = INT64_MIN;
  wide.max = INT64_MAX;
  wide.step = 2;
  // From INT64_MIN to 0 the distance is 2^63, which is even and so on a step of 2. For 1 it is
  // 2^63 + 1, which is odd. Neither distance fits in int64_t.
  EXPECT_TRUE(valid_option_value(wide, "0"));
  EXPECT_FALSE(valid_option_value(wide, "1"));

  ModOption choice;
  choice.type = ModOptionType::choice;
  choice.choices = {{"low", "Low"}, {"high", "High"}};
  // Only the first text of a choice is a value; the second, "High", is refused.
  EXPECT_TRUE(valid_option_value(choice, "high"));
  EXPECT_FALSE(valid_option_value(choice, "High"));
}

TEST(Lookups, FindOptionNeedsBothFeatureAndId) {
  ModPackage p;
  p.features.resize(2);
  p.features[0].id = "a";
  p.features[1].id = "b";
  ModOption o;
  o.feature = "a";
  o.id = "speed";
  p.options = {o};
  // The result points into the package's own vector, so it holds only until that vector
  // reallocates.
  EXPECT_EQ(find_feature(p, "b"), &p.features[1]);
  EXPECT_EQ(find_feature(p, "c"), nullptr);
  EXPECT_EQ(find_option(p, "a", "speed"), &p.options[0]);
  EXPECT_EQ(find_option(p, "b", "speed"), nullptr);
}

// The bytes are little-endian words: 34 12 08 3C reads as 0x3C081234, with the 16-bit immediate in
// the low half.
TEST(Encodings, LinkedLuiOriPair) {
  // lui $t0, 0x1234 ; ori $t0, $t0, 0x5678
  const uint8_t linked[8] = {0x34, 0x12, 0x08, 0x3C, 0x78, 0x56, 0x08, 0x35};
  EXPECT_TRUE(linked_lui_ori(linked));
  uint8_t other[8];
  std::copy(linked, linked + 8, other);
  // The upper half becomes 0x3509: the source is still register 8, but the destination is now
  // register 9.
  other[6] = 0x09; // ori $t1, $t0: the pair writes another register
  EXPECT_FALSE(linked_lui_ori(other));
  // lui $zero ; ori $zero, $zero
  const uint8_t zero[8] = {0x34, 0x12, 0x00, 0x3C, 0x78, 0x56, 0x00, 0x34};
  // Register 0 stays zero on MIPS whatever is written to it, so this pair loads no address.
  EXPECT_FALSE(linked_lui_ori(zero));
  // With the order reversed, lui would overwrite the result of ori.
  const uint8_t swapped[8] = {0x78, 0x56, 0x08, 0x35, 0x34, 0x12, 0x08, 0x3C};
  EXPECT_FALSE(linked_lui_ori(swapped));
}
