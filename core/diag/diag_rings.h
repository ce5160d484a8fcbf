// Private to core/diag; include diag.h.
// The diagnostic rings that the devices feed and the debug server and the
// freeze reports read. Writers are the emulation thread; readers may run on
// other threads without locks and accept torn entries.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_CARD_READ_SUMMARY_MAX 32u
#define PSX_STARVATION_RING_SIZE 4096u

// Memory-card read summary: the first 32 completed sector reads.
typedef struct PsxCardReadRecord {
  u64 seq;
  u64 cycle;
  u32 func;
  u32 store_pc;
  u16 sector;
  u8 slot;
  u8 command;
  u8 checksum;
  u8 data_index;
  u32 dest; // 0 until set
  u8 data[16];
} PsxCardReadRecord;

void card_read_summary_record(u32 port, u8 command, u16 sector, u8 check, u32 data_index,
                              const u8 data[128]);
// The entry count; *ring gets the entries when ring is given.
int card_read_summary_get(const PsxCardReadRecord **ring);
void card_read_summary_reset(void);
// The destination of the newest entry.
void card_read_summary_set_dest(u32 dest);

// Starvation ring: what the guest asked of a device while it waited (the
// SIO records every register access and pacing step, kinds 1-14) and a
// sample of where the guest runs every 2^20 cycles (kind 32).
#define PSX_STARVATION_PC_SAMPLE 32u
typedef struct PsxStarvationRecord {
  u64 seq;
  u64 cyc; // guest time
  u64 us;  // host monotonic microseconds
  u32 func;
  u32 store_pc;
  u32 value[3]; // the recorder's three values
  u8 kind;
  u8 in_exc;
} PsxStarvationRecord;
void starvation_ring_record(u8 kind, u32 v0, u32 v1, u32 v2);
void starvation_ring_pc_sample(void);
// The newest 32 records on standard error, oldest first.
void starvation_ring_dump(void);
u64 starvation_ring_total(void);
// 1 and the record when `seq` is still held, else 0 and nothing written.
int starvation_ring_get(u64 seq, PsxStarvationRecord *out);
void starvation_ring_reset(void);

// The starvation watchdog: run by the device catch-up every 65,536 cycles
// with the bus's counts of guest stores and device accesses, it ends the run
// with a report once the guest has polled devices for the configured span of
// guest time without a single store to memory and without a heartbeat from a
// host loop. The span is PSX_STARVATION_WATCHDOG seconds (default 30; 0
// switches the watchdog off), read at the first check.
void starvation_watchdog_check(u64 stores, u64 device_accesses);
void starvation_watchdog_heartbeat(void);
// Overrides the span, in guest cycles (0: off); the watch restarts at the
// next check.
void starvation_watchdog_configure(u64 limit_cycles);
// 1 while the watchdog runs.
int starvation_watchdog_enabled(void);
// Checks run while it was on.
u64 starvation_watchdog_checks(void);

PSX_EXTERN_C_END

PSX_EXTERN_C_BEGIN

// Present-latency ring (host time, nanosecond ticks), one entry per
// presented frame.
#define PSX_LATENCY_RING_SIZE 4096u

void latency_ring_frame_begin(void);
// k = 1 paced, 2 swap begin, 3 swap end; others do nothing.
void latency_ring_mark(u32 k);
void latency_ring_restamp_input(void);
void latency_ring_set_backend(const char *name);
void latency_ring_set_present_mode(int mode);
// Four metrics over the last n frames (240 when n <= 0); returns the length.
int latency_ring_summary_json(char *buf, int size, int n);
// Mean swap-block time over the last n frames (all when n < 1); -1 with
// fewer than 4 samples.
double latency_ring_recent_swap_block_us(int n);
// The last n frames (120 when n <= 0); returns the length.
int latency_ring_dump_json(char *buf, int size, int n);

PSX_EXTERN_C_END
