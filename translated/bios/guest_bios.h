// Guest data of the BIOS that translated routines share.
#pragma once

#include "core/types/types.h"

// Hardware byte register on which the BIOS shows its progress codes.
#define bios_post_register 0x1F802041u
// Debug port the BIOS writers send characters to.
// One-character text of the formatters for '%' (ReduZERE_func_1FC088F0).
#define bios_text_percent 0xBFC09F00u
// Kernel RAM: the checkpoint buffer (48 bytes) and the boot configuration
// words (thread count, event count, stack address).
#define bios_checkpoint_buffer 0x0000AE58u
#define bios_cfg_thread_count 0x0000AE88u
#define bios_cfg_event_count 0x0000AE8Cu
#define bios_cfg_stack_address 0x0000AE90u
// Low RAM words the boot path sets: 0x60 = 2 (boot main), 0x64 = 0 and
// 0x68 = 0xFF (main routine), 0x4C68 = 0 (main routine).
#define bios_boot_word_60 0x00000060u
#define bios_boot_word_64 0x00000064u
#define bios_boot_word_68 0x00000068u
#define bios_boot_word_4c68 0x00004C68u
// Arrives with the kernel copy: the word the pointer-clear routine zeroes
// through, and the argument of the last start-up hook.
#define bios_boot_pointer 0x00004B88u
// Registered exit calls: count byte, call addresses and their arguments.
#define bios_exit_count 0x0000B154u
#define bios_exit_calls 0x0000B0D4u
#define bios_exit_args 0x0000B054u
