// Finding the BIOS image a user gave on the command line or in settings.
#pragma once

#include <filesystem>

// The BIOS text a user gave as a path: as written when it exists, else by
// model name, else searched upward from the executable's folder; empty for
// empty text.
std::filesystem::path resolve_bios_path(const char *text, const char *argv0);
