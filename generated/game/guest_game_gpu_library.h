// Guest data of the game's GPU library entry points: the state bytes the
// driver's header leaves unnamed, the trace formats and the transfer names.
#pragma once

// GpuLibraryState bytes beside those of the driver's header.
#define guest_gpu_reverse_flag 0x8013A51Fu // u8, reverseFlag
#define GPU_DRAWENV_BYTES 92u
#define GPU_DISPENV_BYTES 20u

// Printed through the kernel print: the reset banner (table, state).
#define guest_gpu_banner_format 0x800E2CE0u
// Printed through guest_gpu_print.
#define guest_gpu_reset_format 0x800E2D00u      // mode
#define guest_gpu_trace_format 0x800E2D14u      // level, gpuType, reverseFlag
#define guest_gpu_queue_mode_format 0x800E2D40u // mode
#define guest_gpu_callback_format 0x800E2D54u   // callback
#define guest_gpu_display_format 0x800E2D70u    // enable
#define guest_gpu_sync_format 0x800E2D84u       // mode
#define guest_gpu_bad_rect_format 0x800E2D98u   // name
#define guest_gpu_rect_format 0x800E2DA4u       // x, y, w, h (stack word)
#define guest_gpu_rect_trace_format 0x800E2DB8u // name

// Transfer names the rectangle check prints for its callers.
#define guest_gpu_name_fill 0x800E2DBCu
#define guest_gpu_name_fill_display 0x800E2DC8u
#define guest_gpu_name_upload 0x800E2DD4u
#define guest_gpu_name_store 0x800E2DE0u
#define guest_gpu_name_move 0x800E2DECu

// guest_move_packet (the driver's guest_gpu_copy_packet): source position,
// destination position and size words behind its tag and command.
#define GPU_MOVE_SOURCE 8u
#define GPU_MOVE_DEST 12u
#define GPU_MOVE_SIZE 16u
#define GPU_MOVE_BYTES 20u
