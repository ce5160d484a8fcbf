// The MDEC video decoder: ports, DMA word interface, host queries, savestate
// section and debug getters.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

u32 mdec_read(u32 P);
void mdec_write(u32 P, u32 v);
int mdec_recently_active(int n);

// Reset state, then the vector-path self-test; called once at start-up.
void mdec_init(void);

// Word interface for DMA channels 0 (in) and 1 (out).
u32 mdec_dma_write_ready(void);
void mdec_dma_write_word(u32 word);
// `source` holds `count` little-endian words of guest RAM; returns the words
// taken (it stops once a decode has filled the output).
u32 mdec_dma_write_words(const u8 *source, u32 count);
u32 mdec_dma_read_ready(void);
// 1 when the decoder has nothing more to give: its output is read out and
// no command is waiting for parameters or running.
u32 mdec_dma_out_drained(void);
u32 mdec_dma_read_word(void);
// Up to `count` little-endian words into `destination`, stopping once the
// output is drained; returns the words read.
u32 mdec_dma_read_words(u8 *destination, u32 count);

void mdec_debug_dma_in_start(u32 address);
void mdec_debug_dma_out_start(u32 address);
void mdec_debug_dma_in_end(u32 address, u32 total_words);
void mdec_debug_dma_out_end(u32 address, u32 total_words);

// Decode commands run since start-up.
extern u32 g_mdec_decode_count;
u32 mdec_get_decode_count(void);
// Cycles since the last 15- or 24-bit decode; all ones when there was none
// or the clock is behind the stamp.
u64 mdec_color_age_cycles(void);

// Savestate section (version 1).
u32 mdec_snapshot_bytes(void);
void mdec_snapshot_write(u8 *buffer);
// 1 when restored; 0 leaves the decoder exactly as it was.
int mdec_snapshot_read(const u8 *buffer, u32 length);

typedef struct MdecDebugState {
  u32 command;
  u32 expected_halfwords;
  u32 input_count;
  u32 output_size;
  u32 output_pos;
  u32 output_depth;
  u32 output_signed;
  u32 output_bit15;
  u32 busy;
  u32 input_full;
  u32 enable_dma_in;
  u32 enable_dma_out;
  u32 last_status;
  u32 decode_macroblocks;
  u32 decode_blocks;
  u32 decode_stop_reason;
  u32 decode_input_pos;
  u32 decode_input_end;
  u32 dma_in_words;
  u32 dma_out_words;
  u32 dma_read_underflows;
} MdecDebugState;

void mdec_debug_get_state(MdecDebugState *record);

// One decoder event as the debug tools read it (kind 1 reset .. 11 read underflow).
typedef struct MdecDebugEvent {
  u64 seq;
  u32 frame, kind, value, command, input_count, expected_halfwords;
  u32 output_size, output_pos, macroblocks, blocks, stop_reason, underruns;
} MdecDebugEvent;
// This build records no MDEC events.
u64 mdec_debug_get_event_total(void);
// Copies up to max_events MdecDebugEvent records, oldest first.
u32 mdec_debug_copy_events(void *destination, u32 max_events);
void mdec_debug_clear(void);

PSX_EXTERN_C_END
