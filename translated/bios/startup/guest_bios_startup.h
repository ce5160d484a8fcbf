// Guest data of the BIOS start-up: the start-up sequence with its boot
// configuration, the boot entry, the expansion hooks and the shell hand-off.
#pragma once

// ReduZERE_func_1FC06C7C, the start-up sequence.
// Interrupt status and mask, written 0 through the uncached segment.
#define bios_i_stat 0xBF801070u
#define bios_i_mask 0xBF801074u
// Argument text of the boot line: 127 characters at most and a NUL.
#define bios_boot_argument 0x00000180u
// The configuration text as read: 0x800 bytes and the terminator behind them.
#define bios_cfg_text 0x00008598u
#define bios_cfg_text_size 0x800u
// Information block of the executable (60 bytes from its header): entry,
// text address and size, stack base and size at these offsets.
#define bios_exec_info 0x00008D98u
#define bios_exec_text_address 0x08u
#define bios_exec_text_size 0x0Cu
#define bios_exec_stack_base 0x20u
#define bios_exec_stack_size 0x24u
// The region the heap set-up gets at both kernel set-ups.
#define bios_kernel_heap 0x00008DD8u
#define bios_kernel_heap_size 0x2000u
// Executable path: 127 characters at most and a NUL, up to 0xAE57.
#define bios_exec_path 0x0000ADD8u
#define bios_exec_path_last 0x0000AE57u
// The kernel's fast fill, called at its RAM address.
#define bios_fast_fill 0x00000540u
// ROM: the configuration defaults (thread count, event count, stack), the
// version text (8 bytes copied) and the texts printed.
#define bios_rom_cfg_defaults 0xBFC095F8u
#define bios_rom_version 0xBFC09C14u
#define bios_rom_version_format 0xBFC09AA4u
#define bios_rom_banner 0xBFC09B00u
#define bios_rom_boot_disc_text 0xBFC09B10u
#define bios_rom_cfg_opened_format 0xBFC09B24u
#define bios_rom_thread_keyword 0xBFC09B38u
#define bios_rom_event_keyword 0xBFC09B3Cu
#define bios_rom_stack_keyword 0xBFC09B44u
#define bios_rom_boot_keyword 0xBFC09B4Cu
#define bios_rom_boot_path_format 0xBFC09B54u
#define bios_rom_boot_argument_format 0xBFC09B60u
#define bios_rom_load_format 0xBFC09B70u
#define bios_rom_exec_format 0xBFC09B84u
#define bios_rom_exec_stack_format 0xBFC09BB0u
#define bios_rom_stack_format 0xBFC09BD8u
#define bios_rom_ended_text 0xBFC09C04u

// ReduZERE_func_1FC07390, the boot entry: the device prefix of both paths
// and the two names appended to it.
#define bios_rom_device_prefix 0xBFC09C1Cu
#define bios_rom_cfg_name 0xBFC09C24u
#define bios_rom_exec_name 0xBFC09C34u

// ReduZERE_func_1FC0742C and ReduZERE_func_1FC07484, the expansion hooks:
// the text an expansion must start with, and where each hook finds its
// text and its entry word.
#define bios_rom_expansion_text 0xBFC09C40u
#define bios_expansion_preboot_entry 0x1F000080u
#define bios_expansion_preboot_text 0x1F000084u
#define bios_expansion_postshell_entry 0x1F000000u
#define bios_expansion_postshell_text 0x1F000004u

// ReduZERE_func_1FC074DC, the shell hand-off: the shell image in the ROM
// (up to its end) and where it runs, copied in pieces of at most 0x8000.
#define bios_rom_shell 0xBFC0A500u
#define bios_rom_shell_end 0xBFC1E244u
#define bios_shell_ram 0x80030000u
#define bios_shell_piece 0x8000u
// The fatal start-up error's report (0x1FC22BA0): its text for the debug
// formatter (class, then the error code).
#define bios_boot_failure_text 0xBFC22BC0u
