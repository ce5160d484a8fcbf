// Private to overlay/capture.
// Files that must survive a crash whole: flushed to disk, then renamed over
// the final name with the folder flushed too.
#pragma once

#include <cstdio>

// Flushes, syncs and closes; false when any step failed (the file is closed).
bool durable_close(FILE *f);
// Renames over `to` and syncs the folder that holds it.
bool durable_rename(const char *from, const char *to);
// Copies `from` to a new `to` in 64 KiB blocks and syncs it.
bool durable_copy(const char *from, const char *to);
// Whether both files open and hold the same bytes.
bool files_identical(const char *a, const char *b);
