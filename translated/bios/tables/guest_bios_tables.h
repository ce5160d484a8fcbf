// Guest data of the kernel installation and the table calls: the kernel
// image and its copy, the A0 table's master copy, the low-RAM stubs and the
// jump buffer; the call tables themselves and the jump-buffer word are named
// beside the kernel's other words.
#pragma once

#include "translated/bios/kernel/guest_bios_kernel.h"

// ReduZERE_func_1FC05E10, the kernel re-install: the kernel's RAM image in
// the ROM, where it runs, and the ROM words giving the bytes copied and the
// bytes cleared behind it.
#define bios_rom_kernel_image 0xBFC1E4D4u
#define bios_kernel_image 0x00000500u
#define bios_rom_kernel_size 0xBFC09604u
#define bios_rom_kernel_clear_size 0xBFC09608u
#define bios_kernel_clear 0x00004BA0u

// ReduZERE_func_1FC05E54, the A0 table install: the master copy that comes
// with the kernel image, 192 entries.
#define bios_a0_master 0x0000464Cu
#define bios_a0_table_size 0x300u

// ReduZERE_func_1FC05B24 and 1FC05B64: the 16-byte stubs in the ROM and the
// low-RAM addresses they are copied to.
#define bios_rom_exception_stub 0xBFC06950u
#define bios_rom_a0_stub 0xBFC06960u
#define bios_rom_b0_stub 0xBFC06970u
#define bios_rom_c0_stub 0xBFC06980u
#define bios_exception_vector 0x00000080u
#define bios_a0_vector 0x000000A0u
#define bios_b0_vector 0x000000B0u
#define bios_c0_vector 0x000000C0u
// Where the stubs lead: the kernel's exception entry and the dispatchers.
#define bios_exception_entry 0x000027ACu
#define bios_a0_dispatch 0x00002A80u
#define bios_b0_dispatch 0x00002AA0u
#define bios_c0_dispatch 0x00002AC0u

// ReduZERE_func_1FC05B74: the kernel's own 48-byte jump buffer, which the
// default routine puts back in bios_exit_buffer.
#define bios_kernel_buffer 0x00004B4Cu

// ReduZERE_func_1FC05BA4: the ROM address it answers.
#define bios_rom_start_calls 0xBFC00080u

// ReduZERE_func_1FC05C14, the table patch: B0 entries 32h-3Bh go to A0
// entries 00h-09h, B0 3Ch-3Fh to A0 3Bh-3Eh, and A0 entry 0Bh gets bit 0.
#define bios_patch_source (bios_b0_table + 4 * 0x32)
#define bios_patch_source_end (bios_b0_table + 4 * 0x3C)
#define bios_patch_tail_offset (4 * 0x3B)
#define bios_patch_flag_offset (4 * 0x0B)
