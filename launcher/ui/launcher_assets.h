// Private to launcher/ui.
// Where the launcher's pictures and fonts live: beside the program.
#pragma once

#include <string>

// The full path of an asset: absolute names come back as given, others are
// taken from the program's folder; backslashes become slashes either way.
std::string asset(const char *relative);
// The same with the base folder given (the program's folder for `asset`).
std::string asset_under(const char *base, const char *relative);
