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

#ifdef __cplusplus
}
#endif
