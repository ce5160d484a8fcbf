// Guest data of the BIOS GPU driver: the console texts it prints and the
// registers it drives.
#pragma once

// Abort with report (0x1FC051CC): the format, given the caller's text and
// the GPU status word.
#define bios_gpu_abort_format 0xBFC097B4u
// Upload by CPU writes (0x1FC051F8): its time-out text.
#define bios_gpu_upload_timeout_text 0xBFC097CCu
// Ready wait (0x1FC052F4): the time-out texts of its two stages.
#define bios_gpu_dma_ready_timeout_text 0xBFC097D4u
#define bios_gpu_channel_idle_timeout_text 0xBFC097E4u
// Ordering-table send (0x1FC054F4): its three texts, in print order.
#define bios_gpu_list_start_text 0xBFC097F4u
#define bios_gpu_list_armed_text 0xBFC09800u
#define bios_gpu_list_sent_text 0xBFC09808u
