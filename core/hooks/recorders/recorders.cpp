/*
 * Holds two independent recorder tables, each with its own inert fallback and installer. Both
 * slots have constant initialisers, so an install made before main by a global's constructor is
 * not overwritten.
 */
#include "core/hooks/recorders/recorders.h"

// Must hand value back, since ls_read_hook returns this result: a read of 0x1234 stays 0x1234,
// where a plain 0 would lose it.
static u32 keep_value(u32, int, u32 value) { return value; }
static void no_store(u32, int, u32) {}
static void no_note(void) {}
static void no_access(u32, u32) {}
static void no_func_enter(u32, CPUState *) {}
static void no_func_exit(u32, CPUState *, int) {}

static const PsxLockstepRecorder s_inert_lockstep = {keep_value, no_store, no_note, no_func_enter,
                                                  no_func_exit};
// Filled by position: read, write, dma_write, thread_switch.
static const PsxDatashardRecorder s_inert_datashard = {no_access, no_access, no_note, no_note};

const PsxLockstepRecorder *g_psx_lockstep_recorder = &s_inert_lockstep;
const PsxDatashardRecorder *g_psx_datashard_recorder = &s_inert_datashard;

extern "C" void psx_lockstep_recorder_install(const PsxLockstepRecorder *recorder) {
  g_psx_lockstep_recorder = recorder ? recorder : &s_inert_lockstep;
}

extern "C" void psx_datashard_recorder_install(const PsxDatashardRecorder *recorder) {
  g_psx_datashard_recorder = recorder ? recorder : &s_inert_datashard;
}
