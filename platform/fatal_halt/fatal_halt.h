// The orderly stop for conditions the emulation cannot continue from.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Prints "FATAL: <message>" on standard error and ends the process with exit
// status 1. A null message reads "(fatal)". Does not return.
[[noreturn]] void psx_fatal_halt(const char *message);

// Runs on every call before the message and the exit (the crash report); a
// hook that never returns keeps the process alive instead. Null removes it.
void psx_fatal_halt_install(void (*before_exit)(const char *reason));

#ifdef __cplusplus
}
#endif
