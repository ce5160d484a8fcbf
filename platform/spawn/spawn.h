// Running a helper program and waiting for it.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Starts argv[0] (searched on PATH) with the null-terminated argument list
// exactly as given, no command processor in between, and waits for it. The
// program inherits standard input, output and error and no other open file.
// Returns its exit status, or -1 when it could not be started or did not
// exit normally.
int plat_spawn_wait(const char *const *argv);
// The same, and when a signal ended the program its number goes to
// `*signal` (0 otherwise; `signal` may be null).
int plat_spawn_wait_signal(const char *const *argv, int *signal);
// The id of this process.
int plat_process_id(void);

// The same, with the program's standard output captured into `out` (cut to
// size - 1 bytes, always terminated), for a dialog the program shows (a
// chooser, a box): it dies with this process, however that dies, and an exit
// request (SIGINT, SIGTERM) kills it and ends the wait. Returns the exit
// status, or -1 when the program could not be started or did not exit
// normally.
int plat_spawn_capture(const char *const *argv, char *out, size_t size);

// The program `name` would start as: itself when it holds a '/', else the
// first executable of that name on PATH. Returns 1 with the path in `out`
// (cut to size - 1), 0 when there is none.
int plat_find_program(const char *name, char *out, size_t size);

// 1 when the host has a display a helper program's window can open on (a
// non-empty DISPLAY or WAYLAND_DISPLAY), 0 otherwise.
int plat_display_present(void);

// Starts argv[0] (searched on PATH when it holds no '/') in a session of its
// own, so it outlives this process, in `cwd` with exactly the environment
// `envp` (null: this one). Standard input is /dev/null; standard output and
// error are appended to `log_path`, or shared with this process when it is
// null. Returns 0, or -1 with nothing started.
int plat_spawn_detached(const char *const *argv, const char *cwd, const char *const *envp,
                        const char *log_path);

// A background program whose output is read while it runs.
typedef struct PlatProcess {
  int pid;       // 0 when none
  int output_fd; // read end of its standard output and error; -1 when closed
} PlatProcess;

// Starts argv[0] (searched on PATH when it holds no '/') with the argument
// list as given, in `cwd` (null: this one) and with exactly the environment
// `envp` (null: this one). Standard output and error share one pipe, whose
// read end the caller gets and closes; standard input is /dev/null. The
// program leads its own process group, runs at a lower priority and is
// killed when this process dies. Returns 0, or -1 with nothing started.
int plat_process_start(const char *const *argv, const char *cwd, const char *const *envp, PlatProcess *out);
// Waits until the program has ended and gives its exit status, or 128 plus
// the signal that ended it; -1 when it cannot be waited for. The process
// stays reserved (so its group id cannot be reused) until released.
int plat_process_wait_exit(const PlatProcess *p);
// Kills the program and everything it started that is still in its group.
void plat_process_kill_group(const PlatProcess *p);
// Collects the ended program and forgets it.
void plat_process_release(PlatProcess *p);

#ifdef __cplusplus
}
#endif
