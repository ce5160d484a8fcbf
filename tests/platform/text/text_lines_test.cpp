/*
 * Runs psx_split_lines over a table of texts, each with its empty-line setting and the exact lines
 * expected, and prints the text when a row fails.
 */
#include <gtest/gtest.h>

#include "platform/text/text_lines.h"

namespace {

struct LinesCase {
  const char *text;
  bool drop_empty;
  std::vector<std::string> lines;
};

class SplitLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitLines, CutsAtLineFeedsAndDropsTheCarriageReturnBefore) {
  const LinesCase &c = GetParam();
  EXPECT_EQ(psx_split_lines(c.text, c.drop_empty), c.lines) << '"' << c.text << '"';
}

// A final line feed ends a line without opening another, so "\n" gives one empty line and "" gives
// none. A lone carriage return stays in its line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLines,
    ::testing::Values(LinesCase{"", false, {}}, LinesCase{"a", false, {"a"}},
                      LinesCase{"a\n", false, {"a"}}, LinesCase{"a\nb", false, {"a", "b"}},
                      LinesCase{"a\r\nb\r\n", false, {"a", "b"}},
                      LinesCase{"a\n\n\r\nb", false, {"a", "", "", "b"}},
                      LinesCase{"a\n\n\r\nb", true, {"a", "b"}},
                      LinesCase{"\n", false, {""}}, LinesCase{"\n\n", true, {}},
                      LinesCase{"x\ry\n", false, {"x\ry"}}));

} // namespace
