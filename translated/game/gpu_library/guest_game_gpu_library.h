// Guest data of the game's GPU library entry points: the state bytes the
// driver's header leaves unnamed, the trace formats and the transfer names.
#pragma once

// GpuLibraryState bytes beside those of the driver's header.
#define guest_gpu_reverse_flag 0x8013A51Fu // u8, reverseFlag

// DrawingEnvironment (92 bytes): clip rectangle, drawing offset, texture
// window, page and flags, fill colour, then its own command packet.
#define GPU_DRAWENV_BYTES 92u
#define GPU_DRAWENV_OFFSET 8u    // 2 x s16
#define GPU_DRAWENV_WINDOW 12u   // 4 x s16
#define GPU_DRAWENV_PAGE 20u     // u16
#define GPU_DRAWENV_DITHER 22u   // u8
#define GPU_DRAWENV_DISPLAY 23u  // u8, draw to the displayed area
#define GPU_DRAWENV_FILL 24u     // u8, fill flag, then red, green, blue
#define GPU_DRAWENV_PACKET 28u   // tag, then up to 15 command words
#define GPU_DRAWENV_PACKET_BYTES 64u

// DisplayEnvironment (20 bytes): the displayed VRAM area, the screen range,
// the interlace and 24-bit flags and the video-mode mark.
#define GPU_DISPENV_BYTES 20u
#define GPU_DISPENV_AREA 0u      // 4 x s16
#define GPU_DISPENV_SCREEN 8u    // 4 x s16
#define GPU_DISPENV_INTERLACE 16u // u8
#define GPU_DISPENV_24BIT 17u    // u8
#define GPU_DISPENV_MARK 18u     // u8, the video mode the last apply saw

// Ordering-table terminators: the last entry's packet and the reverse
// clear's end-of-list packet.
#define guest_gpu_final_packet 0x8013A5C8u
#define guest_gpu_terminator_packet 0x8013A5DCu

// Display tables, per horizontal mode (five) and video mode (two).
#define guest_display_ranges 0x8013A5F0u        // 10 x (u16 start, u16 end)
#define guest_display_clock_factors 0x8013A618u // 5 x u8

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
#define guest_gpu_drawenv_format 0x800E2E3Cu    // environment
#define guest_gpu_draw_table_format 0x800E2E54u // table, environment
#define guest_gpu_dispenv_format 0x800E2E70u    // environment

// Transfer names the rectangle check prints for its callers.
#define guest_gpu_name_fill 0x800E2DBCu
#define guest_gpu_name_fill_display 0x800E2DC8u
#define guest_gpu_name_upload 0x800E2DD4u
#define guest_gpu_name_store 0x800E2DE0u

// guest_move_packet (the driver's guest_gpu_copy_packet): source position,
// destination position and size words behind its tag and command.
#define GPU_MOVE_SOURCE 8u
#define GPU_MOVE_DEST 12u
#define GPU_MOVE_SIZE 16u
#define GPU_MOVE_BYTES 20u
