// Guest data of the game's movie-decoder library.
#pragma once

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
