// A new, freshly formatted memory-card image file for the launcher's
// new-card action.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// 0 when the whole 128 KiB image was written, else -1 (an existing file is
// then left as it was).
int vorlinui_memcard_format_file(const char *path);

#ifdef __cplusplus
}
#endif
