// The freeze watchdog: a host thread that every 100 ms samples the machine's
// progress, rewrites psx_freeze_heartbeat.json and writes one freeze dump
// per episode in which the guest stops progressing.
#pragma once

#include "core/types/types.h"
#include "debug/freeze/freeze_reading.h"

PSX_EXTERN_C_BEGIN

// Once per process, from the emulation thread: a non-empty backend names the
// files (its first 31 characters); the caller becomes the thread whose stack
// the dumps walk.
void freeze_heartbeat_start(const char *backend);
// The fatal paths' dump (kind 4, no stack walks); once per process, and no
// watchdog dump follows it. Safe inside a signal handler.
void freeze_heartbeat_fatal_dump(const char *reason);

PSX_EXTERN_C_END

// The backend name in use.
const char *freeze_backend(void);
// One watchdog pass on a reading: store, evaluate, dump when armed, heartbeat.
void freeze_watchdog_pass(const FreezeReading *r);
