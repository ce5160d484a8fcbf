// Guest data of the BIOS's executable loading, the register-state pair, the
// RAM-size set-up, the system information query and the boot configuration.
#pragma once

#include "translated/bios/guest_bios.h"

// The memory-size register; the set-up rewrites bits 8-10 only.
#define bios_ram_size_register 0x1F801060u
// The RAM size in megabytes: the word the boot path sets to 2.
#define bios_ram_size_mb bios_boot_word_60

// Load and run: the stack words of the kernel's own executable block,
// kept across the first program, and the block.
#define bios_exec_saved_stack_size 0x00008550u
#define bios_exec_saved_stack_base 0x00008554u
#define bios_exec_info 0x00008558u
// The 2048-byte kernel buffer: an executable's header (the block is copied
// from its bytes 16-75), and before that the boot configuration text.
#define bios_exec_header_buffer 0x00008598u
#define bios_exec_header_info 0x000085A8u
#define BIOS_EXEC_HEADER_BYTES 2048u

// BiosExecInfo: 60 bytes, header bytes 16-75, then the start routine's saves.
#define BIOS_EXEC_ENTRY 0u
#define BIOS_EXEC_GP 4u
#define BIOS_EXEC_TEXT 8u
#define BIOS_EXEC_TEXT_SIZE 12u
#define BIOS_EXEC_BSS 24u
#define BIOS_EXEC_BSS_SIZE 28u
#define BIOS_EXEC_STACK 32u
#define BIOS_EXEC_STACK_SIZE 36u
#define BIOS_EXEC_SAVED_SP 40u
#define BIOS_EXEC_SAVED_FP 44u
#define BIOS_EXEC_SAVED_GP 48u
#define BIOS_EXEC_SAVED_RA 52u
#define BIOS_EXEC_SAVED_S0 56u
#define BIOS_EXEC_BYTES 60u

// BiosJumpBuffer: 48 bytes, ra, sp, fp, s0-s7, gp.
#define BIOS_JUMP_RA 0u
#define BIOS_JUMP_SP 4u
#define BIOS_JUMP_FP 8u
#define BIOS_JUMP_S(n) (12u + 4u * (n))
#define BIOS_JUMP_GP 44u
#define BIOS_JUMP_BYTES 48u

// The system information query's jump table (15 code addresses) and the
// text one of its answers gives.
#define bios_system_info_table 0xBFC0A2DCu
#define BIOS_SYSTEM_INFO_ENTRIES 15u
#define bios_text_system_name 0xBFC0A318u

// Texts of the RAM-size set-up, load and run and the configuration parser.
#define bios_text_ram_size_refused 0xBFC099E8u // a1 = 4 below 9, else the register | 0x700
#define bios_text_ram_size 0xBFC09A14u         // a1 = the size
#define bios_text_load_failed 0xBFC09A3Cu      // the first program did not load
#define bios_text_program_ended 0xBFC09A4Cu    // a1 = 0
#define bios_text_reload_failed 0xBFC09A68u    // the second program did not load
#define bios_text_config_value 0xBFC09A84u     // a1 = the keyword, a2 = the value
