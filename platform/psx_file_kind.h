// What a path the user named is, told before the program opens it: opening
// a pipe or a device for reading can wait for ever, and a folder opens on
// POSIX as if it were an endless file.
#pragma once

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

// For messages of the form "<path> is <text>": "missing", "a folder", ...
const char *plat_file_kind_text(PlatFileKind kind);

#ifdef __cplusplus
}
#endif
