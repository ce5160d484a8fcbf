// Public header of core/irq.
// The device event ring: what the devices raise and the interrupt controller
// sees, with where the guest ran, for the debug server and the freeze
// reports. Written by the emulation thread; readers on other threads accept
// torn entries.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_EVENT_RING_SIZE 65536u

// Device event ring: kind 9 (ENQ) and 10 (DEQ) among others; detail names
// the device (0x18-0x1A the root counters).
typedef struct PsxEventRecord {
  u64 seq;
  u64 cycle;
  u32 pc;   // last store site
  u32 func; // running function
  u32 ovl;  // overlay module in progress
  u32 istat;
  u32 imask;
  u32 aux;
  u16 kind;
  u8 mode; // 1 static, 2 native overlay, 3 interpreter
  u8 detail;
} PsxEventRecord;

void event_ring_record_aux(u16 kind, u8 detail, u32 aux);
void event_ring_record(u16 kind, u8 detail);
void event_ring_clear(void);
// Events recorded so far (the next sequence number).
u64 event_ring_total(void);
// The last n events (256 when n <= 0) as JSON; returns the length written.
int event_ring_dump_json(char *buf, int size, int n);
// Writes every retained event to `file_name` (null: "event_ring.json") in
// the diagnostics folder, the working directory. Only a bare file name is
// taken: the name may come from a debug request. Returns the number of
// events written, or -1 when the name is refused or the file cannot be
// written.
int event_ring_dump_file(const char *file_name);

PSX_EXTERN_C_END
