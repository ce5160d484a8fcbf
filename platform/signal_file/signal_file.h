// A user's file written from a signal handler, when the process is about
// to end: only async-signal-safe calls, and no link is ever followed.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Replaces the regular file at `path` with `size` bytes of `data` through a
// locked temporary file ".vantrelix-<name>-XXXXXX" beside it, flushed, then
// renamed over it; the file keeps its permission bits. A symbolic link or
// anything but a regular file at `path` is left as it is (ELOOP or EINVAL).
// Returns 0, or -1 with errno, the old file untouched.
int plat_write_file_in_signal(const char *path, const void *data, size_t size);

#ifdef __cplusplus
}
#endif
