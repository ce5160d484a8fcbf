// What a path the user named is, told before the program opens it: opening
// a pipe or a device for reading can wait for ever, and a folder opens on
// POSIX as if it were an endless file.
#pragma once

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum PlatFileKind {
  PLAT_FILE_MISSING = 0,  // nothing there
  PLAT_FILE_REGULAR,      // a file (symbolic links are followed)
  PLAT_FILE_FOLDER,
  PLAT_FILE_SPECIAL,      // a pipe, socket or device
  PLAT_FILE_UNKNOWN,      // it cannot be told (no permission on a folder above it, ...)
} PlatFileKind;

PlatFileKind plat_file_kind(const char *path);

// Opens `path` for reading only when it is a regular file, without waiting
// on a pipe or device in the open itself: the check is made on what was
// opened, so nothing can be swapped in between. Returns PLAT_FILE_REGULAR
// with the descriptor in *fd (blocking, close-on-exec, the caller's to
// close), else the kind found with *fd = -1 (PLAT_FILE_MISSING when nothing
// is there, PLAT_FILE_UNKNOWN when it cannot be opened).
PlatFileKind plat_open_regular_file(const char *path, int *fd);
// The same as a stream for reading ("rb"): null unless *kind (when given)
// is PLAT_FILE_REGULAR.
FILE *plat_fopen_regular_file(const char *path, PlatFileKind *kind);

// For messages of the form "<path> is <text>": "missing", "a folder", ...
const char *plat_file_kind_text(PlatFileKind kind);

#ifdef __cplusplus
}
#endif
