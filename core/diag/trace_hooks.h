// Private to core/diag; include diag.h.
// The trace rings the machine feeds: raised interrupt requests, dispatches
// to uncompiled code and kernel calls.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { DEVICE_RING_SIZE = 1048576 };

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
