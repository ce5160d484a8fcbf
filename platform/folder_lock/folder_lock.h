// A hold on a folder that lasts as long as the process keeps it: a folder
// still being filled is held, so that a start-up sweep removes only what a
// killed process left.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Holds `folder` (a folder itself, not a link to one). Returns the hold,
// or -1 with errno.
int plat_folder_hold(const char *folder);
void plat_folder_release(int hold);

// Takes the hold only when no one (this process included) has it: 1 with
// the hold in *hold, 0 when it is held, -1 when `folder` is no folder.
int plat_folder_try_hold(const char *folder, int *hold);

#ifdef __cplusplus
}
#endif
