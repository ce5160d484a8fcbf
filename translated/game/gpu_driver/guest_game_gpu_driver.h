// Guest data of the game's GPU driver: its routine table, the library
// state, the hardware register cells and the transfer queue.
#pragma once

// GpuDriverTable: 16 routine words used by byte offset (slot n at 4n).
#define guest_gpu_driver_routines 0x8013A4D4u
#define GPUDRV_QUEUE_ADD 8u      // func_8012419C
#define GPUDRV_FILL 12u          // func_8012399C
#define GPUDRV_CONTROL 16u       // func_80124088
#define GPUDRV_SEND 20u          // func_801240C0
#define GPUDRV_LIST 24u          // func_80124100
#define GPUDRV_VRAM_TO_RAM 28u   // func_80123E08
#define GPUDRV_RAM_TO_VRAM 32u   // func_80123BCC
#define GPUDRV_OT_CLEAR 44u      // func_801238BC
#define GPUDRV_QUEUE_RESET 52u   // func_801246AC
#define GPUDRV_STATUS 56u        // func_801238A4
#define GPUDRV_SYNC 60u          // func_801247FC
#define guest_gpu_driver_table 0x8013A514u // holds the table's address
#define guest_gpu_print 0x8013A518u        // trace print routine

// GpuLibraryState, 128 bytes.
#define guest_gpu_state 0x8013A51Cu
#define GPUSTATE_BYTES 128u
#define guest_gpu_version 0x8013A51Cu        // u8, gpuType
#define guest_gpu_queue_mode 0x8013A51Du     // u8, queueMode
#define guest_gpu_trace_level 0x8013A51Eu    // u8, traceLevel
#define guest_gpu_vram_width 0x8013A520u     // s16
#define guest_gpu_vram_height 0x8013A522u    // s16
#define guest_gpu_draw_pending 0x8013A524u   // drawIssued
#define guest_gpu_draw_callback 0x8013A528u  // drawDoneCallback
#define guest_gpu_current_drawenv 0x8013A52Cu // 92 bytes, currentDrawEnv
#define guest_gpu_current_dispenv 0x8013A588u // 20 bytes

#define guest_gpu_width_table 0x8013A59Cu  // 3 words, per GPU version
#define guest_gpu_height_table 0x8013A5A8u // 3 words
// VRAM-to-VRAM copy packet: tag, command, source, destination, size.
#define guest_gpu_copy_packet 0x8013A5B4u

// Cells holding the address of one hardware register each.
#define guest_gpu_data_port 0x8013A620u   // GP0 / GPUREAD
#define guest_gpu_status_port 0x8013A624u // GP1 / GPUSTAT
#define guest_gpu_dma_address 0x8013A628u // DMA 2
#define guest_gpu_dma_block 0x8013A62Cu
#define guest_gpu_dma_control 0x8013A630u
#define guest_gpu_otc_address 0x8013A634u // DMA 6
#define guest_gpu_otc_block 0x8013A638u
#define guest_gpu_otc_control 0x8013A63Cu
#define guest_gpu_dma_enable 0x8013A640u  // DMA control register

// Queue indices, saved interrupt masks and the time-out guard.
#define guest_gpu_queue_write 0x8013A644u
#define guest_gpu_queue_read 0x8013A648u
#define guest_gpu_queue_reset_mask 0x8013A654u
#define guest_gpu_timeout_deadline 0x8013A658u
#define guest_gpu_timeout_polls 0x8013A65Cu

// Work areas: the fill's packets, the control-word shadow bytes, the ring.
#define guest_gpu_fill_packet 0x801B1308u
#define guest_gpu_fill_restore_packet 0x801B1330u
#define guest_gpu_control_params 0x801B1350u
#define guest_gpu_queue 0x801B1458u
// GpuQueueEntry, 96 bytes: routine, first and second argument, the copy.
#define GPUQ_ROUTINE 0u
#define GPUQ_ARG 4u
#define GPUQ_ARG2 8u
#define GPUQ_COPY 12u
#define GPUQ_BYTES 96u

// VramRect: s16 x, y, width, height.
#define VRAMRECT_W 4u
#define VRAMRECT_H 6u
