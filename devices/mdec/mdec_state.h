// Private to devices/mdec.
// The decoder record shared by the MDEC's port, decode and savestate code.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct MdecState {
  u32 command;
  u32 expected_halfwords;
  u32 input_count;
  u16 *input;
  u32 input_capacity;
  u8 *output;
  u32 output_size;
  u32 output_pos;
  u32 output_capacity;
  u8 quant_luma[64];
  u8 quant_chroma[64];
  // Transposed and shifted: entry k of an upload sits at (k % 8) * 8 + k / 8.
  s16 scale[64];
  u8 output_bit15;
  u8 output_signed;
  u8 output_depth;
  u8 current_block;
  u8 busy;
  u8 input_full;
  u8 enable_dma_in;
  u8 enable_dma_out;
  u32 last_status;
  u32 decode_macroblocks;
  u32 decode_blocks;
  u32 decode_stop_reason;
  u32 decode_input_pos;
  u32 decode_input_end;
  u32 dma_in_words;
  u32 dma_out_words;
  u32 dma_read_underflows;
} MdecState;

extern MdecState g_mdec;
// psx_cycle_count when the last 15- or 24-bit decode finished.
extern u64 mdec_last_color_decode_cycle;
#define MDEC_NEVER_DECODED (~(u64)0 - 999u)

// The largest parameter run one command can ask for: 0xFFFF words.
#define MDEC_MAX_COMMAND_HALFWORDS (0xFFFFu * 2u)

// Grow the buffers to hold at least n elements; 0 when allocation failed
// (the buffer is then unchanged).
int mdec_grow_input(u32 halfwords);
int mdec_grow_output(u32 bytes);

// Clears the record except buffers, tables and scale matrix (control reset).
void mdec_reset_record(void);

// One run-length block of g_mdec.input from *position, dequantised with
// `quant` into `block` (F[v][u] at v * 8 + u); 0 when no input was left.
int mdec_rle_coefficients(s16 *block, const u8 *quant, u32 *position, u32 count);

// Runs a decode command whose parameters are complete.
void mdec_decode_command(void);

PSX_EXTERN_C_END
