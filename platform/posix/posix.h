// The POSIX back end of the platform services (each service's header is in
// its own folder under platform/). What only this back end provides, to its
// own files: a child this process starts dies with it, however it dies.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

// In the child between fork and exec (async-signal-safe): the parent's death
// kills it. 0 when set, -1 when the parent died before the call.
static inline int plat_child_dies_with(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  return getppid() == parent ? 0 : -1;
}
