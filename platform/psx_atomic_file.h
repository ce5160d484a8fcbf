// The one way the program writes a file for the user: the bytes go to a
// temporary file in the same folder, are flushed to disk and then renamed
// over the old file, so that a crash leaves either the old or the new file,
// never a half-written one.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Replaces (or creates) `path` with `size` bytes of `data`. A file that
// already exists keeps its permission bits; a symbolic link keeps pointing
// where it did, and the file it points to gets the new bytes. Returns 0 on success; on failure
// returns -1, leaves the old file untouched, removes the temporary file and,
// when `err` is given, writes a one-line reason into it.
int plat_write_file_atomic(const char *path, const void *data, size_t size,
                           char *err, size_t err_cap);

// Removes what writes of the kind above leave behind when the program is
// killed in the middle of one: the temporary files "<name>.tmp-XXXXXX" in
// `folder` that no write still in progress (in this or another process)
// holds. Returns how many went, -1 when the folder cannot be read.
int plat_remove_stale_temp_files(const char *folder);

// Moves `from` to `to` only when nothing is at `to`, in one step, so a file
// kept there is never replaced. Returns 0 on success, else -1 with errno
// (EEXIST when `to` is taken).
int plat_rename_noreplace(const char *from, const char *to);

#ifdef __cplusplus
}
#endif
