// Public header of config/toml.
// Quoting for the program's own TOML files, apart from toml.h so that their
// writers do not parse the TOML library's header.
#pragma once

#include <string>

namespace VantrelixV4 {

// The text as a TOML basic string: quotes, backslashes, line ends and every
// control byte TOML forbids in a string are escaped, so no name, URL or path
// can end the string early or make the file unreadable; tabs and UTF-8 stay
// as they are.
std::string quote_toml(const std::string &text);

} // namespace VantrelixV4
