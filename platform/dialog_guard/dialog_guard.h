// A toolkit dialog that runs in a child process the toolkit forks (the X11
// message box does): between begin and end, such a child is killed when
// this process dies, however it dies, and an exit request (SIGINT, SIGTERM)
// ends it and every one the toolkit starts after it, so the wait for the
// dialog ends too.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// One dialog at a time, from one thread.
void plat_dialog_guard_begin(void);
void plat_dialog_guard_end(void);

#ifdef __cplusplus
}
#endif
