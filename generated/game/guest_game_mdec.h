// Guest data of the game's movie-decoder driver: the cells that hold its
// hardware register addresses, the coefficient-table blocks and the texts
// it prints.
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
#define guest_mdec_quant_chroma 0x8013A6B0u // 64 bytes
#define guest_mdec_scale_block 0x8013A6F0u
#define guest_mdec_scale_table 0x8013A6F4u // 64 x s16
#define MDEC_BLOCK_WORDS 32u
// The caller's table copy of func_80125250: both quantisation tables,
// then the scale table.
#define MDEC_TABLES_QUANT_LUMA 0u
#define MDEC_TABLES_QUANT_CHROMA 64u
#define MDEC_TABLES_SCALE 128u
#define MDEC_TABLES_BYTES 256u

// Texts: the waits' names and the time-out format (func_80125828), the
// format for an unknown reset mode (func_801254DC).
#define guest_mdec_in_wait_name 0x800E2EE4u
#define guest_mdec_out_wait_name 0x800E2EF4u
#define guest_mdec_timeout_format 0x800E2F04u
#define guest_mdec_reset_mode_format 0x800E2EC8u
