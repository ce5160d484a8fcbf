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

// 1 when `name` is a plain file name for the diagnostics folder (the working
// directory): not empty, not "." or "..", and no folder separator or drive
// colon, so a name taken from outside cannot reach another folder.
int plat_is_bare_file_name(const char *name);

#ifdef __cplusplus
}
#endif
