// The orderly exit that SIGINT, SIGTERM, SIGHUP and SIGQUIT ask for, and
// the bound on how long the program may take to get there: a request not
// taken within a second (and no deadline moved on meanwhile), or a second
// such signal, ends the process at once through the late hook.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define PLAT_EXIT_DEADLINE_SECONDS 1u

// Why the process ends at once.
enum { PLAT_EXIT_LATE = 1, PLAT_EXIT_SECOND_SIGNAL = 2 };

// Runs in a signal handler, so async-signal-safe calls only; returns the
// exit status. Null: status 0 and nothing said.
typedef int (*PlatExitNow)(int why);
void plat_exit_now_install(PlatExitNow hook);

// Installs the handlers of the four signals and the deadline's timer.
// Returns 0, or -1 when a handler was refused.
int plat_exit_signals_install(void);

// The signal that asked for the exit (-1 for plat_exit_request), 0 while
// none did.
int plat_exit_requested(void);
// Asks for the same orderly exit from inside the program (no deadline).
void plat_exit_request(void);
// The program works towards the exit: the deadline moves to `seconds` from
// now. Nothing while no signal asked for an exit.
void plat_exit_deadline_extend(unsigned seconds);

#ifdef __cplusplus
}
#endif
