// Host paths of the program itself.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// The folder of the running executable, without a trailing separator.
// Returns the text's length, or 0 when it cannot be found or does not fit
// in `cap` bytes (the buffer then holds an empty string).
size_t plat_exe_dir(char *out, size_t cap);

// 1 when `name` is a plain file name for the diagnostics folder: not empty,
// not "." or "..", and no folder separator or drive colon, so a name taken
// from outside cannot reach another folder.
int plat_is_bare_file_name(const char *name);

// Where diagnostics go (crash notes, the exit trace, trace dumps): the
// program names a folder at start-up; until then, the working directory.
// Returns -1 (and changes nothing) for a folder name that does not fit.
int plat_diag_dir_set(const char *dir);
// The folder named last; empty for the working directory.
const char *plat_diag_dir(void);
// <diagnostics folder>/<name> into `out`, creating the folder when it is
// missing. Returns the length, or 0 when `name` is not a bare file name or
// the path does not fit in `cap` bytes (out then holds an empty string).
size_t plat_diag_path(const char *name, char *out, size_t cap);

#ifdef __cplusplus
}
#endif
