// A file one running copy of the program must not share with another (a
// memory card): a lock file beside it, "<folder>/.<name>.lock", held with a
// lock the system lets go of when the copy ends, however it ends, so a
// crash never leaves the file held. Another copy learns which process holds
// it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Takes the hold on `path` for this process (again, when it holds it
// already). Returns the hold, 0 or more; else -1 with *holder the process id
// of the running copy that holds it (-1 when its id cannot be told), or -1
// with *holder 0 when no lock file can be had there (a folder the program
// cannot write in or may not write through, another user's lock file): then
// nothing guards the file, and the caller goes on without a hold.
int plat_copy_lock_take(const char *path, int *holder);
// Lets go of one take of a hold; -1 is ignored.
void plat_copy_lock_release(int hold);

#ifdef __cplusplus
}
#endif
