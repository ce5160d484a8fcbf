// Guest memory: main RAM, scratchpad, the BIOS ROM, the mod windows and the
// six accessors that CPUState holds for every load and store the translated
// code does not inline.
#pragma once

#include "core/bus/raw_access.h"
#include "core/cpu/cycles.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_SCRATCHPAD_SIZE 0x400u
#define PSX_BIOS_ROM_SIZE 0x80000u
#define PSX_MOD_WINDOW_SIZE 0x100000u

// The aligned RAM word holding guest address addr, mirrors folded in.
PSX_INLINE u32 psx_ram_word(u32 addr) {
  u32 v;
  __builtin_memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK & ~3u), 4);
  return v;
}

// Zeroes RAM, scratchpad, the I/O registers and the code-integrity state.
void memory_reset(void);
// memory_reset, then loads the BIOS image. A missing or short file ends the
// process with exit code 1; a longer one is accepted and only its first
// 512 KiB are read.
void memory_init(const char *bios_path);

u8 *memory_get_ram_ptr(void);
u8 *memory_get_scratchpad_ptr(void);
u8 *memory_get_bios_rom_ptr(void);
// Wrapping sum of the ROM image's little-endian words.
u32 memory_get_bios_checksum(void);
// Zeroes RAM bytes 0-15 (the boot scratch), once the game has started.
void memory_clear_low_boot_scratch(void);
// Stores are dropped while bit 16 (isolate cache) of this SR is set.
void memory_set_sr_ptr(u32 *sr);
u32 memory_get_sr(void);

u32 psx_read_word(u32 addr);
u32 psx_read_half(u32 addr);
u32 psx_read_byte(u32 addr);
void psx_write_word(u32 addr, u32 value);
void psx_write_half(u32 addr, u32 value);
void psx_write_byte(u32 addr, u32 value);

u32 psx_guest_read_word(u32 addr);
u32 psx_guest_read_half(u32 addr);
u32 psx_guest_read_byte(u32 addr);

// Bump allocation in the two mod windows; 0 when len is 0, align is not a
// power of two up to 4,096 (0 means 1) or the window is full. Results are
// guest addresses: 0x9F000000 + offset and 0x80F00000 + offset.
u32 psx_mod_memory_alloc(u32 len, u32 align);
u32 psx_mod_gpu_dma_memory_alloc(u32 len, u32 align);
// A linked-list node address: the GPU window address when a whole word there
// is allocated, else the word-aligned RAM offset.
u32 psx_mod_gpu_dma_resolve_address(u32 addr);

PSX_EXTERN_C_END

// The rest of core/bus that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/bus/device_clocks.h"
#include "core/bus/mmio.h"
#include "core/bus/mmio_devices.h"
#include "core/bus/timers.h"
