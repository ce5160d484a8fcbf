// What a path the user named is, told before the program opens it: opening
// a pipe or a device for reading can wait for ever, and a folder opens on
// POSIX as if it were an endless file.
#pragma once

#include <stddef.h>
#include <stdint.h>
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

// A whole-file read: what was at the path, and why nothing was read.
typedef struct PlatFileRead {
  PlatFileKind kind;  // PLAT_FILE_REGULAR once the file was opened
  int too_large;      // a file above the limit, left unread
  uint64_t size;      // the bytes read; a file's size when it was opened, if none were
  int error;          // errno of an open, size or read that failed
} PlatFileRead;

// The caller's buffer made `size` bytes long, keeping what it holds; null
// when it cannot grow (a zero size may answer null too).
typedef unsigned char *(*PlatFileRoom)(void *ctx, size_t size);

// Reads the whole of a regular file of at most `limit` bytes into the
// buffer `room` gives, opened as plat_open_regular_file does, so nothing
// else at the path is ever read or waited on. The buffer is left empty
// unless plat_file_read_ok; a file that grows while it is read is taken as
// far as the limit.
PlatFileRead plat_read_regular_file(const char *path, uint64_t limit, PlatFileRoom room, void *ctx);
int plat_file_read_ok(const PlatFileRead *read);

// Whether the file at `path` can only have come from the running user, so
// that it may choose what the program does: every folder on the way is one
// no one else can put a name in (the rule of the writes, atomic_file.h),
// every link on the way is the user's or root's, and the file is theirs or
// root's and writable by no one else. 0 for anything else, nothing there
// included; nothing is said.
int plat_file_is_own(const char *path);

// For messages of the form "<path> is <text>": "missing", "a folder", ...
const char *plat_file_kind_text(PlatFileKind kind);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <new>

// plat_read_regular_file into a std::string or a byte vector.
template <class Bytes>
PlatFileRead plat_read_regular_file_into(const char *path, uint64_t limit, Bytes &bytes) {
  const PlatFileRoom room = [](void *ctx, size_t size) -> unsigned char * {
    Bytes &b = *static_cast<Bytes *>(ctx);
    try {
      b.resize(size);
    } catch (const std::bad_alloc &) {
      return nullptr;
    }
    return reinterpret_cast<unsigned char *>(b.data());
  };
  return plat_read_regular_file(path, limit, room, &bytes);
}
#endif
