// A reply text grown piece by piece with printf formats.
#pragma once

#include <string>

// Appends one formatted piece (cut at 1,023 characters).
void reply_append(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));
