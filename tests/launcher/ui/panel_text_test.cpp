/*
 * Checks how pad codes become labels and how long texts are shortened from the left. Small helpers
 * wrap the two functions, whose results go into caller buffers, and return strings. Shortening is
 * measured by a function passed in, here one unit per byte, so each expected cut can be counted by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "launcher/ui/panels/panel_text.h"

namespace {

std::string pad_label(int code) {
  char buf[64];
  settings_pad_label(code, buf, sizeof buf);
  return buf;
}

// One unit per byte, so a cut inside a character would look like a fit.
float byte_width(const char *text) { return static_cast<float>(std::strlen(text)); }

bool valid_utf8(const std::string &s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the character; 0 marks a byte that cannot start one.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

std::string elide(const char *text, float width, size_t size = 320) {
  char buf[320];
  elide_left_measured(text, width, buf, size, byte_width);
  return buf;
}

} // namespace

TEST(PanelText, PadCodesReadAsButtonsAxesAndChords) {
  // Above 1000 each bit is a button: 1003 sets bits 0 and 1, "a + b", and 1016 sets bit 4, the
  // button of code 5.
  const struct {
    int code;
    const char *label;
  } cases[] = {
      {1, "a"},          {5, "select"},     {8, "l3"},           {9, "r3"},
      {10, "l1"},        {11, "r1"},        {7, "start"},        {61, "button"},
      {100, "leftx-"},   {101, "leftx+"},   {103, "lefty+"},     {998, "axis-"},
      {1003, "a + b"},   {1000 + 16, "select"},
      {0, "(unbound)"},  {1000, "(unbound)"}, {-7, "(unbound)"},
  };
  for (const auto &c : cases) EXPECT_EQ(pad_label(c.code), c.label) << c.code;
}

TEST(PanelText, PadLabelsStayWithinTheirLimitAndBuffer) {
  // All eleven bits are set; the label stops at 47 characters although the buffer holds 64.
  const std::string all = pad_label(1000 + 0x7FF);
  EXPECT_EQ(all.size(), 47u);
  EXPECT_EQ(all.rfind("a + b + x + y + select", 0), 0u);

  char small[4];
  settings_pad_label(100, small, sizeof small);
  EXPECT_STREQ(small, "lef");
  // This index counts from zero, so 4 is the button that pad code 5 names.
  settings_pad_button_label(4, small, sizeof small);
  EXPECT_STREQ(small, "sel");
}

TEST(PanelText, ElideLeftKeepsTheTailThatFits) {
  EXPECT_EQ(elide("abcdef", 6), "abcdef");
  // The ellipsis takes three bytes, so "ef" brings the total to 5, within 5.5.
  EXPECT_EQ(elide("abcdef", 5.5f), "\u2026ef");
  EXPECT_EQ(elide("abcdef", 4), "\u2026f");
  EXPECT_EQ(elide("abcdef", 2), "\u2026");
  EXPECT_EQ(elide("ab", 1), "\u2026");
  EXPECT_EQ(elide("", 0), "");
  EXPECT_EQ(elide(nullptr, 5), "");
}

TEST(PanelText, ElideLeftNeverSplitsACharacter) {
  // "abc€d": dropping four or five bytes would start inside the euro sign.
  const std::string cut = elide("abc\u20ACd", 6);
  EXPECT_EQ(cut, "\u2026d");

  const std::string kept = elide("/saves/\u00E9t\u00E9/card\u00E9", 12);
  EXPECT_TRUE(valid_utf8(kept)) << kept;
  EXPECT_EQ(kept.rfind("\u2026", 0), 0u);

  // A buffer too small for the ellipsis and its tail keeps whole characters.
  EXPECT_EQ(elide("abc\u20ACd", 6, 4), "\u2026");
  // Three bytes cannot hold the ellipsis and its terminator, so nothing is written.
  EXPECT_EQ(elide("abc\u20ACd", 6, 3), "");
}

TEST(PanelText, ElideLeftBoundsLongTrials) {
  std::string long_name(600, 'x');
  long_name += "\u00E9";
  const std::string cut = elide(long_name.c_str(), 318);
  EXPECT_TRUE(valid_utf8(cut));
  EXPECT_LE(cut.size(), 319u);
}
