// Public header of platform/text.
// Splitting a file's text into its lines.
#pragma once

#include <string>
#include <vector>

// Lines split at line feeds, a carriage return before each dropped; a final
// line feed makes no extra line. With `drop_empty` empty lines vanish.
std::vector<std::string> psx_split_lines(const std::string &text, bool drop_empty);
