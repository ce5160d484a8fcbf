// Guest data of the BIOS that translated routines share.
#pragma once

#include "core/psx_types.h"

// Hardware byte register on which the BIOS shows its progress codes.
#define bios_post_register 0x1F802041u
// Debug port the BIOS writers send characters to.
#define bios_debug_port 0x1F802080u
// Kernel RAM: the checkpoint buffer (48 bytes) and the boot configuration
// words (thread count, event count, stack address).
#define bios_checkpoint_buffer 0x0000AE58u
#define bios_cfg_thread_count 0x0000AE88u
#define bios_cfg_event_count 0x0000AE8Cu
#define bios_cfg_stack_address 0x0000AE90u
