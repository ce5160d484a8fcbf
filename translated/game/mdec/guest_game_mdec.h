// Guest data of the game's movie-decoder library: the driver's register
// cells, coefficient-table blocks and texts, and the bitstream decoder's
// state and tables.
#pragma once

// Register cells (func_801255CC, func_8012565C and the waits read them):
// each holds the address of one MDEC or DMA register.
#define guest_mdec_in_address 0x8013A77Cu  // DMA 0 MADR
#define guest_mdec_in_block 0x8013A780u    // DMA 0 BCR
#define guest_mdec_in_control 0x8013A784u  // DMA 0 CHCR
#define guest_mdec_out_address 0x8013A788u // DMA 1 MADR
#define guest_mdec_out_block 0x8013A78Cu   // DMA 1 BCR
#define guest_mdec_out_control 0x8013A790u // DMA 1 CHCR
#define guest_mdec_command_port 0x8013A7ACu
#define guest_mdec_control_port 0x8013A7B0u // written: control; read: status
#define guest_mdec_dma_enable 0x8013A7B4u   // DPCR

// Coefficient-table blocks (func_801254DC, func_801252DC): a command word,
// then 32 data words, sent as one input transfer each.
#define guest_mdec_quant_block 0x8013A66Cu
#define guest_mdec_quant_luma 0x8013A670u   // 64 bytes
#define guest_mdec_scale_block 0x8013A6F0u
#define guest_mdec_scale_table 0x8013A6F4u // 64 x s16
// The caller's table copy of func_80125250: both quantisation tables,
// then the scale table.
#define MDEC_TABLES_SCALE 128u
#define MDEC_TABLES_BYTES 256u

// Texts: the waits' names and the time-out format (func_80125828), the
// format for an unknown reset mode (func_801254DC).
#define guest_mdec_in_wait_name 0x800E2EE4u
#define guest_mdec_out_wait_name 0x800E2EF4u
#define guest_mdec_timeout_format 0x800E2F04u
#define guest_mdec_reset_mode_format 0x800E2EC8u

// Bitstream decoder (func_801258DC) and its limit setter (func_801258AC).
// Output limit per call in half-words; 0x00FFFFFF means none.
#define guest_mdec_decode_limit 0x8013A7BCu
#define MDEC_DECODE_UNLIMITED 0x00FFFFFFu
// BitstreamDecoderState: the registers of a stopped frame, written only by
// func_80125BF4 and read back by a call with a null frame address.
#define guest_mdec_decode_state 0x8013A7C0u
#define DECODE_STATE_IN_POS 0u      // a0: next unread 16-bit unit
#define DECODE_STATE_OUT_POS 4u     // a1: next free output half-word
#define DECODE_STATE_BIT_WINDOW 8u  // v0: next bit in bit 31
#define DECODE_STATE_BIT_POS 12u    // v1: bits used since the last merge
#define DECODE_STATE_SCALE 16u      // t4: quantiser scale << 10
#define DECODE_STATE_BLOCK 20u      // t5: 0 (version 2) or 1..6
#define DECODE_STATE_DC_CR 24u      // t7
#define DECODE_STATE_DC_CB 28u      // t8
#define DECODE_STATE_DC_Y 32u       // t9
#define DECODE_STATE_BYTES 36u
// Just past the run-length data of the frame in hand: output + 4 + 4n.
#define guest_mdec_decode_end 0x8013A7E4u
// Run-length code words with a meaning of their own.
#define MDEC_CODE_ESCAPE 0x7C1Fu
#define MDEC_CODE_END_OF_BLOCK 0xFE00u

// DecoderTables (unpacked by func_80125C2C, read by func_801258DC).
#define DECODER_TABLES_DC_LUMA 0x0000u   // 256 x (u16 length, u16 extra bits)
#define DECODER_TABLES_DC_CHROMA 0x0400u // same form
#define DECODER_TABLES_AC 0x0800u        // 8192 x 8 bytes, by the top 13 bits
#define DECODER_TABLES_AC_LONG 0x10800u  // 512 x 4 bytes, by 9 bits after 8
#define DECODER_TABLES_BYTES 0x11000u
// The packed form in the game's data: runs and back copies, then the XOR
// of each half-word with the one four before it.
#define guest_mdec_packed_tables 0x8013A7ECu
