// The diagnostics that watch guest stores: the memory-card data-write watch,
// the ring of stores at RAM offset 0x79D44 and the parity trace of
// dispatches and watched guest words; the bus's stores feed them and the
// debug server reads them.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Reads one guest word for the parity trace.
typedef u32 (*ParityReadWordFn)(CPUState *cpu, u32 addr);

enum { PARITY_WATCH_SLOTS = 6, PARITY_RING_SIZE = 131072 };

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

// Store watch on RAM offset 0x79D44: every word stored there, with who
// stored it.
#define PSX_D44_OFFSET 0x79D44u
#define PSX_D44_RING_SIZE 32u

typedef struct D44Entry {
  u64 seq;
  u32 new_value;
  u32 old_value;
  u32 store_pc;
  s32 dma_depth;
  u32 dma_channel;
  u32 dma_madr;
  u32 dma_bcr;
  u32 frame;
} D44Entry;

// Slot = sequence number mod 32; g_d44_seq is the next sequence number.
extern D44Entry g_d44_ring[PSX_D44_RING_SIZE];
extern u64 g_d44_seq;

void d44_note(u32 old_value, u32 new_value);

#define PSX_CARD_DATA_WRITES_SIZE 4096u

// Memory-card data-write watch: where the card byte the CPU just read
// lands in RAM.
typedef struct PsxCardWriteRecord {
  u64 seq;
  u64 cycle;
  u32 ram_offset;
  u32 store_pc;
  u32 func;
  u32 value;
  u16 state; // card protocol step
  u8 data_index;
  u8 width;
  u8 slot;
} PsxCardWriteRecord;

// Called for every RAM store; 1 when it traced the store of an armed
// memory-card data byte.
int card_data_writes_check(u32 ram_offset, u32 value, u8 width);
// Arms the one-shot watch that card_data_writes_check serves: the next RAM
// store whose low byte is `byte` is logged with the three tags.
void card_data_writes_arm(u8 byte, u8 card_step, u32 data_index, u32 port);
// Fills the pointers that are given; returns min(total, 4096).
int card_data_writes_get(const PsxCardWriteRecord **ring, u64 *total, u32 *head);
void card_data_writes_reset(void);

PSX_EXTERN_C_END
