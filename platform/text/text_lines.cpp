/*
 * Cuts text at each '\n' and drops one '\r' from a line's end: "a\r\n\nb" gives "a", "", "b".
 */
#include "platform/text/text_lines.h"

std::vector<std::string> psx_split_lines(const std::string &text, bool drop_empty) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final '\n' adds no empty line, and empty text gives none.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!drop_empty || !line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}
