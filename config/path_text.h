// Private to config.
// Path texts that may come from a Windows install (a drive letter or a UNC
// prefix). On this system a backslash is an ordinary file-name character, so
// it is a separator only inside such a text.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// 1 for "C:..." and "\\server...", else 0.
int cfg_path_is_windows_form(const char *text);

// In a Windows-form text, turns every backslash into a forward slash in
// place; any other text is left alone.
void cfg_path_forward_slashes(char *text);

#ifdef __cplusplus
}
#endif
