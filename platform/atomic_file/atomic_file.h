// The ways the program writes a file: the bytes go to a temporary file in
// the same folder, are flushed to disk and then renamed over the old file,
// so that a crash leaves either the old or the new file, never a
// half-written one. The temporary file is ".vantrelix-<name>-XXXXXX",
// created new (never through a link someone left under that name) and
// locked while it is written.
#pragma once

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

// Every write and every folder made goes through one rule: the path is
// walked from where it starts (the root for a full path, the working folder
// otherwise) and every folder on the way must be the running user's or
// root's and writable by no one else, unless sticky; every link on the way
// must be the running user's or root's. Anything else on the way is refused
// and named once on standard error ("vantrelix: <folder> belongs to another
// user or others can write in it: ..."), and nothing is written there.

// Replaces (or creates) `path`, a file for the user, with `size` bytes of
// `data`. A file that already exists keeps its permission bits. A symbolic
// link the running user made under the rule was set up on purpose: it keeps
// pointing where it did and the file it points to gets the new bytes (said
// once per path on standard error). Anyone else's link in the file's place
// is never followed: the new file replaces the link itself (said once too).
// Returns 0 on success; on failure
// returns -1, leaves the old file untouched, removes the temporary file and,
// when `err` is given, writes a one-line reason into it.
int plat_write_file_atomic(const char *path, const void *data, size_t size,
                           char *err, size_t err_cap);

// The same for a diagnostic file (reports, dumps, the heartbeat), with only
// async-signal-safe calls: the folders on the way pass the same rule, and
// whatever is at `path`, a link included, is replaced, never followed; only
// the file itself is flushed (one flush per write). Returns 0, or -1
// leaving the old file.
int plat_write_diag_file(const char *path, const void *data, size_t size);

// Opens `path` for a writer that streams its bytes or adds to the end
// (`append` 1), under the rule: a link in its place is followed only when
// the running user made it, a file there of another user is left alone, a
// file that has other names too (a hard link) gives way to a new file of the
// same mode, never written through, and a folder, pipe or device in its
// place is an error. Emptied first unless appending. A descriptor, or -1
// with errno and, when `err` is given, a one-line reason. The stream form is
// the same, opened "wb" or "ab".
int plat_open_for_write(const char *path, int append, char *err, size_t err_cap);
FILE *plat_fopen_for_write(const char *path, int append);

// Makes the folder `path` and every missing folder on the way (0755),
// under the rule. Returns 0 when `path` is then a folder the program may
// write in; else -1 with errno (EACCES when refused) and, when `err` is
// given, a one-line reason. Async-signal-safe when `err` is null.
int plat_make_folders(const char *path, char *err, size_t err_cap);

// The same for a user's file written from a signal handler as the process
// ends (the memory card put back as it was before a save a second signal
// cut short): only async-signal-safe calls. The path is walked under the
// one rule of the writes above and a link the running user made is
// followed; the file must already be there as a regular file, and it keeps
// its permission bits. Anyone else's link in its place, or anything but a
// regular file there, is left as it is (ELOOP, EINVAL). Returns 0, or -1
// with errno, the old file untouched; nothing is said.
int plat_write_file_in_signal(const char *path, const void *data, size_t size);

// Whether the program can write files in `folder` (or, when it is not there
// yet, make it and write in it): every folder on the way passes the rule and
// the system lets the program add names (no read-only mount, no missing
// permission). Makes nothing and says nothing.
int plat_folder_writable(const char *folder);

// Removes what the writes above leave behind when the program is killed in
// the middle of one: the temporary files ".vantrelix-<name>-XXXXXX" in
// `folder` that belong to the running user and that no write still in
// progress (in this or another process) holds. Nothing else is touched.
// Returns how many went, -1 when the folder cannot be read.
int plat_remove_stale_temp_files(const char *folder);

// Moves `from` to `to` only when nothing is at `to`, in one step, so a file
// kept there is never replaced. Returns 0 on success, else -1 with errno
// (EEXIST when `to` is taken).
int plat_rename_noreplace(const char *from, const char *to);

#ifdef __cplusplus
}
#endif
