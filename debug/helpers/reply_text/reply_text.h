// A reply text grown piece by piece with printf formats.
#pragma once

#include <string>

// Appends one formatted piece (cut at 1,023 characters).
void reply_append(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Outside text for a JSON string: quote and backslash get a backslash,
// control characters become \u00XX; cut before a piece that would pass
// 1,023 characters.
std::string reply_escaped(const char *text);
