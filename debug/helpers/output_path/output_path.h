// Where a command may write a file: a bare file name in the diagnostics folder.
#pragma once

#include <stddef.h>

constexpr const char *kDebugOutputPathError = "path must be a bare file name in the diagnostics folder";

// The path to open for name into out; 0 (out empty) when name is not a bare
// file name, so nothing outside the diagnostics folder is ever written.
size_t debug_output_path(const char *name, char *out, size_t cap);
