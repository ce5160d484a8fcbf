// Private to core/diag; include diag.h.
// The trace rings the machine feeds: parity events with watched guest words,
// raised interrupt requests, dispatches to uncompiled code and kernel calls.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Reads one guest word for the parity trace.
typedef u32 (*ParityReadWordFn)(CPUState *cpu, u32 addr);

enum { PARITY_WATCH_SLOTS = 6, PARITY_RING_SIZE = 131072, DEVICE_RING_SIZE = 1048576 };

typedef struct ParityEntry {
  u64 seq;
  u32 frame;
  u32 kind;
  u64 cycle;
  u32 cur_tcb, pc, ra, sp, epc, state, target;
  u32 w[PARITY_WATCH_SLOTS];
  u32 wwpc[PARITY_WATCH_SLOTS];
  u64 wwcy[PARITY_WATCH_SLOTS];
  u32 wwf[PARITY_WATCH_SLOTS];
  u32 wwt[PARITY_WATCH_SLOTS];
} ParityEntry;

// Kinds: 0 dispatch, 3 yield (target = the thread block switched to), 6 trigger.
void parity_trace_config(u32 tcb, u32 trigger, u32 epc_off, u32 state_off, const u32 *watch, int count);
void parity_trace_arm(int on);
int parity_trace_is_armed(void);
// The arm state, for callers that test it on every dispatch.
extern int g_parity_trace_armed;
int parity_trace_is_frozen(void);
u64 parity_trace_total(void);
// Empties both rings and unfreezes; the arm state and configuration stay.
void parity_trace_reset(void);
void parity_trace_record(u32 kind, u32 pc, u32 ra, u32 sp, u32 target, ParityReadWordFn read_word,
                         CPUState *cpu);
void parity_trace_note_write(u32 address, u32 size, u32 pc);
void parity_trace_note_read(u32 address, u32 value, u32 pc);
u64 parity_trace_reads_total(void);
// Copy the newest n entries, oldest first; return how many were copied.
u32 parity_trace_get(ParityEntry *out, u32 n);
u32 parity_trace_reads_get(ParityEntry *out, u32 n);
const char *parity_kind_str(u32 kind);

typedef struct DeviceEntry {
  u64 seq;
  u64 cycle;
  u32 frame;
  u32 source;
  u32 detail;
} DeviceEntry;

void device_trace_arm(int on);
void device_trace_reset(void);
int device_trace_is_armed(void);
u64 device_trace_total(void);
// source is the interrupt line (0 vblank ... 10 pio).
void device_trace_note(u32 source, u32 detail);
u32 device_trace_get(DeviceEntry *out, u32 n);
const char *device_source_str(u32 source);

typedef struct BiosCallEntry {
  u64 seq;
  u32 table, index, func;
  u32 a[4];
  u32 ra;
  u32 current_func;
  u32 frame;
  u8 in_exc;
} BiosCallEntry;

enum { BIOSCALL_RING_SIZE = 65536, BIOSCALL_UNIQUE_SLOTS = 2048 };

void psx_bioscall_record(u32 table, u32 index, u32 func, u32 a0, u32 a1, u32 a2, u32 a3, u32 ra);
u64 psx_bioscall_seq_get(void);
// The entry in the slot that seq selects; 0 when seq is no longer held.
int psx_bioscall_get(u64 seq, BiosCallEntry *out);
u32 psx_bioscall_unique_count(void);
// Count of calls to (table, index).
u64 psx_bioscall_unique_get(u32 table, u32 index);
// Slot i of the per-call table (count 0 = empty).
void psx_bioscall_unique_slot(u32 i, u32 *table, u32 *index, u64 *count);

PSX_EXTERN_C_END
