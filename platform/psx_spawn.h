// Running a helper program and waiting for it.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Starts argv[0] (searched on PATH) with the null-terminated argument list
// exactly as given, no command processor in between, and waits for it.
// Returns its exit status, or -1 when it could not be started or did not
// exit normally.
int plat_spawn_wait(const char *const *argv);

// The same, with the program's standard output captured into `out` (cut to
// size - 1 bytes, always terminated). Returns the exit status, or -1 when the
// program could not be started or did not exit normally.
int plat_spawn_capture(const char *const *argv, char *out, size_t size);

#ifdef __cplusplus
}
#endif
