// Guest memory: main RAM, scratchpad and the six accessors that CPUState
// holds for every load and store the translated code does not inline.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

#define PSX_RAM_SIZE 0x200000u
#define PSX_RAM_MASK 0x1FFFFFu
#define PSX_SCRATCHPAD_SIZE 0x400u

// Host address of main RAM; the load fast path of translated code reads it
// directly at (guest address & PSX_RAM_MASK).
extern u8 *g_psx_ram;

u8 *memory_get_ram_ptr(void);
u8 *memory_get_scratchpad_ptr(void);

u32 psx_read_word(u32 addr);
u32 psx_read_half(u32 addr);
u32 psx_read_byte(u32 addr);
void psx_write_word(u32 addr, u32 value);
void psx_write_half(u32 addr, u32 value);
void psx_write_byte(u32 addr, u32 value);

PSX_EXTERN_C_END
